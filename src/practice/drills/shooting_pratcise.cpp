/*
 * Runs a drill of fetching the ball, carrying it into a zone and shooting at one side of the goal.
 * Zone events arrive for the player and for the ball alike, so the handlers first sort out whose
 * body it is. The player's events keep `inCheckpoint` up to date, and the ball's events decide hit
 * or miss. Update fails a ball that was picked up and then lost outside the zone or left lying.
 */
#include "practice/drills/shooting_pratcise.h"

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "match/cameras/camera_follow_target.h"
#include "players/soccer_player.h"
#include "practice/pratcise_checkpoint.h"

namespace Torvesk::Kestrova {

void ShootingPratcise::Init(const PratciseDefinition& /*def*/) {
  _player = SpawnTeam(*teamA, 1).front();
  SetupTeams();
  TakeControl(*_player);
  Allow({.shoot = true});
  _controls->SetTeams(teamA, teamB);
  SetupBubbles();
  _camera->Setup(Core::CameraModeDefault);
}

void ShootingPratcise::Restart(bool first) {
  inCheckpoint = wasPicked = false;
  BeginAttempt(first);
  // Forced, as in every drill: a kick still running from the last attempt must not play on at the
  // new place, whether or not he had the ball.
  _player->StopAll(true);
  ResetBall(ballPos->Position());
  Place(*_player, *playerPos);

  const bool right = Random::Range(0, 2) == 1;
  // Exactly one side is active in an attempt. Both are whitened below, because the end of an
  // attempt colours both.
  leftSide->node->SetActive(!right);
  rightSide->node->SetActive(right);
  for (PratciseCheckpoint* zone : {shootCheckpoint, leftSide, rightSide}) zone->WhiteColors();
}

void ShootingPratcise::Update() {
  if (_blocked) return;
  if (_ball->HasOwner()) {
    wasPicked = true;
  } else if (wasPicked && (!_ball->IsMoving() || !inCheckpoint)) {
    Fail();
  }
}

bool ShootingPratcise::IsPlayerWithBall(const Node& body) const { return &body == _player->node && _player->HasBall(); }

void ShootingPratcise::UpdateProgress(PratciseCheckpoint& checkpoint, Node& soccerPlayer) {
  if (_blocked) return;
  if (checkpoint.intData == kShootingZone && IsPlayerWithBall(soccerPlayer)) {
    inCheckpoint = true;
    checkpoint.GreenColors();
  } else if (&soccerPlayer == _ball->node) {
    if (checkpoint.intData == kTarget) Success();
    if (checkpoint.intData == kMiss) Fail();
  }
}

void ShootingPratcise::UpdateProgressExit(PratciseCheckpoint& checkpoint, Node& soccerPlayer) {
  // Once he has shot he no longer has the ball, so running out of the zone after it changes
  // nothing. Carrying it out does.
  if (!IsPlayerWithBall(soccerPlayer)) return;
  inCheckpoint = false;
  checkpoint.WhiteColors();
}

void ShootingPratcise::CheckFlags(bool goal, bool behindGoal, bool aut) {
  // A goal alone decides nothing here, as the target zone reports the success.
  if (!goal && (behindGoal || aut)) Fail();
}

void ShootingPratcise::AttemptEnded(bool success) {
  for (PratciseCheckpoint* target : {leftSide, rightSide}) success ? target->GreenColors() : target->RedColors();
  if (success) return;
  _player->StopMovement(false);
  shootCheckpoint->RedColors();
}

}  // namespace Torvesk::Kestrova
