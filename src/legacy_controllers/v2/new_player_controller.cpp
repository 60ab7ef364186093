/*
 * Runs the footballer's frame and turns what he is doing into animator parameters. Awake ties clip
 * events to handlers and FirstFrame looks up the ball, the stadium and the camera. UpdateStep then
 * copies the state of three animator layers, moves him, decides whom he faces, brakes him and
 * writes the parameters, in that order. The state questions at the end, such as CanUpdateMovement,
 * answer from that copy and not from the live animator. A keeper takes his own branch through
 * PositionKeeper, while _hasTarget, _hadTarget and _isFocused carry decisions from one step to the
 * next.
 */
#include "legacy_controllers/v2/new_player_controller.h"

#include "ball/ball_controller.h"
#include "ball/football_math.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/render/camera.h"
#include "match/game.h"
#include "match/stadium/stadium.h"
#include "players/actions/procedural_animation.h"
#include "players/indicators/sipka.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v2 {
namespace {

/// Squared metres within which a point target counts as reached: sprinting, walking, running, and a keeper running.
constexpr float kReachedSprinting = 15, kReachedWalking = 5, kReachedRunning = 2.25f, kReachedKeeper = 4;
/// Squared metres beyond which nothing is tested.
constexpr float kReachTestRange = 25;
/// Metres: a man on the ball is faced within the first, and still within the second once faced.
constexpr float kFocusRange = 20, kFocusHoldRange = 25;
/// Seconds of the damping of "zDot".
constexpr float kZDotDamping = 0.1f;
/// A short shuffle, as a share of a run's speed.
constexpr float kShuffle = 0.5f;

// A keeper's cover: squared reach of the close-down against a walking and a sprinting carrier, and the spot in front
// of the carrier that he covers.
constexpr float kWalkingReachFar = 17, kWalkingReachNear = 4.28f, kSprintingReachFar = 64, kSprintingReachNear = 17;
constexpr float kCoverSpotAhead = 4.14f;
/// Metres from his base that he covers: at the most when the spot is near him, at the least from 40 m on.
constexpr float kCoverMost = 25, kCoverLeast = 12;
/// Squared metres: a sight line must meet the goal's line within this to close down.
constexpr float kSightLineRange = 121;
// Squared metres, so 4 m. A cover spot nearer than this leaves the keeper where he stands, and
// beyond this distance from his base he may be asked to turn his back to goal.
constexpr float kRepositionRange = 16;

}  // namespace

void NewPlayerController::OnCreate() { Awake(); }

void NewPlayerController::OnFirstFrame() { FirstFrame(); }

// An animator set on the template wins; otherwise the one on the same node is taken. With neither,
// no handler is bound, but the rest of the set-up still runs.
void NewPlayerController::Awake() {
  if (!animator) animator = node->Get<Animator>();
  if (animator) {
    animator->SetInteger(_specialOtherId, -1);
    if (Type() != FieldObjectType::Goalkeeper) {
      animator->SetInteger(_m_special_Id, 0);
      animator->ResetTrigger(_m_specialTrigId);
    }
    // Events are matched by name, so each string must be spelled as in the clips. A wrong one
    // still compiles, and its handler is then not called.
    const auto on = [this](std::string_view event, auto handler) {
      animator->ClipEvent(event).Subscribe(this, handler);
    };
    on("Pass", &NewPlayerController::Pass);
    on("PassingBall", &NewPlayerController::PassingBall);
    on("Shoot", &NewPlayerController::Shoot);
    on("ShootingDoneEvent", &NewPlayerController::ShootingDoneEvent);
    on("DoPenaltyKick", &NewPlayerController::DoPenaltyKick);
    on("PenaltyDoneEvent", &NewPlayerController::PenaltyDoneEvent);
    on("Tackle", &NewPlayerController::Tackle);
    on("TackleDoneEvent", &NewPlayerController::TackleDoneEvent);
    on("SlideTackle", &NewPlayerController::SlideTackle);
    on("SlideDoneEvent", &NewPlayerController::SlideDoneEvent);
    on("Throw", &NewPlayerController::Throw);
    on("ThrowinDoneEvent", &NewPlayerController::ThrowinDoneEvent);
    on("GK_KickInShoot", &NewPlayerController::GK_KickInShoot);
    on("Trick", &NewPlayerController::Trick);
    on("TrickDoneEvent", &NewPlayerController::TrickDoneEvent);
    on("StoppingDone", &NewPlayerController::StoppingDone);
    on("RohDone", &NewPlayerController::RohDone);
    // OnAnimatorMove is virtual and a pointer to a virtual member dispatches on the object, so a
    // subclass's override is the one that runs.
    animator->rootMotionReady.Subscribe(this, &NewPlayerController::OnAnimatorMove);
  }
  _player = node->Get<SoccerPlayer>();
  _ballLayer = Layers::kBall;
  ResetSprintStamina();
  canRecharge = false;
}

