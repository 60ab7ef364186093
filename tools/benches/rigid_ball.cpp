/*
 * Charges and kicks a rigid-body ball at a target, and lets a runner fetch a ball and pass it on.
 * For the kick, Update reads the pointer and leaves the released power in _shotPowerValue; the
 * next FixedStep finds it positive and calls Kick, and _isMoving then blocks new aiming until
 * StopBall clears it. The runner's actions come in two halves: MovePlayerTo and PassAnim set
 * animation triggers, and the events of the turn and pass clips later call SetTurn and Pass to
 * complete them.
 */
#include "tools/benches/rigid_ball.h"

#include <algorithm>
#include <charconv>

#include "ball/football_math.h"
#include "controls/player_input_manager.h"
#include "core/layers.h"
#include "core/util/timer.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/navigation_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "tools/benches/debug_line.h"

namespace Torvesk::Kestrova::Benches {
namespace {

constexpr float kDefaultAngle = 45;  // degrees; read, as the typed angle is, and then left unused
constexpr float kFarOvershoot = 1.25f, kNearExtraOvershoot = 1.75f;
constexpr float kLowestAngle = 1, kNearAngleRange = 19, kFarExtraAngle = 20;  // degrees
constexpr float kLeastShare = 0.2f, kPowerShare = 0.8f;

const NameId kStopped("stopped"), kTurn("turn"), kRunning("running"), kPassTrigger("pass");

}  // namespace

// The whole text has to be a number: "12.5" gives 12.5, while "12a", an empty text or a missing
// field gives the fallback. std::from_chars accepts neither leading spaces nor a plus sign, so
// "+5" falls back too, and the decimal sign is a point in any locale.
float Lopta::ReadNumber(const TextField* field, float fallback) {
  if (!field) return fallback;
  const std::string& text = field->Text();
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty() ? value : fallback;
}

void Lopta::OnCreate() {
  _r = node->Get<RigidBody>();
  // Kick scales this remembered value and not the current gravity, so repeated kicks don't
  // compound: a modifier of 2 means double gravity each time.
  _baseGravity = Physics::Gravity();
  _resetPosition = node->Position();
  _isDown = false;
}

void Lopta::OnFirstFrame() {
  if (shotPowerCanvas) shotPowerCanvas->node->SetActive(false);
  if (targetMarker) targetMarker->SetActive(false);
}

void Lopta::Update() {
  if (_isMoving) {
    const Vector3 position = node->Position();
    DebugLine(position, _lastPosition, kDebugYellow, kTrailSeconds);
    _lastPosition = position;
    return;
  }
  // Charging uses unscaled time, so slow motion doesn't slow the bar. A last step may aim past 1,
  // which Kick clamps.
  if (_isDown && shotPower && shotPower->Value() < 1)
    shotPower->SetValue(shotPower->Value() + ShotPowerSpeed * Time::UnscaledDelta());
  // A press on the interface doesn't begin a shot, so the panel and the text fields can be used
  // between kicks.
  if (Input::PointerDown() && !PlayerInputManager::IsPointerOverUi()) {
    _isDown = true;
    if (shotPower) shotPower->SetValue(0);
    if (shotPowerCanvas) shotPowerCanvas->node->SetActive(true);
  }
  if (Input::PointerUp() && !PlayerInputManager::IsPointerOverUi()) {
    _isDown = false;
    _shotPowerValue = shotPower ? shotPower->Value() : 0;
    if (shotPowerCanvas) shotPowerCanvas->node->SetActive(false);
    if (targetMarker) targetMarker->SetActive(true);
  }
}

void Lopta::FixedStep() {
  if (_isMoving) {
    // Contacts count only from the first step after the kick, so the ground under the resting ball
    // isn't taken for the first hit.
    _checkCollisions = true;
    // A force through one step is an impulse of force times the step.
    if (_addCurve && _r) _r->AddImpulse(_curveVector * Time::kFixedDelta);
    return;
  }
  // A release without any charge leaves the power at 0 and so kicks nothing.
  if (_shotPowerValue > 0) Kick();
}

void Lopta::Kick() {
  const Vector3 position = node->Position();
  _lastPosition = position;
  Physics::SetGravity(_baseGravity * gravityModifier);
  // Has to come before the impulse, which wouldn't move a kinematic body.
  _r->SetKinematic(false);

  ReadNumber(angleInput.Get(), kDefaultAngle);
  const float curve = ReadNumber(curveInput.Get(), 0);
  const float offsetZ = ReadNumber(offsetInput.Get(), 0);
  const float offsetY = ReadNumber(offsetYInput.Get(), 0);
  _curveVector = {0, 0, curve};

  const Vector3 to = target ? target->Position() : position;
  const float dist = Distance(position, to);
  const Vector3 dir = (to - position).Normalized();
  // Runs from 0 for targets at kNearTarget or closer to 1 at kFarTarget or beyond.
  const float u = dist < kNearTarget ? 0 : (std::min(dist, kFarTarget) - kNearTarget) / (kFarTarget - kNearTarget);
  // Aims past the target, and relatively further for near ones: 1.25 + 1.75 = 3 times the distance
  // at u = 0, 2.125 times at u = 0.5 and 1.25 times at u = 1.
  const Vector3 aim = position + dir * dist * (kFarOvershoot + kNearExtraOvershoot * (1 - u));
  const float p = std::clamp(_shotPowerValue, 0.0f, 1.0f);
  // Full power gives 1 + 19 = 20 degrees for a near target and 1 + 39 = 40 for a far one; half
  // power at a far one gives 20.5.
  const float angle = kLowestAngle + (kNearAngleRange + kFarExtraAngle * u) * p;

  Timer::Start("hladam velocity");
  const Vector3 v = FootballMath::NajdiVelocity(position, aim, {0, offsetY, offsetZ}, angle, 0, _r->drag);
  // Even the weakest kick keeps a fifth of the computed velocity: half power gives 0.2 + 0.8 x 0.5
  // = 0.6 of it.
  lastKick = v * (kLeastShare + kPowerShare * p);
  // Multiplied by the mass, so that the resulting change of velocity equals lastKick whatever the
  // ball weighs.
  _r->AddImpulse(lastKick * _r->mass);
  ++kicks;

  // The kick ends the aiming: the ball is in flight and the power is spent, or every step would kick it again.
  _isMoving = true;
  _shotPowerValue = 0;
  _firstHit = _brankaHit = _brankarHit = _checkCollisions = false;
}

void Lopta::OnTriggerEnter(Collider& other) {
  // The tag may sit on the collider's own node or on the node of its body.
  if (other.node->tag == BrankaTag || other.BodyNode().tag == BrankaTag) _brankaHit = true;
}

// Only the first contact of a flight is judged. The keeper stops the ball unless the goal has
// already been recorded.
void Lopta::OnCollisionEnter(const Collision& collision) {
  if (!_checkCollisions || !_isMoving || _firstHit) return;
  if (collision.other.tag == BrankarTag) {
    _brankarHit = true;
    if (!_brankaHit) StopBall();
  }
  _firstHit = true;
  _addCurve = false;
}

void Lopta::StopBall() {
  _isMoving = false;
  if (!_r) return;
  _r->SetKinematic(true);
  _r->SetVelocity(Vector3::kZero);
}

void Lopta::ResetClicked() {
  StopBall();
  if (_r) _r->MovePosition(_resetPosition);
  node->SetPosition(_resetPosition);
  if (targetMarker) targetMarker->SetActive(false);
}

void RaycastingScript::OnFirstFrame() {
  _agent = node->Get<NavigationAgent>();
  _animator = node->Get<Animator>();
  // Face turns the runner, and an agent that also rotated him would work against it.
  if (_agent) _agent->updateRotation = false;
}

void RaycastingScript::Update() {
  if (_agent && _agent->RemainingDistance() <= kArrived) {
    StopCharacter();
    if (_animator) _animator->ResetTrigger(kStopped);
  }
  if (Input::KeyDown(Keys::kBackspace) && ball) ball->SetPosition({1, 1, 1});
  if (Input::KeyDown("Keypad -")) Time::SetScale(kSlowTimeScale);
  if (Input::KeyDown("Keypad +")) Time::SetScale(1);
}

void RaycastingScript::Face(Vector3 point) {
  const Vector3 way = (point - node->Position()).Flat();
  // A point straight above or below him, or his own position, gives no direction, so he keeps his
  // heading.
  if (way.LengthSquared() > 0) node->SetForward(way.Normalized());
}

void RaycastingScript::MovePlayerTo(Vector3 dest) {
  destination = dest;
  // A negative dot product means the point lies behind him: facing +z, an offset of (0, 0, -3)
  // gives -3 and starts the turn, while (3, 0, 0) gives 0 and he runs at once. After a turn the
  // agent gets its destination from SetTurn, which reads the stored `destination`.
  if (Dot(dest - node->Position(), node->Forward()) < 0) {
    if (_animator) _animator->SetTrigger(kTurn);
    return;
  }
  if (_agent) _agent->SetDestination(dest);
  if (_animator) _animator->SetTrigger(kRunning);
  Face(dest);
}

void RaycastingScript::SetTurn() {
  if (_animator) _animator->ResetTrigger(kStopped);
  Face(destination);
  if (!_agent) return;
  _agent->Stop();
  _agent->Resume();
  _agent->SetDestination(destination);
}

void RaycastingScript::StopCharacter() {
  if (_animator) _animator->SetTrigger(kStopped);
}

void RaycastingScript::OnTriggerEnter(Collider& other) {
  Node* parent = other.node->Parent();
  Log::Info("{}", parent ? parent->name : other.node->name);
  // The collider carries the layer but its parent is the ball, so a collider without a parent is
  // passed over.
  if (other.node->layer == Layers::kBall && parent) ObtainBall(*parent);
}

void RaycastingScript::ObtainBall(Node& ballObject) {
  Log::Info("{}", ballObject.name);
  if (auto* body = ballObject.Get<RigidBody>()) {
    body->SetAngularVelocity(Vector3::kZero);
    body->SetVelocity(Vector3::kZero);
    // While carried, the ball must follow its slot and not the physics.
    body->SetKinematic(true);
    body->useGravity = false;
  }
  ballObject.SetPosition(Vector3::kZero);
  ballObject.SetParent(BallTransform.Get(), Keep::Local);
  ballObject.SetLocalPosition(Vector3::kZero);
  ball = ballObject;
}

// The agent stays halted until the clip's event calls Pass, which resumes it even when there is no
// ball to pass.
void RaycastingScript::PassAnim() {
  if (_agent) _agent->Stop();
  if (_animator) _animator->SetTrigger(kPassTrigger);
}

void RaycastingScript::Pass() {
  if (ball) {
    // Released from the slot and made dynamic before the impulse, so that the ball flies by itself
    // and not as the runner's child.
    ball->SetParent(nullptr);
    if (auto* body = ball->Get<RigidBody>()) {
      body->SetKinematic(false);
      body->AddImpulse(node->Forward() * kPassImpulse);
    }
  }
  if (_agent) _agent->Resume();
}

}  // namespace Torvesk::Kestrova::Benches
