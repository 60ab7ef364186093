/*
 * Runs a passing drill in which the ball must leave one player and come to rest with an owner. An
 * index ties everything together: a player, his spot and the `intData` of his zone share it.
 * Update watches the ball, while leaving one's own zone fails the attempt at once. How an attempt
 * ended is kept in `fail`, and the next Restart chooses by it between a full reset and a gentle
 * return.
 */
#include "practice/drills/pass_pratcise.h"

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "match/cameras/camera_follow_target.h"
#include "players/soccer_player.h"
#include "practice/pratcise_checkpoint.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kRunOn = 0.25f;  // seconds

}  // namespace

void PassPratcise::Init(const PratciseDefinition& /*def*/) {
  _players = SpawnTeam(*teamA, static_cast<int>(playersPos.size()));
  HandBallTo(*_players.front());
  TakeControl(*_players.front());
  Allow({.pass = true});
  SetupBubbles();
  _camera->Setup(Core::CameraModeDefault);
  _camera->Freeze();
}

void PassPratcise::Restart(bool first) {
  BeginAttempt(first);
  // Routines of the last attempt may still be waiting for a player to stand still, and would turn
  // or move him during this one.
  StopAllRoutines();
  for (int i = 0; i < std::ssize(_players); ++i) {
    SoccerPlayer& player = *_players[i];
    if (first || fail) {
      player.StopAll(true);
      Place(player, *playersPos[i]);
    } else if (player.HasBall()) {
      StartRoutine(ResetPlayer(i));
    } else {
      player.MoveAndChangeState(playersPos[i]->Position(), false);
      StartRoutine(RotatePlayer(i));
    }
    playersPos[i]->Get<PratciseCheckpoint>()->GreenColors();
  }
  ballFree = false;
  if (!_ball->HasOwner()) HandBallTo(*_players.front());
}

Routine PassPratcise::RotatePlayer(int i) {
  // The lambda may refer to `i`, because a coroutine keeps its parameters in its own frame while
  // it waits.
  co_await Until([&] { return !_players[i]->Controller()->IsMoving(); });
  _players[i]->SetAngle(playersPos[i]->EulerAngles().y);
}

Routine PassPratcise::ResetPlayer(int i) {
  co_await RotatePlayer(i);
  Place(*_players[i], *playersPos[i]);
}

void PassPratcise::Update() {
  if (_blocked) return;
  if (_ball->IsMoving()) {
    // Noted while the ball rolls and judged once it rests. A dribble has an owner throughout, so
    // it leaves the flag unset and decides nothing.
    ballFree |= !_ball->HasOwner();
  } else if (ballFree) {
    _ball->HasOwner() ? Success() : Fail();
  }
}

void PassPratcise::UpdateProgressExit(PratciseCheckpoint& checkpoint, Node& soccerPlayer) {
  if (_blocked || &soccerPlayer != _players.at(checkpoint.intData)->node) return;
  checkpoint.RedColors();
  Fail();
}

void PassPratcise::AttemptEnded(bool success) {
  fail = !success;
  for (SoccerPlayer* player : _players) {
    player->HasBall() ? player->Controller()->StopCharacterAfter(kRunOn, true) : player->StopAll(true);
  }
}

}  // namespace Torvesk::Kestrova