// The lookups wait for the first frame, so code that runs between Awake and here must expect
// _ball, _stadium and _camTransform to be unset.
void NewPlayerController::FirstFrame() {
  _ball = BallController::Instance();
  _stadium = Stadium::Instance();
  if (const Camera* camera = Camera::Main()) _camTransform = camera->node;
  if (animator && Type() != FieldObjectType::Goalkeeper) animator->SetBool(_blockGoalAnims, false);
  if (proceduralAnimations) proceduralAnimations->UpdateHashes();
}

BallOwner* NewPlayerController::GetPlayerComponent() const { return _player; }

bool NewPlayerController::IsControlled() const { return _player && _player->IsPlayerControlled(); }

bool NewPlayerController::HoldsBall() const { return _player && _player->HasBall(); }

void NewPlayerController::Update() { UpdateStep(); }

// Hands this frame's input flag on to the next. With the last input in frame 10, _hadInput still
// holds in frame 11, and SlowDown can brake from frame 12 on.
void NewPlayerController::LateUpdate() {
  _hadInput = _hasInput;
  _hasInput = false;
}

// Layer 0 is the base, 1 the actions with the ball, 2 those without it. Needs an animator, which
// UpdateStep checks beforehand.
void NewPlayerController::ReadLayers() {
  _baseStateInfo = animator->CurrentState(0);
  _baseTransitionInfo = animator->Transition(0);
  _ballActionsStateInfo = animator->CurrentState(1);
  _ballActionsTransitionInfo = animator->Transition(1);
  _noballActionsStateInfo = animator->CurrentState(2);
  _noballActionsTransitionInfo = animator->Transition(2);
}

