/*
 * Turns a player's actions into animator parameters and turns the clips' events back into calls on
 * the player. An action such as PassAnim or ShootAnim sets a flag and a trigger; the event fired
 * later by the clip reaches _player through its Finish calls, and a done event clears the flag.
 * The animator's state changes meanwhile switch the collider off for kicks, passes and throws and
 * on again after them. Ball pickup by touch, trick cooldown and the ceremonies after a goal or
 * match are handled here too, sharing _ball, _player and the animator.
 */
#include "ball/ball_controller.h"
#include "core/constants/pitch.h"
#include "engine/animation/animator.h"
#include "legacy_controllers/v2/new_player_controller.h"
#include "match/game.h"
#include "match/game_settings.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v2 {
namespace {

constexpr float kTiny = 0.00001f;
/// Degrees of "passangle" and of the kick's side that part the kicks.
constexpr float kKickBehind = 135, kKickSide = 55;
/// How many tricks "tricknum" chooses among.
constexpr int kTricks = 5;

}  // namespace

// May he

bool NewPlayerController::CanPass() const { return !_blockInput && _player->CanPass(); }

bool NewPlayerController::CanShoot() const { return !_blockInput && _player->CanShoot(); }

// A tackle already under way bars a second one.
bool NewPlayerController::CanTackle() const { return !_blockInput && !IsTackling() && _player->CanTackle(); }

// The cooldown is not looked at here, so SpecialMoveAnim can still refuse after this has said yes.
bool NewPlayerController::CanSpecialMove() const {
  return !_blockInput && !_isSpecialMove && _player->CanSpecialMove();
}

// Unlike the checks above this ignores _blockInput: a player whose input is blocked can still be
// tackled.
bool NewPlayerController::CanBeTackled() const { return _player->CanBeTackled(); }

// Starting the clips

void NewPlayerController::ResetStopTriggers() {
  animator->ResetTrigger(_externalForceStopId);
  animator->ResetTrigger(_movementStopId);
}

// Degrees from his facing to the target, positive to his right. Facing (0,0,1) with the target due
// +x gives 1*1 - 0*0 = 1, so +90; due -x gives -90. A target on his own spot has no direction and
// yields 0.
float NewPlayerController::SignedAngleTo(Vector3 target) const {
  const Vector3 d = (target - Position()).Length() < kTiny ? Vector3::kZero : (target - Position()).Normalized();
  const Vector3 f = node->Forward();
  if (d == Vector3::kZero || f == Vector3::kZero) return 0;
  const float angle = Angle(f, d);
  // Clockwise seen from above is to his right.
  return f.z * d.x - f.x * d.z >= 0 ? angle : -angle;
}

// Returning before the flag is set matters: without an animator no clip would fire PassingBall,
// which clears _isPassing.
void NewPlayerController::PassAnim(Vector3 target, bool /*kickoff*/) {
  if (!animator) return;
  _isPassing = true;
  ResetStopTriggers();
  animator->SetFloat(_actionPassAngleId, SignedAngleTo(target));
  animator->SetTrigger(_actionPassId);
}

void NewPlayerController::ShootAnim(Vector3 target, float /*shotPower*/) {
  if (!animator) return;
  _isShooting = true;
  ResetStopTriggers();
  const float a = SignedAngleTo(target);
  // Even numbers up to 2 are kicks to the right, odd ones to the left, and 4 is behind on either
  // side. So 30 gives 0, 70 gives 2, -30 gives 1, -70 gives 3 and 150 or -150 gives 4. Exactly 0
  // falls to 1. The order of the tests matters, as each relies on the earlier ones having failed.
  const int kick = a > kKickBehind ? 4 : a > kKickSide ? 2 : a > 0 ? 0 : a > -kKickSide ? 1 : a > -kKickBehind ? 3 : 4;
  animator->SetInteger(_actionKickNumId, kick);
  animator->SetTrigger(_actionKickId);
}

