/*
 * Takes the ball, locks on to it and kicks it away. A collision runs through TriggerCheck and, in
 * a match, MayTakeLooseBall to ObtainBall, which moves the ball from a former holder to this
 * player. PassAnim and ShootAnim turn the direction of the target into animator numbers and raise
 * _isPassing or _isShooting; PassingBall and ShootingDoneEvent drop the flag through EndKick
 * before telling _player. The lock set by LockOnBall also steers the arrival and braking code.
 */
#include "ball/ball_controller.h"
#include "core/constants/pitch.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "match/game.h"
#include "match/game_settings.h"
#include "players/actions/procedural_animation.h"
#include "players/controllers/player_controller.h"
#include "players/situation.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

/// Metres. Beyond this a keeper punts rather than rolls the ball.
constexpr float kLongestRollOut = 50;

// Degrees.
constexpr float kSteepestPass = 40;
/// A kick-off beyond this angle is played backwards.
constexpr float kBackwardKickoff = 100;
constexpr float kStraightKick = 45, kSidewaysKick = 135;

/// The cosine of the cone ahead of him in which he can take a flying ball that overtakes him.
constexpr float kSeenCone = 0.707f;

/// The graph's "iShot" for the three widths of angle.
struct ShotNumbers {
  int straight, sideways, backwards;
};
// Running and standing kicks share the backwards numbers 5 and 6, and a straight kick in place is
// 11 for either side.
constexpr ShotNumbers kRunningLeft{1, 3, 5}, kRunningRight{2, 4, 6}, kInPlaceLeft{11, 12, 5}, kInPlaceRight{11, 13, 6};

}  // namespace

// Getting the ball

void PlayerController::LockOnBall(bool b) {
  // These are read before the new state goes in, because the code below acts on the lock and
  // sprint that are just ending.
  const bool ends = _lockedOnBall && !b;
  const bool sprintedAsReceiver = _isSprinting && _player->PaseeCanSprint();
  _lockedOnBall = b;
  _player->LockOnBall(b);
  if (ends) {
    if (sprintedAsReceiver && !_sprintWasHeld) Sprint(false);
    _forcedFocusOnBall = false;
    _wasLockedOnBall = true;
  }
  if (ends && IsMoving()) {
    _hasTarget = false;
    // Marking a target as just had lets UpdateBraking slow him down without the turn on the spot
    // that follows a short free run.
    _hadTarget = true;
    if (_hasInput) RunOn();
  }
  if (_ball) _ball->LockOnBy(b ? this : nullptr);
}

void PlayerController::FocusDone(Vector3 formerDir) {
  if (HasStickOrder()) return RunOn();
  MovePlayerTo(formerDir, true, true);
}

Vector3 PlayerController::focusPosition() const {
  const FieldObject* target = _player->FocusTarget();
  if (!target) return {};
  const auto* opponent = dynamic_cast<const SoccerPlayer*>(target);
  const bool leads = opponent && opponent->Type() == FieldObjectType::FieldPlayer;
  return target->Position() + (leads ? opponent->FocusOffsetByTime(_player->TackleAnimTime()) : Vector3::kZero);
}

void PlayerController::TriggerCheck(Collider& other, bool checkMovement) {
  if (other.node->layer != Layers::kBall || !_ball || _player->HasBall() || _player->IsGoalkeeper()) return;
  if (Situation::State() == GameState::MatchPreview) return;
  if (pratcise() && (!pratcise()->CanAcceptBall() || _ball->HasOwner())) return;
  if (game() && (!game()->IsPlaying() || _ball->HasOwner() || !MayTakeLooseBall())) return;
  ObtainBall(checkMovement);
}

// A locked-on player may always take it. A pass claimed by a team-mate is left to him, but a shot
// is not. What remains is height and side: a still or grounded ball is free, while a flying one
// above PlayerHeight is out of reach.
bool PlayerController::MayTakeLooseBall() const {
  if (_lockedOnBall) return true;
  const BallMovement& flight = *_ball->Movement();
  const AbstractController* receiver = _ball->LockedOnBy();
  if (!flight.IsShot() && receiver && _player->IsTeamMateOf(receiver->GetPlayerComponent())) return false;
  if (!flight.IsMoving() || !flight.InAir()) return true;
  if (_ball->Position().y > Core::PlayerHeight) return false;
  const bool fromBehind = Dot(flight.Forward(), Forward()) > 0;
  // A ball overtaking him that lies 30 degrees off his facing gives 0.87 and is taken; at 60
  // degrees it gives 0.5 and is let go.
  return !fromBehind || Dot((_ball->Position() - Position()).Normalized(), Forward()) >= kSeenCone;
}

void PlayerController::ObtainBall(bool checkMovement) {
  if (!_ball->CanCatch(_player) || (checkMovement && !_ball->IsMoving() && !IsMoving())) return;
  const bool tacklesAllowed = !game() || !game()->gameSettings || game()->gameSettings->allowTackle;
  // Where tackling is allowed, or no settings exist, an owned ball can be won, but not while
  // sliding or staggered; where it is not allowed, only an existing owner blocks the take.
  if (tacklesAllowed ? IsSlideFull() || _isStaggered : _ball->HasOwner()) return;
  _ball->Stop();
  if (BallOwner* holder = _ball->Owner()) holder->GiveBall(nullptr);
  _player->GiveBall(_ball);
}

