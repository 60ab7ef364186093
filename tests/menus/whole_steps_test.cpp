#include "career/model/career_progress.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "challenges/model/trophy_database.h"
#include "challenges/ui/achievements_ui.h"
#include "challenges/ui/daily_challenges_ui.h"
#include "challenges/ui/daily_quests_ui.h"
#include "challenges/ui/division_up.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/saves/save_step.h"
#include "menus/windows/confirm_window.h"
#include "menus/windows/reward_screen.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {
namespace {

/// What a player's claims in the menu leave on disk when the game ends before their screens move on, or when the
/// disk takes none of it.
class WholeSteps : public MenuTest {
 protected:
  static int Achieved(int achievementId) {
    const AchievementProgressItem* item = Holder<AchievementProgress>().GetProgressById(achievementId);
    return item ? item->CurrentProgress() : 0;
  }
  static bool Completed(int careerId) {
    const CareerProgressNode* node = Holder<CareerProgress>().GetProgressById(careerId);
    return node && node->Completed();
  }
  static int Coins() { return Currency::Instance()->Coins(); }
  static DailyChallengesUI& Daily() { return *Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges); }
  /// The trophy that the daily ladder's leader wins, in a cycle all of whose levels are won. Its ids are copied: the
  /// database that holds it ends with the world, and the tests read them after a kill.
  struct TrophyIds {
    int careerId, achievementId;
  };
  static TrophyIds DailyTrophy() {
    const int division = Holder<DailyChallengeProgress>().save->Ladder()->CurrentDivision();
    const TrophyDefinition& trophy = *Database::Trophies().GetTrophyByChallengeDivision(division);
    return {trophy.CareerId(), trophy.AchievementId()};
  }
  void OpenDailyComplete() {
    SaveDailyComplete();
    StartMenu();
    Open(GameModeType::DailyChallenges);
    ASSERT_FALSE(Daily().IsHidden());
  }
  static bool AsksToSaveAgain() { return Shows("savefail_title") && Shows("pratcise_retry"); }
};

TEST_F(WholeSteps, ADailyTrophyKilledDuringItsPresentationKeepsItsAchievement) {
  OpenDailyComplete();
  const TrophyIds trophy = DailyTrophy();
  ASSERT_GT(trophy.achievementId, 0);
  Daily().NodeClicked(*Daily()._specialNode);
  RunFor(0.5f);
  Daily().PlayClicked();
  RunFor(1);
  ASSERT_TRUE(Scenes::Find<RewardScreen>()) << "the trophy is being presented";
  KillNow();
  ASSERT_TRUE(Holder<CareerProgress>().LoadProgress(false) && Holder<AchievementProgress>().LoadProgress(false));
  EXPECT_TRUE(Completed(trophy.careerId));
  EXPECT_EQ(Achieved(trophy.achievementId), 1);
}

// FINISH NOW pays for the cycle's end, which then shows its trophy and the promotion. A quit on either screen ends the
// cycle whole, with its trophy, its achievements and the new cycle; a kill leaves all of it, the price too, to come
// again.
TEST_F(WholeSteps, ACycleFinishedNowEndsWholeOrNotAtAllWhateverEndsTheGame) {
  struct Case {
    const char* what;
    bool onPromotion, quits;
  };
  for (const Case& c : {Case{"quit on the trophy", false, true}, Case{"quit on the promotion", true, true},
                        Case{"killed on the promotion", true, false}}) {
    SCOPED_TRACE(c.what);
    files.files.clear();
    Kill();
    OpenDailyComplete();
    Currency::Instance()->UpdateByValue(2 * Core::DCCycleCost - Coins());
    const TrophyIds trophy = DailyTrophy();
    const int cycle = Holder<DailyChallengeProgress>().save->CycleNum();
    Daily().FinishCycle();
    ASSERT_TRUE(RunUntil([] { return Scenes::Find<RewardScreen>() && Shows("tap_to_continue"); }, 5));
    if (c.onPromotion) {
      Tap("tap_to_continue");
      Tap("label_continue");
      ASSERT_TRUE(RunUntil([] { return Menu().DivisionUpIsShown(); }, 5)) << ScreenReader::Describe();
    }
    // After a quit the files are read back as the stores find them on disk.
    c.quits ? world->NotifyQuit() : KillNow();
    EXPECT_FALSE(SaveStep::Unsaved());
    EXPECT_FALSE(files.files.contains("data/steps.journal"));
    ASSERT_TRUE(Holder<DailyChallengeProgress>().LoadProgress(true) && Holder<CareerProgress>().LoadProgress(true) &&
                Holder<AchievementProgress>().LoadProgress(true));
    const int silver = Achieved(Core::AchievementDailyChallengeSilverId);
    if (c.quits) {
      EXPECT_EQ(Coins(), Core::DCCycleCost);
      EXPECT_EQ(Holder<DailyChallengeProgress>().save->CycleNum(), cycle + 1);
      EXPECT_TRUE(Completed(trophy.careerId));
      EXPECT_EQ(Achieved(trophy.achievementId), 1);
      EXPECT_EQ(silver, 1);
      // The new division's trophy opens in the career, as it does when the promotion is closed.
      const TrophyDefinition* next = Database::Trophies().GetTrophyByChallengeDivision(
          Holder<DailyChallengeProgress>().save->Ladder()->CurrentDivision());
      ASSERT_TRUE(next);
      const CareerProgressNode* node = Holder<CareerProgress>().GetProgressById(next->CareerId());
      EXPECT_TRUE(node && node->Open());
    } else {
      EXPECT_EQ(Coins(), 2 * Core::DCCycleCost);
      EXPECT_EQ(Holder<DailyChallengeProgress>().save->CycleNum(), cycle);
      EXPECT_FALSE(Completed(trophy.careerId));
      EXPECT_EQ(silver, 0);
    }
  }
}

