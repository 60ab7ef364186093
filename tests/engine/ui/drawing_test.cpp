/*
 * Draws canvases, meshes and text off screen and checks single pixels. Points are in screen pixels
 * from the bottom left, and stand where a wrong order, clip or stretch would show another colour.
 */
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/world_text.h"
#include "tests/engine/support/render_test.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

/// The canvas is seen by an orthographic camera, as the menus' are.
class UiDrawingTest : public OnCanvas<RenderTest> {
 protected:
  UiDrawingTest() {
    camera->orthographic = true;
    canvas->SetSpace(CanvasSpace::Camera);
    canvas->SetCamera(camera);
  }

  UiImage* Block(Component* parent, Rect area, Color color) {
    UiImage* image = Make<UiImage>(parent, area);
    image->SetTexture(std::make_shared<Texture>(Image(2, 2, Color::kWhite)));
    image->color = color;
    return image;
  }
  static Color At(const Image& shot, float x, float y) { return PixelAt(shot, Vector2(x, y) / Screen::Size()); }

  // Made after the base classes, so it lands in the world that `Drawing` put in place of the
  // first. Its orthographic view is 10 units high, so a unit is 72 pixels.
  Camera* camera = Node::Create("camera").Add<Camera>();
};

TEST_F(UiDrawingTest, ASkinnedMeshAndTextShareAMaskedScrollView) {
  ScrollView* view = Make<ScrollView>(canvas, {440, 160, 400, 400});
  view->node->Add<RectMask>();
  // The content reaches from -240 to 560 on the screen, the view from 160 to 560, so the text,
  // which ends at 160, starts just below the mask.
  view->content = Block(view, {0, -400, 400, 800}, Color::kBlue)->rect;
  UiText* text = Make<UiText>(view->content, {0, 0, 200, 400});
  text->SetFontSize(300);
  text->SetText("<b><color=yellow>I</color></b>");

  auto mesh = Mesh::Quad();
  // Every vertex hangs on bone 0 alone, so the bone, one unit right of the middle, puts the quad
  // at 640 + 72 = 712.
  mesh->boneWeights.assign(mesh->positions.size(), {{0}, {1}});
  mesh->bindPoses.resize(1);
  mesh->Finish();
  auto* skin = Node::Create("skin").Add<SkinnedMeshRenderer>(mesh, Material::Create(Shader::Unlit(), Color::kRed));
  skin->bones = {skin->node->AddChild("bone", {1, 0, 50})};
  skin->sortingOrder = 1;

  Image shot = Shot();
  EXPECT_THAT(At(shot, 540, 360), LooksLike(Color::kBlue));
  EXPECT_THAT(At(shot, 540, 30), LooksLike(Color::kBlack));
  EXPECT_THAT(At(shot, 712, 360), LooksLike(Color::kRed));

  // At the foot the content is 400 higher: the text's rect fills the height of the view, and the
  // blue at 600 is cut off.
  view->SetVerticalPosition(0);
  shot = Shot();
  EXPECT_THAT(At(shot, 540, 360), LooksLike(Color(1, 1, 0)));
  EXPECT_THAT(At(shot, 580, 360), LooksLike(Color::kBlue));
  EXPECT_THAT(At(shot, 540, 600), LooksLike(Color::kBlack));
}

TEST_F(UiDrawingTest, FillsGroupsAndSortingDecideWhatShows) {
  Canvas* lifted = Make<Canvas>(canvas, {0, 0, 1280, 720});
  lifted->overrideSorting = true;
  lifted->sortingOrder = 1;
  UiImage* dial = Block(lifted, {0, 0, 200, 200}, Color::kGreen);
  dial->fill = UiImage::Fill::Clockwise;
  dial->fillAmount = 0.3f;
  // This comes after the dial and would cover it, but for the sorting order of `lifted`.
  Block(canvas, {0, 0, 400, 200}, Color::kWhite)->node->Add<CanvasGroup>()->alpha = 0.5f;
  Make<UiImage>(canvas, {0, 0, 1280, 720});

  const Image shot = Shot();
  // 0.3 of a turn is 108 degrees from the top. The points at about 45 and 96 degrees are inside
  // it, those at about 148 and 315 are not.
  EXPECT_THAT(At(shot, 195, 195), LooksLike(Color::kGreen));
  EXPECT_THAT(At(shot, 190, 90), LooksLike(Color::kGreen));
  EXPECT_THAT(At(shot, 150, 20), LooksLike(Color::kGrey));
  EXPECT_THAT(At(shot, 50, 150), LooksLike(Color::kGrey));
  EXPECT_THAT(At(shot, 900, 500), LooksLike(Color::kBlack));

  canvas->SetEnabled(false);
  EXPECT_THAT(At(Shot(), 195, 195), LooksLike(Color::kBlack));
}

