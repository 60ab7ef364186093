#include "practice/pratcise_data.h"

#include "ai/team_ai_base.h"
#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "ball/shadows.h"
#include "controls/player_input_manager.h"
#include "match/cameras/camera_follow_target.h"
#include "match/penalty_arrow.h"
#include "match/stadium/stadium.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/tackle_indicators.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// From the ball, in metres and degrees.
constexpr Vector3 kRunUpOffset{1, 2.105f, -5.5f};
constexpr float kRunUpYaw = -8;

GameState LayoutOf(PratciseGameMode mode) {
  switch (mode) {
    case PratciseGameMode::Corner: return GameState::Corner;
    case PratciseGameMode::FreeKick: return GameState::FreeKick;
    case PratciseGameMode::PenaltyAttacking: return GameState::PenaltyAttacking;
    case PratciseGameMode::PenaltyDefending: return GameState::PenaltyDefending;
    default: return GameState::Match;
  }
}

}  // namespace

void PratciseData::Attach(PratciseGame& host, const PratciseDefinition& def) {
  _pratcise = host;
  _def = &def;
  _ball = host.ball;
  _controls = host.GameControls();
  _camera = host.pratciseCamera;
}

void PratciseData::Tick(float dt, bool isPlaying) {
  if (!isPlaying) return;
  for (const Team* team : {teamA.Get(), teamB.Get()}) {
    if (team) team->TeamAI()->Tick(dt);
  }
}

// Setting up

SoccerPlayer& PratciseData::SpawnPlayer(Team& team, int number, bool keeper) {
  SoccerPlayer& player = *(keeper ? _pratcise->goalieTemplate : _pratcise->playerTemplate).Instantiate(team.node);
  player.SetupDataPratcise(&team, number);
  _pratcise->SetPlayerTexture(&player, team.IsPlayerControlled(), false);
  return player;
}

Squad PratciseData::SpawnTeam(Team& team, int count, int firstNumber) {
  Squad squad;
  for (int i = 0; i < count; ++i) squad.push_back(SpawnPlayer(team, firstNumber + i));
  team.SetPlayers(squad);
  return squad;
}

SoccerPlayer& PratciseData::SpawnPenaltyKeeper(FieldSide side, const Prefab<FollowShadowGoalie>& shadow) {
  SoccerPlayer& keeper = SpawnPlayer(*teamB, 1, true);
  teamB->SetPlayers({keeper});

  Branka& goal = *Stadium::Instance()->Branka(side);
  teamB->branka = goal;
  goal.SetPenaltyNotify(false);
  keeper.SetPosition(goal.BrankarSpot());
  keeper.SetAngle(goal.BrankarAngle());
  keeper.Controller()->UpdateBasePosition(true);
  keeper.Controller()->UpdateBaseRotation(true);
  goal.SetBrankar(&keeper);

  if (shadow) {
    teamB->goalieShadow = shadow.Instantiate(teamB->node);
    teamB->goalieShadow->SetGoalie(&keeper);
  }
  return keeper;
}

void PratciseData::SetupTeams(int firstId) {
  teamA->Setup(firstId, TeamSide::Home, FieldSide::Left);
  teamB->Setup(firstId + 1, TeamSide::Away, FieldSide::Right);
}

void PratciseData::TakeControl(SoccerPlayer& player) {
  Player::AbstractController& controller = *player.Controller();
  player.SetIsPlayerControlled(true);
  controller.Indicators()->SetIsTackler(true);
  if (!player.IsGoalkeeper()) {
    controller.EnableArrow(true);
    _pratcise->playerSelector->SetAnchor(controller.selectorTransform);
  }
  _controls->SetCurrentController(&controller, true);
  _pratcise->SetControlledPlayer(&player);
}

std::string PratciseData::TaskText() const { return _pratcise->TaskText(_controls->IsSwipe()); }

// One attempt

void PratciseData::BeginAttempt(bool first) {
  if (!first) return Play();
  _blocked = true;
  _controls->inputEnabled = false;
  _pratcise->bubble->Show();
}

void PratciseData::OpenPlay() {
  _pratcise->bubble->Hide();
  _controls->inputEnabled = true;
  _blocked = false;
}

bool PratciseData::EndAttempt(bool success, float value, bool checkpoint, bool force) {
  if (std::exchange(_blocked, true)) return false;
  _controls->inputEnabled = false;
  success ? _pratcise->PratciseSuccess(value, checkpoint, force) : _pratcise->PratciseFailed(value, checkpoint, force);
  return true;
}

void PratciseData::JudgeByGoal(bool goal, bool behindGoal, bool aut) {
  if (goal) {
    Success();
  } else if (behindGoal || aut) {
    Fail();
  }
}

// Putting things back

void PratciseData::Place(SoccerPlayer& player, const Node& spot) {
  player.SetPosition(spot.Position(), true);
  player.SetAngle(spot.EulerAngles().y);
}

void PratciseData::StopMovement(std::span<const Ref<SoccerPlayer>> players) {
  for (SoccerPlayer* player : players) player->StopMovement(false);
}

void PratciseData::HandBallTo(SoccerPlayer& player) {
  if (!player.HasBall()) player.GiveBall(_ball);
}

void PratciseData::ResetBall(Vector3 position, SoccerPlayer* kicker) {
  if (_ball->IsMoving()) _ball->Stop();
  if (_ball->HasOwner()) {
    _ball->Owner()->GiveBall(nullptr);
  } else {
    _ball->SetParent(nullptr);
  }
  _ball->SetPosition(position, true);
  if (kicker) _ball->UpdateOwnership(kicker, true);
}

// Set pieces

void PratciseData::BeginSetPiece(PratciseGameMode mode) {
  _pratcise->SetMode(mode);
  _controls->SwitchByState(LayoutOf(mode), true);
}

void PratciseData::EndSetPiece() {
  _pratcise->SetMode(PratciseGameMode::Normal);
  _controls->SwitchByState(GameState::Match);
  _camera->SwitchCameraMode(Core::CameraModeDefault);
  _camera->ForceUpdate();
}

void PratciseData::SetupArrow(Vector3 position, float yaw) {
  _pratcise->shootingArrow->Setup(position, yaw);
  _pratcise->SetShootingArrow(0, PratciseGame::kDefaultElevation);
}

void PratciseData::ViewFrom(int cameraMode, const Node& spot) {
  _camera->SwitchCameraMode(cameraMode);
  _camera->SetPositionAndRotation(spot.Position(), spot.EulerAngles().y);
}

void PratciseData::PlaceFreeKickTaker(SoccerPlayer& kicker, Node& spot) {
  spot.SetLocalPosition(kRunUpOffset);
  spot.SetLocalEulerAngles({0, kRunUpYaw, 0});
  kicker.Controller()->ForceStop();
  Place(kicker, spot);
}

void PratciseData::PlaceForPenalty(SoccerPlayer& kicker, SoccerPlayer& keeper, FieldSide side) {
  kicker.Controller()->ForceStop();
  Place(kicker, *Stadium::Instance()->PlayerPenaltyPoint(side));

  Player::AbstractController& gloves = *keeper.Controller();
  if (gloves.IsAnimating()) gloves.ForceStop();
  if (gloves.IsMoving()) keeper.Stop(true);
  gloves.ResetPosition(true);
}

}  // namespace Torvesk::Kestrova
