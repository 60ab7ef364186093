/*
 * Chases an opponent or a loose ball and tries to win it. SetFocusTarget names the quarry, and
 * each Pursue call steers towards it until the chase is dropped, runs out of time or turns into a
 * tackle. TacklePlayer then locks the man and starts the animation, and FinishTackling unlocks him
 * and decides the outcome. _focusTarget serves the chase and _tackleTarget the tackle that
 * follows.
 */
#include "ball/ball_controller.h"
#include "match/game.h"
#include "players/indicators/tackle_indicators.h"
#include "players/indicators/tackle_line.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

/// How far ahead of him a player's feet are, in metres.
constexpr float kFeetAheadRunning = 1.2f, kFeetAheadStanding = 1;
constexpr float kSlidePokePower = 0.2f;

/// The running match's or level's; null in a scene without one.
TackleLine* PursuitLine() {
  if (const Game* game = Game::Instance()) return game->tackleLine;
  return PratciseGame::Instance() ? PratciseGame::Instance()->tackleLine.Get() : nullptr;
}

void ShowPursuitLine(bool shown) {
  if (TackleLine* line = PursuitLine()) line->Show(shown);
}

void MarkAsTacklee(const SoccerPlayer& player, bool marked) {
  if (TackleIndicators* rings = player.Controller()->Indicators()) rings->SetIsTacklee(marked);
}

}  // namespace

void SoccerPlayer::SetFocusTarget(FieldObject* target, bool indicators) {
  if (!target) return;
  // The marks must come off the old target while _focusTarget still points to it. Naming the same
  // target again restarts the timer and leaves its marks on.
  if (_focusTarget != target) ToggleFocusTarget(false);
  _focusTarget = target;
  _focusTimer = 0;
  if (!indicators) return;
  if (TackleLine* line = PursuitLine()) line->Setup(node, target->node);
  ToggleFocusTarget(true);
}

void SoccerPlayer::ToggleFocusTarget(bool on) {
  if (!_focusTarget) return;
  ShowPursuitLine(on);
  if (auto* loose = _focusTarget.As<BallController>()) loose->IsFocused(on);
  if (auto* holder = _focusTarget.As<SoccerPlayer>(); holder && !holder->HoldsBallInHands()) MarkAsTacklee(*holder, on);
}

void SoccerPlayer::ClearFocus() {
  if (!IsGoalkeeper()) EndPursuit();
}

void SoccerPlayer::EndPursuit() {
  // The marks come off through _focusTarget, so it is emptied afterwards.
  ToggleFocusTarget(false);
  _focusTarget = nullptr;
}

Vector3 SoccerPlayer::FocusOffsetByDistance(float dist) const {
  return Forward().Flat() * (dist + (_controller->IsMoving() ? kFeetAheadRunning : kFeetAheadStanding));
}

Vector3 SoccerPlayer::FocusOffsetByTime(float animTime) const {
  // Speed 5 over a time of 0.4 gives 2, plus 1.2 for the feet of a running man: 3.2 ahead.
  return FocusOffsetByDistance(_controller->RealAvgSpeed() * animTime);
}

// Needs a focus target, and returns true while the chase goes on. It ends early when the opponent
// no longer has the ball or a loose ball has found an owner.
bool SoccerPlayer::Pursue(float dt) {
  SoccerPlayer* opponent = _focusTarget.As<SoccerPlayer>();
  const bool ballIsTaken = _focusTarget->type == FieldObjectType::Ball && _gameBall->HasOwner();
  if (opponent ? !opponent->HasBall() : ballIsTaken) {
    EndPursuit();
    return false;
  }

  _focusTimer += dt;
  // Aims at where the opponent's feet will be once the tackle's time has passed, not where he is
  // now.
  const Vector3 aim = _focusTarget->Position() + (opponent ? opponent->FocusOffsetByTime(_tackle.time) : Vector3());
  if (!_isLocked && !opponent && !IsGoalkeeper()) MovePlayerTo(aim, allowSprint());
  if (!_isLocked && opponent && (!MovePlayerTo(aim, allowSprint()) || IsInTacklingReach(*opponent, aim))) {
    EndPursuit();
    // An opponent with the ball in his hands is not tackled: the target is then null and
    // TacklePlayer returns at once.
    _tackleTarget = opponent->HoldsBallInHands() ? nullptr : opponent;
    TacklePlayer(false, 0);
    return false;
  }

  if (_focusTimer < FocusTimeout) return true;
  _controller->FocusDone(DirectionTo(aim));
  EndPursuit();
  return false;
}

bool SoccerPlayer::IsInTacklingReach(const SoccerPlayer& opponent, Vector3 aim) const {
  // One short distance is enough: his predicted feet to the end of the tackle, man to man, or man
  // to ball.
  return Distance(aim, Position() + FocusOffsetByDistance(_tackle.distance)) < Core::TackleDist ||
         Distance(opponent.Position(), Position()) < Core::TackleDist ||
         Distance(_gameBall->Position(), Position()) < Core::TackleDist;
}

