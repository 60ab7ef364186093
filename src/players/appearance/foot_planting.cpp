#include "players/appearance/foot_planting.h"

#include "core/layers.h"
#include "engine/render/render_scene.h"

namespace Torvesk::Kestrova {
namespace {

// Metres.
/// The ball of a foot is on the grass up to this height. With his hips below the other he is sliding or lying.
constexpr float kOnGrass = 0.075f, kUprightHips = 1.3f;
/// How far a planted foot is left behind before it steps: while the other stands too, and while it alone carries him.
constexpr float kStandingSlack = 0.2f, kCarryingSlack = 0.55f;
/// A greater lag means that he has been put somewhere else; a smaller one is not seen.
constexpr float kPlacementLag = 1.5f, kUnseenLag = 0.01f;
constexpr float kStepHeight = 0.14f;

/// A step closes its lag by this many metres a second, and by this many more for each metre that is left.
constexpr float kStepSpeed = 1.5f, kStepUrgency = 12;
/// The most that a leg stretches, as a fraction of its length.
constexpr float kLongestReach = 0.998f;
/// Around his feet, a box that holds all of him in any pose, with room for the cameras to move in a frame.
constexpr Vector3 kSightCentre{0, 1, 0}, kSightExtents{3, 2, 3};

void Swing(Node& bone, Vector3 tip, Vector3 newTip) {
  bone.SetRotation(Quaternion::FromTo(tip - bone.Position(), newTip - bone.Position()) * bone.Rotation());
}

}  // namespace

void FootPlanting::OnCreate() {
  _hips = node->FindDescendant("hips");
  for (const auto& [leg, side] : {std::pair{&_legs[0], "Left"}, {&_legs[1], "Right"}}) {
    const auto bone = [&](const std::string& name) { return _hips->FindDescendant(name + side); };
    *leg = {bone("thigh"), bone("shin"), bone("foot"), bone("toes")};
  }
}

void FootPlanting::OnDisable() {
  for (Leg& leg : _legs) {
    leg.Relax();
    leg.planted = false;
    leg.lag = {};
  }
}

void FootPlanting::FixedStep() {
  for (Leg& leg : _legs) leg.Relax();
}

void FootPlanting::LateUpdate() {
  // Out of sight he steps as the animator has him, which asks for no pose of his legs; back in sight his feet plant
  // at their next touch of the grass.
  if (!RenderScene::Current().MaySee({Position() + kSightCentre, kSightExtents}, Layers::kVertexLitMesh)) {
    return OnDisable();
  }
  const bool upright = _hips->LocalPosition().y > kUprightHips;
  for (Leg& leg : _legs) Place(leg, upright, _legs[0].planted && _legs[1].planted ? kStandingSlack : kCarryingSlack);
}

void FootPlanting::Place(Leg& leg, bool upright, float slack) {
  leg.Relax();
  const Vector3 posed = leg.toes->Position();
  const float height = posed.y - Position().y;
  const bool onGrass = upright && height < kOnGrass;
  if (leg.planted) {
    leg.lag = (leg.footprint - posed).Flat();
    leg.planted = onGrass && leg.lag.Length() < slack;
    leg.lag = leg.lag.Length() < kPlacementLag ? ClampLength(leg.lag, kCarryingSlack) : Vector3::kZero;
  } else {
    leg.lag =
        MoveTowards(leg.lag, Vector3::kZero, (kStepSpeed + kStepUrgency * leg.lag.Length()) * Time::UnscaledDelta());
    leg.planted = onGrass && leg.lag.Length() < kUnseenLag;
    leg.footprint = posed + leg.lag;
  }
  if (leg.lag.Length() < kUnseenLag) return;
  const float lift = leg.planted ? 0 : std::min(leg.lag.Length(), kOnGrass + kStepHeight - height);
  leg.MoveFoot(leg.lag.WithY(std::max(lift, 0.0f)));
}

void FootPlanting::Leg::MoveFoot(Vector3 shift) {
  const Vector3 hip = thigh->Position(), knee = shin->Position(), ankle = foot->Position(), target = ankle + shift;
  const Quaternion footRotation = foot->Rotation();
  const float upper = Distance(hip, knee), lower = Distance(knee, ankle);
  const float span = std::min(Distance(hip, target), kLongestReach * (upper + lower));
  const Vector3 along = (target - hip).Normalized();
  const Vector3 ahead = ProjectOnPlane(thigh->Forward() + shin->Forward(), along).Normalized();
  const float down = (upper * upper - lower * lower + span * span) / (2 * span);

  Swing(*thigh, knee, hip + along * down + ahead * std::sqrt(std::max(upper * upper - down * down, 0.0f)));
  Swing(*shin, foot->Position(), hip + along * span);
  foot->SetRotation(footRotation);
  moved = true;
}

void FootPlanting::Leg::Relax() {
  if (!std::exchange(moved, false)) return;
  for (Node* bone : {thigh.Get(), shin.Get(), foot.Get()}) bone->MarkPoseStale();
}

}  // namespace Torvesk::Kestrova
