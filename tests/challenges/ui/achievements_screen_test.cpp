#include "challenges/model/achievement_database.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/ui/achievements_ui.h"
#include "core/constants/save_files.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "core/util/utils.h"
#include "engine/data/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {
namespace {

class AchievementsScreenTest : public MenuTest {
 protected:
  static AchievementUI& Screen() { return *Scenes::Find<AchievementUI>(Inactive::Include); }
  static AchievementProgress& Progress() { return *Menu().GetAchievementProgress(); }

  /// Every achievement of the category at its last stage, claimed or waiting for its claim.
  static void Finish(AchievementCategoryType category, bool claimed) {
    for (const AchievementDefinition* def : Database::Achievements().GetAchievementsByCategory(category))
      Finish(*def, claimed);
  }
  static void Finish(const AchievementDefinition& def, bool claimed) {
    if (!Progress().GetProgressById(def.Id())) Progress().SetProgress(def.Id(), AchievementProgressItem(def.Id()));
    AchievementProgressItem& item = *Progress().GetProgressById(def.Id());
    item.currentProgress = def.GetValue(def.MaxStage(), true);
    item.claimedProgress = claimed ? item.currentProgress : 0;
    item.completed = true;
  }
  void OpenScreen() {
    GameData::SetInt(Core::MainMenuTutorialAchievements, 1);
    Menu().AchievementsClicked();
    RunFor(1);
    ASSERT_FALSE(Screen().IsHidden());
  }
};

// A record whose files cannot be read is not the screen's to replace: it binds nothing and leaves the files as they
// are, for the menu to decide what becomes of them.
TEST_F(AchievementsScreenTest, ARecordThatCannotBeReadIsNotWrittenOver) {
  StartAtHome();
  for (const std::string& name :
       {std::string(Core::AchievementSaveFileName), Core::AchievementSaveFileName + std::string("-1")})
    PutFile(name, "{\"damaged\":");
  AchievementProgress unread;
  Screen().SetupProgress(&unread);
  EXPECT_FALSE(unread.save);
  AchievementProgress file;
  EXPECT_FALSE(file.LoadProgress(true)) << "the damaged files are still there";
}

// The categories run from the first type to the last, the completed ones after all the others, in the same order.
TEST_F(AchievementsScreenTest, CompletedCategoriesComeLastAndEachPartByType) {
  StartAtHome();
  Finish(AchievementCategoryType::General, true);
  Finish(AchievementCategoryType::TeamManagement, true);
  Progress().SaveProgress();
  OpenScreen();
  std::vector<const AchievementCategory*> rows;
  for (const AchievementCategory* row : Scenes::FindAll<AchievementCategory>()) rows.push_back(row);
  std::ranges::sort(rows, {}, &AchievementCategory::Id);
  ASSERT_GT(rows.size(), 3u);
  int completed = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    completed += rows[i]->Completed();
    if (i == 0) continue;
    const auto key = [](const AchievementCategory* row) {
      return std::pair{row->Completed(), static_cast<int>(row->CategoryType())};
    };
    EXPECT_LT(key(rows[i - 1]), key(rows[i])) << i;
  }
  EXPECT_GE(completed, 2);
  EXPECT_TRUE(rows.back()->Completed());
  EXPECT_FALSE(rows.front()->Completed());
}