void NewPlayerController::ThrowAnim(Vector3 target, bool start) {
  if (!animator) return;
  if (!start) {
    const Game* match = game();
    // The cast gives null when the ball's owner is not a SoccerPlayer, which leads to the plain
    // LookAt below.
    auto* owner = _ball ? dynamic_cast<SoccerPlayer*>(_ball->Owner().Get()) : nullptr;
    if (match && owner && owner->IsPlayerControlled()) {
      const float yaw = match->ShootingAngle().x;
      // The aim is turned half round depending on which half of the pitch the ball is in: a yaw of
      // 30 stays 30 at negative z and becomes -150 otherwise. It is the ball's owner who is
      // turned.
      owner->SetAngle(_ball->Position().z < 0 ? yaw : yaw - 180);
    } else {
      // Using defaultY instead of the target's height keeps him from tilting up or down.
      LookAt({target.x, defaultY, target.z}, false);
    }
  }
  ResetStopTriggers();
  animator->SetTrigger(_specialThrowInId);
}

void NewPlayerController::CornerAnim() {
  if (!animator) return;
  ResetStopTriggers();
  animator->SetTrigger(_specialRohRightId);
  animator->SetFloat(_specialRohSpeedId, 1);
}

// Draws again until the result differs from lastTrick, so the same trick never comes twice
// running.
int NewPlayerController::GetRandomTrick(int lastTrick) {
  int trick = lastTrick;
  while (trick == lastTrick) trick = Random::Range(0, kTricks);
  return trick;
}

// True only when a trick has really started. The flag set here stays up until StopTrick, and
// blocks a second start until then.
bool NewPlayerController::SpecialMoveAnim() {
  if (_hasTrickCooldown || _isSpecialMove || !animator) return false;
  _isSpecialMove = true;
  _wasStopped = _stopTimerRunning = false;
  _stopTimer = 0;
  _lastTrick = GetRandomTrick(_lastTrick);
  animator->ResetTrigger(_externalForceStopId);
  animator->SetInteger(_actionTrickNumId, _lastTrick);
  animator->SetTrigger(_actionTrickId);
  return true;
}

void NewPlayerController::StopTrick() {
  // A repeated stop must not restart the cooldown timer.
  if (!_isSpecialMove) return;
  _isSpecialMove = false;
  // Outside a match no cooldown is set, so the next trick may follow at once.
  if (game()) _hasTrickCooldown = true;
  _trickCooldownTimer = 0;
}

void NewPlayerController::TackleAnim(bool slide, int /*gkMode*/) {
  if (!animator) return;
  tackleStartPos = Position();
  animator->ResetTrigger(_externalForceStopId);
  animator->SetTrigger(slide ? _actionSlideId : _actionTackleId);
}

void NewPlayerController::Stagger(bool slide, Vector3 /*tacklePos*/) {
  if (!animator) return;
  animator->ResetTrigger(_externalForceStopId);
  _tackleSlide = slide;
  if (slide) {
    StopCharacter(true, true);
    animator->SetTrigger(_externalFallId);
  } else {
    animator->SetTrigger(_externalStaggerId);
  }
}

void NewPlayerController::SetIsTackled() {
  // A second hit while he is already down does not restart the timer.
  if (_isTackled) return;
  _isTackledTimer = 0;
  _isTackled = true;
  ToggleColliders(false);
}

void NewPlayerController::PlayUpperBodyAnim(int animId) {
  if (!animator) return;
  animator->SetTrigger(_m_specialTrigId);
  animator->SetInteger(_m_special_Id, animId);
}

// The ball

void NewPlayerController::GiveBall(bool b, bool /*inHands*/) {
  // Gaining the ball drops the old look direction; losing it leaves that alone. The inactivity
  // timer restarts either way.
  if (b) _gotLookDirection = false;
  _inactivityTimer = 0;
}

void NewPlayerController::ChangeBallAnchor(bool /*inHands*/) {
  // This check also guards the use of _player->ball below.
  if (!HoldsBall()) return;
  if (!_ball) _ball = _player->ball.Get();
  _player->ball->SetParent(ballAnchorRootMotion);
}

Node* NewPlayerController::GetBallAnchor(bool /*hands*/) const { return ballAnchorRootMotion; }

void NewPlayerController::ToggleDefaultCollider(bool t) {
  if (playerCollider) playerCollider->SetEnabled(t);
}

void NewPlayerController::ToggleColliders(bool t) { ToggleDefaultCollider(t); }

void NewPlayerController::OnTriggerEnter(Collider& other) {
  if (HoldsBall() || !_ball || !_player || _player->IsGoalkeeper()) return;
  if (const Game* match = game(); match && match->State() == GameState::MatchPreview) return;
  if (other.node->layer != _ballLayer) return;
  const PratciseGame* level = pratcise();
  // In practice the level decides; otherwise the match must be in play, and with neither present
  // the ball may be taken.
  const bool mayTake = level ? level->CanAcceptBall() : !game() || game()->IsPlaying();
  if (mayTake && !_ball->HasOwner()) ObtainBall();
}

