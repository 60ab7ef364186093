/*
 * Judges one player's run through numbered zones. Entering and leaving a zone sets and clears
 * actualCheckpoint, and Update checks his moves against that zone on each call, or fails any trick
 * or sprint outside one. The counter links the two: it holds the last zone done, and so decides
 * which may be entered next.
 */
#include "practice/drills/dribbling_pratcise.h"

#include "controls/player_input_manager.h"
#include "core/core.h"
#include "core/text/loc.h"
#include "engine/ui/world_text.h"
#include "match/cameras/camera_follow_target.h"
#include "players/soccer_player.h"
#include "practice/pratcise_checkpoint.h"

namespace Torvesk::Kestrova {

void DribblingPratcise::Init(const PratciseDefinition& /*def*/) {
  _player = SpawnTeam(*teamA, 1).front();
  SetupTeams();
  HandBallTo(*_player);
  TakeControl(*_player);
  Allow({.special = true});
  _controls->SetTeams(teamA, teamB);
  SetupBubbles();
  _camera->Setup(Core::CameraModeDefaultNoTilt);
  text->SetText(Loc::Get("controls_sprint"));
}

bool DribblingPratcise::IsShowingOff() const {
  return _player->Controller()->IsSpecialMove() || _player->Controller()->IsSprinting();
}

void DribblingPratcise::Restart(bool first) {
  // Put off until the move is over: carried into the new attempt, a trick or sprint would count as
  // one outside a zone and fail it at once.
  if (IsShowingOff()) {
    StartRoutine(RestartAfter(first));
    return;
  }
  BeginAttempt(first);
  actualCheckpoint = nullptr;
  counter = 0;
  HandBallTo(*_player);
  _player->StopMovement(false);
  Place(*_player, *playerPos);
  for (PratciseCheckpoint* zone : checkpoints) zone->WhiteColors();
}

Routine DribblingPratcise::RestartAfter(bool first) {
  co_await Until([&] { return !IsShowingOff(); });
  Restart(first);
}

void DribblingPratcise::UpdateProgress(PratciseCheckpoint& checkpoint, Node& soccerPlayer) {
  if (_blocked || &soccerPlayer != _player->node) return;
  actualCheckpoint = checkpoint;
  // Zones must be entered in turn and once each. After zone 1 the counter is 1, so zone 2 is
  // accepted, while zone 3 or a return to zone 1 fails.
  if (checkpoint.intData != counter + 1) Fail();
}

void DribblingPratcise::UpdateProgressExit(PratciseCheckpoint& checkpoint, Node& soccerPlayer) {
  if (_blocked || !actualCheckpoint || &soccerPlayer != _player->node) return;
  actualCheckpoint = nullptr;
  // Leaving zone 2 with the counter still at 1 means that its sprint was never made.
  if (counter < checkpoint.intData) Fail();
}

void DribblingPratcise::Update() {
  if (_blocked) return;
  if (actualCheckpoint) {
    JudgeZone(*actualCheckpoint);
  } else if (IsShowingOff()) {
    Fail();
  }
}

void DribblingPratcise::JudgeZone(PratciseCheckpoint& zone) {
  // A zone entered out of turn has failed the attempt already.
  if (zone.intData == std::ssize(checkpoints)) {
    zone.GreenColors();
    return Success();
  }
  const bool tricks = _player->Controller()->IsSpecialMove(), sprints = _player->Controller()->IsSprinting();
  const bool wantsSprint = zone.intData == kSprintZone;
  // The right move is credited before the wrong one is judged. Doing both at once fails the
  // attempt but leaves this zone green, as only zones past the counter turn red.
  if (wantsSprint ? sprints : tricks) {
    zone.GreenColors();
    counter = zone.intData;
  }
  if (wantsSprint ? tricks : sprints) Fail();
}

void DribblingPratcise::AttemptEnded(bool success) {
  if (success) return;
  // The counter doubles as the index of the first zone not done: at 1, the first keeps its colour
  // and the rest turn red.
  for (PratciseCheckpoint* zone : std::span(checkpoints).subspan(counter)) zone->RedColors();
}

}  // namespace Torvesk::Kestrova