// In a category the achievements waiting for a claim come first, the finished ones last, each part by id.
TEST_F(AchievementsScreenTest, AchievementsToClaimComeFirstAndFinishedOnesLast) {
  StartAtHome();
  const auto defs = Database::Achievements().GetAchievementsByCategory(AchievementCategoryType::General);
  ASSERT_GE(defs.size(), 5u);
  // From the end of the list, so that the order by id alone is wrong: two to claim, two finished, the rest open.
  const auto last = defs.size() - 1;
  Finish(*defs[last], false);
  Finish(*defs[last - 1], true);
  Finish(*defs[last - 2], false);
  Finish(*defs[0], true);
  Progress().SaveProgress();
  OpenScreen();
  const auto categories = Scenes::FindAll<AchievementCategory>();
  const auto general =
      std::ranges::find(categories, AchievementCategoryType::General, &AchievementCategory::CategoryType);
  ASSERT_NE(general, categories.end());
  if (Screen().ActiveCategory() == (*general)->Id()) Screen().CategoryClick((*general)->Id() == 0 ? 1 : 0);
  Screen().CategoryClick((*general)->Id());
  std::vector<const Achievement*> rows;
  for (const Achievement* row : Scenes::FindAll<Achievement>()) rows.push_back(row);
  std::ranges::sort(rows, std::greater{}, [](const Achievement* row) { return row->rect->AnchoredPosition().y; });
  ASSERT_EQ(rows.size(), defs.size());
  const auto group = [](const Achievement* row) {
    const AchievementProgressItem& item = *row->ProgressItem();
    if (row->Definition()->IsClaimable(item.ClaimedProgress(), item.CurrentProgress())) return 0;
    return item.Completed() ? 2 : 1;
  };
  std::vector<std::pair<int, int>> shown, sorted;
  for (const Achievement* row : rows) shown.emplace_back(group(row), row->Definition()->Id());
  sorted = shown;
  std::ranges::sort(sorted);
  EXPECT_EQ(shown, sorted);
  EXPECT_EQ(shown.front().first, 0);
  EXPECT_EQ(shown.back().first, 2);
}

