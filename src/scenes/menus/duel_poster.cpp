/*
 * Makes a still picture of two posed footballers and a ball. `DuelPoster` creates the empty
 * widgets; on the first frame `Poster` builds a temporary studio, renders it once into a texture,
 * works out where the shadows go and destroys the studio. The studio has a layer of its own, to
 * which its camera and lights are limited. `kSitters` and `kBall` place both the models and their
 * shadows, so the two stay in step.
 */
#include "scenes/menus/duel_poster.h"

#include "core/constants/pitch.h"
#include "core/database.h"
#include "core/layers.h"
#include "engine/animation/animator_graph.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "players/actions/footballer_actions.h"
#include "players/appearance/kit_elements_setup.h"
#include "players/catalogues/face_database.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "scenes/kit/kit.h"
#include "scenes/players/footballer_body.h"

namespace Torvesk::Kestrova {
namespace {

/// Pixels; more than the screen needs, for smooth edges.
constexpr int kPosterSize = 1400;

/// Positions are in the studio's metres, with the camera on the negative side of z.
struct Sitter {
  int teamId;
  // Counts from zero in the team's list of players, so 3 is the fourth man.
  int rosterPlace;
  const char* state;
  /// The share of that state's clip at which he is frozen.
  float moment;
  Vector3 position;
  // In degrees, around the vertical axis.
  float yaw;
};

constexpr Sitter kSitters[] = {
    {9, 3, "slide", 0.35f, {1.55f, 0, 2.0f}, 232},
    {4, 10, "Shoot_0_0", 0.22f, {-0.55f, 0, 0}, 142},
};
// The height carries the same factor of 1.2 as the ball's scale in `BuildStudio`; change the two
// together.
constexpr Vector3 kBall{0.45f, Core::BallZeroY * 1.2f, -1.25f};
constexpr Vector3 kEye{0, 2.3f, -10.5f}, kFocus{0.4f, 1.6f, 0};

void AddSitter(Node& studio, const Sitter& sitter) {
  const TeamDefinition& team = *Database::Teams().GetTeamById(sitter.teamId);
  const TeamPlayerDefinition& player = *Database::Players().GetPlayersByTeamId(sitter.teamId).at(sitter.rosterPlace);
  // The player's own face is listed first and the team's after it, as a fallback.
  const FaceDefinition& face = *Database::Faces().FirstUsableFace({player.FaceId(), team.SelectionFaceId()});

  Node& root = studio.AddChild("footballer", sitter.position);
  root.SetLocalEulerAngles({0, sitter.yaw, 0});
  BuildFootballerBody(root, BodyDetail::HighOnly);
  FootballerMaterials(face, team.HomeJersey().RefTexture().Get()).ApplyTo(root);
  KitElementsSetup::DressForGood(root, *FootballerSettings(),
                                 {sitter.teamId, player.PlayerId(), false, false, face.HeadElementId()});

  Animator* animator = root.Add<Animator>(Assets::Load<AnimatorGraph>(kFootballerGraph));
  animator->Play(NameHash(sitter.state), 0, sitter.moment);
  // No time passes here: this puts the chosen moment's pose on the body at once, as the picture is
  // taken before the scene's next frame.
  animator->Evaluate(0);
}

void AddLight(Node& studio, Vector3 angles, Color color, float intensity) {
  Light* light = studio.AddChild<Light>("light");
  light->node->SetLocalEulerAngles(angles);
  light->color = color;
  light->intensity = intensity;
  light->cullingMask = LayerMask{Layers::kPoster}.bits;
}

Camera* BuildStudio(Node& studio) {
  for (const Sitter& sitter : kSitters) AddSitter(studio, sitter);
  Node& ball = studio.AddChild("ball", kBall);
  ball.SetLocalScale(1.2f);
  Assets::Load<Model>("models/ball.glb")->Instantiate(ball);
  AddLight(studio, {30, -25, 0}, Color::Hex(0xFFF6E8), 1.05f);
  AddLight(studio, {20, 120, 0}, Color::Hex(0xBFE4FF), 0.6f);
  // Marks the nodes that exist at this point, so it has to follow the footballers, the ball and
  // the lights. A model added later would be missing from the picture.
  studio.SetLayerRecursively(Layers::kPoster);

  Camera* camera = studio.AddChild<Camera>("camera", kEye);
  camera->node->LookAt(kFocus);
  camera->fieldOfView = 26;
  camera->cullingMask = LayerMask{Layers::kPoster}.bits;
  camera->clear = CameraClear::Color;
  // A transparent background lets the menu show through around the figures.
  camera->backgroundColor = Color::kClear;
  camera->targetTexture = std::make_shared<RenderTexture>(kPosterSize, kPosterSize);
  return camera;
}

/// Takes the picture as the scene starts, and clears the studio away.
class Poster : public UiComponent {
 public:
  void OnFirstFrame() override {
    Node& studio = Node::Create("studio");
    Camera& camera = *BuildStudio(studio);
    camera.Render();
    picture->SetTexture(camera.targetTexture);
    // Viewport coordinates run from 0 to 1 across the square picture, so they serve directly as
    // shares of the square frame.
    for (const Sitter& sitter : kSitters) AddShadow(camera.WorldToViewportPoint(sitter.position).XY(), 0.3f);
    // The shadow belongs on the ground, hence the point below the ball and not the ball's own
    // height.
    AddShadow(camera.WorldToViewportPoint(kBall.WithY(0)).XY(), 0.12f);
    // The shadows were added after the picture and would cover it; as the last sibling it is drawn
    // over them.
    picture->node->SetAsLastSibling();
    // Must come last, since the shadows are placed with the studio's camera.
    studio.DestroyNow();
  }

  /// Keeps the picture square.
  void LateUpdate() override { frame->SetSize(Vector2::kOne * std::min(rect->Width(), rect->Height())); }

  Ref<UiRect> frame;
  Ref<UiImage> picture;

 private:
  void AddShadow(Vector2 at, float radius) {
    // Four times as wide as high: a radius of 0.3 gives a spot 0.6 of the frame wide and 0.15
    // high.
    const Place spot = At::Share(at.x - radius, at.y - radius / 4, at.x + radius, at.y + radius / 4);
    Kit::Glow(frame, spot, Color::kBlack.WithAlpha(0.75f));
  }
};

}  // namespace

void DuelPoster(Kit::Widget parent, const Place& place) {
  auto* poster = Kit::Add<Poster>(parent, place, "poster");
  // Has no size until `LateUpdate` fits it to the poster's box.
  poster->frame = Kit::Box(poster, At::Center(0, 0));
  poster->picture = Kit::Surface(poster->frame, At::Fill(), nullptr);
}

}  // namespace Torvesk::Kestrova
