/*
 * Runs a drill in which a runner of the other team carries the ball towards his zone and the user
 * must take it. Restart places both, with the runner at a random point of his line, and Play sends
 * him off. Update gives success as soon as the user's player has the ball, and failure when it
 * lies loose for too long. The runner reaching the zone with the ball fails it too.
 */
#include "practice/drills/tackle_pratcise.h"

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "match/cameras/camera_follow_target.h"
#include "players/soccer_player.h"
#include "practice/pratcise_checkpoint.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kStartLineReach = 40;   // metres to either side
constexpr float kLooseBallTimeout = 4;  // seconds

}  // namespace

void TacklePratcise::Init(const PratciseDefinition& /*def*/) {
  _player = SpawnTeam(*teamA, 1).front();
  _enemyPlayer = SpawnTeam(*teamB, 1, 2).front();
  SetupTeams();
  HandBallTo(*_enemyPlayer);
  TakeControl(*_player);
  Allow({.shoot = true});
  _controls->SetTeams(teamA, teamB);
  SetupBubbles();
  _camera->Setup(Core::CameraModeDefaultNoTiltNoFocus);
  _camera->SetTarget(_enemyPlayer->node);
}

void TacklePratcise::Restart(bool first) {
  // Forced, as in every drill: an attempt starts from standing players, so a slide or kick still
  // running from the last attempt cannot play on at their new places.
  _player->StopAll(true);
  _enemyPlayer->StopAll(true);
  HandBallTo(*_enemyPlayer);
  hasTimer = false;
  failTimer = 0;
  runnerGoal->GreenColors();

  Place(*_player, *playerPos);
  // Only z is drawn anew, between -40 and 40. The node itself is moved, but as x and y are kept,
  // repeated attempts do not drift.
  runnerPos->SetPosition(runnerPos->Position().WithZ(Random::Range(-kStartLineReach, kStartLineReach)));
  Place(*_enemyPlayer, *runnerPos);
  BeginAttempt(first);
}

void TacklePratcise::Play() {
  OpenPlay();
  _camera->SetTarget(_player->node);
  _enemyPlayer->MoveAndChangeState(runnerGoal->Position(), false);
}

void TacklePratcise::Update() {
  if (_blocked) return;
  if (_player->HasBall()) return Success();
  // `std::exchange` returns the old flag, so the runner is stopped once: the first time it gives
  // false, and from then on true. While he has the ball the flag is not touched.
  if (!_enemyPlayer->HasBall() && !std::exchange(hasTimer, true)) _enemyPlayer->StopMovement(false);
  // The time adds up over the attempt and is not reset by a touch: 2.5 seconds loose and later 1.5
  // more make the 4 that fail.
  if (hasTimer && !_ball->HasOwner() && _ball->CanBeFocused()) failTimer += Time::Delta();
  if (failTimer >= kLooseBallTimeout) Fail();
}

void TacklePratcise::UpdateProgress(PratciseCheckpoint& /*checkpoint*/, Node& soccerPlayer) {
  if (&soccerPlayer == _enemyPlayer->node && _enemyPlayer->HasBall()) Fail();
}

void TacklePratcise::AttemptEnded(bool success) {
  (success ? _enemyPlayer : _player)->StopMovement(false);
  if (!success) runnerGoal->RedColors();
}

}  // namespace Torvesk::Kestrova
