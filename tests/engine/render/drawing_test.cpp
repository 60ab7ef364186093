/*
 * Renders small scenes to an image and checks the colour found where a given world point appears.
 * SeenAt takes a new shot at each call and looks the point up through the same camera, so a test
 * can change the scene between two calls and compare. Draw call and triangle counts are those of
 * the shot just taken.
 */
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "tests/engine/support/render_test.h"

namespace Engine {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};

/// The camera looks from z = -10 at the origin, where it sees 20 units from bottom to top.
class DrawingTest : public RenderTest {
 protected:
  DrawingTest() {
    world->SetScreenSize({200, 200});
    // From ten units away, 90 degrees reach 10 * tan 45 = 10 units up and down. On 200 pixels that
    // makes ten pixels to a unit.
    camera->fieldOfView = 90;
  }

  static std::shared_ptr<Material> Solid(Color color) { return Material::Create({"unlit", Blend::Opaque}, color); }
  MeshRenderer* AddBox(Vector3 at, Color color) {
    return scene.AddChild("box", at).Add<MeshRenderer>(Mesh::Box({2, 2, 2}), Solid(color));
  }
  SpriteRenderer* AddSprite(Vector3 at, Color color) {
    auto* sprite = scene.AddChild("sprite", at).Add<SpriteRenderer>(white, color);
    sprite->SetSize({2, 2});
    return sprite;
  }
  Color SeenAt(Vector3 point) { return PixelAt(Shot(), camera->WorldToViewportPoint(point).XY()); }

  Node& scene = Node::Create("scene");
  Camera* camera = scene.AddChild<Camera>("camera", {0, 0, -10});
  // One texture shared by the sprites of a test, which lets them go into one draw call.
  std::shared_ptr<Sprite> white = std::make_shared<Sprite>(std::make_shared<Texture>(Image(2, 2, Color::kWhite)));
};

TEST_F(DrawingTest, BonesBendASkinnedMesh) {
  auto mesh = Mesh::Quad();
  for (Vector3& position : mesh->positions) {
    position *= 4;
    // Corners in the upper half follow bone 1 and the others bone 0, each with full weight.
    mesh->boneWeights.push_back({{position.y > 0}, {1}});
  }
  mesh->bindPoses.resize(2);
  mesh->Finish();
  // The renderer's own node is far out of view, so the mesh shows at the origin only if the bones
  // alone place it.
  auto* skin = scene.AddChild("skin", {500, 0, 0}).Add<SkinnedMeshRenderer>(mesh, Solid(Color::kRed));
  skin->bones = {scene.AddChild("foot"), scene.AddChild("head")};
  EXPECT_THAT(SeenAt({0, 1.8f, 0}), LooksLike(Color::kRed));

  // The upper edge goes 6 to the right and the lower stays. At y = 1.8, 95% of the way up, the
  // mesh shifts by 5.7 and covers about 3.7 to 7.7: x = 6 is inside and x = 0 is not. At y = -1.8
  // it shifts by just 0.3.
  skin->bones[1]->SetLocalPosition({6, 0, 0});
  EXPECT_THAT(SeenAt({0, 1.8f, 0}), LooksLike(Color::kBlack));
  EXPECT_THAT(SeenAt({6, 1.8f, 0}), LooksLike(Color::kRed));
  EXPECT_THAT(SeenAt({0, -1.8f, 0}), LooksLike(Color::kRed));
}

TEST_F(DrawingTest, ShapesShowTheirLitOutsideEvenWhenMirrored) {
  // With no ambient light the green can come only from the light, so a surface whose normals point
  // away would stay dark.
  RenderScene::Current().environment = {.ambientSky = Color::kBlack, .ambientGround = Color::kBlack};
  scene.Add<Light>()->intensity = 2;
  auto* shape = scene.AddChild("shape").Add<MeshRenderer>(nullptr, Material::Create(Shader::Lit(), Color::kGreen));
  for (const auto& mesh : {Mesh::Box(), Mesh::Sphere(), Mesh::Quad()}) {
    for (const float mirror : {1.0f, -1.0f}) {
      shape->mesh = mesh;
      // A negative scale on one axis reverses the winding of the triangles, which would show the
      // inside if culling did not allow for it.
      shape->node->SetLocalScale({4 * mirror, 4, 4});
      EXPECT_THAT(SeenAt({}), LooksLike(Color::kGreen));
    }
  }
}

TEST_F(DrawingTest, CullsByFrustumLayerAndDetailLevel) {
  // This box is behind the camera. The next stands in front of the group but in layer 3, which a
  // mask of 1 leaves out; either would add to the counts below.
  AddBox({0, 0, -30}, Color::kWhite);
  AddBox({0, 0, -5}, Color::kWhite)->node->layer = 3;
  camera->cullingMask = 1;
  auto* group = scene.Add<LodGroup>();
  group->SetLevel(0, {AddBox({}, Color::kRed)});
  group->SetLevel(1, {AddBox({}, Color::kBlue)});
  group->RecalculateBounds();

  // The box is 2 of the 20 units in view, a tenth of the height, and gets the coarser level. At 30
  // degrees the view is 2 * 10 * tan 15 = 5.4 units high, the box fills over a third of it, and
  // level 0 returns.
  EXPECT_THAT(SeenAt({}), LooksLike(Color::kBlue));
  EXPECT_EQ(RenderScene::Current().Statistics().drawCalls, 1);
  EXPECT_EQ(RenderScene::Current().Statistics().triangles, 12);
  camera->fieldOfView = 30;
  EXPECT_THAT(SeenAt({}), LooksLike(Color::kRed));
}

