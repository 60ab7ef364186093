/*
 * Plays duels, tricks, set pieces and ceremonies by setting selectors and triggers on the
 * animator, then passes the outcome on. A start method raises state such as _isStaggered or
 * _isSpecialMove, and event methods such as TrickDoneEvent clear it or hand the result to _player.
 * Celebrations take a longer route: CelebrateRun picks a clip and a spot, a routine starts the
 * run, and arrival calls Celebrate. Loop counts in _currentGoalLoopIndex decide when the match or
 * practice game hears that a ceremony is over.
 */
#include "ball/ball_controller.h"
#include "core/constants/pitch.h"
#include "engine/animation/animator.h"
#include "match/game.h"
#include "players/actions/celebration_animations.h"
#include "players/controllers/player_controller.h"
#include "players/situation.h"
#include "players/team.h"
#include "practice/pratcise_data.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

// The graph's selector numbers.
constexpr int kTrickCount = 4, kStretchCount = 4, kRunningCelebrationCount = 2;
constexpr int kPenaltyShot = 1, kLeftFootedDeadBall = 7, kRightFootedDeadBall = 8;
constexpr int kCheerOnTheSpot = -1;

int RandomRunningCelebration() { return Random::Range(1, kRunningCelebrationCount + 1); }

}  // namespace

// Duels

bool PlayerController::CanTackle() const {
  if (!_isInLocomotion && !IsStanding() && !_isInStrafing) return false;
  if (_isInTransition && !IsInDefendingTransition(Blend())) return false;
  return !IsTackling() && !_isStaggered && _player->CanTackle();
}

bool PlayerController::CanBeTackled() const { return _player->CanBeTackled() && !_isSpecialMove; }

void PlayerController::TackleAnim(bool slide, int /*gkMode*/) {
  _animator->SetTrigger(slide ? _actionSlideTriggerId : _actionTackleTriggerId);
}

void PlayerController::TackleDoneEvent(int index) {
  const bool won = _player->FinishTackling(false, index, IsZakrokFull());
  if (won && _hasInput && !IsKeeper()) RunOn();
}

void PlayerController::SlideDoneEvent(int index) { _player->FinishTackling(true, index, false); }

void PlayerController::Stagger(bool slide, Vector3 tacklePos) {
  if (IsAnyTransition()) return;
  if (slide) {
    // Stopping comes before the trigger: a forced stop may run AbortAction, whose
    // ResetStaggerTriggers would wipe a fall trigger set earlier and clear _isStaggered with it.
    StopCharacter(true, true);
    _animator->SetTrigger(_actionSlideFallTriggerId);
  } else {
    // A tackler at a negative kick angle, say -30, causes the R stagger; zero and above cause the
    // L one.
    _animator->SetTrigger(KickAngle(tacklePos) < 0 ? _actionTackleStaggerRTriggerId : _actionTackleStaggerLTriggerId);
  }
  _isStaggered = true;
}

void PlayerController::ResetStaggerTriggers() {
  for (const int trigger :
       {_actionTackleStaggerLTriggerId, _actionTackleStaggerRTriggerId, _actionSlideFallTriggerId}) {
    // A fall that never starts has no exit to end it.
    if (_animator->GetBool(trigger)) _isStaggered = false;
    _animator->ResetTrigger(trigger);
  }
}

// Tricks

bool PlayerController::CanSpecialMove() const {
  return !_isSpecialMove && _player->CanSpecialMove() && (_isIdle || _isInLocomotion) &&
         (!_isInTransition || IsSprintTransition());
}

// Refuses during the cooldown or a running trick and then changes nothing. The selector is written
// before the trigger so that the graph finds the new trick number when it reacts.
bool PlayerController::SpecialMoveAnim() {
  if (_hasTrickCooldown || _isSpecialMove) return false;
  if (_isSprinting) Sprint(false);
  _isSpecialMove = true;
  _lastTrick = GetNextTrick(_lastTrick);
  _animator->SetInteger(_animationTrickIntId, _lastTrick);
  _animator->SetTrigger(_animationTrickTriggerId);
  return true;
}

