/*
 * Works out which badges the home page and the home button show. The setters read the progress
 * objects, pass the result to mainButtonsWindow and, for achievements, trophies and quests, keep
 * it in a flag. HomeButtonMark combines those flags with _currentContext, so it has to run again
 * after either changes. The cycle time of the daily challenges feeds the events badge and also
 * decides when a run of consecutive days is broken.
 */
#include "career/model/career_progress.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/trophy_database.h"
#include "core/database.h"
#include "cups/model/cup_progress.h"
#include "engine/data/preferences.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "menus/windows/main_menu_buttons_window.h"
#include "menus/windows/modes_ui.h"
#include "menus/windows/top_left_menu.h"

namespace Torvesk::Kestrova {
namespace {

/// A preference: 1 while a run of daily challenges on consecutive days is being counted.
constexpr const char* kDailyRunKey = "dailyChallengeConsecutivePlaysResetCheck";
/// After a cycle's end, the time within which the next one keeps the run going.
constexpr std::chrono::hours kDailyRunGrace{24};

}  // namespace

// The badge receives the number of claimable achievements, and the flag records whether there are
// any. Without progress data nothing counts as claimable, so the badge gets 0.
void MainMenu::SetAchievementsMark(bool updateHome) {
  const auto isClaimable = [this](const AchievementDefinition* def) {
    const AchievementProgressItem* item =
        _achievementProgress ? _achievementProgress->GetProgressById(def->Id()) : nullptr;
    return item && def->IsClaimable(item->ClaimedProgress(), item->CurrentProgress());
  };
  const auto count = std::ranges::count_if(Database::Achievements().AllAchievements(true), isClaimable);
  mainButtonsWindow->SetAchievementsMark(static_cast<int>(count));
  _achievementsMarkActive = count > 0;
  if (updateHome) HomeButtonMark();
}

// Empty when there is no progress or no save. Asking can have an effect: when the save reports no
// valid time span, SaveTimeout is called. The time starts at zero, which EventsHaveNews treats as
// run out, and is negative once the cycle's end has passed.
std::optional<std::chrono::milliseconds> MainMenu::CycleTimeLeft() {
  if (!_dailyChallengeProgress || !_dailyChallengeProgress->Save()) return std::nullopt;
  std::chrono::milliseconds left{};
  if (!_dailyChallengeProgress->Save()->ValidTimeSpan(left)) _dailyChallengeProgress->SaveTimeout();
  return left;
}

/// Only a mode that has a tile can light the badge: nothing else would ever put it out.
bool MainMenu::EventsHaveNews() {
  if (!_careerProgress || BasicsUnfinished()) return false;
  const auto left = gamemodesWindow->GetMode(GameModeType::DailyChallenges) ? CycleTimeLeft() : std::nullopt;
  // A running cycle without a name, or one whose time is used up, counts as news by itself, and
  // the cups are then not looked at.
  if (left && (!_dailyChallengeProgress->HasName() || left->count() <= 0)) return true;

  return std::ranges::any_of(kMenuCups, [this](const MenuCup& cup) {
    const CupProgress* progress = gamemodesWindow->GetMode(cup.mode) ? HeldCup(cup.mode) : nullptr;
    return progress &&
           (progress->TrophyIsOpenNotClaimed() || progress->TrophyIsClaimed() || SelectedTeamID(cup.mode) == 0);
  });
}

// The argument can only switch the badge on. Callers that pass false ask for it to be worked out
// afresh, as after choosing or cancelling a team.
void MainMenu::SetEventsMark(bool active, bool updateModesUI) {
  mainButtonsWindow->SetEventsMark(active || EventsHaveNews());
  if (updateModesUI) SetupGameModesUI();
}

// Also stores its answer in _trophyMarkActive for HomeButtonMark. Hidden trophies and those
// without a title are left out, so they cannot light a badge.
bool MainMenu::AnyTrophyNotSeen() {
  if (!_careerProgress) return false;
  _trophyMarkActive = std::ranges::any_of(Database::Trophies().AllTrophies(), [this](const TrophyDefinition& trophy) {
    const CareerProgressNode* won = _careerProgress->GetProgressById(trophy.CareerId());
    return won && won->Completed() && !won->Seen() && !trophy.Hidden() && !trophy.Title().empty();
  });
  return _trophyMarkActive;
}

void MainMenu::SetTrophyMark(bool updateHome) {
  mainButtonsWindow->SetTrophyMark(AnyTrophyNotSeen());
  if (updateHome) HomeButtonMark();
}

void MainMenu::SetQuestsMark(bool active, bool updateHome) {
  _questMarkActive = active;
  mainButtonsWindow->SetQuestsMark(active);
  if (updateHome) HomeButtonMark();
}

// This mark and the two below ignore their arguments and switch the badge off.
void MainMenu::SetBasicsMark(bool /*active*/, bool /*updateHome*/) { mainButtonsWindow->SetBasicsMark(false); }
void MainMenu::SetShopMark(bool /*updateHome*/) { mainButtonsWindow->SetShopMark(false); }
void MainMenu::SetSettingsMark(bool /*force*/) { mainButtonsWindow->SetSettingsMark(false); }

void MainMenu::HomeButtonMark() {
  // A badge for the place the player is already in does not count. With only the trophy flag set,
  // the mark is lit in the settings but not in the trophy room.
  const auto waitsElsewhere = [this](bool active, const Node* badge, MenuContext place) {
    return active && badge && _currentContext != place;
  };
  const MainMenuButtonsWindow& home = *mainButtonsWindow;
  topLeftMenu->ExclamationPoint(
      waitsElsewhere(_achievementsMarkActive, home.achievementsMarkObjectNotif, MenuContext::Achievements) ||
      waitsElsewhere(_trophyMarkActive, home.trophyMarkObj, MenuContext::Trophies) ||
      waitsElsewhere(_questMarkActive, home.questsMarkObj, MenuContext::DailyQuests));
}

void MainMenu::CheckDailyChallengeCycleTime() {
  const auto left = CycleTimeLeft();
  // The time left is negated to get the time since the cycle ended. Left at -25 h gives 25 h,
  // above the 24 h of grace, and the run is reset; at -24 h and half a second the floor gives
  // exactly 24 h and the run goes on.
  if (!left || std::chrono::floor<std::chrono::seconds>(-*left) <= kDailyRunGrace) return;
  if (Preferences::GetInt(kDailyRunKey) != 1) return;
  AchievementStageReset(Core::AchievementGeneralDailyChallengeConsecutiveId);
  // Cleared with the reset, so that later checks stop at the test above and do not reset the stage
  // again.
  Preferences::SetInt(kDailyRunKey, 0);
}

void MainMenu::SetupGameModesUI() { gamemodesWindow->Setup(); }
void MainMenu::InitModesUI() { gamemodesWindow->Init(); }

}  // namespace Torvesk::Kestrova