TEST_F(DrawingTest, SpritesBatchAndSortByOrderThenDepthBehindSolids) {
  AddSprite({}, Color::kRed.WithAlpha(0.5f));
  // Farther away, so the half transparent red blends over it: half red, half blue. A higher
  // sorting order then puts it on top in spite of its depth.
  SpriteRenderer* behind = AddSprite({0, 0, 1}, Color::kBlue);
  EXPECT_THAT(SeenAt({}), LooksLike(Color(0.5f, 0, 0.5f)));
  EXPECT_EQ(RenderScene::Current().Statistics().drawCalls, 1);

  behind->sortingOrder = 1;
  EXPECT_THAT(SeenAt({}), LooksLike(Color::kBlue));
  AddBox({0, 0, -3}, Color::kGreen);
  EXPECT_THAT(SeenAt({}), LooksLike(Color::kGreen));
}

TEST_F(DrawingTest, LinesParticlesSkyAndFogAppear) {
  Environment& environment = RenderScene::Current().environment;
  environment.sky = Material::Create(Shader::Sky(), Color::kBlue);
  environment.fog = {Color::kYellow, 1, 5, 1};
  AddBox({0, -6, 0}, Color::kWhite)->SetMaterial(Material::Create(Shader::Lit()));
  auto* line = scene.Add<LineRenderer>();
  line->positions = {{-8, 5, 0}, {8, 5, 0}};
  line->SetColors(Color::kRed, Color::kGreen);
  scene.Add<ParticleSystem>()->Emit({4, 0, 0}, {}, 2);

  EXPECT_THAT(SeenAt({}), LooksLike(Color::kBlue));
  EXPECT_THAT(SeenAt({0, -6, 0}), LooksLike(Color::kYellow));
  // The line runs from x = -8 to 8, so x = 4 is 12/16 = 0.75 of the way from red to green. Like
  // the sky and the particle, it keeps its own colour while the box is lost in fog.
  EXPECT_THAT(SeenAt({4, 5, 0}), LooksLike(Color(0.25f, 0.75f, 0)));
  EXPECT_THAT(SeenAt({4, 0, 0}), LooksLike(Color::kWhite));
}

TEST_F(DrawingTest, DebugLinesShowOverTheWorldForTheirTime) {
  AddBox({}, Color::kRed);
  // Passes through the middle of the box, so it is seen only if the box's front face does not hide
  // it.
  DebugDraw::DrawLine({-5, 0, 0}, {5, 0, 0}, Color::kGreen, 0.5f);
  DebugDraw::DrawRay({0, 4, 0}, {3, 0, 0}, Color::kBlue);
  EXPECT_THAT(SeenAt({}), LooksLike(Color::kGreen));
  EXPECT_THAT(SeenAt({1, 4, 0}), LooksLike(Color::kBlue));
  // A line of no duration lasts one frame; the other its half second, paused or not.
  Step();
  EXPECT_EQ(DebugDraw::Lines().size(), 1u);
  Time::SetScale(0);
  RunFor(0.4f);
  EXPECT_THAT(SeenAt({}), LooksLike(Color::kGreen));
  RunFor(0.2f);
  EXPECT_TRUE(DebugDraw::Lines().empty());
  EXPECT_THAT(SeenAt({}), LooksLike(Color::kRed));
}

TEST_F(DrawingTest, ARenderTextureKeepsItsPictureTheRightWayUp) {
  const auto picture = std::make_shared<RenderTexture>(64, 64);
  camera->targetTexture = picture;
  camera->backgroundColor = Color::kClear;
  // Five units up is (5 + 10) / 20 = 0.75 of the view, where the picture is read below.
  SpriteRenderer* sprite = AddSprite({0, 5, 0}, Color::kRed.WithAlpha(0.5f));
  Step();
  // Camera and sprite both let go before the next frame, so what is read afterwards is what the
  // texture itself has kept.
  camera->targetTexture = nullptr;
  sprite->node->DestroyNow();
  Step();

  const Image read = *RenderScene::Current().ReadBack(*picture, 128, 128);
  EXPECT_THAT(PixelAt(read, {0.5f, 0.75f}), LooksLike(Color::kRed.WithAlpha(0.5f)));
  EXPECT_EQ(PixelAt(read, kMiddle).a, 0);

  camera->backgroundColor = Color::kBlack;
  SpriteRenderer* shown = AddSprite({}, Color::kWhite);
  shown->sprite = std::make_shared<Sprite>(picture);
  // Fills the 20 units in view, so the red returns to y = 5 if the picture is not upside down.
  // Half of it over black gives 0.5.
  shown->SetSize({20, 20});
  EXPECT_THAT(SeenAt({0, 5, 0}), LooksLike(Color(0.5f, 0, 0)));
}

TEST_F(DrawingTest, EveryShaderInThePackCompiles) {
  MeshRenderer* box = AddBox({}, Color::kWhite);
  for (const std::string& file : disk.List(JoinPath(host.assetFolder, "shaders"))) {
    if (file == "common.glsl") continue;
    // The material names the shader without its ending: "metal.glsl" becomes "metal".
    box->SetMaterial(Material::Create({file.substr(0, file.find('.'))}));
    Shot();
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  box->SetMaterial(Material::Create({"absent"}));
  Shot();
  // The second shot shows that a shader which failed to load is reported once and not at each
  // frame.
  Shot();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("shaders/absent.glsl")));
}

}  // namespace
}  // namespace Engine