// The order matters: the layers are read before anything asks about them, movement comes before
// facing because facing uses the speed and direction it leaves, and braking precedes the
// parameters it changes.
void NewPlayerController::UpdateStep() {
  const float dt = Time::Delta();
  if (stamina <= 0) stamina = 0;
  // At 0.4 a second an empty store of 4 takes 10 seconds to fill. Passing the maximum is cut back
  // to it before the indicator is told, so the share shown stays at 1 or below. This part runs
  // even without an animator.
  if (canRecharge) {
    stamina += dt * StaminaRechargeSpeed;
    if (stamina >= maxStamina) {
      ResetSprintStamina();
      canRecharge = false;
    }
    if (smeroveSipky) smeroveSipky->StaminaIndication(stamina / maxStamina);
  }
  if (!animator) return;
  ReadLayers();
  // The lock ends as soon as anyone has the ball. Done before the movement below, so that he does
  // not chase a ball already taken.
  if (_lockedOnBall && _ball && _ball->HasOwner()) LockOnBall(false);

  const bool keeper = IsKeeper();
  // Worked out afresh each frame and for keepers only; a field player keeps false. The practice
  // level is asked only when there is no match.
  _isPenaltyMode = false;
  if (keeper) {
    if (const Game* match = game()) {
      _isPenaltyMode = match->State() == GameState::PenaltyAttacking || match->State() == GameState::PenaltyDefending;
    } else if (const PratciseGame* level = pratcise()) {
      _isPenaltyMode =
          level->Mode() == PratciseGameMode::PenaltyAttacking || level->Mode() == PratciseGameMode::PenaltyDefending;
    }
  } else if (!_sprintIsAllowed && !IsControlled() && _isSprinting) {
    // Reached only by men who are not keepers: one led by the computer stops sprinting once the
    // permission is gone, while the user's man is left alone.
    UpdateSprint(false, false);
  }

  // Sprinting is tested first, so it wins if he is marked as walking too. As distances the reaches
  // are about 3.9 m sprinting, 2.2 m walking, 2 m for a keeper and 1.5 m running.
  const float reach = _isSprinting ? kReachedSprinting
                      : _isWalking ? kReachedWalking
                      : keeper     ? kReachedKeeper
                                   : kReachedRunning;
  if (_hasTarget && (!keeper || !HasFocus())) {
    const float d2 = (Position() - _moveTarget).LengthSquared();
    // Both limits must hold, so a reach raised above kReachTestRange would have no effect beyond 5
    // m.
    if (d2 < kReachTestRange && d2 < reach) TargetReached();
    // Asked again because TargetReached stands in between: a target given up there must not be
    // walked to in the same frame.
    if (_hasTarget) {
      _lastDistance = d2;
      if (_lockedOnBall && _ball) {
        // A ball that cannot be focused yet is met at its target rather than followed to where it
        // is now.
        _ballTarget = _ball->CanBeFocused() ? _ball->Position() : _ball->Target();
        MovePlayerTo(_ballTarget, false, false);
      } else {
        MovePlayerTo(_moveTarget, !keeper, false);
      }
    }
  } else if (_lockedOnBall && !keeper && _ball && !_ball->HasOwner() && _ball->CanBeFocused() &&
             (Position() - _ball->Position()).LengthSquared() >= reach) {
    // He reached the spot where the ball was to come down before it did, and it has gone on past him. The lock is
    // kept until someone has the ball, and while it is on his team leaves the ball to him: so he goes after it.
    _ballTarget = _ball->Position();
    MovePlayerTo(_ballTarget, false, false);
  }

  // Facing is rebuilt from nothing every frame. The steps below set these values only in some
  // cases, so without the reset an old opponent or an old sideways speed would linger.
  _defenseTarget = nullptr;
  _isFocused = false;
  _xDot = _zDot = 0;

  const BallOwner* owner = _ball ? _ball->Owner().Get() : nullptr;
  // Only an opposing field player on the ball counts, and only while this man has no ball himself.
  // When this is true, owner is not null.
  const bool carrierCounts = !HoldsBall() && _canFocus && owner && owner->type != FieldObjectType::Goalkeeper &&
                             _player && !owner->PlaysFor(_player->parentTeam);
  bool faceIt = false;
  if (IsControlled() && carrierCounts && !_isPenaltyMode) {
    const float dist = Distance(Position(), owner->Position());
    // Two ranges keep the facing from flickering at the edge. Coming from afar he is not faced at
    // 22 m but is at 19 m; after that 22 m still holds, and 26 m lets go.
    if (dist < kFocusRange || (dist < kFocusHoldRange && _wasFocusing)) {
      _isFocused = true;
      if (dist < kFocusRange) _wasFocusing = true;
      _turnBeforeZakrok = false;
      faceIt = true;
    } else {
      _wasFocusing = false;
    }
  }
  if (!faceIt) {
    // HasFocus is asked only for a keeper led by the computer. Anyone else who gets here keeps the
    // false set above and moves without facing.
    if (!IsControlled() && keeper) _isFocused = HasFocus();
    _turnBeforeZakrok = false;
    faceIt = _isFocused;
  }

  if (faceIt && keeper) {
    // A user's keeper gets here too when an opposing carrier is in range. PositionKeeper may clear
    // _isFocused, so the sideways step has to follow it.
    PositionKeeper();
    KeeperSidewaysStep();
  } else if (faceIt) {
    // For a field player faceIt comes only by way of carrierCounts, so owner is not null here. A
    // new way of setting faceIt must keep that.
    const Vector3 away = (Position() - owner->Position()).Normalized();
    // He is faced only from the half in front of the carrier, less than 90 degrees off his
    // forward. From behind, the focus is dropped and this man runs freely.
    if (_isFocused && Dot(away, owner->Forward()) > 0) {
      _defenseTarget = const_cast<BallOwner*>(owner);
      FacingComponents();
    } else {
      _isFocused = false;
    }
  } else if (keeper) {
    KeeperSidewaysStep();
  } else {
    FacingComponents();
  }

  bool stopping = false;
  SlowDown(stopping);
  // Happens once per stop: clearing _hadTarget keeps the base rotation check from being asked for
  // again while he stands.
  if (_hadTarget && _speed < 0.01f) {
    _doCheckBaseRotation = true;
    _hadTarget = false;
  }
  // Remembers the peak of the current movement for SlowDown. Braking is left out, since the fading
  // speed would otherwise bring back the peak that SlowDown has just cleared.
  if (!stopping && !_isWalking && !lockedMovement && _speed > _maxSpeedAchieved) _maxSpeedAchieved = _speed;
  HandleIsTackled();
  HandleTrickCooldown();
  _turnWithBackToGoal = false;
  // The graph gets 0 while _isRunning is off, even if _speed is still above it, so CurrentSpeed
  // and Speed can differ.
  animator->SetFloat(_movementSpeedId, _isRunning ? _speed : 0);
  UpdateDefendingFlags();
  if (_isPenaltyMode) {
    animator->SetFloat(_movementXDotId, 0);
    animator->SetFloat(_movementZDotId, _zDot);
  } else {
    animator->SetFloat(_movementXDotId, _xDot);
    animator->SetFloat(_movementZDotId, _zDot, kZDotDamping, dt);
  }
  if (tien) tien->SetEulerAngles({90, 0, 0});
  if (!IsMoving()) _inactivityTimer += dt;
}

