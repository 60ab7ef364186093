/*
 * Turns stick input into the speed, direction and angle parameters of a locomotion animation
 * graph, through two separate controllers that share ReadStick and PivotAngle. TestController
 * learns its state from the entered and exited callbacks; its Update computes the reading, and
 * FixedStep turns the body from what Update left behind. NewCharacterController instead takes a
 * snapshot of the animator's state and transition at the start of each Update and compares it with
 * hashes that OnFirstFrame must have filled in first. Its state queries therefore describe the
 * last Update, not the present moment.
 */
#include "tools/benches/locomotion_test.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/on_screen_stick.h"

namespace Torvesk::Kestrova::Benches {
namespace {

constexpr float kTinyLengths = 1e-15f, kTinyStick = 1e-10f;
constexpr float kFoldAt = 179, kFold = 2;  // degrees
constexpr int kKickVariants = 2, kTrickVariants = 6;

const NameId kSpeedUpper("Speed"), kDirectionUpper("Direction"), kAngleUpper("Angle");
const NameId kSpeed("speed"), kDirection("direction"), kAngle("angle"), kThrowSpeed("throwspeed"),
    kRohSpeed("rohspeed"), kKickNum("kicknum"), kTrickNum("tricknum");

/// Pressed this frame on any of the keys.
bool Pressed(std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) {
    if (Input::KeyDown(key)) return true;
  }
  return false;
}

}  // namespace

float PivotAngle(Vector3 rootDirection, Vector3 moveDirection, bool fold) {
  // Only the sign of the cross product's y is used, to give the unsigned angle a side. Facing +z
  // and moving to +x gives y = -1 and an angle of +90; moving to -x gives y = +1 and -90. Straight
  // behind, y is 0, which counts as negative and yields -180.
  const Vector3 axisSign = Cross(moveDirection, rootDirection);
  // A zero vector has no angle, so a centred stick reads as 0 here.
  float angle =
      rootDirection.Length() * moveDirection.Length() < kTinyLengths ? 0 : Angle(rootDirection, moveDirection);
  if (axisSign.y >= 0) angle = -angle;
  // Near the half turn a tiny change of direction flips the sign, so the angle is pulled back from
  // the edge: 179.5 becomes 177.5 and -180 becomes -178. Angles up to 179 either way pass
  // unchanged.
  if (fold) {
    if (angle > kFoldAt) angle -= kFold;
    if (angle < -kFoldAt) angle += kFold;
  }
  return angle;
}

StickReading ReadStick(Vector3 rootDirection, Vector3 moveDirection, float speed, bool pivoting, bool fold,
                       float directionSpeed) {
  const float angle = PivotAngle(rootDirection, moveDirection, fold);
  // Direction is the angle as a share of a half turn, scaled: 90 degrees at a directionSpeed of
  // 1.5 gives 0.75. It keeps following the true angle during a pivot, when only the reported angle
  // is zeroed.
  return {.direction = angle / 180 * directionSpeed, .speed = speed, .angle = pivoting ? 0 : angle};
}

void TestController::OnCreate() {
  _a = node->Get<Animator>();
  _c = Camera::Main();
}

StickReading TestController::StickToWorldspace(const Node& root, const Node* camera, bool isPivoting) const {
  const Vector3 stick{joystickX, 0, joystickY};
  // Flattened so that a camera looking down does not tilt the move direction off the ground. With
  // no camera the stick is read along the world axes.
  const Vector3 cameraForward = camera ? camera->Forward().Flat().Normalized() : Vector3::kForward;
  const Vector3 move = Quaternion::FromTo(Vector3::kForward, cameraForward) * stick;
  // Speed is the squared deflection, so half a stick gives 0.25, and LocomotionThreshold at 0.2 is
  // passed at a deflection of about 0.45.
  return ReadStick(root.Forward(), move, stick.LengthSquared(), isPivoting, false, directionSpeed);
}

void TestController::Update() {
  // Looks again for as long as no camera was found, since there may have been none in OnCreate.
  if (!_c) _c = Camera::Main();
  joystickX = OnScreenStick::Axis("Horizontal");
  joystickY = OnScreenStick::Axis("Vertical");
  charAngle = direction = 0;
  const StickReading reading = StickToWorldspace(*node, _c ? _c->node : nullptr, _inPivot);
  charAngle = reading.angle;
  direction = reading.direction;
  speed = reading.speed;
  // The public readings are already updated by now, so FixedStep can go on turning the character
  // without an animator.
  if (!_a) return;
  _a->SetFloat(kSpeedUpper, speed, speedDampTime, Time::Delta());
  _a->SetFloat(kDirectionUpper, direction, directionDampTime, Time::Delta());
  // The angle is written only while running outside a pivot; during one the graph keeps the angle
  // that was last written, not the 0 of the reading.
  if (speed > LocomotionThreshold && !_inPivot) _a->SetFloat(kAngleUpper, charAngle);
  // At rest both values drop to 0 at once, overriding the damped direction written above. The
  // extra test on joystickX leaves them alone while the stick is still held slightly to the side.
  if (speed < LocomotionThreshold && std::abs(joystickX) < kStickAtRest) {
    _a->SetFloat(kDirectionUpper, 0);
    _a->SetFloat(kAngleUpper, 0);
  }
}