// Cycles through 1 to 4: 0 gives 1, 3 gives 4, and 4 wraps round to 1.
int PlayerController::GetNextTrick(int last) { return last % kTrickCount + 1; }

void PlayerController::Trick() {
  Team* team = _player->ParentTeam();
  if (!IsUserControlled() || !_player->HasBall() || !game() || !team) return;
  const Team* opponents = game()->OtherTeam(team);
  const SoccerPlayer* nearest = opponents ? opponents->GetClosestPlayer(Position(), nullptr, true) : nullptr;
  // A trick counts in the statistics only with an opponent within tackling distance; one in open
  // space adds nothing.
  if (nearest && Distance(nearest->Position(), Position()) < Core::TackleDist) {
    game()->StatUpdated(team->teamSide, GameStatType::Trick, true);
  }
}

void PlayerController::TrickDoneEvent() {
  _player->Lock(false);
  StopTrick();
  if (_hasInput) RunOn();
}

void PlayerController::StopTrick() {
  // AbortAction calls this whether or not a trick is running; the exchange makes such a call end
  // here, so it neither starts a cooldown nor restarts one.
  if (!std::exchange(_isSpecialMove, false)) return;
  _hasTrickCooldown = !pratcise();
  _trickCooldownTimer = 0;
}

void PlayerController::HandleTrickCooldown() {
  if (!_hasTrickCooldown) return;
  _trickCooldownTimer += Time::Delta();
  _hasTrickCooldown = _trickCooldownTimer < Core::TrickCooldown;
}

// Set pieces

void PlayerController::StartDeadBallKick(int shot, int trigger) {
  ResetStopTriggers();
  _animator->SetInteger(_actionIShotId, shot);
  _animator->SetTrigger(trigger);
}

void PlayerController::FreekickAnim() { StartDeadBallKick(kLeftFootedDeadBall, _actionShootId); }

void PlayerController::CornerAnim() {
  const Vector3 ball = _ball ? _ball->Position() : Position();
  // Equal signs of x and z pick 8, opposite signs 7: a ball at x 50, z 30 gives 1500 and so 8, at
  // x 50, z -30 it gives -1500 and so 7.
  StartDeadBallKick(ball.x * ball.z > 0 ? kRightFootedDeadBall : kLeftFootedDeadBall, _actionShootId);
}

void PlayerController::PenaltyAnim() { StartDeadBallKick(kPenaltyShot, _actionPenaltyShootId); }

void PlayerController::PenaltyPratciseNotify() {
  if (Situation::Mode() == PratciseGameMode::PenaltyDefending && pratcise()->data) {
    pratcise()->data->NotifyPenaltyAngle(_player->PenaltyDefenseRandomAngle());
  }
}

void PlayerController::PenaltyDoneEvent() { _player->FinishShooting(); }

void PlayerController::ThrowAnim(Vector3 target, bool start) {
  BallOwner* thrower = _ball ? _ball->Owner().Get() : nullptr;
  if (!start && game() && thrower && thrower->IsPlayerControlled()) {
    // With the ball at z 5 an aim of 30 becomes -150, at z -5 it stays 30, so the side of the
    // pitch the ball is on decides whether the thrower is turned half round.
    thrower->SetAngle(game()->ShootingAngle().x - (_ball->Position().z < 0 ? 0 : 180));
  } else if (!start) {
    LookAt(target, true);
  }
  ResetStopTriggers();
  _animator->SetTrigger(_actionThrowinId);
}

void PlayerController::Throw() { _player->FinishThrowing(); }

// Ceremonies

void PlayerController::Stretch(bool s) {
  _animator->SetBool(_actionStrechBoolId, s);
  _animator->SetInteger(_actionStrechIntId, s ? Random::Range(0, kStretchCount) : -1);
}

void PlayerController::DropBall() {
  if (_player->HasBall()) _player->GiveBall(nullptr);
}

void PlayerController::Cry(bool c, bool /*rootMotion*/, int /*animId*/, float /*offset*/) {
  if (!_animator) return;
  c ? DropBall() : RandomizeCycleOffset();
  _animator->SetBool(_animationCryBoolId, c);
  _animator->SetInteger(_animationCryIntId, c ? 1 : 0);
}