// xDot carries the whole speed with a sign for ahead or back; zDot is the share of the wanted
// direction to his right. At speed 1, heading 30 degrees right of his forward, xDot is 1 and zDot
// 0.5. Straight sideways leaves xDot at the 0 set by UpdateStep.
void NewPlayerController::FacingComponents() {
  if (!_isFocused && !(IsKeeper() && !HoldsBall() && !IsAnimating())) return;
  _zDot = Dot(node->Right(), _desiredDir);
  const float f = Dot(node->Forward(), _desiredDir);
  if (f > 0) _xDot = _speed;
  if (f < 0) _xDot = -_speed;
}

// In a penalty the whole speed goes into zDot by side and xDot stays 0; otherwise the usual split
// applies.
void NewPlayerController::KeeperSidewaysStep() {
  if (!_isPenaltyMode) return FacingComponents();
  const float r = Dot(node->Right(), _desiredDir);
  if (r > 0) _zDot = _speed;
  if (r < 0) _zDot = -_speed;
}

// Goes for a loose ball, closes the carrier down when near the cover spot, or moves along the line
// between base and spot. Clearing _isFocused on the way makes the caller's facing step treat him
// as running freely.
void NewPlayerController::PositionKeeper() {
  const Vector3 base = BasePosition();
  const Vector3 pos = Position();
  Vector3 aim;
  const BallOwner* owner = _ball ? _ball->Owner().Get() : nullptr;
  const auto approach = [&](Vector3 p) {
    const Vector3 v = (p - pos).Normalized();
    _isFocused = false;
    // Sprints only when farther than 5 m away and already looking within about 53 degrees of the
    // way there.
    MovePlayerTo(p, (p - pos).LengthSquared() > 25 && Dot(v, node->Forward()) > 0.6f, false);
  };
  if (!owner) {
    _defenseTarget = _ball.Get();
    return approach(_ball->Position());
  }

  _defenseTarget = const_cast<BallOwner*>(owner);
  const Vector3 o = owner->Position();
  const Vector3 g = (base - o).Normalized();
  // Runs from 0 when the two face each other to 1 when they face the same way. At right angles it
  // is 0.5, so a sprinting carrier gives a squared reach of 40.5, about 6.4 m, and a walking one
  // 10.64, about 3.3 m.
  const float a = Math::Clamp01((Dot(owner->Forward(), node->Forward()) + 1) * 0.5f);
  const AbstractController* carrier = owner->Controller().Get();
  const bool sprinting = carrier && carrier->IsSprinting();
  const float reach = sprinting ? Math::Lerp(kSprintingReachFar, kSprintingReachNear, a)
                                : Math::Lerp(kWalkingReachFar, kWalkingReachNear, a);
  // The spot lies on the line from the carrier to the base. With the carrier nearer to the base
  // than this distance, it falls beyond the base.
  aim = o + g * kCoverSpotAhead;
  const float e2 = (aim - pos).LengthSquared();
  const bool special = carrier && carrier->IsSpecialMove();

  if (e2 < reach && !special) {
    const Vector3 fwd = node->Forward();
    const FieldSide side = _player->parentTeam ? _player->parentTeam->fieldSide : FieldSide::Left;
    // Past the base towards his own end: greater x for the right side, smaller for the left. A man
    // without a team is treated as left.
    const bool behindBase = side == FieldSide::Right ? pos.x > base.x : pos.x < base.x;
    bool face = behindBase;
    if (!face) {
      Vector3 meet;
      // Flattened to the ground, his line of sight must cross the line through the base ahead of
      // him and within 11 m. With the base at x 50, a right-side keeper at x 45 looking along +x
      // meets it 5 m ahead and passes.
      if (FootballMath::LineLineIntersection(meet, pos.WithY(0), fwd.Flat(), base.WithY(0), Vector3::kForward) &&
          Dot(fwd, (meet - pos).Flat().Normalized()) > 0 && (meet - pos.WithY(0)).LengthSquared() < kSightLineRange) {
        face = true;
      }
    }
    if (!face) {
      // The target is dropped and _hadTarget set, so that he brakes and his rotation is checked
      // once he stands. The question before DoVybeh keeps it from starting again each frame while
      // it runs.
      _hasTarget = _isFocused = false;
      _hadTarget = true;
      if (!IsInVybehFull()) DoVybeh(1);
      return;
    }
    _hasTarget = _isFocused = false;
    _hadTarget = true;
    // The carrier is behind his back, more than 90 degrees off his forward, so a turn is asked for
    // first.
    if (Dot(fwd, (o - pos).Flat().Normalized()) < 0) _turnBeforeZakrok = true;
    return;
  }

  // The spot is farther out than he is, so he advances, but on a leash. If he is already farther
  // out than the spot, he goes to it by approach instead.
  if ((aim - base).LengthSquared() > (pos - base).LengthSquared()) {
    const float d2 = (aim - pos).LengthSquared();
    // Full range up to 5 m, shrinking to the least at 40 m. At 20 m f is 375 / 1575, about 0.24,
    // which gives a range of about 21.9 m.
    const float f = d2 < 25 ? 0 : (std::min(d2, 1600.0f) - 25) / 1575;
    const float range = kCoverMost - (kCoverMost - kCoverLeast) * f;
    const Vector3 toAim = aim - base;
    const Vector3 cover = base + toAim.Normalized() * std::min(toAim.Length(), range);
    if ((cover - pos).LengthSquared() > kRepositionRange) {
      MovePlayerTo(cover, false, false);
    } else if (_hasTarget) {
      _hadTarget = true;
      _hasTarget = false;
    }
    return;
  }
  approach(aim);
}

