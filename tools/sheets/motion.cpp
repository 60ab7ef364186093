/*
 * Films animation clips as contact sheets, with a clip to each row and ten frames across. Each
 * public function is a table of takes handed to ContactSheet, which sets up one studio, turf and
 * ball for all rows. Film then plays a take on a new footballer, times the frames so that the
 * clip's first event can fall on one of them, and puts the ball where BallAnchor says. The camera
 * follows the hips, so travel shows against the stripes.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "tools/sheets/sheets.h"
#include "tools/sheets/studio.h"

namespace Torvesk::Kestrova::Sheets {
namespace {

constexpr int kFrames = 10;
constexpr Vector2 kCell = {190, 200};
/// Metres: what a cell shows, the height of its middle, and the width of the mown stripes that show any sliding.
constexpr float kSpan = 5.2f, kEyeLevel = 2.05f, kStripe = 1.5f;
// Roster places: 0 is the one that the studio dresses as a goalkeeper.
constexpr int kTeam = 5, kKeeper = 0, kStriker = 9;

/// When the ball is shown, and on which anchor. It comes or goes with the clip's first event.
enum class BallUse { None, Dribbled, Kicked, Thrown, Caught };

/// One row of a sheet.
struct Take {
  const char* clip;
  float bearing;
  BallUse ball = BallUse::None;
  int rosterPlace = kStriker;
};

void LayTurf() {
  const std::array greens = {Material::Create(Shader::Unlit(Blend::Opaque), Color::Hex(0x3F7A3A)),
                             Material::Create(Shader::Unlit(Blend::Opaque), Color::Hex(0x47863F))};
  const auto stripe = Mesh::Box({200, 0.1f, kStripe});
  // The bitwise test also alternates below zero, where i % 2 would give -1 and index outside the
  // array.
  for (int i = -60; i < 60; ++i) {
    // Lowered by half its thickness, so that the top of the turf lies at height 0.
    Node::Create("stripe").Add<MeshRenderer>(stripe, greens[i & 1])->node->SetPosition({0, -0.05f, i * kStripe});
  }
}

// Returns the joint that holds the ball in this frame, or null when the ball is to be hidden. The
// count is negative before the event. On the event's own frame a kicked or thrown ball is still
// shown, and a caught one already is.
Node* BallAnchor(const FootballerBody& body, BallUse use, int framesAfterEvent) {
  switch (use) {
    case BallUse::None: return nullptr;
    case BallUse::Dribbled: return &body.Joint("ballAnchorFeet");
    case BallUse::Kicked: return framesAfterEvent <= 0 ? &body.Joint("ballAnchorFeet") : nullptr;
    case BallUse::Thrown: return framesAfterEvent <= 0 ? &body.Joint("ballAnchorRightHand") : nullptr;
    case BallUse::Caught: return framesAfterEvent >= 0 ? &body.Joint("ballAnchorRightHand") : nullptr;
  }
  return nullptr;
}

/// Evenly spaced frames, of which one falls on the clip's first event.
void Film(Studio& studio, const Take& take, Node& ball, Image& sheet, int row) {
  const auto& clips = Assets::Load<ClipFile>("models/footballer_clips.glb")->clips;
  const auto found = std::ranges::find(clips, take.clip, &AnimationClip::name);
  if (found == clips.end()) throw std::runtime_error(fmt::format("no clip {}", take.clip));
  // A copy, so that clearing the events below leaves the loaded clip untouched.
  AnimationClip clip = *found;
  // Looping clips and clips without events are timed by their full length. The event frame is then
  // 10, one past the last picture, so a loop does not show its first pose twice.
  const float moment = clip.loop || clip.events.empty() ? clip.length : clip.events.front().time;
  // Rounding up keeps the step within a tenth of the clip, so the film cannot overrun it. With a
  // clip of 2 s and an event at 0.9 s, this gives frame 5 and steps of 0.18 s, and the last
  // picture is at 1.62 s.
  const int eventFrame = Math::CeilToInt(kFrames * moment / clip.length);
  clip.events.clear();

  const FootballerBody body = studio.AddFootballer(kTeam, take.rosterPlace);
  Animator& animator = *body.root->Add<Animator>(AnimatorGraph::Triggered({clip}, clip.name));
  animator.SetApplyRootMotion(true);
  for (int frame = 0; frame < kFrames; ++frame) {
    // Takes the time since the previous frame, not the time in the clip, so the first call only
    // sets the opening pose.
    animator.Evaluate(frame == 0 ? 0 : moment / eventFrame);
    const Node* anchor = BallAnchor(body, take.ball, frame - eventFrame);
    ball.SetActive(anchor);
    // The position is copied after the pose is evaluated. The ball is not made a child of the
    // body, so it outlives the body and serves the next row.
    if (anchor) ball.SetPosition(anchor->Position());
    const Vector3 hips = body.rootBone->Position();
    // The camera rises with a jump but does not sink below eye level, so a slide or a fall is seen
    // going down in the picture.
    studio.Aim(hips.WithY(std::max(hips.y, kEyeLevel)), kSpan, take.bearing, 13);
    studio.Shoot(sheet, frame, row);
  }
  body.root->DestroyNow();
}

Image ContactSheet(const std::vector<Take>& takes) {
  // The studio comes first, because its world must exist before the turf and the ball are created.
  Studio studio(kCell);
  LayTurf();
  Node& ball = Node::Create("ball");
  Assets::Load<Model>("models/ball.glb")->InstantiateInto(ball);
  Image sheet = studio.BlankSheet(kFrames, std::ssize(takes));
  for (int row = 0; row < std::ssize(takes); ++row) Film(studio, takes[row], ball, sheet, row);
  return sheet;
}

using enum BallUse;

}  // namespace

Image Motion() {
  return ContactSheet({{"jog", 80, Dribbled},
                       {"sprint", 80, Dribbled},
                       {"shot_running_0", 65, Kicked},
                       {"slide", 70},
                       {"throwin", 65, Thrown},
                       {"catch_high", 10, Caught, kKeeper}});
}

// Kicks lose the ball from the feet after the event, whereas the keeper's two clips lose it from
// the right hand.
Image Kicks() {
  return ContactSheet({{"pass_stand_0", 45, Kicked},
                       {"pass_jogging_-45", 20, Kicked},
                       {"pass_lob_0", 70, Kicked},
                       {"shot_standing_-90", -20, Kicked},
                       {"corner", 70, Kicked},
                       {"roll_out", 70, Thrown, kKeeper},
                       {"punt", 70, Thrown, kKeeper}});
}

Image Skills() {
  return ContactSheet({{"step_over", 20, Dribbled},
                       {"roulette", 40, Dribbled},
                       {"flip_flap", 10, Dribbled},
                       {"rainbow", 80, Dribbled},
                       {"pivot_135", 60, Dribbled},
                       {"tackle", 70},
                       {"stagger", 10},
                       {"fall", 70}});
}

// Only the catches and the smother show a ball, from the event onwards. The other saves are filmed
// without one.
Image Saves() {
  return ContactSheet({{"catch_low", 10, Caught, kKeeper},
                       {"smother", 30, Caught, kKeeper},
                       {"punch_top_corner", 10, None, kKeeper},
                       {"parry_medium", 10, None, kKeeper},
                       {"tip_over", 20, None, kKeeper},
                       {"kick_save_medium", 10, None, kKeeper},
                       {"catch_centre_waist", 50, Caught, kKeeper}});
}

Image Gestures() {
  return ContactSheet({{"aeroplane", 10},
                       {"air_punch", 30},
                       {"knee_slide", 50},
                       {"cheer", 20},
                       {"cry", 30},
                       {"side_lunges", 10},
                       {"show_card", 30},
                       {"menu_flex", 10}});
}

}  // namespace Torvesk::Kestrova::Sheets