// Needs a non-null _ball. With tackling disallowed, a ball that has an owner is left with him.
// Otherwise the holder gives it up before this player receives it, so two players never count as
// holding it at once.
void NewPlayerController::ObtainBall() {
  if (!_ball->CanCatch(_player)) return;
  const Game* match = game();
  const bool tacklesAllowed = !match || !match->gameSettings || match->gameSettings->allowTackle;
  if (!tacklesAllowed && _ball->HasOwner()) return;
  _ball->Stop();
  if (tacklesAllowed) {
    if (BallOwner* holder = _ball->Owner()) holder->GiveBall(nullptr);
  }
  _player->GiveBall(_ball);
}

// The clips' events

void NewPlayerController::Pass() {
  StopCharacter();
  _player->FinishPassing();
}

void NewPlayerController::PassingBall() {
  _isPassing = false;
  _player->FinishPassing();
}

void NewPlayerController::Shoot() {
  // Asked before FinishShooting, since the kick can take the ball from him.
  if (HoldsBall()) StopCharacter();
  _player->FinishShooting();
  // Freeing a ball stops it dead, so only one that the kick did not send on its way is freed.
  if (_ball && _ball->HasOwner()) _ball->GiveTo(nullptr);
}

// Shoot leaves _isShooting set; it is cleared here, when the clip ends.
void NewPlayerController::ShootingDoneEvent() {
  _isShooting = false;
  _player->FinishShooting();
}

void NewPlayerController::DoPenaltyKick() { _player->FinishShooting(); }

void NewPlayerController::PenaltyDoneEvent() { _player->FinishShooting(); }

void NewPlayerController::Tackle() { _player->FinishTackling(false, 0, false); }

void NewPlayerController::TackleDoneEvent() { _player->FinishTackling(false, 0, false); }

void NewPlayerController::SlideTackle() { _player->FinishTackling(true, 0, false); }

void NewPlayerController::SlideDoneEvent() { _player->FinishTackling(true, 0, false); }

void NewPlayerController::Throw() { _player->FinishThrowing(); }

void NewPlayerController::ThrowinDoneEvent() { _player->FinishThrowing(); }

void NewPlayerController::GK_KickInShoot() { _player->FinishGoalKeeperKickin(); }

void NewPlayerController::Trick() {
  Game* match = game();
  const Team* team = _player->parentTeam;
  if (!IsControlled() || !HoldsBall() || !match || !team) return;
  const Team* others = match->OtherTeam(team);
  if (!others) return;
  for (const SoccerPlayer* other : others->Players()) {
    // One opponent within tackling distance is enough, and the return keeps a trick from being
    // counted once for each of them.
    if (other && Distance(other->Position(), Position()) < Core::TackleDist) {
      match->StatUpdated(team->teamSide, GameStatType::Trick, true);
      return;
    }
  }
}

// Unlocks him even if StopTrick has already run and now does nothing.
void NewPlayerController::TrickDoneEvent() {
  _player->Lock(false);
  StopTrick();
}

void NewPlayerController::StoppingDone() {
  // The controller's speed and the animator's copy are zeroed together so that they agree.
  _speed = 0;
  if (animator) animator->SetFloat(_movementSpeedId, 0);
}

void NewPlayerController::RohDone() {
  if (animator) animator->SetFloat(_specialRohSpeedId, 0);
}

// The states

void NewPlayerController::AnimatorStateUpdate(int, float, AnimatorDispatcher&) {}

void NewPlayerController::AnimatorStateEntered(int hash, float, AnimatorDispatcher&) {
  // Whatever state is listed here needs its counterpart in AnimatorStateExited, or the collider
  // would stay off.
  if (IsShooting(hash) || IsInRoh(hash) || IsPassing(hash) || IsPassingTransition(hash) || IsInThrowinFull(hash)) {
    ToggleColliders(false);
  }
}

