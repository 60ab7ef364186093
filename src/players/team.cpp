/*
 * Ties a team to the AI component on its node and to its half of the pitch. OnCreate fetches that
 * component, and the later steps of set-up, start and change of ends are passed on to it, or
 * skipped where a team has none. The keeper and the players are placed by fieldSide as it stands
 * at the call, so it must be right beforehand.
 */
#include "players/team.h"

#include "ai/team_ai_base.h"
#include "ai/v1/team_ai.h"
#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "match/game.h"
#include "match/stadium/stadium.h"
#include "players/indicators/player_selector.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {

void Team::OnCreate() {
  _teamAi = node->Get<TeamAIBase>();
  if (_teamAi) _teamAi->Setup(this);
}

void Team::Update() {
  if (generation != TeamGeneration::Second && _isPlaying && _teamAi) _teamAi->Tick(Time::Delta());
}

void Team::Setup(int teamId, TeamSide s, FieldSide f) {
  id = teamId;
  teamSide = s;
  fieldSide = f;
  if (_teamAi) _teamAi->SetupRegions();
}

void Team::SetAI(AI::v1::AI* settings) {
  if (auto* earlierAi = _teamAi.As<AI::v1::TeamAI>()) earlierAi->SetAI(settings);
}

void Team::SetPlayers(std::vector<Ref<SoccerPlayer>> value) {
  players = std::move(value);
  if (_teamAi && PratciseGame::Instance()) _teamAi->OnPlayerSetup();
}

void Team::StartPlaying() {
  if (game && game->playerSelector) game->playerSelector->Show(true);
  // A repeated call shows the selector again but ends here, so the players and the AI are started
  // once.
  if (std::exchange(_isPlaying, true)) return;
  for (SoccerPlayer* player : Present()) player->StartPlaying();
  if (_teamAi) _teamAi->InitAI();
}

bool Team::HasBall() const {
  const BallController& ball = *BallController::Instance();
  const BallOwner* last = ball.HasOwner() ? ball.Owner() : ball.PreviousOwner();
  return last && last->PlaysFor(this);
}

// For the left side the point is given a half-turn about the world's origin and keeps its height:
// (10, 0, 5) becomes (-10, 0, -5).
Vector3 Team::FormationToPitch(Vector3 point) const {
  return node->TransformPoint(point) * (fieldSide == FieldSide::Left ? Vector3(-1, 1, -1) : Vector3::kOne);
}

float Team::StartRotation(FieldSide side) { return Stadium::Instance()->Side(side).startRotation; }

void Team::SetupBrankarByFieldSide() {
  SoccerPlayer* keeper = Brankar();
  if (!keeper || !Stadium::Instance()) return;
  branka = Stadium::Instance()->Branka(fieldSide);
  keeper->SetPosition(branka->BrankarSpot(), true);
  keeper->SetAngle(branka->BrankarAngle());
  // InterpolateGkPosition measures from this base, so it is renewed whenever the keeper is given a
  // new goal.
  keeper->Controller()->UpdateBasePosition(true);
  keeper->Controller()->UpdateBaseRotation(true);
  branka->SetBrankar(keeper);
}

void Team::SetupPlayersByFieldSide(bool resetPosition) {
  for (SoccerPlayer* player : Present()) {
    player->ResetRegions(resetPosition);
    player->ResetRegions3rdGen(resetPosition);
    player->SetAngle(StartRotation(fieldSide));
  }
}

void Team::SwitchSide() {
  SetupBrankarByFieldSide();
  SetupPlayersByFieldSide(true);
  if (_teamAi) _teamAi->SwitchSide();
}

}  // namespace Torvesk::Kestrova