// Brakes only when there was no input in this frame or the last, no target is left, and there is
// something to stop. stopping is set only when braking took place.
void NewPlayerController::SlowDown(bool& stopping) {
  if (_hasInput) return;
  // A trick counts as input, so he is not braked while it plays, nor in the frame after it.
  if (IsTrickFull()) _hasInput = true;
  const bool controlled = IsControlled();
  if (controlled && !_hadInput) _timedDir = node->Forward();
  if (_hasInput || _hadInput || _hasTarget || !(_hadTarget || controlled || IsMoving())) return;

  _speed = Math::SmoothDamp(_speed, 0, _tempVelocity, decceleration, Time::Delta());
  if (!_hadTarget && _maxSpeedAchieved > 0) {
    // After a mere shuffle, with a peak under 0.5, he is turned straight to where he wanted to go,
    // as so short a move may end before the turn does. Clearing the peak below makes this happen
    // once per movement.
    if (_maxSpeedAchieved < kShuffle && !_isPenaltyMode && !lockedMovement &&
        (!controlled || !IsKeeper() || !IsAnimating())) {
      LookAt(Position() + _desiredDir * 5, true);
      animator->SetFloat(_movementAngleId, 0);
      animator->SetBool(_waitForTurnId, false);
    }
    _maxSpeedAchieved = 0;
  }
  stopping = true;
}

