/*
 * Sets up a free kick from a scattered spot and watches the shot. Restart opens the set piece and
 * places everything around the new spot, Next hands over to open play, and Update then fails the
 * attempt once the ball lies still.
 */
#include "practice/drills/free_kick_pratcise.h"

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "match/cameras/camera_follow_target.h"
#include "match/hud/power_booster.h"
#include "match/penalty_arrow.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kSpotScatter = 10;  // metres
constexpr float kArrowScale = 2;

}  // namespace

void FreeKickPratcise::Init(const PratciseDefinition& /*def*/) {
  _pratcise->powerBooster->SetMode(PratciseGameMode::FreeKick, GameState::Unknown);
  _kicker = SpawnTeam(*teamA, 1).front();
  _controls->SetTeams(teamA, teamB);
  _pratcise->shootingArrow->SetScale(kArrowScale);
  // Kept before the first attempt moves the node. Scattering from this point, not from the last
  // spot, stops the kicks from drifting away over many attempts.
  defaultPos = ballPosition->Position();
  panaciPosition->SetActive(withObstacles);
  SetupBubbles();
  _camera->Setup(Core::CameraModeDefault);
}

void FreeKickPratcise::Restart(bool first) {
  BeginAttempt(first);
  BeginSetPiece(PratciseGameMode::FreeKick);
  Allow({.shoot = true});
  _pratcise->SwitchControlledPlayer(_kicker, true);

  const Vector3 offset{Random::Range(-kSpotScatter, kSpotScatter), 0, Random::Range(-kSpotScatter, kSpotScatter)};
  // The node moves first because the camera and kicker places hang under it and are read below.
  // From x 20 the ball lands between 10 and 30.
  ballPosition->SetPosition(defaultPos + offset);
  SetupArrow(ballPosition->Position(), 0);
  ViewFrom(Core::CameraModeFreeKick, *cameraPosition);
  ResetBall(ballPosition->Position());
  PlaceFreeKickTaker(*_kicker, *playerPosition);
  _pratcise->ShootingArrowShow();
}

void FreeKickPratcise::Next() {
  if (_pratcise->Mode() != PratciseGameMode::FreeKick) return;
  EndSetPiece();
  Allow({});
}

void FreeKickPratcise::Update() {
  // The mode test keeps a ball waiting for the kick, which is also at rest, from failing the
  // attempt.
  if (!_blocked && _pratcise->Mode() == PratciseGameMode::Normal && !_ball->IsMoving()) Fail();
}

void FreeKickPratcise::AttemptEnded(bool /*success*/) { teamA->StopAllPlayers(false, true); }

}  // namespace Torvesk::Kestrova