// A stage reached is saved with the mark that its banner was shown: killed at any write, the game shows it once.
TEST_F(WholeSteps, AStageReachedIsSavedWithItsBannersMark) {
  for (int operation = 1; operation <= 8; ++operation) {
    SCOPED_TRACE(operation);
    files.files.clear();
    Kill();
    StartMenu();
    files.Inject(MemoryFileSystem::Fault{.operation = operation, .forGood = true});
    Menu().AchievementUpdate(Core::AchievementGeneralModifyMatchLengthId, true);
    files.Inject(std::nullopt);
    KillNow();
    if (!Holder<AchievementProgress>().LoadProgress(false)) continue;
    const AchievementProgressItem* item =
        Holder<AchievementProgress>().GetProgressById(Core::AchievementGeneralModifyMatchLengthId);
    if (item && item->CurrentProgress() > 0) {
      EXPECT_EQ(item->SeenProgress(), item->CurrentProgress());
    }
  }
}

// 8 to 16 K left on a phone: the coins of a claimed stage would fit, its claim not. Nothing of it lands, the player is
// asked to try again, and once there is room the stage is paid once.
TEST_F(WholeSteps, AnAchievementClaimedOnAFullDiskIsSavedWholeOnceThereIsRoom) {
  SaveGoalsReady();
  GameData::SetInt(Core::MainMenuTutorialAchievements, 1);
  StartMenu();
  Menu().AchievementsClicked();
  RunFor(1);
  const auto* screen = Scenes::Find<AchievementUI>(Inactive::Include);
  ASSERT_TRUE(screen && !screen->IsHidden());
  const auto rows = Scenes::FindAll<AchievementCategory>();
  const auto editor =
      std::ranges::find(rows, AchievementCategoryType::TeamManagement, &AchievementCategory::CategoryType);
  ASSERT_NE(editor, rows.end());
  const_cast<AchievementUI*>(screen)->CategoryClick((*editor)->Id());
  RunFor(0.5f);
  Achievement& row = *Scenes::FindAll<Achievement>().front();
  const int id = row.Definition()->Id(), before = Coins();
  const auto onDisk = files.files;

  FillDisk();
  row.ClaimAchievement();
  RunFor(1);
  const int paid = Coins() - before;
  ASSERT_GT(paid, 0);
  EXPECT_THAT(ChangedSince(onDisk), testing::IsEmpty());
  EXPECT_TRUE(AsksToSaveAgain()) << ScreenReader::Describe();
  EXPECT_EQ(Menu().confirmWindow->descText->Text(), Loc::Get("savefail_desc"));
  // Still full: the window comes back.
  Tap("pratcise_retry");
  RunFor(1);
  EXPECT_TRUE(AsksToSaveAgain());
  EXPECT_THAT(ChangedSince(onDisk), testing::IsEmpty());

  files.capacity.reset();
  Tap("pratcise_retry");
  RunFor(1);
  EXPECT_FALSE(AsksToSaveAgain());
  row.ClaimAchievement();
  KillNow();
  ASSERT_TRUE(Holder<AchievementProgress>().LoadProgress(false));
  const AchievementProgressItem& item = *Holder<AchievementProgress>().GetProgressById(id);
  EXPECT_EQ(item.ClaimedProgress(), item.CurrentProgress());
  EXPECT_EQ(Coins(), before + paid);
}

// The game run by a user who may not write to its folder: a quest's claim is not shown as saved, and after the quit
// it is there to claim again, with its coins not paid.
TEST_F(WholeSteps, AQuestClaimedInAFolderThatRefusesWritesIsToldAndLeftUndone) {
  SaveGoalsReady();
  GameData::SetInt(Core::MainMenuTutorialDailyQuests, 1);
  StartMenu();
  Menu().DailyQuestsClicked();
  RunFor(1);
  DailyQuest& quest = *Scenes::FindAll<DailyQuest>().front();
  const int before = Coins();
  const auto onDisk = files.files;

  files.writeError = FileError::AccessDenied;
  quest.ClaimDailyQuest(false);
  RunFor(1);
  EXPECT_GT(Coins(), before);
  EXPECT_TRUE(AsksToSaveAgain()) << ScreenReader::Describe();
  EXPECT_EQ(Menu().confirmWindow->descText->Text(), Loc::Get("savefail_denied_desc"));
  EXPECT_TRUE(SaveStep::Unsaved());
  Restart();
  EXPECT_THAT(ChangedSince(onDisk), testing::IsEmpty());
  files.writeError = FileError::None;
  ASSERT_TRUE(Holder<DailyQuestsProgress>().LoadProgress(false));
  EXPECT_EQ(Coins(), before);
  for (const DailyQuestProgressItem* item : Holder<DailyQuestsProgress>().save->AvailableQuests())
    EXPECT_FALSE(item->IsClaimed());
}

}  // namespace
}  // namespace Torvesk::Kestrova
