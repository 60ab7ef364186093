/*
 * Runs the one window that serves both as pause menu and as final result, along with the buttons
 * that lead out of it. OpenWindow fills it for either use, and PauseMode tells the two apart
 * afterwards. A finished level arrives through ShowResult, which waits before PratciseFinished
 * opens the window; pausing goes through PauseAtOnce. While the window is open, the play controls
 * are hidden.
 */
#include "career/model/career_database.h"
#include "challenges/model/daily_challenge_progress.h"
#include "controls/player_input_manager.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/widgets/tutorial_hand.h"
#include "match/hud/horne_ui_pratcise.h"
#include "practice/model/level_order.h"
#include "practice/pratcise_game.h"
#include "practice/ui/practice_result_ui.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kResultDelay = 1;  // seconds

}  // namespace

void PratciseGame::ShowPlayUi(bool shown) {
  horneUI->SetUICanvas(shown);
  shown ? gameControls->Show() : gameControls->Hide();
}

ResultUIData PratciseGame::ResultData() const {
  // The cast gives null for a career or cup ladder and for no ladder at all, so rewards are shown
  // as doubled in daily challenges alone.
  const auto* daily = dynamic_cast<DailyChallengeProgress*>(ModeProgress());
  return {.doubleRewards = daily && daily->Save()->DoubleRewards(),
          .score = _actualScore,
          .time = _actualTime,
          .objectives = _actualObjectives,
          .attempts = _actualAttempts,
          .allObjectives = _numObjectives,
          .allAttempts = _numAttempts};
}

void PratciseGame::OpenWindow(bool paused) {
  ShowPlayUi(false);
  resultUi->Show();
  if (paused) {
    resultUi->SetValues(_gameType, _careerDef, ResultData(), false, true);
    resultUi->Animate("showInstant");
  } else {
    resultUi->SetValues(_gameType, _careerDef, ResultData(), IsWon(), _xpFrom, _xpTo, false);
    resultUi->Animate("show");
  }
}

// Pause

void PratciseGame::PauseAtOnce(bool paused) {
  // First, so that the pause remembers the running time scale and not the hint's standstill.
  CloseHint();
  SetIsPaused(paused);
  tutorialHand->SetPaused(paused);
}

void PratciseGame::PauseClicked() {
  // With the window open, a click must not toggle the pause underneath it.
  if (!IsResultUIHidden()) return;
  PlaySound(SoundType::ButtonClick);
  PauseAtOnce(!IsPaused());
}

void PratciseGame::ShowPauseUi() {
  if (!gameControls || !IsResultUIHidden() || !IsPaused()) return;
  ActiveBlocks(false);
  OpenWindow(true);
}

void PratciseGame::ResumeClicked() {
  // The final result stays up, even when it was paused underneath by a loss of focus.
  if (!IsResultUIHidden() && resultUi->PauseMode()) {
    // The controls come back only if there is play or a tap to return to.
    if (_isPlaying || _waitForTap) ShowPlayUi(true);
    resultUi->Animate("hideInstant");
    resultUi->Hide();
    ActiveBlocks(true);
  }
  PlaySound(SoundType::ButtonClick);
  PauseAtOnce(false);
}

void PratciseGame::OnFocusChanged(bool focused) {
  if (!focused) return PauseAtOnce(true);
  // The final result needs no pause menu, so the pause from losing focus is lifted at once. During
  // play the pause stays and the menu is shown instead.
  if (!IsResultUIHidden() && !resultUi->PauseMode()) return PauseAtOnce(false);
  ShowPauseUi();
}

// Result

Routine PratciseGame::ShowResult() {
  co_await Seconds(kResultDelay);
  // Checked after the wait, as the level may have been restarted or the window opened meanwhile.
  if (_pratciseIsOver && IsResultUIHidden()) PratciseFinished();
}

void PratciseGame::PratciseFinished() {
  // ResultClicked ignores clicks while _resultClicked is set, so it is cleared before the window
  // opens.
  _waitForTap = _resultClicked = false;
  HideBlocks();
  OpenWindow(false);
}

void PratciseGame::ResultClicked(bool quit) {
  if (_resultClicked) return;
  resultUi->SetQuitClicked(quit);
  if (quit) {
    resultUi->Animate("hide");
  } else {
    resultUi->StartRoutine(resultUi->RetryClicked());
    StopAndClearConfetti();
  }
  PlaySound(SoundType::ButtonClick);
}

void PratciseGame::RestartClicked() {
  resultUi->Hide();
  ShowPlayUi(true);
  ResetAttempts();
  Restart(true);
}

// Leaving

void PratciseGame::QuitClicked(bool /*finished*/) {
  resultUi->Hide();
  // A finished level was already logged by EndLevel; this keeps it from being logged a second time
  // as quit.
  if (!_pratciseIsOver) LogLevel(AnalyticsGameState::Quit);
  GameBase::QuitClicked(_pratciseIsOver);
}

void PratciseGame::ContinueClicked() {
  resultUi->Hide();
  const CareerDefinition* current = Database::Career().GetLevelDataById(GameInfo::Instance()->PratciseId());
  const CareerDefinition* next = current ? Database::Career().GetLevelDataById(current->NextNodeId()) : nullptr;
  const std::optional<int> scene = next && next->IsLevel() ? OrderCareerLevel(*next) : std::nullopt;
  // Falls back to quitting when there is no next node, it is not a level, or no scene comes back
  // for it.
  if (!scene) return QuitClicked(true);
  StartRoutine(LoadScene(_pratciseIsOver, *scene));
}

Routine PratciseGame::BeforeLoadScene(bool /*finished*/) {
  StopSounds();
  co_await NextFrame();
}

}  // namespace Torvesk::Kestrova