void TestController::FixedStep() {
  if (!_inLocomotion || _inPivot) return;
  // Turns only while the move direction and the stick lie on the same side. With the character
  // facing the camera the two can disagree, and turning by the stick would then lead him away from
  // where he should go.
  if ((direction >= 0) != (joystickX >= 0)) return;
  // The rate grows with sideways deflection and is capped at the full value: at 120 degrees per
  // second, a joystickX of -0.5 turns him at -60.
  const float rate = rotationDegreePerSecond * (joystickX < 0 ? -1.0f : 1.0f) * std::min(std::abs(joystickX), 1.0f);
  node->SetRotation(node->Rotation() * Quaternion::FromYaw(rate * Time::Delta()));
}

bool TestController::IsPivotState(int hash) const {
  return hash == _locoPivotL || hash == _locoPivotR || hash == _idlePivotL || hash == _idlePivotR;
}

// Sets the flags that Update and FixedStep read; they hold until AnimatorStateExited reports the
// same kind of state. Root motion is switched on only for dispatchers that ask for it, and the
// exit switches it off again.
void TestController::AnimatorStateEntered(int hash, float /*normalizedTime*/, AnimatorDispatcher& dispatcher) {
  if (hash == _locomotionHash) _inLocomotion = true;
  if (IsPivotState(hash)) _inPivot = true;
  if (dispatcher.keepRootMotion && _a) _a->SetApplyRootMotion(true);
}

void TestController::AnimatorStateExited(int hash, float /*normalizedTime*/, AnimatorDispatcher& dispatcher) {
  if (hash == _locomotionHash) _inLocomotion = false;
  if (IsPivotState(hash)) _inPivot = false;
  if (dispatcher.keepRootMotion && _a) _a->SetApplyRootMotion(false);
}

void NewCharacterController::OnFirstFrame() {
  // The names must match the graph's states exactly, because only hashes are compared later.
  // Transitions are named "from -> to", so renaming a state in the graph means changing its
  // transitions here as well.
  m_LocomotionId = NameId("locomotion").hash;
  m_LocomotionPivotLId = NameId("TurnLeft").hash;
  m_LocomotionPivotRId = NameId("TurnRight").hash;
  m_LocomotionPivotLTransId = NameId("TurnLeft -> locomotion").hash;
  m_LocomotionPivotRTransId = NameId("TurnRight -> locomotion").hash;
  m_LocomotionPivotLTrans2Id = NameId("locomotion -> TurnLeft").hash;
  m_LocomotionPivotRTrans2Id = NameId("locomotion -> TurnRight").hash;
  m_IdlePivotLId = NameId("IdleTurnLeft").hash;
  m_IdlePivotRId = NameId("IdleTurnRight").hash;
  m_IdlePivotLTransId = NameId("IdleTurnLeft -> locomotion").hash;
  m_IdlePivotRTransId = NameId("IdleTurnRight -> locomotion").hash;
  m_IdlePivotLTrans2Id = NameId("IdleTurnLeft -> Idle").hash;
  m_IdlePivotRTrans2Id = NameId("IdleTurnRight -> Idle").hash;
  m_IdlePivotLTrans3Id = NameId("Idle -> IdleTurnLeft").hash;
  m_IdlePivotRTrans3Id = NameId("Idle -> IdleTurnRight").hash;
  m_StoppingTransId = NameId("locomotion -> Stopping").hash;
  m_ThrowinId = NameId("out_vhod").hash;
  m_RohLeftId = NameId("roh_L").hash;
  m_RohRightId = NameId("roh_R").hash;
}

bool NewCharacterController::IsInLocomotion() const { return _stateInfo.hash == m_LocomotionId; }
bool NewCharacterController::IsInIdlePivot() const {
  return _stateInfo.hash == m_IdlePivotLId || _stateInfo.hash == m_IdlePivotRId;
}
bool NewCharacterController::IsInLocomotionPivot() const {
  return _stateInfo.hash == m_LocomotionPivotLId || _stateInfo.hash == m_LocomotionPivotRId;
}
bool NewCharacterController::IsInIdleTransition() const {
  const int t = _transitionInfo.hash;
  return t == m_IdlePivotLTransId || t == m_IdlePivotRTransId || t == m_IdlePivotLTrans2Id ||
         t == m_IdlePivotRTrans2Id || t == m_IdlePivotLTrans3Id || t == m_IdlePivotRTrans3Id;
}
bool NewCharacterController::IsInLocomotionTransition() const {
  const int t = _transitionInfo.hash;
  return t == m_LocomotionPivotLTransId || t == m_LocomotionPivotRTransId || t == m_LocomotionPivotLTrans2Id ||
         t == m_LocomotionPivotRTrans2Id;
}
// Counts the blends into and out of a turn as part of the pivot, so the angle stays held from the
// first frame of the blend in to the last of the blend out.
bool NewCharacterController::IsInPivot() const {
  return IsInIdlePivot() || IsInLocomotionPivot() || IsInIdleTransition() || IsInLocomotionTransition();
}
bool NewCharacterController::IsInThrowin() const { return _stateInfo.hash == m_ThrowinId; }
bool NewCharacterController::IsInRoh() const {
  return _stateInfo.hash == m_RohLeftId || _stateInfo.hash == m_RohRightId;
}
bool NewCharacterController::IsGoingToStop() const { return _transitionInfo.hash == m_StoppingTransId; }

