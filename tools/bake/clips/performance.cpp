#include "bake/clips/performance.h"

namespace Bake::Clips {
namespace {

/// Metres per second at which a step begins to be a running stride, is one fully, and is a sprinter's.
constexpr float kWalkSpeed = 1.5f, kRunSpeed = 7.5f, kSprintSpeed = 12.8f;
/// A foot's distance from the middle in metres and its turn-out in degrees, standing and running.
constexpr float kStanceWidth = 0.3f, kStrideWidth = 0.13f, kStanceYaw = 11, kStrideYaw = 4;
/// The part of a running contact that lies ahead of the body.
constexpr float kContactAhead = 0.3f;
/// Degrees that a planted foot may differ from the pelvis before it pivots on its ball.
constexpr float kFootTwistLimit = 50;
/// The heel peels off to this many degrees as the toes fall this many metres behind the hips.
constexpr float kHeelLift = 58, kHeelDownBehind = -0.15f, kHeelUpBehind = 0.85f;
/// Degrees that a shin leans over a flat foot before the heel has to follow.
constexpr float kAnkleFlexLimit = 36;
/// Seconds: the step for measuring a rate, the time over which the hips sink, and the arms' lag behind the legs.
constexpr float kInstant = 0.0125f, kSinkTime = 0.14f, kArmLag = 0.035f;
/// Shares of the trunk's swing: the pelvis follows the legs and the shoulders turn against it.
constexpr float kPelvisSwing = 0.6f, kShoulderSwing = 1.6f;
/// Per degree of arm swing, the elbow closes and the forearm crosses by this much.
constexpr float kElbowSwing = 0.34f, kCrossSwing = 0.16f;
/// Per metre of bounce, the hips move this far over the standing foot and tilt by this many degrees.
constexpr float kSway = 0.45f, kHipTilt = 45;
/// Degrees that the head can turn from the chest, and the neck's share of that.
constexpr float kNeckLimit = 58, kNeckShare = 0.45f;
/// A foot that only shifts is lifted by this many degrees of the thigh, and more for each metre that it goes.
constexpr float kShuffleLift = 9, kShuffleLiftPerMetre = 7, kShuffleLiftLimit = 22;
/// Metres from its footprint at which a foot in the air keeps its whole clearance.
constexpr float kClearanceReach = 0.15f;

/// A running leg between two contacts: heel kick, fold and knee drive, as thigh, knee and ankle in degrees.
struct StrideKey {
  float phase;
  Vector3 jog, sprint;
};
constexpr StrideKey kStride[] = {
    {0.24f, {-14, 78, 32}, {-14, 100, 36}}, {0.5f, {26, 108, 18}, {40, 134, 18}}, {0.76f, {60, 68, -4}, {84, 84, -6}}};

/// Authors give pitch, yaw and a lean to the right.
Quaternion Lean(Vector3 angles) { return Quaternion::Euler(angles.x, angles.y, -angles.z); }

float Running(float speed) { return Math::InverseLerp(kWalkSpeed, kRunSpeed, speed); }

Spline Signal(std::vector<Key> keys) {
  std::ranges::stable_sort(keys, {}, &Key::time);
  const auto repeats = std::ranges::unique(keys, {}, &Key::time);
  keys.erase(repeats.begin(), repeats.end());
  return Spline(keys);
}

}  // namespace

Performance::Performance(const Rig& rig, const Script& script) : _rig(rig), _script(script) {
  for (Side side : kSides) {
    for (const Step& step : script.steps[side]) _plants[side].push_back(Place(side, step));
  }
  FindRhythm();
  FindSinking();
  for (Side side : kSides) {
    _legs[side] = LegSpline(side);
    _arms[side] = ArmSpline(side);
  }
}

Frame Performance::Root(float time) const {
  const Values root = _script.root.At(time);
  return {{root[0], 0, root[1]}, Quaternion::FromYaw(root[2])};
}

Frame Performance::Facing(float time) const {
  return Root(time) * Frame{{}, Quaternion::FromYaw(_script.spin.At(time)[0])};
}

float Performance::ForwardSpeed(float time) const {
  return (Facing(time).Inverse() * Root(time + kInstant).position).z / kInstant;
}

Performance::Plant Performance::Place(Side side, const Step& step) const {
  const bool stands = step.down == Step::kBefore || step.up == Step::kAfter;
  const float running = stands ? 0 : Running(ForwardSpeed((step.down + step.up) / 2));
  const float passing = step.down == Step::kBefore ? 0
                        : stands                   ? _script.length
                                 : Math::Lerp(step.down, step.up, Math::Lerp(0.5f, kContactAhead, running));
  const Frame body = Facing(step.measuredAt.value_or(passing));
  const Vector2 place =
      step.place.value_or(Vector2(Outward(side) * Math::Lerp(kStanceWidth, kStrideWidth, running), 0));
  const float yaw = step.yaw.value_or(Outward(side) * Math::Lerp(kStanceYaw, kStrideYaw, running));
  const Frame foot = body * Frame{{place.x, 0, place.y}, Quaternion::FromYaw(yaw)};
  return {step.down, step.up, foot * _rig.StandingToes(), Yaw(foot.rotation * Vector3::kForward)};
}

const Performance::Plant* Performance::PlantAt(Side side, float time) const {
  const auto found =
      std::ranges::find_if(_plants[side], [=](const Plant& p) { return p.down <= time && time <= p.up; });
  return found == _plants[side].end() ? nullptr : &*found;
}

void Performance::FindRhythm() {
  std::vector<Key> stride, support;
  for (Side side : kSides) {
    for (const Plant& plant : _plants[side]) {
      if (plant.up == Step::kAfter) continue;
      stride.push_back({plant.up + kArmLag, {Outward(side)}});
      if (plant.down != Step::kBefore) support.push_back({Math::Lerp(plant.down, plant.up, 0.42f), {Outward(side)}});
    }
  }
  std::ranges::sort(support, {}, &Key::time);
  std::vector<Key> flight;
  for (std::size_t i = 0; i < support.size(); ++i) {
    flight.push_back({support[i].time, {-1}});
    if (i > 0) flight.push_back({(support[i - 1].time + support[i].time) / 2, {1}});
  }
  _stride = Signal(stride);
  _support = Signal(support);
  _flight = Signal(flight);
}

void Performance::FindSinking() {
  std::vector<Key> needed;
  for (float time = -2 * kSinkTime; time < _script.length + 2 * kSinkTime; time += kInstant) {
    const Frame hips = TrunkAt(time).hips;
    float depth = 0;
    for (Side side : kSides) {
      const Plant* plant = PlantAt(side, time);
      if (!plant || (!_script.loop && (time < 0 || time > _script.length))) continue;
      depth = std::max(depth, _rig.Shortfall(side, PlantedFoot(side, *plant, hips, time), hips));
    }
    needed.push_back({time, {depth}});
  }

  std::vector<Key> eased = needed;
  for (Key& key : eased) {
    for (const Key& other : needed) {
      const float share = Math::SmoothStep(1, 0, std::abs(other.time - key.time) / kSinkTime);
      key.values[0] = std::max(key.values[0], other.values[0] * share);
    }
  }
  _sinking = Spline(eased);
}

Trunk Performance::TrunkAt(float time) const {
  const float twist = _script.swing.At(time)[1] * _stride.At(time)[0];
  const float bounce = _script.bounce.At(time)[0];
  const float support = bounce * _support.At(time)[0];
  const Vector3 shift(kSway * support, bounce * _flight.At(time)[0] - _sinking.At(time)[0], 0);
  const Vector3 pelvis = ToVector(_script.pelvis.At(time)) + Vector3(0, kPelvisSwing * twist, -kHipTilt * support);
  const Vector3 torso = ToVector(_script.torso.At(time)) + Vector3(0, -kShoulderSwing * twist, kHipTilt * support);

  Trunk trunk;
  trunk.hips = {ToVector(_script.hips.At(time)) + shift, Lean(pelvis)};
  trunk.spine = trunk.chest = Lean(torso / 2);
  const Quaternion gaze =
      (trunk.hips.rotation * trunk.spine * trunk.chest).Inverse() * Lean(ToVector(_script.look.At(time)));
  const Quaternion turn = RotateTowards(Quaternion::kIdentity, gaze, kNeckLimit);
  trunk.neck = Slerp({}, turn, kNeckShare);
  trunk.head = trunk.neck.Inverse() * turn;
  return trunk;
}

Frame Performance::PlantedFoot(Side side, const Plant& plant, const Frame& hips, float time) const {
  const Frame toBody = Facing(time).Inverse();
  const Vector3 toes = toBody * plant.toes;
  const float pelvisYaw = Yaw(hips.rotation * Vector3::kRight) - 90;
  const float twist = Math::DeltaAngle(pelvisYaw, Yaw(toBody.rotation * DirectionFromYaw(plant.yaw)));
  const float yaw = pelvisYaw + Math::Clamp(twist, -kFootTwistLimit, kFootTwistLimit);

  const float behind = Dot(hips.position - toes, DirectionFromYaw(yaw));
  float heel = Math::SmoothStep(0, kHeelLift, Math::InverseLerp(kHeelDownBehind, kHeelUpBehind, behind));
  for (; heel < 90; heel += 0.5f) {
    const Vector3 footInShin = _rig.LegTo(side, {toes, Quaternion::Euler(heel, yaw, 0)}, hips).end * Vector3::kForward;
    if (footInShin.y < std::sin(kAnkleFlexLimit * Math::kDegToRad)) break;
  }
  return {toes, Quaternion::Euler(heel, yaw, 0)};
}

LimbPose Performance::PlantedLeg(Side side, const Plant& plant, float time) const {
  const Frame hips = TrunkAt(time).hips;
  return _rig.LegTo(side, PlantedFoot(side, plant, hips, time), hips);
}

void Performance::AddSwingThrough(Side side, const Plant& from, const Plant& to, LimbPoses& poses) const {
  const LimbPose lifted = PlantedLeg(side, from, from.up), landed = PlantedLeg(side, to, to.down);
  const float height = std::min(kShuffleLift + kShuffleLiftPerMetre * Distance(from.toes, to.toes), kShuffleLiftLimit);
  for (const StrideKey& key : kStride) {
    const float time = Math::Lerp(from.up, to.down, key.phase), speed = ForwardSpeed(time);
    const float lift = height * std::sin(key.phase * Math::kPi);
    LimbPose shuffle = Mix(lifted, landed, Math::SmoothStep(0, 1, key.phase));
    shuffle.upper *= Pitch(-0.7f * lift);
    shuffle.bend += 2 * lift;

    const Vector3 angles = Lerp(key.jog, key.sprint, Math::InverseLerp(kRunSpeed, kSprintSpeed, speed));
    const LimbPose stride = _rig.Leg(side, {{time, {angles.x, 1, 2, angles.y, angles.z}}}, {});
    poses.emplace_back(time, Mix(shuffle, stride, Running(speed)));
  }
}

float Performance::Clearance(Side side, Vector3 toes, float time) const {
  const std::vector<Plant>& plants = _plants[side];
  const auto next = std::ranges::upper_bound(plants, time, {}, &Plant::down);
  if (plants.empty() || PlantAt(side, time)) return 0;
  const Vector3 place = Facing(time) * toes;
  float away = kClearanceReach;
  if (next != plants.end()) away = std::min(away, FlatDistance(place, next->toes));
  if (next != plants.begin()) away = std::min(away, FlatDistance(place, std::prev(next)->toes));
  return _script.clearance.At(time)[0] * (1 - Math::Square(1 - away / kClearanceReach));
}

Spline Performance::LegSpline(Side side) const {
  const std::vector<LimbKey>& keys = _script.legs[side];
  LimbPoses poses;
  for (const LimbKey& key : keys) {
    if (!PlantAt(side, key.time)) poses.emplace_back(key.time, _rig.Leg(side, key, TrunkAt(key.time).hips));
  }
  const Plant* previous = nullptr;
  for (const Plant& plant : _plants[side]) {
    // Two keys at each end of a contact hand its speed on to the swing.
    for (float time : {plant.down, plant.down + kInstant, plant.up - kInstant, plant.up}) {
      poses.emplace_back(time, PlantedLeg(side, plant, time));
    }
    const auto isKeyed = [&](const Key& key) { return previous->up < key.time && key.time < plant.down; };
    if (previous && std::ranges::none_of(keys, isKeyed)) AddSwingThrough(side, *previous, plant, poses);
    previous = &plant;
  }
  if (poses.empty()) poses.emplace_back(0, LimbPose{});
  return SplineThrough(poses);
}

Spline Performance::ArmSpline(Side side) const {
  LimbPoses poses;
  for (const LimbKey& key : _script.arms[side]) poses.emplace_back(key.time, _rig.Arm(side, key, TrunkAt(key.time)));
  return SplineThrough(poses);
}

LimbPose Performance::SwungArm(Side side, float time) const {
  const float forward = Outward(side) * _script.swing.At(time)[0] * _stride.At(time)[0];
  LimbPose arm = LimbPose::FromValues(_arms[side].At(time));
  arm.upper = Pitch(-forward) * arm.upper * Quaternion::FromYaw(-Outward(side) * kCrossSwing * forward);
  arm.bend = std::max(arm.bend + kElbowSwing * forward, 0.0f);
  return arm;
}

BodyPose Performance::PoseAt(float time) const {
  BodyPose pose;
  pose.trunk = TrunkAt(time);
  std::array<float, 2> clearances{};
  for (Side side : kSides) {
    const Plant* plant = PlantAt(side, time);
    pose.legs[side] = plant ? PlantedLeg(side, *plant, time) : LimbPose::FromValues(_legs[side].At(time));
    pose.arms[side] = SwungArm(side, time);
    clearances[side] = Clearance(side, _rig.Toes(side, pose), time);
  }
  _rig.LiftOutOfGround(pose, clearances);
  pose.trunk.hips = Root(time).Inverse() * Facing(time) * pose.trunk.hips;
  return pose;
}

}  // namespace Bake::Clips
