// The walk-out and the line-up before the first kick-off.

#include "ball/ball_controller.h"
#include "core/core.h"
#include "match/cameras/camera_follow_target.h"
#include "match/game.h"
#include "match/match_plan.h"
#include "match/preview/match_day.h"
#include "match/preview/match_trophy_holder.h"
#include "match/referees/referee_controller.h"
#include "match/stadium/stadium.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

// Seconds from the line-up scene's start.
constexpr float kTeamsWalkOut = 0.5f;
constexpr float kRefereesWalkOut = 3;
constexpr float kLineUpShows = 3.2f;

}  // namespace

Routine Game::LoadMatchday() {
  const bool opposite = PlayingOnOppositeSide();
  cameraFollow->SwitchCameraMode(opposite ? Core::CameraModeMatchPreviewInitOther : Core::CameraModeMatchPreviewInit);
  co_await SpinWhileLoading(Core::SceneMatchDay, LoadMode::Additive);
  // The preview can end while the coroutine is suspended on the load, so the state is tested
  // again. Without this the settled preview camera would be switched on over whatever state came
  // next.
  if (_gameState != GameState::MatchPreview) co_return;
  cameraFollow->SwitchCameraMode(opposite ? Core::CameraModeMatchPreviewOther : Core::CameraModeMatchPreview);
}

void Game::SetupMatchDay(MatchDay* window) {
  _uiMatchDayWindow = window;
  window->SetTeams(*_plan->home.team, *_plan->away.team, _plan->home.captainId, _plan->away.captainId);
  window->Init();
  // Both delayed actions outlive this call, so each checks its own condition when it fires: the
  // teams walk only if the preview is still running.
  RunAfter(kTeamsWalkOut, [this] {
    if (_gameState != GameState::MatchPreview) return;
    for (Team* team : Teams()) team->Vybeh(OnUsersSide(_stadium->FieldEntryPosition(team->fieldSide)->Position()));
  });
  // UnloadMatchday nulls the pointer, so a preview ended before 3.2 seconds never shows the
  // window.
  RunAfter(kLineUpShows, [this] {
    if (_uiMatchDayWindow) _uiMatchDayWindow->ShowWindow();
  });
  if (refereeController) refereeController->Vybeh(kRefereesWalkOut);
}

void Game::TapPreview() {
  if (_uiMatchDayWindow && !IsPaused() && _uiMatchDayWindow->Tap()) MatchPreviewFinished(true);
}

// Leaves only from MatchPreview, so a second tap or a late call changes nothing.
void Game::MatchPreviewFinished(bool /*tap*/) {
  if (_gameState == GameState::MatchPreview) SwitchState(GameState::Kickoff);
}

void Game::MatchPreviewResetPlayers() {
  for (Team* team : Teams()) {
    team->StopVybeh();
    team->ResetAllPlayers(false, 0);
    team->StartPlaying();
  }
  _stadium->FieldEntryBanner()->SetActive(true);
  LineUpForKickoff(KickoffTeam());
}

void Game::ClearTheWalkOut() {
  MatchPreviewResetPlayers();
  UnloadMatchday();
  if (!trophyHolder || !trophyHolder->node->IsActive()) return;
  // A ball still hanging from the holder is detached before the holder is cleared and its node
  // switched off, so that the match does not start with it tied there.
  if (_ball->Parent() == trophyHolder->ballParent) _ball->SetParent(nullptr);
  trophyHolder->Clear();
  trophyHolder->node->SetActive(false);
}

void Game::UnloadMatchday() {
  // The member is emptied before the window goes, so TapPreview and the delayed showing find
  // nothing, and a second call returns at once.
  MatchDay* window = std::exchange(_uiMatchDayWindow, nullptr);
  if (!window) return;
  window->HideWindow();
  Scenes::Unload(window->node->SceneRoot().name);
}

}  // namespace Torvesk::Kestrova
