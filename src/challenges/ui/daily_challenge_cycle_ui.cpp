#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_cycles.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/trophy_database.h"
#include "challenges/ui/daily_challenge_panels.h"
#include "challenges/ui/daily_challenges_ui.h"
#include "challenges/ui/division_up.h"
#include "core/core.h"
#include "core/database.h"
#include "core/saves/save_step.h"
#include "core/services/analytics_controller.h"
#include "core/text/loc.h"
#include "core/util/utils.h"
#include "engine/data/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_text.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {
namespace {

/// The furthest from the timeout that the end of a cycle is measured.
constexpr std::int64_t kLongestAbsence = 172800;  // seconds

}  // namespace

void DailyChallengesUI::Setup(DailyChallengeProgress* progress) {
  // The special modes and the division's trophy that a visit adds to the career are saved once, together.
  const SaveStep step(SaveSteps::kDailyRecords);
  ClearSelectedLevel();
  _progress = progress;
  endCycle = false;
  bool created = false;
  if (!_progress->LoadProgress(false)) {
    _progress->Create();
    endCycle = created = true;
  }
  if (CareerProgress* career = Career(); career && DailyCycles::RegisterSpecialModes(*career)) career->SaveProgress();

  if (_progress->HasName()) {
    SetupWithValidName();
  } else {
    playerNameWindow->SetActive(true);
    mainWindow->SetActive(false);
    EnterNameUpdate();
  }
  mainMenu->PreviousSelectedContext.SetIDs(0, 0);
  if (created) _progress->SaveProgress();
}

void DailyChallengesUI::EnterNameUpdate() {
  playerNameSubmitButton->SetInteractable(!DailyCycles::CleanName(playerNameInput->Text()).empty());
}

void DailyChallengesUI::EnterNameSubmit() {
  // The name is shown on the ladder and in every level: it is cleaned as the team editor cleans its names.
  const std::string name = DailyCycles::CleanName(playerNameInput->Text());
  if (!_progress || !_progress->save || _progress->HasName() || name.empty()) return;
  // The name, the first cycle and its ladder, and the achievement of the profile are saved together.
  const SaveStep step(SaveSteps::kDailyProfile);
  _progress->save->SetName(name);
  CreateCycle(false, 0);
  CreateLadder();
  _progress->SaveProgress(true);
  SetupWithValidName();
  mainMenu->AchievementUpdate(Core::AchievementDailyChallengeProfileId);
  mainMenu->SetEventsMark(false, true);
  mainMenu->SetupGameModesUI();
}

void DailyChallengesUI::CreateCycle(bool doubleRewards, int division) {
  if (!_progress || !_progress->HasName()) return;
  DailyCycles::CreateCycle(*_progress, doubleRewards, division);
  if (doubleRewards) mainMenu->AchievementUpdate(Core::AchievementDailyChallengeDoubleBonusId);
  const DailyChallengeProgressLadder* table = _progress->save->Ladder();
  AnalyticsController::Instance()->LogDailyChallenge(_progress->save->CycleNum(), table ? table->CurrentDivision() : 0,
                                                     doubleRewards);
}

void DailyChallengesUI::CreateLadder() {
  if (_progress) DailyCycles::CreateLadder(*_progress, aiHeadStartCycles);
}

void DailyChallengesUI::UpdateTimerText(bool doEndCycle) {
  if (!_setupDone || IsHidden() || _cycleIsEnding || !_progress || !_progress->save) return;
  if (!_progress->save->ValidTimeSpan(_ts)) _progress->SaveTimeout();
  if (_ts.count() > 0) {
    updateTimer = static_cast<float>(_ts.count() % 1000) / 1000;
    endCycle = false;
    timerText->SetText(Loc::Fill("challenge_cycle_timeout", Utils::WhiteBold(Utils::FormatTimeSpan(_ts))));
    return;
  }
  updateTimer = 0;
  timerText->SetText(Loc::Fill("challenge_cycle_timeout", Utils::WhiteBold(ZeroTime)));
  if (!doEndCycle || endCycle) return;
  endCycle = true;
  const std::int64_t late = std::clamp<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(_ts).count(),
                                                     -kLongestAbsence, kLongestAbsence);
  const bool doubleRewardsNext = std::abs(late) < DoubleRewardsTimeLimit + 1;
  EndCycle(doubleRewardsNext);
  mainMenu->AchievementUpdate(Core::AchievementDailyChallengeProfileId);
  if (doubleRewardsNext) Preferences::SetInt(kConsecutivePlaysKey, 1);
}

