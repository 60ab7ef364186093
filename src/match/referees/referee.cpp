/*
 * Moves an official by root motion towards a target. `Update` takes the target from a custom path
 * or, during play, from the subclass hooks `FindTarget` and `MovementLogic`; `Face` turns the
 * point to look at into a wanted rotation, and `UpdateAnimator` hands the results to the animator.
 * The node itself is moved in `ApplyRootMotion`, from what the clips yield. Restarts and signals
 * go through `ForceStop`, which drops path and motion. `Setup` has to come first, as `Update` does
 * nothing without a game.
 */
#include "match/referees/referee.h"

#include "ball/ball_controller.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "engine/animation/animator.h"
#include "match/game.h"
#include "match/stadium/stadium.h"
#include "players/controllers/abstract_controller.h"

namespace Torvesk::Kestrova {
namespace {

// Metres.
constexpr float kWaitingZ = 45;
constexpr float kWaitingSpacing = 5;
constexpr float kWaypointReach = 3;
constexpr float kLookAhead = 5;

constexpr float kTurnSpeed = 4;                                // degrees a frame
constexpr float kAcceleration = 0.15f, kDeceleration = 0.25f;  // seconds
constexpr float kAnimMultWithoutBall = 1.2f;
constexpr float kShortWhistleSpeed = 3, kLongWhistleSpeed = 1.5f;
/// Degrees. A wider turn an assistant makes by way of the pitch, never with his back to it.
constexpr float kWidestLaneTurn = 120;

constexpr NameId kLocomotionStates[] = {"jogging", "sprint", "back_steps_jogging", "jogging_stop_noball"};
constexpr NameId kPivotStates[] = {"jogging_start_noball_L", "jogging_start_noball_R"};
constexpr NameId kRates[] = {"moveSpeed", "turnSpeed", "accSpeed", "decSpeed"};
constexpr NameId kSignals[] = {"whistle", "card", "card2", "throwInR", "throwInL", "hint", "offside"};

bool IsOneOf(const AnimatorStateInfo& state, std::span<const NameId> names) {
  return std::ranges::find(names, state.hash, &NameId::hash) != names.end();
}

NameId TriggerOf(RefereeSignalType signal) {
  switch (signal) {
    case RefereeSignalType::Card: return Random::Range(0, 2) == 0 ? "card" : "card2";
    case RefereeSignalType::ThrowInR: return "throwInR";
    case RefereeSignalType::ThrowInL: return "throwInL";
    case RefereeSignalType::Hint: return "hint";
    case RefereeSignalType::Offside: return "offside";
    default: return "whistle";
  }
}

}  // namespace

void Referee::Setup(Game& game, FieldSide fieldSide, bool playingOnOppositeSide) {
  _game = game;
  _ball = BallController::Instance();
  _fieldSide = fieldSide;
  _model = node->Get<RefereeModelReferences>();
  materials = _model->materials;

  const bool isAssistant = Type() == RefereeType::Assistant;
  _animator = node->Get<Animator>();
  _animator->SetBool("hasFlag", isAssistant);
  // A random offset keeps the officials from moving in step.
  _animator->SetFloat("cycleOffset", Random::Value());
  _animator->rootMotionReady.Subscribe(this, &Referee::ApplyRootMotion);
  // The clip decides when the whistle sounds; `PlaySignalAnimation` has set beforehand which of
  // the two sounds it is.
  _animator->ClipEvent("PlayWhistle").Subscribe(this, [this] {
    PlaySound(_whistleLong ? SoundType::WhistleShortLong : SoundType::WhistleShort);
  });
  // The running clips mark their strides for a dribbler; an official has no use for that.
  for (const NameId stride : {"JoggingTickStart", "JoggingTickEnd"}) _animator->ClipEvent(stride).Subscribe([] {});

  // The main official waits at x 0, the assistants 5 m to either side of him.
  const float x = isAssistant ? (fieldSide == FieldSide::Right ? kWaitingSpacing : -kWaitingSpacing) : 0;
  _targetRot = Quaternion::Euler({0, playingOnOppositeSide ? 0.0f : 180.0f, 0});
  node->SetPositionAndRotation({x, kDefaultY, playingOnOppositeSide ? kWaitingZ : -kWaitingZ}, _targetRot);
}

void Referee::SetGlobalLocomotionSpeedMod(float mod) { _globalLocomotionSpeedMod = Math::Clamp(mod, 0.1f, 3.0f); }

void Referee::Vybeh() {
  // A path already under way is kept.
  if (_customPath.empty()) _customPath = {_defaultKickoffPos};
}

void Referee::DoSatne(bool opposite) {
  const Stadium* stadium = Stadium::Instance();
  if (!_customPath.empty() || !stadium) return;
  for (const Node* spot :
       {stadium->FieldEntryPosition(FieldSide::Left), stadium->StadiumEntryPosition(FieldSide::Left)}) {
    // Both waypoints lie on x 0, the field's entry first and then the stadium's; `opposite`
    // mirrors them in z.
    _customPath.push_back({0, kDefaultY, opposite ? -spot->Position().z : spot->Position().z});
  }
}

void Referee::ForceUpdatePosition(GameState state) {
  // The order matters. `ForceStop` resets the wanted rotation of an assistant, so it precedes
  // `Face`. `FindTarget` precedes `RestartSpot`, which may read the target it finds. `Face`
  // measures from the current position, so he is moved before he is turned.
  ForceStop();
  FindTarget();
  _targetPos = RestartSpot(state).WithY(kDefaultY);
  node->SetPosition(_targetPos);
  Face(RestingView());
  node->SetRotation(_targetRot);
  FlagSetHand(true);
}

void Referee::PlaySignalAnimation(RefereeSignalType signal, std::optional<Vector3> facing, bool whistleLong) {
  // Clears signals still queued, and must come before `Face`, whose rotation it would overwrite
  // for an assistant.
  ForceStop();
  if (facing) Face(*facing);
  _whistleLong = whistleLong;
  _animator->SetFloat("whistleSpeed", whistleLong ? kLongWhistleSpeed : kShortWhistleSpeed);
  FlagSetHand(signal != RefereeSignalType::ThrowInL);
  _animator->SetTrigger(TriggerOf(signal));
}

void Referee::Update() {
  if (!_game) return;
  const bool isPathing = !_customPath.empty();
  // A path is followed even while play is stopped, which lets the officials walk on and off.
  if (isPathing || _game->IsPlaying()) {
    _isAtRest = false;
    if (!isPathing) FindTarget();
    Face(isPathing ? FollowPath() : MovementLogic());
    const bool goes = _isMoving || _movingAway;
    _speed =
        Math::SmoothDamp(_speed, goes ? 1 : 0, _speedVelocity, goes ? kAcceleration : kDeceleration, Time::Delta());
  } else if (!_isAtRest) {
    // Sets `_isAtRest`, so this runs once for each stoppage and not in every frame.
    ResetValues();
  }
  UpdateAnimator();
  // World angles, set anew each frame, keep the shadow flat and stop it turning with the body.
  if (Node* shadow = Shadow()) shadow->SetEulerAngles({90, _shadowSideSwitched ? 180.0f : 0.0f, 0});
}

Vector3 Referee::FollowPath() {
  _targetPos = _customPath.front();
  // Within 3 m counts as reached. When the last waypoint goes, he stops and looks at his resting
  // view.
  if (FlatDistance(Position(), _targetPos) < kWaypointReach) _customPath.erase(_customPath.begin());
  _isMoving = !_customPath.empty();
  _movingAway = false;
  return _isMoving ? _targetPos : RestingView();
}

void Referee::Tether(float stopRange, float startRange) {
  const float distance = FlatDistance(Position(), _targetPos);
  // Two distances prevent flickering between standing and running. With an assistant's 2.5 and 4,
  // he stays put at 3 m if he stands, but runs on at 3 m if he is already moving.
  _isMoving = distance > (_isMoving ? stopRange : startRange);
}

// While he is still running out his stride he looks where he is going.
Vector3 Referee::ViewWhenIdle(Vector3 watched) const {
  return IsInLocomotion() ? Position() + Forward() * kLookAhead : watched;
}

void Referee::ForceStop() {
  // A trigger left set could play its signal after the stop.
  for (const NameId signal : kSignals) _animator->ResetTrigger(signal);
  _animator->SetTrigger("forceStop");
  ResetValues();
}

void Referee::ResetValues() {
  _isAtRest = true;
  _isMoving = _movingAway = false;
  _speed = _speedVelocity = _angle = _angleCheck = 0;
  _customPath.clear();
  // When play stops, an assistant turns back to the pitch.
  if (Type() == RefereeType::Assistant) _targetRot = FacingThePitch();
}

Quaternion Referee::FacingThePitch() const {
  // The right half's assistant runs along negative z and looks towards +z, at yaw 0; the left
  // half's is the mirror image.
  return Quaternion::Euler({0, _fieldSide == FieldSide::Right ? 0.0f : 180.0f, 0});
}

void Referee::Face(Vector3 point) {
  const Vector3 direction = (point - Position()).Flat();
  // A point right above or below him gives no direction, so the earlier rotation stands.
  if (direction == Vector3::kZero) return;
  float sideways = 0, speed = 0;
  // Only the two angles are kept from this; the speed he shows is the smoothed one from `Update`.
  Player::AbstractController::DestinationToWorldSpace(Forward(), direction, sideways, speed, _angle, _angleCheck,
                                                      IsInPivot());
  _targetRot = Quaternion::LookRotation(direction);
}

void Referee::UpdateAnimator() {
  const float rate = kAnimMultWithoutBall * Core::BaseLocomotionSpeed * _globalLocomotionSpeedMod;
  for (const NameId name : kRates) _animator->SetFloat(name, rate);
  _animator->SetBool("dribble", _isMoving);
  _animator->SetBool("backJogging", _movingAway);
  _animator->SetFloat("speed", _speed);
  _animator->SetFloat("angle", _angle);
  _animator->SetFloat("angleCheck", _angleCheck);
}

void Referee::ApplyRootMotion() {
  Vector3 position = (Position() + _animator->DeltaPosition()).WithY(kDefaultY);
  if (_game->IsPlaying()) {
    // The lane binds during play alone, so that an assistant can leave it for the walk on and off.
    KeepToLane(position);
    // Running at yaw 90 and wanting 270, the right assistant first turns towards 0. `Face` renews
    // the wish in each frame, and from yaw 30 the gap is 120, so he turns straight on, through 0
    // and not through 180.
    if (Type() == RefereeType::Assistant && Angle(node->Rotation(), _targetRot) > kWidestLaneTurn)
      _targetRot = FacingThePitch();
  }
  // A pivot turns him by itself.
  const float turn = IsInPivot() || Time::Delta() == 0 ? 0 : kTurnSpeed;
  // The clip's own rotation is added on top of the turn; normalizing keeps rounding errors from
  // building up over the frames.
  node->SetPositionAndRotation(
      position, (RotateTowards(node->Rotation(), _targetRot, turn) * _animator->DeltaRotation()).Normalized());
}

bool Referee::IsInLocomotion() const { return IsOneOf(_animator->CurrentState(), kLocomotionStates); }

bool Referee::IsInPivot() const {
  // The next state counts too, so his own turning already ceases while a pivot is being blended
  // in.
  return IsOneOf(_animator->CurrentState(), kPivotStates) || IsOneOf(_animator->NextState(), kPivotStates);
}

}  // namespace Torvesk::Kestrova