// Besides a focused man, a keeper moving inside his own area while the ball is outside it counts
// as defending, provided he has no ball and play is on.
void NewPlayerController::UpdateDefendingFlags() {
  if (_isPenaltyMode) {
    animator->SetBool(_specialStrafingId, true);
    animator->SetBool(_specialDefendingId, false);
    return;
  }
  bool defending = _isFocused;
  const Game* match = game();
  if (IsKeeper() && !HoldsBall() && !_isFocused && !HasFocus() && (!match || match->IsPlaying()) && IsMoving() &&
      _stadium && _player->parentTeam && _ball) {
    const FieldSide side = _player->parentTeam->fieldSide;
    if (_stadium->IsWithinPenalty(Position(), side) && !_stadium->IsWithinPenalty(_ball->Position(), side)) {
      defending = true;
      const Vector3 toBase = (BasePosition() - Position()).Flat();
      // He must be more than 4 m from his base and not yet facing almost straight away from it,
      // that is within about 26 degrees.
      if (toBase.LengthSquared() > kRepositionRange && Dot(node->Forward(), toBase.Normalized()) > -0.9f) {
        _turnWithBackToGoal = true;
      }
    }
  }
  animator->SetBool(_specialDefendingId, defending);
  animator->SetBool(_specialStrafingId, false);
}

// The colliders come back when the time is up. Whoever sets _isTackled must also restart the
// timer: one already at its limit returns early and the flag would stay on.
void NewPlayerController::HandleIsTackled() {
  if (!_isTackled) return;
  const float limit = _tackleSlide ? IsFallenTimeout : IsTackledTimout;
  if (_isTackledTimer >= limit) return;
  _isTackledTimer += Time::Delta();
  if (_isTackledTimer >= limit) {
    _isTackled = false;
    ToggleColliders(true);
  }
}

// The timer is not reset here, so it has to be set to 0 when the cooldown starts.
void NewPlayerController::HandleTrickCooldown() {
  if (!_hasTrickCooldown) return;
  _trickCooldownTimer += Time::Delta();
  if (_trickCooldownTimer >= Core::TrickCooldown) _hasTrickCooldown = false;
}

// The time stands still while he is locked on the ball. The flag is cleared before the stop, so
// that a timer started during it would survive.
void NewPlayerController::HandleStopTimer() {
  if (!_stopTimerRunning || _lockedOnBall) return;
  _stopTimer += Time::Delta();
  if (_stopTimer >= _stopTimeout) {
    _stopTimerRunning = false;
    StopCharacter(true, true);
  }
}

// Timing and records