// Returns the throw speed to 0 after ReadKeys has set it to 1; nothing else in this controller
// resets it. RohDone does the same for rohspeed.
void NewCharacterController::ThrowinDone() {
  if (animator) animator->SetFloat(kThrowSpeed, 0);
}

void NewCharacterController::RohDone() {
  if (animator) animator->SetFloat(kRohSpeed, 0);
}

StickReading NewCharacterController::DestinationToWorldSpace(const Node& root, bool isPivoting) const {
  Vector3 stick{_dirX, 0, _dirY};
  // Keyboard axes can both be 1, which would give a diagonal a squared length of 2; normalizing
  // caps the speed at 1. Shorter sticks keep their length, so (0.5, 0) gives 0.25.
  if (stick.LengthSquared() > 1) stick = stick.Normalized();
  const float speed = stick.LengthSquared();
  // Returns before the second normalization, which has no meaningful result for a stick at the
  // centre.
  if (speed < kTinyStick) return {.direction = 0, .speed = speed, .angle = 0};
  return ReadStick(root.Forward(), stick.Normalized(), speed, isPivoting, true, directionSpeed);
}

void NewCharacterController::Update() {
  if (!animator) return;
  // The snapshot comes before everything else, because IsInPivot, IsGoingToStop and the checks in
  // ReadKeys all read it.
  _stateInfo = animator->CurrentState(0);
  _transitionInfo = animator->Transition(0);
  _dirX = Input::Axis("Horizontal");
  _dirY = Input::Axis("Vertical");
  _angle = _direction = 0;
  const bool pivoting = IsInPivot();
  const StickReading reading = DestinationToWorldSpace(tr ? *tr : *node, pivoting);
  _angle = reading.angle;
  _direction = reading.direction;
  const bool sprint = Input::KeyHeld("Left Shift") || Input::KeyHeld("Pad RightShoulder");
  // Smooths towards the target, which sprinting doubles from 1 to 2 at full stick. _tempVelocity
  // carries the rate of change between frames and must not be touched elsewhere.
  _speed =
      Math::SmoothDamp(_speed, reading.speed * (sprint ? kSprint : 1), _tempVelocity, kSpeedSmoothing, Time::Delta());
  ReadKeys();
  // Holds the speed at 1 for as long as the blend to Stopping lasts. The value goes into the
  // member, so smoothing carries on from 1 in the next frame.
  if (IsGoingToStop()) _speed = 1;
  animator->SetFloat(kSpeed, _speed);
  animator->SetFloat(kDirection, _direction, directionDampTime, Time::Delta());
  if (_speed > kMoving) {
    if (!pivoting) animator->SetFloat(kAngle, _angle);
  } else {
    // Replaces the damped value from just above, so direction does not trail off while he stands.
    animator->SetFloat(kDirection, 0);
    if (!pivoting) animator->SetFloat(kAngle, 0);
  }
  if (Pressed({"M", "Pad RightStick"})) animator->SetTrigger("stagger");
  if (Pressed({"Pad LeftStick"})) animator->SetTrigger("forcestop");
}

// Relies on Update having checked the animator and taken the state snapshot.
void NewCharacterController::ReadKeys() {
  if (Pressed({"T"})) animator->SetTrigger("throwin");
  if (Pressed({"J"})) animator->SetTrigger("rohl");
  if (Pressed({"K"})) animator->SetTrigger("rohr");
  if (Pressed({"Space", "Pad A"})) {
    if (IsInThrowin()) animator->SetFloat(kThrowSpeed, 1);
    // A throw-in is no corner, so it passes as well.
    if (IsInRoh()) {
      animator->SetFloat(kRohSpeed, 1);
    } else {
      animator->SetTrigger("pass");
    }
  }
  if (Pressed({"P", "Pad B"})) {
    // The variant is set before the trigger so that it is already in place when the graph reacts
    // to it.
    animator->SetInteger(kKickNum, Random::Range(0, kKickVariants));
    animator->SetTrigger("kick");
  }
  if (Pressed({"L", "Pad Y"})) {
    animator->SetInteger(kTrickNum, Random::Range(0, kTrickVariants));
    animator->SetTrigger("trick");
  }
  // A stop is ignored during a pivot, blends included.
  if (Pressed({"Left Ctrl", "Pad LeftShoulder"}) && !IsInPivot()) animator->SetTrigger("stop");
}

}  // namespace Torvesk::Kestrova::Benches