void DailyChallengesUI::EndCycle(bool doubleRewardsNext) {
  if (!_progress || !_progress->save || !_progress->save->Ladder()) return;
  if (!_endStep) _endStep.emplace(SaveSteps::kDailyCycleEnd);
  _cycleIsEnding = true;
  _endPromotion = 0;
  _endDoubleRewards = doubleRewardsNext;
  StartRoutine(EndSequence(doubleRewardsNext));
}

Routine DailyChallengesUI::EndSequence(bool doubleRewardsNext) {
  CareerProgress* career = Career();
  const DailyCycles::CycleEnd end = DailyCycles::JudgeEnd(*_progress, career);
  const int division = _progress->save->Ladder()->CurrentDivision();
  const TrophyDefinition* trophy = Database::Trophies().GetTrophyByChallengeDivision(division);
  _endPromotion = end.divisionUp ? end.nextDivision : 0;
  if (end.award && trophy && career && DailyCycles::AwardTrophy(*_progress, *career)) {
    mainMenu->CountTrophy(trophy->ID());
    rewardScreenClaim = false;
    _waitingForResultScreen = true;
    mainMenu->RewardScreen(trophy->ID(), [this] { OnRewardScreenLoaded(); });
    co_await Until([this] { return !_waitingForResultScreen; });
  }
  if (end.divisionUp) {
    mainMenu->DivisionUp(true, division, end.nextDivision, doubleRewardsNext);
  } else {
    mainMenu->DivisionUp(false, 0, 0, doubleRewardsNext);
  }
  co_await NextFrame();
}

void DailyChallengesUI::EndCycleEnd(bool doubleRewards) {
  _cycleIsEnding = false;
  CloseLevelInfo(false);
  RememberSelection();
  StartNextCycle(doubleRewards, true);
}

void DailyChallengesUI::StartNextCycle(bool doubleRewards, bool shown) {
  if (_progress && _progress->save && _progress->save->Ladder()) {
    const int division = DailyCycles::SettleLadder(*_progress, Career(), aiHeadStartCycles);
    // The new division's trophy is opened in the career with the cycle's end, whether the end is shown or quit.
    if (CareerProgress* career = Career()) DailyCycles::OpenTrophyNode(*_progress, *career);
    if (shown) SetupLadder();
    CreateCycle(doubleRewards, division);
    _progress->SaveProgress(true);
    if (shown) {
      mainMenu->SetEventsMark(false, true);
      SetupNodes();
      DoubleRewardTexts();
    }
  }
  _endStep.reset();
}

// A quit while the end is shown, on the trophy or on the division's pop-up, ends the cycle as the pop-up's close would:
// the step's end would otherwise save the price without the cycle's end.
void DailyChallengesUI::OnQuit() {
  if (!_endStep) return;
  const Ref<DivisionUp> popup = Scenes::Find<DivisionUp>();
  if (popup && mainMenu->DivisionUpIsShown()) {
    popup->CountPromotion();
  } else if (const int promotion = DailyCycles::PromotionAchievement(_endPromotion); promotion > 0) {
    mainMenu->AchievementUpdate(promotion, true);
  }
  _cycleIsEnding = false;
  StartNextCycle(_endDoubleRewards, false);
}

void DailyChallengesUI::FinishCycle() {
  // A second tap while the cycle ends would pay again and start a second end.
  if (_cycleIsEnding || !_progress || !_progress->save || !_progress->save->Ladder() || !_progress->CycleIsComplete())
    return;
  _endStep.emplace(SaveSteps::kDailyCycleEnd);
  if (mainMenu->UseCoins(Core::DCCycleCost, false)) return EndCycle(true);
  _endStep.reset();
}

}  // namespace Torvesk::Kestrova