float NewPlayerController::animSpeed() const { return animator ? animator->GetFloat(_animationSpeedId) : 0; }

// A request of 0 plays at 0.1 and one of 3 at 2. The events' times are then worked out again for
// all records, including those that have one.
void NewPlayerController::SetAnimSpeed(float s) {
  if (!animator) return;
  animator->SetFloat(_animationSpeedId, std::clamp(s, 0.1f, 2.0f));
  UpdateAnimationEventTimes(true);
}

void NewPlayerController::SetGlobalSpeedMod(float m) { _speedMul = Math::Clamp01(m); }

void NewPlayerController::SetLockedTurnSpeed(float f) { lockedTurnSpeed = std::clamp(f, 0.0f, 10.0f); }

float NewPlayerController::CurrentSpeed() const { return animator ? animator->GetFloat(_movementSpeedId) : 0; }

// Gives the first record with this hash, or null when there is none or no records are set, so
// callers must test the result.
const ProceduralAnimation* NewPlayerController::GetAnimationByHash(int hash) const {
  if (!proceduralAnimations) return nullptr;
  for (const ProceduralAnimation& record : proceduralAnimations->All()) {
    if (record.StateHash() == hash) return &record;
  }
  return nullptr;
}

// Without force only records that lack a time are filled. A record with no clip name, or one whose
// clip the graph does not have, keeps what it had.
void NewPlayerController::UpdateAnimationEventTimes(bool force) {
  if (!animator || !animator->Graph() || !proceduralAnimations) return;
  for (ProceduralAnimation& record : proceduralAnimations->items) {
    if (record.clipName.empty() || (record.HasEventTime() && !force)) continue;
    if (const AnimationClip* clip = animator->Graph()->FindClip(record.clipName)) {
      const std::string_view event = record.eventName.empty() ? ProceduralAnimation::kDefaultEvent : record.eventName;
      record.SetEventTime(ProceduralAnimations::GetEventTime(*clip, 1, event));
    }
  }
}

// param picks the value or the flag and type picks which of the two is printed. Speed asked as a
// Bool therefore gives "no", and as a Float 1.5 gives "1.50".
void NewPlayerController::UpdateDebugParam(DebugAnimatorParam param, DebugAnimatorParamType type,
                                           std::string& text) const {
  float value = 0;
  bool flag = false;
  const auto parameter = [&](int id) { value = animator ? animator->GetFloat(id) : 0; };
  switch (param) {
    case DebugAnimatorParam::Direction: parameter(_movementDirectionId); break;
    case DebugAnimatorParam::Speed: parameter(_movementSpeedId); break;
    case DebugAnimatorParam::Angle: parameter(_movementAngleId); break;
    case DebugAnimatorParam::Passing: flag = IsPassingFull(); break;
    case DebugAnimatorParam::Shooting: flag = IsShootingFull(); break;
    case DebugAnimatorParam::Trick: flag = IsTrickFull(); break;
    case DebugAnimatorParam::IdlePivot:
      flag = IsInIdlePivot() || IsInIdleTransitionFrom() || IsInIdleTransitionBack();
      break;
    case DebugAnimatorParam::LocomotionPivot:
      flag = IsInLocomotionPivot() || IsInLocomotionTransitionBack() || IsInLocomotionTransitionFrom();
      break;
    case DebugAnimatorParam::TurnDot: value = _turnDot; break;
    case DebugAnimatorParam::XDot: value = _xDot; break;
    case DebugAnimatorParam::ZDot: value = _zDot; break;
    case DebugAnimatorParam::Vybeh: flag = IsInVybehFull(); break;
    case DebugAnimatorParam::None:
    case DebugAnimatorParam::Tackling: break;
  }
  if (type == DebugAnimatorParamType::Bool) text = flag ? Yes : No;
  if (type == DebugAnimatorParamType::Float) text = fmt::format("{:.2f}", value);
}

// What he is doing

bool NewPlayerController::IsInIdle() const { return BaseState() == _idleId || BaseState() == 0; }