void SoccerPlayer::SetTackleTarget(SoccerPlayer* target) {
  if (!_tackleTarget) _tackleTarget = target;
}

void SoccerPlayer::TacklePlayer(bool slide, int gkMode) {
  // A slide goes for the ball and needs no target.
  if (!slide && !_tackleTarget) return;
  Lock(true);
  _controller->TackleAnim(slide, gkMode);
  ChangeState(PlayerState::Tackling);
}

void SoccerPlayer::SpecialMove() {
  if (_controller->SpecialMoveAnim()) Lock(true);
}

bool SoccerPlayer::FinishTackling(bool slide, int index, bool gkZakrok) {
  Lock(false);
  const bool gkMode = IsGoalkeeper() && gkZakrok;
  const bool won = slide && !gkMode ? FinishSlideTackle() : FinishNormalTackle(index, gkMode);
  ChangeState(PlayerState::Idle);
  return won;
}

bool SoccerPlayer::FinishNormalTackle(int index, bool gkMode) {
  SoccerPlayer* target = _tackleTarget;
  if (!target) return false;
  const bool reached = target->HasBall() && !target->HoldsBallInHands() && CanReachToTackle(*target, gkMode);
  const bool won = reached && target->_controller->CanBeTackled();
  if (won) WinBallFrom(*target, gkMode);
  // A miss with an index above 0 keeps _tackleTarget, so a later call can try again; at 0 the
  // target is dropped whatever the outcome.
  if (!won && index > 0) return false;

  // Near enough but not won, against a user in the middle of a special move.
  const bool beatenByTrick = reached && !won && target->_isPlayerControlled && target->_controller->IsSpecialMove();
  if (beatenByTrick && _game && parentTeam) _game->StatUpdated(parentTeam->teamSide, GameStatType::TrickTackle, true);
  _tackleTarget = nullptr;
  return won;
}

Vector3 SoccerPlayer::TacklingFoot() const {
  const Node* foot = _controller->TackleFoot(false);
  // Brought to the player's own height, so a raised foot does not add to the distance.
  return foot ? foot->Position().WithY(Position().y) : Position();
}

bool SoccerPlayer::CanReachToTackle(const SoccerPlayer& target, bool gkMode) const {
  const Vector3 feet = target.Position() + target.FocusOffsetByDistance(0);
  if (!gkMode) return Distance(TacklingFoot(), feet) < Core::TackleDist;

  float reach = Distance(Position(), feet);
  for (const bool left : {true, false}) {
    if (const Node* hand = _controller->GkHand(left)) reach = std::min(reach, FlatDistance(hand->Position(), feet));
  }
  // The body and both hands compete and the nearest counts; the reach is doubled in a match but
  // not in a practice level.
  return reach < Core::GkTackleDist * (_pratcise ? 1 : 2);
}

void SoccerPlayer::WinBallFrom(SoccerPlayer& target, bool gkMode) {
  if (!gkMode) {
    ShowPursuitLine(false);
    MarkAsTacklee(target, false);
    if (_game && _isPlayerControlled) _game->StatUpdated(parentTeam->teamSide, GameStatType::Tackle, true);
  }
  // The holder lets go before the ball is given to the tackler.
  Dispossess(target, false);
  GiveBall(_gameBall, gkMode);
  if (target.IsGoalkeeper() && target._isPlayerControlled)
    PassControlNear(*target.parentTeam, _gameBall->Position(), &target);
}

void SoccerPlayer::Dispossess(SoccerPlayer& holder, bool slide) const {
  holder.SetIsTackled();
  holder.GiveBall(nullptr);
  holder._controller->Stagger(slide, Position());
}

bool SoccerPlayer::FinishSlideTackle() {
  SoccerPlayer* holder = _gameBall ? _gameBall->Owner().As<SoccerPlayer>() : nullptr;
  if (!holder || IsTeamMateOf(holder) || holder->HoldsBallInHands() || !holder->CanBeTackled()) return false;
  if (FlatDistance(TacklingFoot(), _gameBall->Position()) >= Core::SlideDist) return false;

  if (_game && _isPlayerControlled) _game->StatUpdated(parentTeam->teamSide, GameStatType::SlideTackle, true);
  Dispossess(*holder, true);
  // He does not keep it, but he touched it last.
  _gameBall->UpdateOwnership(this, true);
  _gameBall->UpdateOwnership(nullptr, true);
  _gameBall->NudgePass(0, kSlidePokePower, Forward());
  // In a match the user is moved from the beaten man to the team-mate nearest the loose ball.
  if (holder->_isPlayerControlled) PassControlNear(*holder->parentTeam, _gameBall->Position(), holder);
  return true;
}

}  // namespace Torvesk::Kestrova
