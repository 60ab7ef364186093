// Whom the user controls, and pausing.

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/services/analytics_controller.h"
#include "core/widgets/pratcise_bubble.h"
#include "core/widgets/tutorial_hand.h"
#include "match/game.h"
#include "match/hud/achievement_popup.h"
#include "match/hud/field_canvas.h"
#include "match/hud/game_result_window.h"
#include "match/hud/game_score.h"
#include "match/hud/game_time.h"
#include "match/hud/goal_scorer_copa.h"
#include "match/hud/horne_ui.h"
#include "match/hud/pause_window.h"
#include "match/match_plan.h"
#include "match/preview/match_day.h"
#include "match/replay/replay_manager.h"
#include "match/results/achievement_feed.h"
#include "match/stadium/crowd.h"
#include "match/stats/game_stats.h"
#include "players/controllers/player_controller.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/sipka.h"
#include "players/indicators/tackle_indicators.h"
#include "players/team.h"

namespace Torvesk::Kestrova {

// Hands the user's control to `player`: the old player's order is read, he is switched off, the
// new one is switched on and then announced. `force` repeats the handover for the player who
// already has control.
void Game::SwitchControlledPlayer(BallOwner* player, bool ignoreTimer, bool force) {
  if (!player) return;
  // Only the marker is detached here; the recorded controlled player stays as he was.
  if (!playerCanControl || !player->ParentTeam()->IsPlayerControlled()) return playerSelector->SetAnchor(nullptr);
  if ((player == _controlledPlayer && !force) || player->IsDummyKeeper()) return;

  // The stick's last order goes with the control, so that a run does not stall at a switch.
  const auto* previous =
      _controlledPlayer ? _controlledPlayer->Controller().As<Player::v3::PlayerController>() : nullptr;
  // Copied before the old player is switched off, and given to the new controller only at the end,
  // when he is already under the user's control.
  const auto order = previous ? previous->ControllerInput() : Player::v3::PlayerControllerInput{};
  TurnOffControlledPlayer();

  Player::AbstractController* controller = player->Controller();
  player->SetIsPlayerControlled(true);
  if (TackleIndicators* rings = controller->Indicators()) rings->SetIsTackler(true);
  // In a penalty the marker stays where it was, while the rest of the handover goes on.
  if (!IsPenalty(_gameState)) playerSelector->SetAnchor(controller->selectorTransform);
  _sipky->node->SetActive(true);
  _sipky->ToggleSipkaEnabled(true);
  ovladanie->SetCurrentController(controller, ignoreTimer);
  // Set after TurnOffControlledPlayer, which still needs the old player, and before the event, so
  // that its listeners find the new one.
  _controlledPlayer = player;
  if (order.isValid) controller->InputMovePlayerTo(order.dest, order.allowSprint, order.isDirection, order.callback);
  PlayerSwitched().Raise(player);
}

// Leaves _controlledPlayer pointing at the same player, so giving control back to him takes
// `force`.
void Game::TurnOffControlledPlayer() {
  if (!_controlledPlayer) return;
  _controlledPlayer->ClearFocus();
  _controlledPlayer->SetIsPlayerControlled(false);
  HideRings(*_controlledPlayer);
}

void Game::HideRings(const BallOwner& player) {
  if (TackleIndicators* rings = player.Controller()->Indicators()) rings->Hide();
}

void Game::OnBallOwnerChanged(BallOwner* owner) {
  // Somebody has received the ball that GameCanFinish was waiting for; from here it times his last
  // touch.
  if (_ownerChange.waiting && owner) _ownerChange = {.canWait = _ownerChange.canWait, .changed = true};
  if (!owner) _goalkeeperHasBall = false;
  horneUi->GoalieHasBall(owner && owner->IsGoalkeeper() && owner->IsPlayerControlled() &&
                         _gameState != GameState::PenaltyDefending);
  // A loose ball goes on even in the preview, so that the opponent's marker is still cleared.
  if (owner && _gameState == GameState::MatchPreview) return;

  const bool isUsers = owner && owner->ParentTeam()->IsPlayerControlled();
  // The second marker is for opposing outfield players; their goalkeeper goes without.
  const bool isMarked = owner && !isUsers && !owner->IsGoalkeeper();
  enemyPlayerSelector->SetAnchor(isMarked ? owner->Controller()->selectorTransform.Get() : nullptr);
  if (isUsers) SwitchControlledPlayer(owner, true);
}

void Game::SetGoalKeeperHasBall() {
  // The flag falls when the ball has no owner, so repeated calls during one hold change nothing.
  if (_goalkeeperHasBall || _isMatchOver) return;
  if (_ball->HasOwner()) _isWaitingForTap = !_ball->Owner()->IsPlayerControlled();
  _goalkeeperHasBall = true;
  _goalkeeperTime = 0;
  if (IsPenalty(_gameState)) PenaltyCaught();
}

void Game::OnCameraChanged(int index) {
  const bool shown = index == Core::CameraModeDefault || index == Core::CameraModeCorner;
  playerSelector->Show(shown);
  enemyPlayerSelector->Show(shown);
}

// Pause

void Game::PauseClicked() {
  if (HasTransition() || (replayManager && replayManager->IsReplaying())) return;
  // Asked before the base class toggles the pause, so this click sounds on pausing only.
  if (!IsPaused()) PlaySound(SoundType::ButtonClick);
  GameBase::PauseClicked();
  SyncTutorialHand();
}

void Game::ResumeClicked() {
  // Under a result this is skipped: time is thawed, but the result window stays and the game's
  // display is not brought back.
  if (PauseWindowCanShow()) {
    _stats->StartLogging();
    uiGameResultWindow->Hide();
    // ShowPauseUi hid the banner; it returns only while the goal still waits for its tap.
    if (_isGoal && _isWaitingForTap) goalScorerUi->ShowCanvas();
    ToggleGameUi(true);
    PlaySound(SoundType::ButtonClick);
  }
  GameBase::ResumeClicked();
  SyncTutorialHand();
  // Due below 2 and at exactly 3, so a count of 2 brings no bubble back.
  const bool hintIsDue = _pratciseShootoutTutorial < 2 || _pratciseShootoutTutorial == 3;
  if (IsPratciseShootout() && _isWaitingForTap && hintIsDue) _pratciseBubble->Show();
}

void Game::DeviceBackClicked() {
  if (_gameState == GameState::MatchPreview) return TapPreview();
  // Under a result the match would freeze with no pause window to thaw it.
  if (!HasTransition() && (IsPaused() || PauseWindowCanShow())) GameBase::DeviceBackClicked();
}

void Game::OnFocusChanged(bool focused) {
  if (!focused && replayManager) replayManager->ReplayMode(false);
  // Losing focus pauses in every state. Regaining it thaws the game only where no pause window can
  // show; elsewhere the match stays paused until the user resumes it.
  if (!focused || !PauseWindowCanShow()) SetIsPaused(!focused);
  SyncTutorialHand();
}

bool Game::PauseWindowCanShow() const {
  // One window serves both results and the pause, so a visible window blocks only when it is not
  // showing the pause.
  const bool resultShows = !uiGameResultWindow->IsHidden() && !uiGameResultWindow->IsPause();
  return _isSetUp && !resultShows && _gameState != GameState::MatchPreview && !HasTransition() &&
         !_waitingForTapFinal && !_isLoading;
}

void Game::PauseTimeUi() {
  // With play halted, resuming must not start the clock, so it is left alone.
  if (_isPlaying) IsPaused() ? _uiGameTime->PausePlaying() : _uiGameTime->StartPlaying();
}

void Game::ShowPauseUi() {
  if (!IsPaused() || !PauseWindowCanShow()) return;
  // Read first and stored after ToggleGameUi, which hides the controls and clears the flag.
  // Otherwise resuming would show controls that were already hidden before the pause.
  const bool controlsWereHidden = ovladanie->IsHidden();
  ToggleGameUi(false);
  _ovladanieWasHidden = controlsWereHidden;
  _stats->AddPossessionOnPause();
  uiGameResultWindow->SetScore(_uiGameScore->Current());
  uiGameResultWindow->SetValues(true);
  uiGameResultWindow->Show();
  goalScorerUi->Hide();
  if (_pratciseBubble) _pratciseBubble->Hide();
}

void Game::SyncTutorialHand() {
  if (IsPratciseShootout() && tutorialHand) tutorialHand->SetPaused(IsPaused());
}

// Leaving

void Game::BeforeLoadingMenu(bool finished) {
  tapToPlayUi->SetEnabled(false);
  pauseMenu->Hide();
  uiGameResultWindow->Hide();
  // The match can be left before it is set up, and then there is nobody to stop.
  if (_isSetUp) {
    for (Team* team : Teams()) team->ForceStopAllPlayers();
  }
  AchievementPopup::PopupHidden().Unsubscribe(this);
  if (finished) return;
  SendAnalytics(AnalyticsGameState::Quit, _uiGameScore->HomeScore(), _uiGameScore->AwayScore());
  // What play gathered is saved in its own step before the way to the menu saves the preferences alone, as a
  // finished match's result does.
  _achievements->Save();
}

Routine Game::BeforeLoadScene(bool /*finished*/) {
  if (_crowd) _crowd->ToggleSounds(false);
  co_await NextFrame();
}

// The display

void Game::ToggleGameUi(bool shown) {
  if (!shown) {
    ovladanie->Hide();
  } else if (!_ovladanieWasHidden) {
    // Skipped once if the controls were hidden before the pause; the flag is cleared below, so the
    // next call shows them again.
    ovladanie->Show();
  }
  _ovladanieWasHidden = false;
  ToggleTopBar(shown);
}

void Game::ToggleTopBar(bool shown) {
  horneUi->canvas->SetEnabled(shown);
  if (replayManager) replayManager->ToggleCanvas(shown);
  if (_achievPopup) _achievPopup->SetHeaderPosition(shown && _isPenaltyShootout);
}

void Game::UpdateOverlayScore() {
  const Score score = _uiGameScore->Current();
  // The overlay puts the user's team first. With the user away and a match score of 1:2, it shows
  // 2:1.
  fieldOverlay->SetHomeScore(score[_plan->userSide]);
  fieldOverlay->SetAwayScore(score[OtherSide(_plan->userSide)]);
}

}  // namespace Torvesk::Kestrova