// A hash of 0 is taken as idle like None, so a layer that reports no state does not hold up
// CanUpdateMovement.
bool NewPlayerController::IsInIdleBallAction() const {
  return _ballActionsStateInfo.hash == _noneId || _ballActionsStateInfo.hash == 0;
}

bool NewPlayerController::IsInIdleNoBallAction() const {
  return _noballActionsStateInfo.hash == _noneId || _noballActionsStateInfo.hash == 0;
}

bool NewPlayerController::IsInIdleFull() const { return IsInIdle() && IsInIdleBallAction() && IsInIdleNoBallAction(); }

// The base layer is not asked, so turns and stops do not count against him. The blends are asked
// for separately: during "None -> slide" he is barred whichever state the layer reports.
bool NewPlayerController::CanUpdateMovement() const {
  return IsInIdleBallAction() && IsInIdleNoBallAction() && !IsActionTransition();
}

bool NewPlayerController::IsActionTransition() const {
  return _ballActionsTransitionInfo.hash != 0 || _noballActionsTransitionInfo.hash != 0;
}

// The way into a turn on the spot; IsInIdleTransitionBack holds the four ways out, to running and
// to standing.
bool NewPlayerController::IsInIdleTransitionFrom() const {
  const int t = _baseTransitionInfo.hash;
  return t == _idlePivotLTrans3Id || t == _idlePivotRTrans3Id;
}

bool NewPlayerController::IsInIdleTransitionBack() const {
  const int t = _baseTransitionInfo.hash;
  return t == _idlePivotLTransId || t == _idlePivotRTransId || t == _idlePivotLTrans2Id || t == _idlePivotRTrans2Id;
}

// The way from running into a turn; the ways out are in IsInLocomotionTransitionBack.
bool NewPlayerController::IsInLocomotionTransitionFrom() const {
  const int t = _baseTransitionInfo.hash;
  return t == _locomotionPivotLTrans2Id || t == _locomotionPivotRTrans2Id;
}

bool NewPlayerController::IsInLocomotionTransitionBack() const {
  const int t = _baseTransitionInfo.hash;
  return t == _locomotionPivotLTransId || t == _locomotionPivotRTransId || t == _locomotionPivotLTrans3Id ||
         t == _locomotionPivotRTrans3Id;
}

bool NewPlayerController::IsStoppingTransition() const {
  return _baseTransitionInfo.hash == _stoppingTransId || _baseTransitionInfo.hash == _stoppingTransId2;
}

bool NewPlayerController::IsPassing(int hash) const { return Lists(_passingIds, hash); }

bool NewPlayerController::IsPassingTransition(int hash) const { return Lists(_passingTransitionIds, hash); }

bool NewPlayerController::IsShooting(int hash) {
  return hash == _kickLeftId || hash == _kickRightId || hash == _kickLeft90Id || hash == _kickRight90Id ||
         hash == _kick180Id;
}

bool NewPlayerController::IsShootingTransition(int hash) { return Lists(_shootingTransitionIds, hash); }

bool NewPlayerController::IsThrowinTransition(int hash) { return Lists(_throwInTransitionIds, hash); }

bool NewPlayerController::IsTrick(int hash) { return Lists(_trickIds, hash); }

bool NewPlayerController::IsTrickTransition(int hash) { return Lists(_trickTransitionIds, hash); }

// Covers the fall, getting up again and the stagger, so it stays true until he is back on his
// feet.
bool NewPlayerController::IsStaggerFall(int hash) {
  return hash == _staggerFallId || hash == _staggerStandupId || hash == _staggerTackleId;
}

bool NewPlayerController::IsStaggerFallTransition(int hash) {
  return hash == _staggerFallInId || hash == _staggerStandupInId || hash == _staggerStandupOutId ||
         hash == _staggerTackleInId || hash == _staggerTackleOutId;
}

}  // namespace Torvesk::Kestrova::Player::v2