void PlayerController::GiveBall(bool b, bool /*inHands*/) {
  if (b) ResetStaggerTriggers();
  _animator->ResetTrigger(_actionStopTriggerId);
}

void PlayerController::ChangeBallAnchor(bool inHands) {
  if (_player->HasBall()) _player->ball->SetParent(inHands ? ballAnchorRightHand : ballAnchorFeet);
}

// Getting rid of it

bool PlayerController::CanPass() const { return _player->CanPass(); }

bool PlayerController::CanShoot() const { return _player->CanShoot() && !IsSlideFull(); }

bool PlayerController::CanUpdateShotDirection() const { return !_player->IsLocked(); }

bool PlayerController::CanReceivePass() const {
  return _isInStanding || _isInLocomotion || _isInPivot || IsStoppingFull();
}

bool PlayerController::wantsToTurn() const { return IsRunning() && _turnDot < kSettledDot; }

bool PlayerController::IsLinedUp() const { return !wantsToTurn() && std::abs(_angleCheck) < kStraightKick; }

bool PlayerController::KeeperHoldsBall() const { return IsKeeper() && _player->HasBall() && _player->BallInHands(); }

void PlayerController::PassAnim(Vector3 target, bool kickoff) {
  ResetStopTriggers();
  _passTarget = target;
  _isPassing = true;
  _animator->SetTrigger(_actionStopTriggerId);
  const float angle = UpdatePassAnimParams();
  // A kick-off at 120 degrees uses the kick-off trigger; one at 90 goes on to the keeper and
  // ordinary cases below.
  if (kickoff && std::abs(angle) > kBackwardKickoff) {
    _animator->SetTrigger(_actionKickoffPassId);
  } else if (KeeperHoldsBall()) {
    LookAt(target, true);
    _animator->SetTrigger(Distance(Position(), target) > kLongestRollOut ? _actionShootHandsId : _actionPassHandsId);
  } else {
    _animator->SetTrigger(_actionPassId);
    _animator->SetBool(_actionLockedByBallBoolId, true);
  }
}

void PlayerController::GetPassAnimParams(Vector3 target, float& angle, float& angleY) const {
  angle = KickAngle(target);
  const auto* flight = _ball ? _ball->Movement()->CurrentTrajectory().get() : nullptr;
  // A launch angle of 55 is sent as 40, one of -5 as 0, and a ball without a trajectory also gives
  // 0.
  angleY = flight ? Math::Clamp(static_cast<float>(flight->angle), 0.0f, kSteepestPass) : 0;
}

float PlayerController::UpdatePassAnimParams() {
  float angle = 0, angleY = 0;
  GetPassAnimParams(_passTarget, angle, angleY);
  _animator->SetFloat(_actionShotAngleId, angle);
  _animator->SetFloat(_actionShotAngleYId, angleY);
  return angle;
}

void PlayerController::PassingBall() {
  EndKick(_isPassing);
  _player->FinishPassing();
}

void PlayerController::ShootAnim(Vector3 target, float shotPower) {
  ResetStopTriggers();
  _isShooting = true;
  const bool inHands = KeeperHoldsBall();
  const float angle = KickAngle(target);
  const int shot = AngleToAnimId(angle);
  const ProceduralAnimation* record = shotProcedurals && !inHands ? shotProcedurals->FindByTypeParam(shot) : nullptr;
  // The wind-up is 0 for a ball in a keeper's hands, without shotProcedurals, or when no record
  // matches the shot number.
  const float windUp = record ? record->EventTimeScaled(shotSpeedMod * globalSpeedMod) : 0;
  if (_ball) _ball->PrepareAngleShoot(target, shotPower, windUp);

  _animator->SetTrigger(_actionStopTriggerId);
  _animator->SetFloat(_actionShotAngleId, angle);
  if (inHands) {
    LookAt(target, true);
    _animator->SetTrigger(_actionShootHandsId);
  } else {
    _animator->SetInteger(_actionIShotId, shot);
    _animator->SetTrigger(_actionShootId);
    _animator->SetBool(_actionLockedByBallBoolId, true);
  }
}

// Running with the dribble bool set, 60 degrees gives 4; standing, 60 gives 13 and -20 gives 11;
// 150 gives 6 either way. An angle of 0 counts as left, exactly 45 is already sideways and exactly
// 135 backwards.
int PlayerController::AngleToAnimId(float angle) const {
  const bool inPlace = IsStandingFull() || IsStoppingFull() || IsShooting(State()) ||
                       (IsRunning() && !_animator->GetBool(_animationDribbleId));
  const ShotNumbers& left = inPlace ? kInPlaceLeft : kRunningLeft;
  const ShotNumbers& right = inPlace ? kInPlaceRight : kRunningRight;
  const ShotNumbers& shots = angle > 0 ? right : left;
  if (std::abs(angle) < kStraightKick) return shots.straight;
  return std::abs(angle) < kSidewaysKick ? shots.sideways : shots.backwards;
}

void PlayerController::ShootingDoneEvent() {
  EndKick(_isShooting);
  _player->FinishShooting();
}

// Taking the flag by reference lets passes and shots share one ending. The lock bool is cleared
// even after kicks that did not set it, such as those from a keeper's hands.
void PlayerController::EndKick(bool& isKicking) {
  if (_isSprinting) Sprint(false);
  isKicking = false;
  _animator->SetBool(_actionLockedByBallBoolId, false);
}

}  // namespace Torvesk::Kestrova::Player::v3