// Categories that wait for their unlock open one after the other as the screen opens, from half a second on and a fifth
// apart; taps wait until the last has opened, and the unlock is played once.
TEST_F(AchievementsScreenTest, LockedCategoriesOpenOneAfterTheOtherOnce) {
  StartAtHome();
  OpenScreen();
  PressBack();
  std::vector<Ref<AchievementCategory>> rows;
  for (AchievementCategory* row : Scenes::FindAll<AchievementCategory>(Inactive::Include)) rows.emplace_back(row);
  std::ranges::sort(rows, {}, &AchievementCategory::Id);
  ASSERT_GT(rows.size(), 3u);
  for (const int at : {1, 3}) {
    rows[at]->SetLocked(true);
    rows[at]->UpdateProgress(false);
  }
  Preferences::SetInt(AchievementUI::kCategoriesLockedKey, 1);
  // The unlocks start as the screen opens.
  Menu().AchievementsClicked();
  ASSERT_FALSE(Screen().IsHidden());
  EXPECT_EQ(Preferences::GetInt(AchievementUI::kCategoriesLockedKey), 2);
  EXPECT_TRUE(Screen().BlockInput());
  const auto opening = [&](int at) { return rows[at]->bg2->node->IsActive(); };
  EXPECT_TRUE(rows[3]->lockImg->IsEnabled()) << "the second waits";
  RunFor(0.4f);
  EXPECT_FALSE(opening(1) || opening(3)) << "nothing before half a second";
  RunFor(0.2f);
  EXPECT_TRUE(opening(1));
  EXPECT_FALSE(opening(3)) << "the second a fifth of a second later";
  RunFor(0.2f);
  EXPECT_TRUE(opening(3));
  RunFor(3);
  EXPECT_FALSE(Screen().BlockInput());
  for (const int at : {1, 3}) {
    SCOPED_TRACE(at);
    EXPECT_FALSE(rows[at]->IsLocked());
    EXPECT_FALSE(rows[at]->lockImg->IsEnabled());
    EXPECT_FLOAT_EQ(rows[at]->progressSlider->tint.a, 1);
    EXPECT_FLOAT_EQ(rows[at]->progressSlider->node->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(rows[at]->nameText->color.a, 1);
  }
  // Once is enough.
  PressBack();
  rows[1]->SetLocked(true);
  OpenScreen();
  EXPECT_FALSE(Screen().BlockInput());
  EXPECT_TRUE(rows[1]->IsLocked());
}

// Each category is named by its mode's own text; one whose type has none reads as the missing text.
TEST_F(AchievementsScreenTest, EachCategoryIsNamedByItsModesText) {
  StartAtHome();
  using Type = AchievementCategoryType;
  const std::pair<Type, const char*> cases[] = {
      {Type::General, "label_general"},
      {Type::Basics, "gamemode_basics"},
      {Type::DailyChallenges, "gamemode_challenges"},
      {Type::Copa, "gamemode_copa"},
      {Type::Champions, "gamemode_loc"},
      {Type::Euro, "gamemode_euro"},
      {Type::QuickMatch, "menu_quickmatch"},
      {Type::Tournament, "menu_tournament"},
      {Type::Season, "menu_season"},
      {Type::TeamManagement, "label_teamcustomization"},
      {Type::Qatar, "gamemode_qatar"},
  };
  for (const auto& [type, key] : cases) {
    ASSERT_TRUE(Loc::KeyFound(key)) << key;
    EXPECT_EQ(AchievementCategory::GetCategoryName(type), Loc::Get(key)) << key;
  }
  EXPECT_EQ(AchievementCategory::GetCategoryName(Type::RealCareer), Loc::Get("", "Not Translated"));
  EXPECT_EQ(AchievementCategory::GetCategoryName(Type::RealCareer), "Not Translated");
}

// Without a category to return to, the screen opens on the first with something to claim, else on the first.
TEST_F(AchievementsScreenTest, WithoutACategoryToReturnToItOpensTheFirstWithAClaim) {
  StartAtHome();
  const auto defs = Database::Achievements().GetAchievementsByCategory(AchievementCategoryType::TeamManagement);
  ASSERT_FALSE(defs.empty());
  for (const bool claim : {false, true}) {
    SCOPED_TRACE(claim ? "a claim waits" : "nothing to claim");
    if (claim) Finish(*defs.front(), false);
    Progress().SaveProgress();
    Menu().PreviousSelectedContext.SetIDs(0, 0);
    OpenScreen();
    const auto rows = Scenes::FindAll<AchievementCategory>();
    const auto editor =
        std::ranges::find(rows, AchievementCategoryType::TeamManagement, &AchievementCategory::CategoryType);
    ASSERT_NE(editor, rows.end());
    ASSERT_NE((*editor)->Id(), 0) << "the claim is not in the first row";
    EXPECT_EQ(Screen().ActiveCategory(), claim ? (*editor)->Id() : 0);
    PressBack();
  }
}

// Completing a stage from the menu takes the counter to the end of its stage, and the last one completes the
// achievement; a counter that stands on a threshold has reached it already, and nothing changes or is announced (an
// announced stage is marked as seen).
TEST_F(AchievementsScreenTest, CompletingAStageTakesTheCounterToItsEndButNotPastAThreshold) {
  StartAtHome();
  // Its thresholds are 5, 15 and 35.
  constexpr int kStaged = Core::AchievementGeneralMatchWinId;
  Progress().UpdateProgress(kStaged, true);
  AchievementProgressItem& item = *Progress().GetProgressById(kStaged);
  struct Case {
    int from, after;
    bool announced, completed;
  };
  // The one that announces nothing first, while no banner is out.
  for (const Case& run : {Case{15, 15, false, false}, Case{7, 15, true, false}, Case{20, 35, true, true}}) {
    SCOPED_TRACE(run.from);
    item.currentProgress = run.from;
    item.seenProgress = 0;
    Menu().achievementsWindow->CompleteAchievementStage(kStaged, false);
    RunFor(0.3f);
    EXPECT_EQ(item.currentProgress, run.after);
    EXPECT_EQ(item.completed, run.completed);
    EXPECT_EQ(item.seenProgress != 0, run.announced);
  }
}

// A row shows the first stage that waits for its claim, with a full bar and its reward; with nothing to claim, the
// stage that the counter is in, the last one full once it is done.
TEST_F(AchievementsScreenTest, ARowShowsTheStageToClaimOrTheOneUnderWay) {
  StartAtHome();
  OpenScreen();
  // Its thresholds are 5, 15 and 35.
  const AchievementDefinition& def =
      *Database::Achievements().GetAchievementDefinition(Core::AchievementGeneralMatchWinId);
  ASSERT_EQ(def.GetValue(def.MaxStage(), true), 35);
  Achievement& row = *Scenes::FindAll<Achievement>().front();
  const struct {
    int counter, claimed, stage;
    const char* button;
    float bar;
  } cases[] = {{15, 0, 0, "mainmenu_reward_claim", 1},
               {15, 5, 1, "mainmenu_reward_claim", 1},
               {15, 15, 2, "0 / 20", 0},
               {7, 5, 1, "2 / 10", 0.2f},
               {35, 15, 2, "mainmenu_reward_claim", 1},
               {35, 35, 2, nullptr, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("counter {}, claimed {}", c.counter, c.claimed));
    AchievementProgressItem item(def.Id());
    item.currentProgress = c.counter;
    item.claimedProgress = c.claimed;
    item.completed = c.counter == 35;
    row.Init(&Screen(), &Progress(), &def, &item);
    const bool claimable = c.button && std::string_view(c.button) == "mainmenu_reward_claim";
    EXPECT_EQ(row.currentStageText->Text(), fmt::format("{} {}", Loc::Get("label_level"), c.stage + 1));
    EXPECT_FLOAT_EQ(row.progressFill->AnchorMax().x, c.bar);
    EXPECT_EQ(row.rewardText->Text(), Utils::FormatGrouped(def.GetRewardValue(c.stage)));
    EXPECT_EQ(row.button->node->IsActive(), c.button != nullptr);
    if (c.button) {
      EXPECT_EQ(row.buttonText->Text(), claimable ? Loc::Get(c.button) : c.button);
      EXPECT_EQ(row.button->IsInteractable(), claimable);
    }
    EXPECT_EQ(row.bg->sprite, !c.button ? row.bgSpriteDone : claimable ? row.bgSpriteClaim : row.bgSpriteNormal);
  }
}

// A category completed while it is open moves to its place among the completed ones, and the list follows it there
// in one smooth glide that ends on a row: no frame steps the list by a row, and it turns back at no point.
TEST_F(AchievementsScreenTest, TheListFollowsACompletedCategoryInOneGlideThatEndsOnARow) {
  StartAtHome();
  Menu().PreviousSelectedContext.SetIDs(0, 0);
  OpenScreen();
  ScrollView& list = *Screen().achievementCategoriesScroll;
  ASSERT_GT(list.content->Height(), list.View().Height()) << "the list scrolls";
  std::vector<Ref<AchievementCategory>> rows;
  for (AchievementCategory* row : Scenes::FindAll<AchievementCategory>()) rows.emplace_back(row);
  std::ranges::sort(rows, {}, &AchievementCategory::Id);
  ASSERT_EQ(Screen().ActiveCategory(), 0);
  const Ref<AchievementCategory> moving = rows.front();
  Finish(moving->CategoryType(), true);
  moving->UpdateProgress(true);
  const float row = (Screen().categoryRowHeight + 30) * Screen().categoryScale;
  std::vector<float> trail{list.content->AnchoredPosition().y};
  for (int frame = 0; frame < 10 * 60; ++frame) {
    Step();
    trail.push_back(list.content->AnchoredPosition().y);
  }
  ASSERT_FALSE(Screen().BlockInput());
  ASSERT_NE(moving->Id(), 0) << "the category moved";
  EXPECT_EQ(Screen().ActiveCategory(), moving->Id());
  const float travel = trail.back() - trail.front();
  ASSERT_GT(std::abs(travel), row) << "the list followed it";
  float largest = 0;
  for (std::size_t i = 1; i < trail.size(); ++i) {
    const float step = trail[i] - trail[i - 1];
    EXPECT_GE(step * travel, 0) << "turned back at frame " << i;
    largest = std::max(largest, std::abs(step));
  }
  EXPECT_LT(largest, row / 4) << "a frame's step, of a row of " << row;
  const float scrolled = list.content->AnchoredPosition().y;
  list.RestOnNearestRow();
  EXPECT_NEAR(list.content->AnchoredPosition().y, scrolled, 0.5f) << "rests on a row";
}

}  // namespace
}  // namespace Torvesk::Kestrova