TEST_F(UiDrawingTest, APictureCanBeTiledOrFilledFromOneSide) {
  constexpr int kSide = 100;
  Image halves(kSide, kSide, Color::kRed);
  halves.Paste(Image(kSide / 2, kSide, Color::kBlue), kSide / 2, 0);
  const auto picture = [&](float y) {
    UiImage* image = Make<UiImage>(canvas, {0, y, 4 * kSide, kSide});
    image->SetTexture(std::make_shared<Texture>(halves));
    return image;
  };
  picture(0)->mode = UiImage::Mode::Tiled;
  UiImage* bar = picture(200);
  bar->fill = UiImage::Fill::FromRight;
  bar->fillAmount = 0.6f;

  const Image shot = Shot();
  // Tiles are 100 wide, so 175 is 75 into the second one, past its red half. Stretched over 400,
  // the picture would be red here and blue at 325.
  EXPECT_THAT(At(shot, 175, 50), LooksLike(Color::kBlue));
  EXPECT_THAT(At(shot, 325, 50), LooksLike(Color::kRed));
  // 0.6 of 400 from the right leaves 160 to 400. The colours still meet at 200, as the fill cuts
  // the picture and does not squeeze it.
  EXPECT_THAT(At(shot, 140, 250), LooksLike(Color::kBlack));
  EXPECT_THAT(At(shot, 180, 250), LooksLike(Color::kRed));
  EXPECT_THAT(At(shot, 220, 250), LooksLike(Color::kBlue));
}

TEST_F(UiDrawingTest, ATwoColourFillRunsAcrossItsOwnPartOfTheTexture) {
  // The picture takes the right half of its texture, as a packed one might.
  const auto texture = std::make_shared<Texture>(Image(4, 4, Color::kWhite));
  UiImage* bar = Make<UiImage>(canvas, {0, 0, 400, 100});
  bar->sprite = std::make_shared<Sprite>(texture);
  bar->sprite->uv = {0.5f, 0, 0.5f, 1};
  bar->material = Material::Create(Shader::TwoColor());
  bar->material->SetColor("_Color", Color::kRed);
  bar->material->SetColor("_Color2", Color::kBlue);
  // The span is in texture coordinates, 0.5 to 1 as in `uv`, so that the blend starts at the bar's
  // own left edge. The bar's middle, at 0.75, is then half of each colour.
  bar->material->SetVector("_FillSpan", Vector4(0.5f, 1, 0, 0));

  Image shot = Shot();
  EXPECT_THAT(At(shot, 2, 50), LooksLike(Color::kRed));
  EXPECT_THAT(At(shot, 398, 50), LooksLike(Color::kBlue));
  EXPECT_THAT(At(shot, 200, 50), LooksLike(Color(0.5f, 0, 0.5f)));

  // Filled to a half, it ends halfway between the colours.
  bar->fill = UiImage::Fill::FromLeft;
  bar->fillAmount = 0.5f;
  shot = Shot();
  EXPECT_THAT(At(shot, 198, 50), LooksLike(Color(0.5f, 0, 0.5f)));
  EXPECT_THAT(At(shot, 300, 50), LooksLike(Color::kBlack));
}

TEST_F(UiDrawingTest, TextStandsInTheWorldAndCanvasesDrawIntoTextures) {
  WorldText* text = Node::Create("sign").AddChild<WorldText>("text", {2, 0, 10});
  text->SetText("<b>I</b>");
  EXPECT_THAT(At(Shot(), 784, 360), LooksLike(Color::kWhite));

  text->SetEnabled(false);
  camera->targetTexture = std::make_shared<RenderTexture>(64, 64);
  Block(canvas, {0, 0, 32, 64}, Color::kRed)->catchesPointers = true;
  camera->Render();
  const Image drawn = *RenderScene::Current().ReadBack(*camera->targetTexture, 64, 64);
  EXPECT_THAT(PixelAt(drawn, {0.4f, 0.5f}), LooksLike(Color::kRed));
  EXPECT_THAT(PixelAt(drawn, {0.6f, 0.5f}), LooksLike(Color::kBlack));
  // The block lies under this point of the canvas, but a canvas drawn into a texture takes no
  // touches on the screen.
  EXPECT_EQ(Pointers::HitTest({10, 10}), nullptr);
}

}  // namespace
}  // namespace Engine