void NewPlayerController::AnimatorStateExited(int hash, float, AnimatorDispatcher&) {
  // When a pivot ends, the turn is carried out with _angle, the direction is zeroed and the wait
  // for the turn is lifted.
  if (IsInLocomotionPivot(hash) || IsInIdlePivot(hash)) {
    animator->SetFloat(_movementAngleId, _angle);
    _direction = 0;
    animator->SetFloat(_movementDirectionId, 0);
    RotatePlayer(_angle, rotSpeed);
    animator->SetBool(_waitForTurnId, false);
  } else if (IsShooting(hash) || IsShootingTransition(hash) || IsPassing(hash) || IsPassingTransition(hash) ||
             IsInThrowinFull(hash)) {
    ToggleColliders(true);
  } else if (IsInRoh(hash)) {
    ToggleColliders(true);
    animator->SetFloat(_specialRohSpeedId, 0);
  }
}

// Ceremonies

void NewPlayerController::Celebrate(bool c, bool run, float offset) {
  if (!c) {
    if (!animator) return;
    animator->SetBool(_celebrationId, false);
    animator->SetInteger(_celebrationNumId, -1);
    animator->SetFloat(_animationOffsetId, 0);
    return;
  }
  if (HoldsBall()) _player->GiveBall(nullptr);
  if (!animator) return;
  // A standing celebration waits for a slide to finish; a running one starts regardless.
  if (!IsSlideFull() || run) return DoCelebrate(run, offset);
  _waitToCelebrate = true;
  StartRoutine(WaitToCelebrate(false, offset));
}

void NewPlayerController::DoCelebrate(bool run, float offset) {
  animator->SetBool(_celebrationId, true);
  animator->SetFloat(_animationOffsetId, offset);
  // 0 is the standing celebration. A running keeper gets 1, others a random number. Callers have
  // already checked the animator.
  animator->SetInteger(_celebrationNumId, !run ? 0 : IsKeeper() ? 1 : Random::Range(1, 5));
}

Routine NewPlayerController::WaitToCelebrate(bool run, float offset) {
  co_await NextFrame();
  // Clearing _waitToCelebrate ends the wait without celebrating. If two waits overlap, the first
  // to finish clears it and the other then stops.
  while (_waitToCelebrate) {
    if (!IsSlideFull()) {
      DoCelebrate(run, offset);
      _waitToCelebrate = false;
      co_return;
    }
    co_await NextFrame();
  }
}

void NewPlayerController::CelebrateRun(Vector3 target) {
  LookAt(target, false);
  Sprint(true);
  const std::array<Vector3, 1> path{target};
  // The callback holds a bare this, so the controller must still exist when the run ends.
  // Sprinting stops before the celebration starts.
  MovePlayerOnPath(path, true, true, [this] {
    UpdateSprint(false, false);
    Celebrate(true, true, 0);
  });
}

void NewPlayerController::Cry(bool c, bool /*rootMotion*/, int animId, float offset) {
  if (!animator) return;
  if (!c) return animator->SetInteger(_specialOtherId, -1);
  if (HoldsBall()) _player->GiveBall(nullptr);
  // An explicit animId of 1 or more is played as given, without setting the offset; 0 or less
  // means a random choice.
  if (animId >= 1) return animator->SetInteger(_specialOtherId, animId);
  if (!_player->IsGoalkeeper()) {
    animator->SetFloat(_animationOffsetId, offset);
    const float v = Random::Value();
    // Tested from the top down: 0.9 gives 3, 0.7 gives 4, 0.4 gives 10 and 0.39 gives 11.
    animator->SetInteger(_specialOtherId, v > 0.8f ? 3 : v > 0.6f ? 4 : v >= 0.4f ? 10 : 11);
  } else {
    // Draws 0 to 3 give 4, the rest 3.
    animator->SetInteger(_specialOtherId, Random::Range(0, 10) < 4 ? 4 : 3);
  }
}

// Shares _specialOtherId with Cry and Stretch, so ending one with -1 ends whichever was set last.
void NewPlayerController::HoldTrophy(bool s) {
  if (animator) animator->SetInteger(_specialOtherId, s ? 5 : -1);
}

void NewPlayerController::Stretch(bool s) {
  if (animator) animator->SetInteger(_specialOtherId, s ? Random::Range(0, 3) : -1);
}

void NewPlayerController::GiveTrophy(Node* t) {
  if (trophyLocator && t) t->SetParent(trophyLocator, Keep::Local);
}

void NewPlayerController::BlockGoalAnimations(bool t) {
  if (animator) animator->SetBool(_blockGoalAnims, t);
}

}  // namespace Torvesk::Kestrova::Player::v2