void PlayerController::CryLoopIteration(int index) {
  // Shares its counter with CelebrationLoopIteration. Counting from 0 with a limit of 3, the first
  // two loops return here and the third reports.
  if (++_currentGoalLoopIndex < MaxCryLoopIterations) return;
  if (game()) {
    game()->CryFinished(_player, index);
  } else if (pratcise()) {
    pratcise()->CryFinished(_player, index);
  }
}

void PlayerController::Celebrate(bool c, bool run, float offset) {
  _currentGoalLoopIndex = 0;
  if (!_animator) return;
  if (!c) {
    _animator->SetBool(_animationCelebrationBoolId, false);
    _animator->SetInteger(_animationCelebrationIntId, 0);
    RandomizeCycleOffset();
    _selectedCelebration = nullptr;
    return;
  }
  DropBall();
  // A standing cheer waits for a slide to end; a running one starts at once, even from a slide.
  if (IsSlideFull() && !run) {
    _waitToCelebrate = true;
    StartRoutine(WaitToCelebrate(false, offset));
  } else {
    DoCelebration(run, offset);
  }
}

Routine PlayerController::WaitToCelebrate(bool run, float offset) {
  co_await NextFrame();
  co_await Until([this] { return !_waitToCelebrate || !IsSlideFull(); });
  // If AbortAction cleared the flag during the wait, the exchange returns false and no celebration
  // starts on the stopped player.
  if (std::exchange(_waitToCelebrate, false)) DoCelebration(run, offset);
}

void PlayerController::DoCelebration(bool run, float /*offset*/) {
  if (_selectedCelebration) {
    DoCelebration(run ? _selectedCelebration->LongClipId() : _selectedCelebration->ShortClipId());
  } else {
    DoCelebration(run ? RandomRunningCelebration() : kCheerOnTheSpot);
  }
}

void PlayerController::DoCelebration(int id) {
  _animator->SetBool(_animationCelebrationBoolId, true);
  _animator->SetInteger(_animationCelebrationIntId, id);
}

void PlayerController::CelebrationLoopIteration(int index) {
  if (++_currentGoalLoopIndex >= MaxCelebrateLoopIterations) CelebrationEnded(index);
}

void PlayerController::CelebrationEnded(int index) {
  if (game()) {
    game()->CelebrationFinished(_player, index);
  } else if (pratcise()) {
    pratcise()->CelebrationFinished(_player, index);
  }
}

void PlayerController::CelebrateRun(Vector3 target) {
  LookAt(target, true);
  const int choice = RandomRunningCelebration();
  _selectedCelebration = celebrations ? celebrations->GetCelebrationAnimationById(choice) : nullptr;
  if (_selectedCelebration) {
    // The flourish itself covers the last stretch.
    const float flourish = _selectedCelebration->StartDistance(), distance = Distance(Position(), target);
    // With a flourish of 6 m, a player 4 m away plays the long clip and one 2 m away the short
    // clip, and neither runs to the target first. From 20 m the target moves 6 m towards him,
    // leaving a run of 14 m.
    if (distance <= flourish) return Celebrate(true, distance >= flourish / 2, 0);
    target = MoveTowards(target, Position(), flourish);
  }
  StartRoutine(DelayedCelebrateRun(target));
}

Routine PlayerController::DelayedCelebrateRun(Vector3 target) {
  _waitToCelebrate = true;
  co_await NextFrame();
  co_await Until([this] { return !_waitToCelebrate || _isInStanding; });
  _waitToCelebrate = false;
  Sprint(true);
  // The span points at a local variable, which is enough: a path of one point is passed on by
  // value as a plain MovePlayerTo.
  MovePlayerOnPath({&target, 1}, true, true, [this] { CelebrateRunReachedTarget(); });
}

void PlayerController::CelebrateRunReachedTarget() { Celebrate(true, true, 0); }

}  // namespace Torvesk::Kestrova::Player::v3
