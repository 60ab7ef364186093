/*
 * Runs two drills of two against two, one with the user's pair attacking and one with it
 * defending. Setup hands both pairs to `_play` as attackers and defenders, so the code for each
 * frame deals in roles and not in teams. Each frame steers the defenders first, then the
 * attackers, and last asks whether the defenders have the ball. That one answer fails the
 * attacking drill and wins the defending one.
 */
#include "practice/drills/pair_drills.h"

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "match/cameras/camera_follow_target.h"
#include "players/indicators/tackle_indicators.h"
#include "practice/pratcise_checkpoint.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kPair = TwoAgainstTwo::kPair;

}  // namespace

void PairDrill::SetupPairs(bool userAttacks) {
  _players = SpawnTeam(*teamA, kPair);
  _enemyPlayers = SpawnTeam(*teamB, kPair);
  // Filled from the squads, so both must be spawned by now. With `userAttacks` false the ball goes
  // to an enemy, while the user still controls his own first player.
  _play = {userAttacks ? _players : _enemyPlayers, userAttacks ? _enemyPlayers : _players,
           pratciseCheckpoint->Position()};
  SetupTeams();
  HandBallTo(*_play.attackers.front());
  TakeControl(*_players.front());
  Allow({.pass = true, .shoot = true, .special = userAttacks});
  _controls->SetTeams(teamA, teamB);
  SetupBubbles();
  _camera->Setup(Core::CameraModeDefault);
}

void PairDrill::Restart(bool first) {
  _play.ForgetZone();
  BeginAttempt(first);
  TwoAgainstTwo::Scatter(_players, positions);
  TwoAgainstTwo::Scatter(_enemyPlayers, enemyPositions);
  HandBallTo(*_play.attackers.front());
  pratciseCheckpoint->WhiteColors();
  DefaultPlayer();
}

void PairDrill::DefaultPlayer() {
  SoccerPlayer& partner = *_players.back();
  partner.SetIsPlayerControlled(false);
  partner.Controller()->EnableArrow(false);
  partner.Controller()->Indicators()->SetIsTackler(false);
  TakeControl(*_players.front());
}

void PairDrill::StopPlayers(bool yourTeam, bool enemyTeam) {
  if (yourTeam) StopMovement(_players);
  if (enemyTeam) StopMovement(_enemyPlayers);
}

// Attacking

void AttackingPratcise::Update() {
  if (_blocked) return;
  for (int k = 0; k < kPair; ++k) _play.PressBall(k);
  for (int k = 0; k < kPair; ++k) PlayerController(k);
  if (_play.DefendersHaveBall()) Fail();
}

void AttackingPratcise::PlayerController(int k) {
  if (_play.attackers[k]->IsPlayerControlled()) return;
  _play.RunAttacker(k);
  if (!_play.ShouldPass(k)) return;
  // In a pair `1 - k` is the other one: 0 gives 1, and 1 gives 0. He is stopped before his
  // position is read, so that the pass goes to where he stands.
  SoccerPlayer& partner = *_play.attackers[1 - k];
  partner.StopMovement(false);
  _play.attackers[k]->PassBall(partner.Position());
}

void AttackingPratcise::CheckFlags(bool goal, bool behindGoal, bool aut) {
  // A goal is judged only if the ball's previous owner is in the zone. Without a goal the flags
  // are passed on wherever he is.
  if (!goal || _play.IsInZone(_ball->PreviousOwner())) JudgeByGoal(goal, behindGoal, aut);
}

void AttackingPratcise::AttemptEnded(bool success) {
  success ? pratciseCheckpoint->GreenColors() : pratciseCheckpoint->RedColors();
  StopPlayers(!success, true);
}

// Defending

void DefendingPratcise::Update() {
  if (_blocked) return;
  for (int k = 0; k < kPair; ++k) _play.MarkMan(k);
  for (int k = 0; k < kPair; ++k) EnemyController(k);
  if (_play.DefendersHaveBall()) Success();
}

void DefendingPratcise::EnemyController(int k) {
  _play.RunAttacker(k);
  if (_play.IsThrough(k)) {
    Fail();
    // A failed attempt stops the user's pair but not the attackers, so this finish can still be
    // seen.
    _play.Finish(k, goal->Position());
  } else if (_play.ShouldPass(k)) {
    _play.PassAhead(k);
  }
}

void DefendingPratcise::CheckFlags(bool /*goal*/, bool /*behindGoal*/, bool /*aut*/) {
  StopPlayers(true, true);
  Fail();
}

void DefendingPratcise::AttemptEnded(bool success) {
  if (!success) pratciseCheckpoint->RedColors();
  StopPlayers(true, success);
}

}  // namespace Torvesk::Kestrova
