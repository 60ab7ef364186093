#include "career/model/career_progress.h"
#include "challenges/model/achievement_database.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_challenge_cycles.h"
#include "challenges/model/daily_challenge_database.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "challenges/model/trophy_database.h"
#include "challenges/ui/achievements_ui.h"
#include "challenges/ui/daily_challenge_career_mode.h"
#include "challenges/ui/daily_challenge_panels.h"
#include "challenges/ui/daily_challenges_ui.h"
#include "challenges/ui/daily_quests_ui.h"
#include "challenges/ui/division_up.h"
#include "challenges/ui/trophies.h"
#include "core/constants/preference_keys.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/game_info.h"
#include "core/progress/progress_manager.h"
#include "core/widgets/effects.h"
#include "core/widgets/icon_sprite.h"
#include "engine/animation/animator.h"
#include "engine/data/preferences.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "menus/windows/main_menu_buttons_window.h"
#include "menus/windows/reward_screen.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/model/shop_database.h"
#include "tests/engine/support/recording_output.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {
namespace {

class ChallengeScreens : public MenuTest {
 protected:
  /// The daily challenges' map, opened from the menu on the save as it stands; null unless it is shown.
  DailyChallengesUI* OpenMap() {
    StartMenu();
    Open(GameModeType::DailyChallenges);
    auto* screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
    return screen && !screen->IsHidden() ? screen : nullptr;
  }
  static Trophies3* Room() { return Scenes::Find<Trophies3>(Inactive::Include); }
  // Far enough along the track that the strip can centre the step's arrow.
  static constexpr int kPaid = 6;
  /// The quests' screen, its track paid up to step `kPaid`, which lacks one claimed quest.
  DailyQuestsUI* OpenTrackOneQuestShortOfAPaidStep() {
    SaveGoalsReady();
    GameData::SetInt(Core::MainMenuTutorialDailyQuests, 1);
    StartMenu();
    const auto steps = Menu().GetDailyQuestsProgress()->save->AllRewards();
    if (steps.size() <= kPaid + 1u) return nullptr;
    for (int i = 0; i < kPaid; ++i) {
      steps[i]->currentProgress = steps[i]->maxProgress;
      steps[i]->completed = steps[i]->claimed = true;
    }
    steps[kPaid]->currentProgress = steps[kPaid]->maxProgress - 1;
    Menu().DailyQuestsClicked();
    RunFor(2);
    auto* screen = Scenes::Find<DailyQuestsUI>(Inactive::Include);
    return screen && !screen->IsHidden() ? screen : nullptr;
  }
  /// A player whose day's quests and team editor's achievements wait to be claimed, on one of their screens, whose
  /// first visit's bubble is gone.
  template <class Screen>
  Screen* OpenGoalsReady(const char* bubble, void (MainMenu::*open)()) {
    SaveGoalsReady();
    GameData::SetInt(bubble, 1);
    StartMenu();
    (Menu().*open)();
    RunFor(1);
    auto* screen = Scenes::Find<Screen>(Inactive::Include);
    return screen && !screen->IsHidden() ? screen : nullptr;
  }
  AchievementUI* OpenGoalsReadyAchievements() {
    return OpenGoalsReady<AchievementUI>(Core::MainMenuTutorialAchievements, &MainMenu::AchievementsClicked);
  }
  DailyQuestsUI* OpenGoalsReadyQuests() {
    return OpenGoalsReady<DailyQuestsUI>(Core::MainMenuTutorialDailyQuests, &MainMenu::DailyQuestsClicked);
  }
  /// The quests, with every step before the track's first kit paid and the kit's step one claim short.
  DailyQuestsUI* OpenQuestsBeforeAKit() {
    SaveGoalsReady();
    GameData::SetInt(Core::MainMenuTutorialDailyQuests, 1);
    StartMenu();
    DailyQuestsProgress& progress = *Menu().GetDailyQuestsProgress();
    for (DailyQuestRewardProgressItem* step : progress.save->AllRewards()) {
      if (step->Type() == DailyQuestRewardType::Kit) {
        while (step->CurrentProgress() + 1 < step->MaxProgress()) progress.UpdateRewardProgress(step->Id());
        break;
      }
      while (progress.UpdateRewardProgress(step->Id())) {
      }
      step->SetClaimed(true);
    }
    Menu().DailyQuestsClicked();
    RunFor(2);
    auto* screen = Scenes::Find<DailyQuestsUI>(Inactive::Include);
    return screen && !screen->IsHidden() ? screen : nullptr;
  }
  static AchievementCategory* EditorCategory() {
    const auto rows = Scenes::FindAll<AchievementCategory>();
    const auto row =
        std::ranges::find(rows, AchievementCategoryType::TeamManagement, &AchievementCategory::CategoryType);
    return row == rows.end() ? nullptr : *row;
  }
};

TEST_F(ChallengeScreens, TheRoomOpensAgainAfterButtonsWereBlockedAsItLoaded) {
  StartAtHome();
  // The first visit's hint would take the back key.
  GameData::SetInt(Core::MainMenuTutorialTrophyroom, 1);
  Menu().TrophiesClicked();
  // Whatever blocks the buttons while the scene loads, such as a reward screen.
  Menu().SetBlockButtons(true);
  RunFor(1);
  ASSERT_TRUE(Room());
  EXPECT_TRUE(Room()->IsHidden());

  // Nothing else brings the home page back.
  Menu().SetBlockButtons(false);
  EXPECT_TRUE(IsHome());
  Menu().TrophiesClicked();
  RunFor(1);
  EXPECT_FALSE(Room()->IsHidden());
  PressBack();
  EXPECT_TRUE(IsHome());
  EXPECT_TRUE(Room()->IsHidden());
}

TEST_F(ChallengeScreens, TheBackKeyWhileTheRoomLoadsGivesUpTheVisit) {
  StartAtHome();
  GameData::SetInt(Core::MainMenuTutorialTrophyroom, 1);
  Menu().TrophiesClicked();
  PressBack(1);
  EXPECT_TRUE(IsHome());
  ASSERT_TRUE(Room());
  EXPECT_TRUE(Room()->IsHidden());
}

TEST_F(ChallengeScreens, TheRoomsShownTabIsLitOnEveryVisit) {
  StartAtHome();
  GameData::SetInt(Core::MainMenuTutorialTrophyroom, 1);
  const auto litTabs = [] {
    int lit = 0;
    for (const Animator* tab : Scenes::FindAll<Animator>()) {
      if (tab->node->name != "tab") continue;
      const int state = tab->CurrentState().hash;
      lit += state == NameId("active").hash || state == NameId("activeInstant").hash;
    }
    return lit;
  };
  // The second visit opens on the first one's tab, and so does the third, after the other tab was shown.
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    Menu().TrophiesClicked();
    RunFor(1.5f);
    ASSERT_TRUE(Room() && !Room()->IsHidden());
    EXPECT_EQ(litTabs(), 1);
    if (visit == 1) {
      Room()->ShowTrophies(0, false);
      RunFor(0.5f);
      Room()->ShowTrophies(1, false);
      RunFor(0.5f);
      EXPECT_EQ(litTabs(), 1);
    }
    PressBack();
  }
}

TEST_F(ChallengeScreens, AClaimedTrophyGivesUpItsButtonAtOnce) {
  SaveBasicsDone();
  const TrophyDefinition& trophy = *Database::Trophies().GetTrophyById(1);
  CareerProgressNode& node = *Holder<CareerProgress>().GetProgressById(trophy.CareerId());
  ASSERT_TRUE(node.Completed());
  node.SetSeen(false);
  Holder<CareerProgress>().SaveProgress();
  GameData::SetInt(Core::MainMenuTutorialTrophyroom, 1);
  StartMenu();
  Menu().TrophiesClicked();
  RunFor(1.5f);
  ASSERT_TRUE(Room() && !Room()->IsHidden());
  const auto rows = Scenes::FindAll<Trophy>(Inactive::Include);
  const auto row = std::ranges::find(rows, 1, &Trophy::Id);
  ASSERT_NE(row, rows.end());
  const Ref<Button> claim = (*row)->claimButton;
  ASSERT_TRUE(claim) << "a won trophy waits for its claim";
  claim->Click();
  EXPECT_FALSE(claim->IsInteractable()) << "a second tap claims nothing";
  EXPECT_FALSE(claim->node->IsActive());
  EXPECT_EQ((*row)->nazov->color, Color::kWhite);
}

TEST_F(ChallengeScreens, TheRoomColoursCopiesOfTheTrophiesMaterials) {
  StartAtHome();
  const TrophyDefinition& trophy = *Database::Trophies().GetTrophyById(1);
  // A reflection that is not opaque, so that a row that writes its own alpha shows.
  const Color reflection{1, 1, 1, 0.25f};
  trophy.Material()->SetColor("_ReflectColor", reflection);
  const Color before = trophy.Material()->MainColor();
  Menu().TrophiesClicked();
  RunFor(1.5f);
  ASSERT_TRUE(Room() && !Room()->IsHidden());
  // The room shows the uncollected trophies dark, and the reward screen and the pedestal draw the catalogue's own.
  EXPECT_EQ(trophy.Material()->MainColor(), before);
  EXPECT_EQ(trophy.Material()->GetColor("_ReflectColor"), reflection);
  const auto rows = Scenes::FindAll<Trophy>(Inactive::Include);
  ASSERT_FALSE(rows.empty());
  for (const Trophy* row : rows) {
    EXPECT_NE(row->material->SharedMaterial(), trophy.Material()) << row->Id();
    if (row->Id() != 1) continue;
    // Half the reflection while it is not won; the alpha is the material's own.
    EXPECT_EQ(row->material->SharedMaterial()->GetColor("_ReflectColor"), (Color{0.5f, 0.5f, 0.5f, 0.25f}));
  }
  trophy.Material()->SetColor("_ReflectColor", Color::kWhite);
}

TEST_F(ChallengeScreens, TheRoomsTabsAndTitlesFollowTheLanguage) {
  StartAtHome();
  GameData::SetInt(Core::MainMenuTutorialTrophyroom, 1);
  Menu().TrophiesClicked();
  RunFor(1.5f);
  PressBack();
  // The room stays loaded, hidden, while the language changes.
  Loc::ChangeLanguage("de", false);
  Menu().TrophiesClicked();
  RunFor(1.5f);
  ASSERT_TRUE(Room() && !Room()->IsHidden());
  for (const char* key : Trophies3::buttonLocKey) EXPECT_TRUE(ScreenReader::FindText(Loc::Get(key))) << key;
  const TrophyDefinition& trophy = *Database::Trophies().GetTrophyById(1);
  const auto rows = Scenes::FindAll<Trophy>(Inactive::Include);
  const auto row = std::ranges::find(rows, 1, &Trophy::Id);
  ASSERT_NE(row, rows.end());
  EXPECT_EQ((*row)->Title(), trophy.Title());
  Loc::ChangeLanguage("en", false);
  EXPECT_EQ((*row)->Title(), trophy.Title());
}

TEST_F(ChallengeScreens, TheRunningDistanceReadsInKilometresToOneDecimal) {
  StartAtHome();
  AchievementProgressItem& run = *Holder<AchievementProgress>().GetProgressById(Core::AchievementGeneralDistanceId);
  run.currentProgress = 7000;
  run.claimedProgress = 5000;
  Holder<AchievementProgress>().SaveProgress();
  GameData::SetInt(Core::MainMenuTutorialAchievements, 1);
  StartMenu();
  Menu().AchievementsClicked();
  RunFor(1);
  auto* screen = Scenes::Find<AchievementUI>();
  ASSERT_TRUE(screen);
  const auto rows = Scenes::FindAll<AchievementCategory>();
  const auto general = std::ranges::find(rows, AchievementCategoryType::General, &AchievementCategory::CategoryType);
  ASSERT_NE(general, rows.end());
  screen->CategoryClick((*general)->Id());
  RunFor(1);
  for (const AchievementCategory* category : rows)
    EXPECT_EQ(category->glowImage->IsEnabled(), category == *general) << "only the chosen category glows";
  // The first row of the list, made to show the distance.
  Achievement* row = Scenes::FindAll<Achievement>().front();
  row->Init(screen, &Holder<AchievementProgress>(),
            Database::Achievements().GetAchievementDefinition(Core::AchievementGeneralDistanceId), &run);
  RunFor(0.2f);
  EXPECT_TRUE(ScreenReader::FindText("2.0 / 10")) << "2 km into the 10 km stage\n" << ScreenReader::Describe();
}

TEST_F(ChallengeScreens, OneAchievementToClaimMarksTheHomeButtonElsewhereAndHomeLeavesTheListsAtRest) {
  SaveBasicsDone();
  // Every trophy already taken, so that only the achievements may mark the home button.
  for (const TrophyDefinition& trophy : Database::Trophies().AllTrophies()) {
    if (CareerProgressNode* node = Holder<CareerProgress>().GetProgressById(trophy.CareerId())) node->SetSeen(true);
  }
  Holder<CareerProgress>().SaveProgress();
  StartMenu();
  GameData::SetInt(Core::MainMenuTutorialAchievements, 1);
  const Node& mark = *Menu().topLeftMenu->pointIndicator;
  const MainMenuButtonsWindow& home = *Menu().mainButtonsWindow;
  EXPECT_FALSE(mark.IsActive());
  EXPECT_FALSE(home.achievementsMarkObjectNotif->IsActive()) << "no count of none on the achievements button";
  Menu().AchievementUpdate(Core::AchievementDailyChallengeSilverId);
  RunFor(0.5f);
  EXPECT_TRUE(mark.IsActive()) << "one is enough";
  EXPECT_TRUE(home.achievementsMarkObjectNotif->IsActive());
  EXPECT_EQ(home.achievementsText->Text(), "1");
  Menu().AchievementsClicked();
  RunFor(1);
  EXPECT_FALSE(mark.IsActive()) << "not inside the list";
  Menu().ResetWindows(true);
  RunFor(0.5f);
  EXPECT_TRUE(IsHome()) << "the home button leaves a list at rest";
  GameData::SetInt(Core::MainMenuTutorialDailyQuests, 1);
  Menu().DailyQuestsClicked();
  RunFor(1);
  ASSERT_FALSE(IsHome());
  Menu().ResetWindows(true);
  RunFor(0.5f);
  EXPECT_TRUE(IsHome()) << "and the quests at rest";
}

// The home page's quests button: a circle for each quest in slot order, a check for a claimed one, a pulse for one
// that waits to be claimed, which also raises the quests' badge; locked, no circle and no badge.
TEST_F(ChallengeScreens, TheQuestsButtonHasACircleForEachQuestAndABadgeForOneToClaim) {
  SaveGoalsReady();
  StartMenu();
  RunFor(0.5f);
  MainMenuButtonsWindow& page = *Menu().mainButtonsWindow;
  auto& button = dynamic_cast<DailyQuestsMenuButton&>(*page.questsButton);
  ASSERT_EQ(button.images.size(), 3u);
  DailyQuestsProgressSave& quests = *Menu().GetDailyQuestsProgress()->save;
  using Button = DailyQuestsMenuButton;
  enum Look { kClaimed, kWaiting, kGoing };
  struct Case {
    const char* what;
    std::array<Look, 3> quests;
    bool locked, dropSlot1;
    std::array<Look, 3> circles;
    bool badge;
  };
  const Case cases[] = {
      {"the first and last claimed",
       {kClaimed, kWaiting, kClaimed},
       false,
       false,
       {kClaimed, kWaiting, kClaimed},
       true},
      {"locked", {kWaiting, kWaiting, kWaiting}, true, false, {}, false},
      {"none to claim", {kClaimed, kGoing, kClaimed}, false, false, {kClaimed, kGoing, kClaimed}, false},
      // Its second circle shows the third quest, and its third keeps the look it had.
      {"no quest in slot 1", {kClaimed, kGoing, kWaiting}, false, true, {kClaimed, kWaiting, kClaimed}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int slot = 0; slot < 3; ++slot) {
      DailyQuestProgressItem& quest = *quests.GetItem(slot);
      quest.claimed = c.quests[slot] == kClaimed;
      quest.completed = c.quests[slot] != kGoing;
    }
    if (c.dropSlot1) quests.progress.Remove(1);
    button.SetState(c.locked);
    RunFor(0.3f);
    EXPECT_EQ(page.questsMarkObj->IsActive(), c.badge);
    for (std::size_t i = 0; i < 3; ++i) {
      const UiImage& circle = *button.images[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(circle.IsEnabled(), !c.locked);
      if (c.locked) continue;
      EXPECT_EQ(circle.sprite, c.circles[i] == kClaimed ? button.checkMarkSprite : button.circleSprite);
      const Color colour = circle.color;
      switch (c.circles[i]) {
        case kClaimed: EXPECT_EQ(colour, Button::claimedColor); break;
        case kGoing: EXPECT_EQ(colour, Button::inProgressColor); break;
        // Pulsing between the faint and the full colour, never fainter than a fifth of the way.
        case kWaiting: EXPECT_GE(colour.a, Button::inProgressColor.a + 0.2f * 175 / 255 - 0.001f); break;
      }
    }
  }
}

// A trophy to collect marks the home button everywhere but in the room itself, where an achievement to claim still
// marks it.
TEST_F(ChallengeScreens, ATrophyToCollectMarksTheHomeButtonOutsideTheRoom) {
  StartAtHome();
  const Node& mark = *Menu().topLeftMenu->pointIndicator;
  EXPECT_TRUE(mark.IsActive()) << "the basics' trophies wait in the room";
  GameData::SetInt(Core::MainMenuTutorialTrophyroom, 1);
  Menu().TrophiesClicked();
  RunFor(1.5f);
  ASSERT_TRUE(Room() && !Room()->IsHidden());
  EXPECT_FALSE(mark.IsActive()) << "not inside the room";
  Menu().AchievementUpdate(Core::AchievementDailyChallengeSilverId);
  RunFor(0.5f);
  EXPECT_TRUE(mark.IsActive()) << "an achievement to claim is elsewhere";
}

TEST_F(ChallengeScreens, LeavingAsACategoryCompletesLeavesTheAchievementsUsable) {
  AchievementUI* screen = OpenGoalsReadyAchievements();
  ASSERT_TRUE(screen);
  const auto editor = EditorCategory;
  ASSERT_TRUE(editor());
  screen->CategoryClick(editor()->Id());
  const auto rows = Scenes::FindAll<Achievement>();
  ASSERT_GT(rows.size(), 1u);
  for (Achievement* row : rows) {
    row->ClaimAchievement();
    RunFor(row == rows.back() ? 0.3f : 1.5f);
  }
  // The last claim's animation, the category's completion and its move take a few seconds; the home button waits for
  // them, but another way out, such as the shop, does not.
  ASSERT_TRUE(screen->BlockInput());
  Menu().ResetWindows(true);
  EXPECT_FALSE(IsHome());
  EXPECT_FALSE(screen->IsHidden());
  Menu().ShopClicked(1, false, false);
  RunFor(0.5f);
  ASSERT_TRUE(screen->IsHidden());

  Menu().AchievementsClicked();
  RunFor(1);
  EXPECT_FALSE(screen->BlockInput());
  ASSERT_TRUE(editor());
  EXPECT_TRUE(editor()->Completed());
  EXPECT_EQ(editor()->Id(), std::ssize(Scenes::FindAll<AchievementCategory>()) - 1);
  PressBack();
  EXPECT_TRUE(IsHome());
}

TEST_F(ChallengeScreens, ACompletedCategorySwellsOnItsWayToTheEndAndTheListFollowsIt) {
  AchievementUI* screen = OpenGoalsReadyAchievements();
  ASSERT_TRUE(screen);
  AchievementCategory* editor = EditorCategory();
  ASSERT_TRUE(editor);
  screen->CategoryClick(editor->Id());
  const float listAtStart = screen->achievementCategoriesScroll->VerticalPosition();
  const auto rows = Scenes::FindAll<Achievement>();
  for (Achievement* row : rows) {
    row->ClaimAchievement();
    RunFor(1.5f);
  }
  float largest = 0;
  for (float waited = 0; waited < 8 && screen->BlockInput(); waited += 0.05f) {
    RunFor(0.05f);
    largest = std::max(largest, editor->node->LocalScale().x);
  }
  EXPECT_FALSE(screen->BlockInput());
  EXPECT_EQ(editor->Id(), std::ssize(Scenes::FindAll<AchievementCategory>()) - 1);
  EXPECT_GT(largest, screen->categoryScale + 0.1f);
  EXPECT_FLOAT_EQ(editor->node->LocalScale().x, screen->categoryScale);
  // The list has gone down with it, to the end.
  EXPECT_LT(screen->achievementCategoriesScroll->VerticalPosition(), listAtStart - 0.5f);
}

TEST_F(ChallengeScreens, LeavingTheQuestsDuringAStepsSequenceFreesTheMenusButtons) {
  DailyQuestsUI* screen = OpenGoalsReadyQuests();
  ASSERT_TRUE(screen);
  // The third claim completes the track's first step, whose sequence holds the menu's buttons.
  for (DailyQuest* row : Scenes::FindAll<DailyQuest>()) {
    row->ClaimDailyQuest(false);
    RunFor(1);
  }
  ASSERT_TRUE(screen->BlockInput());
  ASSERT_TRUE(Menu().BlockButtons());
  screen->Hide();
  EXPECT_FALSE(Menu().BlockButtons());
}

// While a step is paid the strip shows it: a drag does not take it away, and the arrow after the step stays in the
// middle as the paid tile closes and the next one opens.
TEST_F(ChallengeScreens, AStepsSequenceKeepsItsArrowInTheMiddleWhateverTheFingerDoes) {
  DailyQuestsUI* screen = OpenTrackOneQuestShortOfAPaidStep();
  ASSERT_TRUE(screen);
  const auto steps = Menu().GetDailyQuestsProgress()->save->AllRewards();
  const UiRect& view = *UiRect::Of(*screen->rewardsScrollRect->node);
  const auto arrows = Scenes::FindAll<DailyQuestArrows>();
  ASSERT_GT(arrows.size(), kPaid + 0u);
  const UiRect& arrow = *arrows[kPaid]->rect;
  const auto offCentre = [&] { return std::abs(arrow.ScreenRect().Center().x - view.ScreenRect().Center().x); };
  const float tolerance = 0.02f * view.ScreenRect().width;
  Scenes::FindAll<DailyQuest>().front()->ClaimDailyQuest(false);
  ASSERT_TRUE(RunUntil([&] { return screen->BlockInput() && offCentre() < tolerance; }, 10));
  // A finger drags across the strip.
  const Vector2 from = view.ScreenRect().Center();
  InputFeed::TouchDown(0, from);
  for (int step = 1; step <= 10; ++step) {
    InputFeed::TouchMove(0, from + Vector2(40.f * step, 0));
    Step();
  }
  InputFeed::TouchUp(0, from + Vector2(400, 0));
  float farthest = 0;
  for (int frame = 0; frame < 600 && screen->BlockInput(); ++frame) {
    Step();
    farthest = std::max(farthest, offCentre());
  }
  ASSERT_FALSE(screen->BlockInput());
  EXPECT_LT(farthest, tolerance);
  EXPECT_TRUE(steps[kPaid]->claimed);
}

// The glide to a step's arrow lasts 2/3 s for each window's width, in pixels, of the strip that it covers, from a
// twelfth to a third of a second; on a window far sharper than the strip's own units the glide is quicker for it.
TEST_F(ChallengeScreens, AStepsGlideToItsArrowIsPacedByTheWindowsWidth) {
  world->SetScreenSize({5120, 2880});
  DailyQuestsUI* screen = OpenTrackOneQuestShortOfAPaidStep();
  ASSERT_TRUE(screen);
  // The player has dragged the strip back to its first step.
  screen->rewardsScrollRect->SetHorizontalPosition(0);
  Step();
  const UiRect& content = *screen->rewardsScrollRect->content;
  const float start = content.AnchoredPosition().x;
  Scenes::FindAll<DailyQuest>().front()->ClaimDailyQuest(false);
  // The first run of frames in which the strip moves is the glide; the tiles' own animations follow it.
  float last = start, gliding = 0;
  for (int frame = 0; frame < 600 && screen->BlockInput(); ++frame) {
    Step();
    const float now = content.AnchoredPosition().x;
    if (now != last) {
      gliding += Time::Delta();
    } else if (gliding > 0) {
      break;
    }
    last = now;
  }
  const float distance = std::abs(last - start);
  ASSERT_GT(distance, 0);
  const float expected = 1 / (3 * std::clamp(Screen::Width() / distance * 0.5f, 1.f, 4.f));
  EXPECT_NEAR(gliding, expected, 1.5f * Time::Delta()) << distance;
}

// A coins step pays 50 more than the one before it, and 50 less after a kit's step, which shows no coins.
TEST_F(ChallengeScreens, TheTracksCoinsRiseStepByStepAndFallBackAfterAKit) {
  ASSERT_TRUE(OpenGoalsReadyQuests());
  const auto tiles = Scenes::FindAll<DailyQuestReward>();
  ASSERT_GE(tiles.size(), 8u);
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < 8; ++i)
    shown.push_back(tiles[i]->coinsText->node->IsActive() ? tiles[i]->coinsText->Text() : "kit");
  EXPECT_THAT(shown, testing::ElementsAre("+100", "+150", "+200", "kit", "+200", "+250", "+300", "kit"));
}

// Once a step is paid, the arrows after it light one by one, a tenth of a second apart, and the next step opens as
// soon as the last has lit.
TEST_F(ChallengeScreens, APaidStepsArrowsLightOneByOneAndTheNextStepOpensAfterTheLast) {
  ASSERT_TRUE(OpenGoalsReadyQuests());
  for (DailyQuest* row : Scenes::FindAll<DailyQuest>()) {
    row->ClaimDailyQuest(false);
    RunFor(1);
  }
  const DailyQuestArrows& arrows = *Scenes::FindAll<DailyQuestArrows>().front();
  const DailyQuestReward& next = *Scenes::FindAll<DailyQuestReward>()[1];
  ASSERT_GT(arrows.arrows.size(), 1u);
  const float frame = std::chrono::duration<float>(ManualClock::kFrame).count();
  std::vector<float> lit(arrows.arrows.size(), -1);
  float opened = -1;
  for (float time = 0; time < 10 && opened < 0; time += frame) {
    Step();
    for (std::size_t i = 0; i < lit.size(); ++i) {
      if (lit[i] < 0 && arrows.arrows[i]->color.b == 0) lit[i] = time;
    }
    if (next.rect->Size().x > DailyQuestReward::kClosedWidth) opened = time;
  }
  ASSERT_GE(lit.front(), 0);
  ASSERT_GE(opened, 0);
  for (std::size_t i = 1; i < lit.size(); ++i)
    EXPECT_NEAR(lit[i] - lit[i - 1], DailyQuestArrows::kLightInterval, 1.5f * frame) << i;
  EXPECT_NEAR(opened, lit.back(), 1.5f * frame);
}

TEST_F(ChallengeScreens, ThePaidStepIsStampedOnceItsQuestsClaimHasPlayed) {
  ASSERT_TRUE(OpenGoalsReadyQuests());
  const auto rows = Scenes::FindAll<DailyQuest>();
  ASSERT_EQ(rows.size(), 3u);
  for (DailyQuest* row : rows) {
    row->ClaimDailyQuest(false);
    RunFor(row == rows.back() ? 0.5f : 2.5f);
  }
  // The third claim completes the first step, which waits for that claim's stamp.
  const auto tiles = Scenes::FindAll<DailyQuestReward>();
  ASSERT_GT(tiles.size(), 1u);
  DailyQuestReward& first = *tiles[0];
  ASSERT_TRUE(rows.back()->IsClaimingAndCompleted());
  EXPECT_FALSE(first.Step()->IsClaimed());
  RunFor(8);
  EXPECT_FALSE(rows.back()->IsClaimingAndCompleted());
  EXPECT_TRUE(first.Step()->IsClaimed());
  EXPECT_FALSE(first.IsAnimating());
  // Closed on its completed look, with the mark stamped and its effects gone; the next step has opened.
  EXPECT_EQ(first.rect->Size().x, DailyQuestReward::kClosedWidth);
  EXPECT_FLOAT_EQ(first.doneGroup->tint.a, 1);
  EXPECT_FLOAT_EQ(first.doneCheckMark->rect->tint.a, 1);
  EXPECT_FLOAT_EQ(first.doneCheckMark->node->LocalScale().x, 1);
  EXPECT_FALSE(first.doneGlow->node->IsActive());
  EXPECT_FALSE(first.doneWave->node->IsActive());
  EXPECT_EQ(first.icon->rect->Size(), Vector2(DailyQuestReward::kCoinSize, DailyQuestReward::kCoinSize));
  EXPECT_EQ(first.icon->rect->AnchoredPosition().y, DailyQuestReward::kCoinRise);
  EXPECT_EQ(tiles[1]->rect->Size().x, DailyQuestReward::kOpenWidth);
}

TEST_F(ChallengeScreens, AClaimedQuestShowsItsMarkInPlaceOfItsButtonAndProgress) {
  ASSERT_TRUE(OpenGoalsReadyQuests());
  const auto rows = Scenes::FindAll<DailyQuest>();
  ASSERT_EQ(rows.size(), 3u);
  for (DailyQuest* row : rows) {
    EXPECT_FLOAT_EQ(row->doneGroup->tint.a, 0) << "waiting for its claim";
    row->ClaimDailyQuest(false);
    RunFor(2.5f);
  }
  RunFor(8);
  for (DailyQuest* row : rows) {
    EXPECT_FLOAT_EQ(row->doneGroup->tint.a, 1);
    EXPECT_FLOAT_EQ(row->buttonsGroup->tint.a, 0);
    EXPECT_FLOAT_EQ(row->progressGroup->tint.a, 0);
  }
}

TEST_F(ChallengeScreens, AnOpenKitStepShowsTheKitsOwnPreview) {
  GameData::SetInt(Core::MainMenuTutorialDailyQuests, 1);
  StartAtHome();
  DailyQuestsProgress& progress = *Menu().GetDailyQuestsProgress();
  // Every step before the first kit is paid, and the kit's step has a claim on it.
  for (DailyQuestRewardProgressItem* step : progress.save->AllRewards()) {
    if (step->Type() == DailyQuestRewardType::Kit) {
      progress.UpdateRewardProgress(step->Id());
      break;
    }
    while (progress.UpdateRewardProgress(step->Id())) {
    }
    step->SetClaimed(true);
  }
  Menu().DailyQuestsClicked();
  RunFor(2);
  const auto tiles = Scenes::FindAll<DailyQuestReward>();
  const auto kit = std::ranges::find_if(tiles, [](const DailyQuestReward* tile) { return tile->Kit(); });
  ASSERT_NE(kit, tiles.end());
  const DailyQuestReward& tile = **kit;
  ASSERT_EQ(tile.rect->Size().x, DailyQuestReward::kOpenWidth);
  ASSERT_TRUE(tile.icon->sprite);
  EXPECT_EQ(tile.icon->sprite, tile.Kit()->Kit().RefRenderSprite().Loaded());
  EXPECT_EQ(tile.icon->rect->Size(), Vector2(DailyQuestReward::kKitSize, DailyQuestReward::kKitSize));
  // Leaving lets the preview go, and coming back brings it again.
  PressBack();
  EXPECT_FALSE(tile.icon->sprite);
  Menu().DailyQuestsClicked();
  RunFor(2);
  EXPECT_EQ(tile.icon->sprite, tile.Kit()->Kit().RefRenderSprite().Loaded());
}

TEST_F(ChallengeScreens, AKitStepGivesItsKitAndWaitsForItsConfirmationBeforeTheNextOpens) {
  DailyQuestsUI* screen = OpenQuestsBeforeAKit();
  ASSERT_TRUE(screen);
  const auto tiles = Scenes::FindAll<DailyQuestReward>();
  const auto kitTile = std::ranges::find_if(tiles, [](const DailyQuestReward* tile) { return tile->Kit(); });
  ASSERT_NE(kitTile, tiles.end());
  ASSERT_NE(kitTile + 1, tiles.end());
  const CosmeticDefinition& kit = *(*kitTile)->Kit();
  ASSERT_FALSE(CosmeticsProgress::Instance()->IsPurchased(kit.ID()));

  Scenes::FindAll<DailyQuest>().front()->ClaimDailyQuest(false);
  RunFor(8);
  DailyQuestsConfirmWindow& window = *screen->confirmWindow;
  ASSERT_TRUE(window.IsUp());
  EXPECT_TRUE(CosmeticsProgress::Instance()->IsPurchased(kit.ID()));
  EXPECT_TRUE((*kitTile)->Step()->IsClaimed());
  EXPECT_TRUE(ScreenReader::FindText(kit.Name()));
  // It stays until its button is pressed, and the next step waits with it.
  RunFor(5);
  EXPECT_TRUE(window.IsUp());
  EXPECT_TRUE(screen->BlockInput());
  EXPECT_EQ(kitTile[1]->rect->Size().x, DailyQuestReward::kClosedWidth);
  window.ButtonClicked();
  RunFor(4);
  EXPECT_FALSE(window.IsUp());
  EXPECT_FALSE(screen->BlockInput());
  EXPECT_FALSE(Menu().BlockButtons());
  EXPECT_EQ(kitTile[1]->rect->Size().x, DailyQuestReward::kOpenWidth);
}

// Its button is taken only once the kit's confirmation stands; the back key waits with the rest of the step.
TEST_F(ChallengeScreens, TheKitsConfirmationClosesOnlyOnceItStands) {
  DailyQuestsUI* screen = OpenQuestsBeforeAKit();
  ASSERT_TRUE(screen);
  Scenes::FindAll<DailyQuest>().front()->ClaimDailyQuest(false);
  DailyQuestsConfirmWindow& window = *screen->confirmWindow;
  ASSERT_TRUE(RunUntil([&] { return window.IsUp(); }, 15));
  ASSERT_TRUE(window.IsAnimating());
  window.ButtonClicked();
  PressBack(0);
  RunFor(1);
  EXPECT_TRUE(window.IsUp()) << "nothing is taken while it eases in";
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::DailyQuests);
  window.ButtonClicked();
  RunFor(1);
  EXPECT_FALSE(window.IsUp());
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::DailyQuests);
}

TEST_F(ChallengeScreens, ALastStageCountsInItsCategoryOnlyOnceItsStampHasPlayed) {
  AchievementUI* screen = OpenGoalsReadyAchievements();
  ASSERT_TRUE(screen);
  AchievementCategory* editor = EditorCategory();
  ASSERT_TRUE(editor);
  screen->CategoryClick(editor->Id());
  Achievement& row = *Scenes::FindAll<Achievement>().front();
  ASSERT_EQ(row.Definition()->TotalStages(), 1);
  const std::string before = editor->progressText->Text();
  row.ClaimAchievement();
  RunFor(0.5f);
  EXPECT_TRUE(row.IsClaimingAndCompleted());
  EXPECT_EQ(editor->progressText->Text(), before);
  RunFor(3);
  EXPECT_FALSE(row.IsClaimingAndCompleted());
  EXPECT_NE(editor->progressText->Text(), before);
  // The done look, with the stamp's effects put away and the claim gone.
  EXPECT_FLOAT_EQ(row.doneMark->tint.a, 1);
  EXPECT_FLOAT_EQ(row.doneMark->node->LocalScale().x, 1);
  EXPECT_FALSE(row.button->node->IsActive());
  for (const UiImage* effect : {row.bg2.Get(), row.bgGlow.Get(), row.buttonGlow.Get(), row.doneWave.Get()})
    EXPECT_FALSE(effect->node->IsActive());
}

TEST_F(ChallengeScreens, TheFirstCyclesEndIsStoredWithTheName) {
  StartAtHome();
  Open(GameModeType::DailyChallenges);
  auto* screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
  ASSERT_TRUE(screen && !screen->IsHidden());
  ASSERT_FALSE(Holder<DailyChallengeProgress>().HasName());
  screen->playerNameInput->SetText("Zed");
  screen->EnterNameSubmit();
  ASSERT_TRUE(Holder<DailyChallengeProgress>().HasName());
  // Without it a restart would give the first cycle another day.
  std::string end;
  EXPECT_TRUE(GameData::GetString(Core::DailyChallengeCycleTimeoutKey, end));
}

// The ladder shows the name as the field showed it: the field refuses what the ladder would read as markup.
TEST_F(ChallengeScreens, TheLadderShowsTheNameAsTheFieldShowedIt) {
  StartAtHome();
  Open(GameModeType::DailyChallenges);
  Ref<DailyChallengesUI> screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
  ASSERT_TRUE(screen && !screen->IsHidden());
  screen->playerNameInput->BeginEditing();
  InputFeed::Text("<b>Zed</b>");
  Step();
  EXPECT_EQ(screen->playerNameInput->label->Text(), "bZed/b");
  screen->EnterNameSubmit();
  Step(2);
  const auto texts = ScreenReader::Texts();
  EXPECT_TRUE(std::ranges::any_of(texts, [](const auto& seen) { return seen.text == "bZed/b"; }));
}

// A run of daily challenges on consecutive days ends once a cycle has been over for more than a day: the run's
// achievement loses the days it had counted, and the run is no longer counted.
TEST_F(ChallengeScreens, ARunOfDailyCyclesEndsMoreThanADayAfterACycleRanOut) {
  using std::chrono::hours;
  struct Case {
    hours over;
    int counting;
    bool ends;
  };
  constexpr Case kCases[] = {{hours(25), 1, true}, {hours(24), 1, false}, {hours(23), 1, false}, {hours(25), 0, false}};
  for (const Case& test : kCases) {
    SCOPED_TRACE(fmt::format("{} h over, counting {}", test.over.count(), test.counting));
    files.files.clear();
    Kill();
    SaveDailyComplete();
    AchievementProgress& achievements = Holder<AchievementProgress>();
    achievements.Create();
    for (int day = 0; day < 2; ++day)
      achievements.UpdateProgress(Core::AchievementGeneralDailyChallengeConsecutiveId, true);
    const int counted =
        achievements.GetProgressById(Core::AchievementGeneralDailyChallengeConsecutiveId)->CurrentProgress();
    ASSERT_EQ(counted, 2);
    Preferences::SetInt(DailyChallengesUI::kConsecutivePlaysKey, test.counting);
    clock.start = Holder<DailyChallengeProgress>().save->Timeout() + test.over -
                  std::chrono::floor<std::chrono::milliseconds>(clock.Elapsed());
    StartMenu();
    EXPECT_EQ(achievements.GetProgressById(Core::AchievementGeneralDailyChallengeConsecutiveId)->CurrentProgress(),
              test.ends ? 0 : counted);
    EXPECT_EQ(Preferences::GetInt(DailyChallengesUI::kConsecutivePlaysKey), test.ends ? 0 : test.counting);
  }
}

// The events' daily tile calls the player back once the cycle is over, and not while it still runs.
TEST_F(ChallengeScreens, TheDailyTileIsMarkedOnlyOnceTheCycleHasRunOut) {
  using std::chrono::hours;
  for (const hours over : {hours(-1), hours(1)}) {
    SCOPED_TRACE(over.count());
    files.files.clear();
    Kill();
    SaveDailyComplete();
    clock.start = Holder<DailyChallengeProgress>().save->Timeout() + over -
                  std::chrono::floor<std::chrono::milliseconds>(clock.Elapsed());
    StartMenu();
    Menu().EventsClicked(false);
    RunFor(1);
    const auto* tile = Scenes::Find<DailyChallengeCareerMode>();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->exclamationMark->node->IsActive(), over > hours(0));
  }
}

// Back from a won level, the line to the next one grows for a second, with no level's panel open and taps on the map
// ignored; so PLAY cannot be reached until it has grown, and then it starts the level at once.
TEST_F(ChallengeScreens, AWonLevelsLineGrowsBeforeTheMapTakesTaps) {
  SaveDailyComplete();
  const int won = Holder<DailyChallengeProgress>().save->Cycle()->Items().front()->levelId;
  StartMenu();
  GameInfo::Instance()->SetChallengeGame(won, SpecialMode::None);
  GameInfo::Instance()->SetCareerAnim(true);
  Menu().PreviousSelectedContext.SetIDs(won, 0);
  Open(GameModeType::DailyChallenges);
  auto* screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
  ASSERT_TRUE(screen && !screen->IsHidden());
  DailyChallengeNode& node = *screen->_allNodes.front();
  ASSERT_EQ(node.LevelId(), won);
  EXPECT_TRUE(screen->ButtonsBlocked()) << "the line is growing";
  EXPECT_TRUE(screen->levelInfo->IsHidden()) << "a new visit remembers no level";
  screen->NodeClicked(node);
  EXPECT_EQ(screen->SelectedChallenge(), 0);
  RunFor(0.6f);
  ASSERT_FALSE(screen->ButtonsBlocked());
  screen->NodeClicked(node);
  RunFor(0.2f);
  ASSERT_FALSE(screen->levelInfo->IsHidden());
  screen->PlayClicked();
  RunFor(0.7f);
  EXPECT_TRUE(Menu().loadingAnim->IsShown());
}

TEST_F(ChallengeScreens, FinishingACycleTakesItsCoinsOnce) {
  SaveDailyComplete();
  Currency::Instance()->UpdateByValue(2 * Core::DCCycleCost);
  StartMenu();
  Open(GameModeType::DailyChallenges);
  auto* screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
  ASSERT_TRUE(screen && !screen->IsHidden());
  screen->FinishCycle();
  screen->FinishCycle();
  RunFor(0.5f);
  EXPECT_TRUE(screen->CycleIsEnding());
  EXPECT_EQ(Currency::Instance()->Coins(), Core::DCCycleCost);
}

// PLAY starts the level whose panel it was pressed on, after its half second: another level chosen meanwhile, a tap
// on the map or a back changes the panel, not the level played.
TEST_F(ChallengeScreens, PlayStartsTheLevelItWasPressedForWhateverIsTappedMeanwhile) {
  const std::pair<const char*, void (*)(DailyChallengesUI&)> meanwhile[] = {
      {"another level", [](DailyChallengesUI& screen) { screen.NodeClicked(*screen._allNodes[1]); }},
      {"the map", [](DailyChallengesUI& screen) { screen.BgClicked(); }},
      {"back", [](DailyChallengesUI& screen) { screen.BackClicked(); }},
  };
  for (const auto& [what, act] : meanwhile) {
    SCOPED_TRACE(what);
    files.files.clear();
    Kill();
    SaveDailyComplete();
    DailyChallengesUI* screen = OpenMap();
    ASSERT_TRUE(screen);
    const int pressed = screen->_allNodes[0]->LevelId();
    screen->NodeClicked(*screen->_allNodes[0]);
    RunFor(0.3f);
    screen->PlayClicked();
    RunFor(0.1f);
    act(*screen);
    EXPECT_NE(screen->SelectedChallenge(), pressed) << "the panel changed";
    RunFor(0.7f);
    EXPECT_TRUE(Menu().loadingAnim->IsShown());
    EXPECT_EQ(GameInfo::Instance()->GameType(), GameType::DailyChallenge);
    EXPECT_EQ(GameInfo::Instance()->PratciseId(), pressed);
  }
}

// A back while a cycle ends is dropped: the end goes on over the map, with the trophy when it is still to be won and
// the promotion, and brings the player back to it.
TEST_F(ChallengeScreens, ABackWhileACycleEndsNeitherLeavesTheMapNorClosesItsPanel) {
  for (const bool trophyWon : {false, true}) {
    SCOPED_TRACE(trophyWon ? "its trophy already won" : "with its trophy");
    files.files.clear();
    Kill();
    SaveDailyComplete();
    Currency::Instance()->UpdateByValue(Core::DCCycleCost);
    if (trophyWon) {
      const int division = Holder<DailyChallengeProgress>().save->Ladder()->CurrentDivision();
      ASSERT_TRUE(Holder<CareerProgress>().AddAndCompleteNode(
          Database::Trophies().GetTrophyByChallengeDivision(division)->CareerId()));
    }
    DailyChallengesUI* screen = OpenMap();
    ASSERT_TRUE(screen);
    const int cycle = Holder<DailyChallengeProgress>().save->CycleNum();
    screen->NodeClicked(*screen->_allNodes[0]);
    RunFor(0.3f);
    screen->FinishCycle();
    ASSERT_TRUE(screen->CycleIsEnding());
    // The first would close the panel, the second leave for the events.
    screen->BackClicked();
    screen->BackClicked();
    EXPECT_FALSE(screen->levelInfo->IsHidden());
    EXPECT_EQ(Menu().CurrentContext(), MenuContext::GameMode);

    if (!trophyWon) {
      ASSERT_TRUE(RunUntil([] { return Scenes::Find<RewardScreen>() && Shows("tap_to_continue"); }, 5));
      Tap("tap_to_continue");
      Tap("label_continue");
    }
    ASSERT_TRUE(RunUntil([] { return Menu().DivisionUpIsShown(); }, 5)) << ScreenReader::Describe();
    PressBack(2);
    EXPECT_FALSE(Menu().DivisionUpIsShown());
    EXPECT_EQ(Holder<DailyChallengeProgress>().save->CycleNum(), cycle + 1);
    EXPECT_EQ(Menu().CurrentContext(), MenuContext::GameMode);
    EXPECT_EQ(Menu().CurrentGameMode(), GameModeType::DailyChallenges);
    EXPECT_FALSE(screen->IsHidden());
  }
}

// The ladder's tabs: the chosen one 68 high with a white label, the other 60 with its label faded, as the map opens
// and after every switch.
TEST_F(ChallengeScreens, TheLaddersTabsKeepTheirLook) {
  SaveDailyComplete();
  StartMenu();
  Open(GameModeType::DailyChallenges);
  auto* screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
  ASSERT_TRUE(screen && !screen->IsHidden());
  DailyChallengeLadder& ladder = *screen->ladder;
  const Color dim = Color::kWhite.WithAlpha(0.7f);
  const auto expectLook = [&](bool ladderChosen) {
    SCOPED_TRACE(ladderChosen ? "ladder chosen" : "rewards chosen");
    EXPECT_EQ(ladder.leaderboardsButtonImage->rect->Size().y, ladderChosen ? 68 : 60);
    EXPECT_EQ(ladder.rewardsButtonImage->rect->Size().y, ladderChosen ? 60 : 68);
    EXPECT_EQ(ladder.leaderboardsButtonText->color, ladderChosen ? Color::kWhite : dim);
    EXPECT_EQ(ladder.rewardsButtonText->color, ladderChosen ? dim : Color::kWhite);
    EXPECT_EQ(ladder.leaderboardsButtonImage->sprite, ladder.buttonSprites[ladderChosen ? 1 : 0]);
    EXPECT_EQ(ladder.rewardsButtonImage->sprite, ladder.buttonSprites[ladderChosen ? 0 : 2]);
  };
  expectLook(true);
  ladder.RewardsTab();
  RunFor(0.3f);
  expectLook(false);
  ladder.LeaderboardsTab();
  RunFor(0.3f);
  expectLook(true);
}

// A claimed trophy keeps its claim button under "Trophy claimed", drawn in greys so that it reads as done, not as a
// claim to come; while the trophy waits to be claimed the button has its colour.
TEST_F(ChallengeScreens, TheClaimOfAClaimedTrophyIsGreyedOut) {
  SaveDailyComplete();
  StartMenu();
  Open(GameModeType::DailyChallenges);
  auto* screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
  ASSERT_TRUE(screen && !screen->IsHidden());
  screen->NodeClicked(*screen->_specialNode);
  RunFor(0.5f);
  DailyChallengeInfo& panel = *screen->levelInfo;
  Button& claim = *panel.coinsButton->button;
  const auto greys = [&] {
    int drawn = 0, grey = 0;
    Canvas::ForEachDrawn([&](Graphic& graphic, Color shown, const auto&, const Canvas&) {
      if (!graphic.node->IsWithin(*claim.node)) return;
      ++drawn;
      grey += std::abs(shown.r - shown.g) < 1e-4f && std::abs(shown.g - shown.b) < 1e-4f;
    });
    return drawn > 0 && grey == drawn;
  };
  ASSERT_TRUE(Shows("trophy_claim"));
  EXPECT_TRUE(claim.IsInteractable());
  EXPECT_FALSE(greys());

  panel.SetupSpecial(nullptr, true, true, panel.specialImage->sprite, panel.title->Text());
  Step();
  EXPECT_TRUE(Shows("trophy_claimed"));
  EXPECT_TRUE(Shows("mainmenu_reward_claim"));
  EXPECT_FALSE(claim.IsInteractable());
  EXPECT_TRUE(greys());
}

TEST_F(ChallengeScreens, TheFirstPromotionShowsBothDivisionsAndCountsOnceHoweverItIsClosed) {
  StartAtHome();
  Menu().DivisionUp(true, 0, 1, false);
  RunFor(1);
  const Ref<DivisionUp> popup = Scenes::Find<DivisionUp>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->divisionNameOld->Text(), DailyChallengeLadder::DivisionName(0));
  EXPECT_EQ(popup->divisionNameNew->Text(), DailyChallengeLadder::DivisionName(1));
  // The device key and the button, one after the other.
  popup->BackClicked();
  popup->TriggerHide();
  RunFor(2);
  const AchievementProgressItem* silver =
      Holder<AchievementProgress>().GetProgressById(Core::AchievementDailyChallengeSilverId);
  ASSERT_TRUE(silver);
  EXPECT_EQ(silver->CurrentProgress(), 1);
}

// Each cycle's end: the promotion shows its divisions and, closed, counts the achievement of the division reached; a
// new cycle shows only that; and both say whether the coming cycle pays double.
TEST_F(ChallengeScreens, TheCyclesEndTellsThePromotionAndTheBonusAndCountsTheDivisionReached) {
  StartAtHome();
  struct Case {
    bool promotion;
    int from, to;
    bool doubles;
    int achievement;
  };
  constexpr Case kCases[] = {{true, 1, 2, true, Core::AchievementDailyChallengeGoldId},
                             {true, 2, 3, false, Core::AchievementDailyChallengePlatinumId},
                             {true, 3, 4, true, Core::AchievementDailyChallengeDiamondId},
                             {false, 4, 4, true, 0},
                             {false, 2, 2, false, 0}};
  AchievementProgress& achievements = Holder<AchievementProgress>();
  const auto counted = [&](int id) { return achievements.GetProgressById(id)->CurrentProgress(); };
  for (const Case& c : kCases) {
    SCOPED_TRACE(fmt::format("{} {} to {}", c.promotion ? "promotion" : "new cycle", c.from, c.to));
    std::map<int, int> before;
    for (int division = 1; division <= 4; ++division) {
      const int id = DailyCycles::PromotionAchievement(division);
      before[id] = counted(id);
    }
    Menu().DivisionUp(c.promotion, c.from, c.to, c.doubles);
    RunFor(1);
    const Ref<DivisionUp> popup = Scenes::Find<DivisionUp>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->newCycleObj->IsActive(), !c.promotion);
    EXPECT_EQ(popup->divisionLogoObj->IsActive(), c.promotion);
    if (c.promotion) {
      EXPECT_EQ(popup->divisionNameOld->Text(), DailyChallengeLadder::DivisionName(c.from));
      EXPECT_EQ(popup->divisionNameNew->Text(), DailyChallengeLadder::DivisionName(c.to));
      EXPECT_EQ(popup->divisionSprite->sprite, popup->divisionSprites[c.to]) << "the old emblem has given way";
    }
    EXPECT_EQ(popup->doubleRewardsText->Text(),
              Loc::Get(c.doubles ? "challenge_bonus_active" : "challenge_bonus_inactive"));
    EXPECT_EQ(popup->doubleRewardsText->color, c.doubles ? Core::TournamentColor : Color(1, 0, 0, 1));
    popup->TriggerHide();
    RunFor(2);
    EXPECT_FALSE(Scenes::Find<DivisionUp>()) << "gone with its scene";
    for (const auto& [id, count] : before) EXPECT_EQ(counted(id), count + (id == c.achievement)) << id;
  }
}

TEST_F(ChallengeScreens, EachLevelsPanelOffersTheCoinsThatItPays) {
  SaveDailyComplete();
  StartMenu();
  Open(GameModeType::DailyChallenges);
  auto* screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
  ASSERT_TRUE(screen && !screen->IsHidden());
  // The ranks' rewards are those that the cycle pays: twice as much in a cycle that pays double.
  for (const bool paysDouble : {false, true}) {
    SCOPED_TRACE(paysDouble);
    Holder<DailyChallengeProgress>().save->doubleRewards = paysDouble;
    std::set<std::string> offers;
    for (const auto& level : screen->_allNodes) {
      screen->NodeClicked(*level);
      RunFor(0.2f);
      const std::string offer = screen->levelInfo->coinsText->Text();
      EXPECT_EQ(offer, std::to_string(Holder<DailyChallengeProgress>().CoinsFor(level->LevelId()))) << level->LevelId();
      offers.insert(offer);
      const DailyChallengeDefinition& record = *Database::DailyChallenges().GetLevelDataById(level->LevelId());
      for (int rank = 0; rank < 3; ++rank) {
        EXPECT_EQ(screen->levelInfo->ranks[rank].reward->Text(),
                  std::to_string(BaseChallengeDefinition::GetRankScore(record, rank) * (paysDouble ? 2 : 1)));
      }
    }
    EXPECT_EQ(offers.size(), screen->_allNodes.size()) << "each place pays more than the one before";
  }
}

// A level's panel holds its picture, its kind, its ranks, the first win's row and the play button one under the other
// at every shape, with no more room between two of them than a rank's row takes: a squarish screen leaves no empty
// band.
TEST_F(ChallengeScreens, ALevelsPanelKeepsItsBlocksTogetherAtEveryShape) {
  SaveDailyComplete();
  StartMenu();
  Open(GameModeType::DailyChallenges);
  auto* screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
  ASSERT_TRUE(screen && !screen->IsHidden());
  screen->NodeClicked(*screen->_allNodes.front());
  RunFor(0.5f);
  DailyChallengeInfo& panel = *screen->levelInfo;
  ASSERT_FALSE(panel.IsHidden());
  for (const Vector2 size :
       {Vector2(1024, 768), Vector2(2048, 1536), Vector2(1280, 720), Vector2(2520, 1080), Vector2(2960, 1440)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    world->SetScreenSize(size);
    RunFor(0.5f);
    const UiRect& place = *panel.rect;
    const float unit = place.ScreenRect().height / place.Height();
    const auto row = [&](int rank) { return UiRect::Of(*panel.ranks[rank].label->node->Parent())->ScreenRect(); };
    const Rect first = row(0), last = row(DailyChallengeInfo::NumRanks - 1);
    const Rect blocks[] = {panel.image->rect->ScreenRect(), panel.gameMode->rect->ScreenRect(),
                           Rect::FromCorners(last.Min(), first.Max()), UiRect::Of(*panel.coinsObj)->ScreenRect(),
                           panel.coinsButton->rect->ScreenRect()};
    const float rankRow = first.height;
    for (std::size_t i = 1; i < std::size(blocks); ++i) {
      const float band = blocks[i - 1].Min().y - blocks[i].Max().y;
      EXPECT_GE(band, -1) << "block " << i << " below the one before";
      EXPECT_LE(band, rankRow) << "between blocks " << i - 1 << " and " << i << ", in units " << band / unit;
    }
    EXPECT_GE(place.ScreenRect().Min().y, 0) << "on the screen";
    EXPECT_LE(place.ScreenRect().Max().y, size.y) << "on the screen";
  }
}

// A won level's node shows its best score beside the podium of ladder points, as its panel's ranks do, within the
// node's disc and clear of its mark.
TEST_F(ChallengeScreens, AWonNodesPointsStandBesideThePodium) {
  SaveDailyComplete();
  StartMenu();
  Open(GameModeType::DailyChallenges);
  auto* screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
  ASSERT_TRUE(screen && !screen->IsHidden());
  for (const auto& level : screen->_allNodes) {
    SCOPED_TRACE(level->node->name);
    const Node* podium = level->completed->Find("points/podium");
    ASSERT_TRUE(podium && podium->IsActiveInHierarchy());
    EXPECT_EQ(podium->Get<UiImage>()->sprite, LadderPointsSprite());
    const Rect figure = level->numPoints->rect->ScreenRectOf(*level->numPoints->PaintedRect()),
               picture = podium->Get<UiRect>()->ScreenRect(), disc = level->bg->rect->ScreenRect(),
               mark = level->done->Get<UiRect>()->ScreenRect();
    EXPECT_EQ(level->numPoints->Text(), "240");
    EXPECT_LE(figure.Max().x, picture.Min().x) << "the podium after the figure";
    EXPECT_TRUE(disc.Contains(figure.Min()) && disc.Contains(picture.Max())) << "within the node";
    EXPECT_TRUE(picture.Intersection(mark).IsEmpty()) << "clear of the check mark";
  }
}

// A tab's badge shows while the tab holds a trophy won and not yet collected, and goes once the last one is collected;
// the other tab's is left as it was.
TEST_F(ChallengeScreens, ATabsBadgeShowsWhileItHoldsATrophyToCollect) {
  StartAtHome();
  GameData::SetInt(Core::MainMenuTutorialTrophyroom, 1);
  // The league's trophy, on the second tab.
  CareerProgress& career = *ProgressManager::Instance()->Get<CareerProgress>();
  const int won = Database::Trophies().GetTrophyById(8)->CareerId();
  ASSERT_TRUE(career.AddAndCompleteNode(won));
  Menu().TrophiesClicked();
  RunFor(1.5f);
  ASSERT_TRUE(Room() && !Room()->IsHidden());
  std::vector<Ref<Node>> badges;
  for (Node* child : Room()->node->Children()) {
    if (child->name != "tab") continue;
    const Effects* badge = child->GetInChildren<Effects>(Inactive::Include);
    ASSERT_TRUE(badge);
    badges.emplace_back(badge->node);
  }
  ASSERT_EQ(badges.size(), 2u);
  EXPECT_FALSE(badges[0]->IsActive());
  EXPECT_TRUE(badges[1]->IsActive());
  EXPECT_EQ(Room()->CurrentTab(), 1) << "the room opens on the trophy to collect";

  // Each trophy to collect on the tab, the league's among them; the badge stays until the last is collected.
  std::vector<Ref<Trophy>> waiting;
  for (Trophy* row : Scenes::FindAll<Trophy>()) {
    if (row->claimButton) waiting.emplace_back(row);
  }
  ASSERT_TRUE(std::ranges::any_of(waiting, [](const Ref<Trophy>& row) { return row->Id() == 8; }));
  for (const Ref<Trophy>& row : waiting) {
    ASSERT_TRUE(row);
    EXPECT_TRUE(badges[1]->IsActive()) << row->Id();
    row->claimButton->Click();
    RunFor(1.5f);
    EXPECT_FALSE(row->claimButton);
  }
  EXPECT_TRUE(career.GetProgressById(won)->Seen());
  EXPECT_FALSE(badges[0]->IsActive());
  EXPECT_FALSE(badges[1]->IsActive());
}

// Ladder points in thousands round a half up, as every figure of the game does, and keep a small k.
TEST_F(ChallengeScreens, LadderPointsInThousandsRoundHalvesUpWithASmallK) {
  SaveDailyComplete();
  StartMenu();
  Open(GameModeType::DailyChallenges);
  auto* screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
  ASSERT_TRUE(screen && !screen->IsHidden());
  ASSERT_FALSE(screen->ladder->players.empty());
  LeaderboardPlayer& row = *screen->ladder->players.front();
  for (const auto& [points, shown] : {std::pair{10250, "10.3k"}, {11250, "11.3k"}, {10000, "10.0k"}}) {
    row.UpdateInfo("Player", points, false);
    Step();
    const auto texts = ScreenReader::Texts();
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const auto& seen) { return seen.text == shown; })) << shown;
  }
}

// The achievements screen's stage entry points write the save only when asked; what they change stays in play either
// way.
TEST_F(ChallengeScreens, TheStageEntryPointsSaveOnlyWhenAsked) {
  StartAtHome();
  // Its thresholds are 5, 15 and 35.
  constexpr int kStaged = Core::AchievementGeneralMatchWinId;
  AchievementProgress& progress = *Menu().GetAchievementProgress();
  AchievementsScreen& screen = *Menu().achievementsWindow;
  // The menu's record stays in place, for the screen and the pop-up point into it; the file is read on the side.
  const auto saved = [] {
    AchievementProgress file;
    EXPECT_TRUE(file.LoadProgress(true));
    return file.GetProgressById(kStaged) ? file.GetProgressById(kStaged)->CurrentProgress() : -1;
  };
  progress.UpdateProgress(kStaged, true);
  AchievementProgressItem& item = *progress.GetProgressById(kStaged);
  struct Case {
    const char* name;
    void (AchievementsScreen::*call)(int, bool);
    int after;
  };
  for (const Case& run : {Case{"complete", &AchievementsScreen::CompleteAchievementStage, 15},
                          Case{"reset", &AchievementsScreen::ResetAchievementStageProgress, 5}}) {
    SCOPED_TRACE(run.name);
    item.currentProgress = 7;
    progress.SaveProgress();
    ASSERT_EQ(saved(), 7);
    (screen.*run.call)(kStaged, false);
    EXPECT_EQ(item.currentProgress, run.after);
    EXPECT_EQ(saved(), 7);
    item.currentProgress = 7;
    (screen.*run.call)(kStaged, true);
    EXPECT_EQ(item.currentProgress, run.after);
    EXPECT_EQ(saved(), run.after);
  }
}

// The trophy's claim is offered once the cycle is complete, and only to the player who leads the ladder.
TEST_F(ChallengeScreens, TheTrophyIsClaimableOnlyByTheLadderLeader) {
  for (const bool leads : {true, false}) {
    SCOPED_TRACE(leads ? "leads" : "second");
    files.files.clear();
    Kill();
    SaveDailyComplete();
    DailyChallengeProgressLadder& table = *Holder<DailyChallengeProgress>().save->Ladder();
    ASSERT_TRUE(table.GetItem(0) && table.GetItem(1) && table.GetItem(0)->IsPc());
    table.GetItem(0)->isPc = leads;
    table.GetItem(1)->isPc = !leads;
    DailyChallengesUI* screen = OpenMap();
    ASSERT_TRUE(screen);
    screen->NodeClicked(*screen->_specialNode);
    RunFor(0.5f);
    EXPECT_EQ(screen->levelInfo->coinsButton->button->IsInteractable(), leads);
  }
}

// A trophy already collected gives nothing more: the claim neither completes it again nor opens the reward screen.
TEST_F(ChallengeScreens, ClaimingACollectedTrophyAgainDoesNothing) {
  SaveDailyComplete();
  StartMenu();
  const DailyChallengeProgressLadder& table = *Holder<DailyChallengeProgress>().save->Ladder();
  const TrophyDefinition* trophy = Database::Trophies().GetTrophyByChallengeDivision(table.CurrentDivision());
  ASSERT_TRUE(trophy);
  ASSERT_TRUE(ProgressManager::Instance()->Get<CareerProgress>()->AddAndCompleteNode(trophy->CareerId()));
  Open(GameModeType::DailyChallenges);
  const Ref<DailyChallengesUI> screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
  ASSERT_TRUE(screen && !screen->IsHidden());
  screen->NodeClicked(*screen->_specialNode);
  RunFor(0.5f);
  ASSERT_EQ(screen->SelectedChallenge(), trophy->CareerId());
  screen->PlayClicked();
  RunFor(2);
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->IsHidden()) << "no reward screen over the map";
  EXPECT_EQ(screen->SelectedChallenge(), trophy->CareerId());
}

// A won level shows the full-points mark when its best score reaches the last rank's reward, which a cycle that pays
// double doubles; short of it the node invites a replay.
TEST_F(ChallengeScreens, FullPointsAreDoubledInACycleThatPaysDouble) {
  SaveDailyComplete();
  DailyChallengesUI* screen = OpenMap();
  ASSERT_TRUE(screen);
  DailyChallengeProgress& progress = Holder<DailyChallengeProgress>();
  const DailyChallengeNode& level = *screen->_allNodes.front();
  const DailyChallengeDefinition& record = *Database::DailyChallenges().GetLevelDataById(level.LevelId());
  const int full = BaseChallengeDefinition::GetRankScore(record, record.NumRanks() - 1);
  ASSERT_GT(full, 0);
  struct Case {
    bool paysDouble;
    int score;
    bool done;
  };
  for (const Case& c : {Case{false, full, true}, Case{true, full, false}, Case{true, 2 * full, true}}) {
    SCOPED_TRACE(fmt::format("double {}, score {}", c.paysDouble, c.score));
    progress.save->doubleRewards = c.paysDouble;
    progress.GetProgressById(level.LevelId())->maxScore = c.score;
    screen->SetupNodes();
    Step();
    EXPECT_EQ(level.done->IsActive(), c.done);
    EXPECT_EQ(level.repeatable->IsActive(), !c.done);
  }
}

// PLAY starts only a level that is open: a locked one's panel can be read, but its button starts nothing.
TEST_F(ChallengeScreens, OnlyAnOpenLevelIsStartedByPlay) {
  for (const bool open : {true, false}) {
    SCOPED_TRACE(open ? "open" : "locked");
    files.files.clear();
    Kill();
    SaveDailyComplete();
    DailyChallengeCycleItem& last = *Holder<DailyChallengeProgress>().save->Cycle()->Items().back();
    last.open = open;
    last.completed = false;
    DailyChallengesUI* screen = OpenMap();
    ASSERT_TRUE(screen);
    DailyChallengeNode& node = *screen->_allNodes.back();
    ASSERT_EQ(node.LevelId(), last.levelId);
    screen->NodeClicked(node);
    RunFor(0.5f);
    ASSERT_EQ(screen->SelectedChallenge(), last.levelId);
    screen->PlayClicked();
    RunFor(0.7f);
    EXPECT_EQ(Menu().loadingAnim->IsShown(), open);
  }
}

// The trophy in the middle of the ring stays locked until every level of the cycle is won; then it shows itself and
// pulses until it is claimed.
TEST_F(ChallengeScreens, TheTrophyShowsOnlyOnceTheCycleIsCompleteAndPulsesUntilClaimed) {
  struct Case {
    const char* what;
    bool complete, claimed;
  };
  for (const Case& c :
       {Case{"a level to win", false, false}, Case{"complete", true, false}, Case{"claimed", true, true}}) {
    SCOPED_TRACE(c.what);
    files.files.clear();
    Kill();
    SaveDailyComplete();
    DailyChallengeProgress& progress = Holder<DailyChallengeProgress>();
    if (!c.complete) progress.save->Cycle()->Items().back()->completed = false;
    StartMenu();
    if (c.claimed) {
      const TrophyDefinition* trophy =
          Database::Trophies().GetTrophyByChallengeDivision(progress.save->Ladder()->CurrentDivision());
      ASSERT_TRUE(trophy);
      ASSERT_TRUE(Holder<CareerProgress>().AddAndCompleteNode(trophy->CareerId()));
    }
    Open(GameModeType::DailyChallenges);
    auto* screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
    ASSERT_TRUE(screen && !screen->IsHidden());
    const DailyChallengeSpecialNode& trophy = *screen->_specialNode;
    EXPECT_EQ(trophy.icon->sprite.get(), (c.complete ? trophy.trophyIcon : trophy.lockedIcon).get());
    EXPECT_EQ(trophy.bg->sprite.get(), (c.complete ? trophy.unlockedBg : trophy.lockedBg).get());
    EXPECT_EQ(trophy.unlockedNotify->node->IsActive(), c.complete && !c.claimed);
    EXPECT_EQ(trophy.done->IsActive(), c.claimed);
  }
}

// A cycle that ran out while the player was away ends when he opens the map. Back within a day of its end, the next
// cycle pays double and the run of consecutive days goes on; back later, it pays single.
TEST_F(ChallengeScreens, ACycleEndedWithinADayOfItsTimeoutIsFollowedByOneThatPaysDouble) {
  using std::chrono::hours;
  struct Case {
    hours over;
    bool doubles;
  };
  for (const Case& c : {Case{hours(3), true}, Case{hours(23), true}, Case{hours(25), false}, Case{hours(48), false}}) {
    SCOPED_TRACE(fmt::format("{} h over", c.over.count()));
    files.files.clear();
    Kill();
    SaveDailyComplete();
    DailyChallengeProgress& progress = Holder<DailyChallengeProgress>();
    // An opponent leads: no trophy and no promotion come before the division's pop-up.
    DailyChallengeProgressLadder& table = *progress.save->Ladder();
    ASSERT_TRUE(table.GetItem(0) && table.GetItem(1) && table.GetItem(0)->IsPc());
    std::swap(table.GetItem(0)->isPc, table.GetItem(1)->isPc);
    const int cycle = progress.save->CycleNum();
    Preferences::SetInt(DailyChallengesUI::kConsecutivePlaysKey, 0);
    clock.start = progress.save->Timeout() + c.over - std::chrono::floor<std::chrono::milliseconds>(clock.Elapsed());
    StartMenu();
    Open(GameModeType::DailyChallenges);
    ASSERT_TRUE(RunUntil([] { return Menu().DivisionUpIsShown(); }, 5)) << ScreenReader::Describe();
    Scenes::Find<DivisionUp>()->TriggerHide();
    ASSERT_TRUE(RunUntil([&] { return progress.save->CycleNum() == cycle + 1; }, 5));
    EXPECT_EQ(progress.save->DoubleRewards(), c.doubles);
    EXPECT_EQ(Preferences::GetInt(DailyChallengesUI::kConsecutivePlaysKey), c.doubles ? 1 : 0);
  }
}

// A second tap on the selected level closes its panel, and the menu forgets it; a tap on another level moves the
// panel to that one at once.
TEST_F(ChallengeScreens, ASecondTapOnALevelClosesItsPanelAndATapOnAnotherSwitchesIt) {
  SaveDailyComplete();
  DailyChallengesUI* screen = OpenMap();
  ASSERT_TRUE(screen);
  DailyChallengeNode& first = *screen->_allNodes[0];
  DailyChallengeNode& second = *screen->_allNodes[1];
  struct Case {
    DailyChallengeNode* tapped;
    int selected;
    bool panel;
  };
  for (const Case& c : {Case{&first, first.LevelId(), true}, Case{&first, 0, false},
                        Case{&first, first.LevelId(), true}, Case{&second, second.LevelId(), true}}) {
    SCOPED_TRACE(fmt::format("tap on {}", c.tapped->LevelId()));
    screen->NodeClicked(*c.tapped);
    RunFor(0.5f);
    EXPECT_EQ(screen->SelectedChallenge(), c.selected);
    EXPECT_EQ(Menu().PreviousSelectedContext.id, c.selected);
    EXPECT_EQ(!screen->levelInfo->IsHidden(), c.panel);
  }
}

// A tap on the map's background closes the open level's panel and lets the menu forget the level.
TEST_F(ChallengeScreens, ATapOnTheBackgroundClosesTheLevelsPanel) {
  SaveDailyComplete();
  DailyChallengesUI* screen = OpenMap();
  ASSERT_TRUE(screen);
  screen->NodeClicked(*screen->_allNodes.front());
  RunFor(0.5f);
  ASSERT_FALSE(screen->levelInfo->IsHidden());
  screen->BgClicked();
  RunFor(0.5f);
  EXPECT_TRUE(screen->levelInfo->IsHidden());
  EXPECT_EQ(screen->SelectedChallenge(), 0);
  EXPECT_EQ(Menu().PreviousSelectedContext.id, 0);
}

// Shown again, the map opens the panel of the level that was selected when the player left it.
TEST_F(ChallengeScreens, ShownAgainTheMapReselectsTheRememberedLevel) {
  SaveDailyComplete();
  DailyChallengesUI* screen = OpenMap();
  ASSERT_TRUE(screen);
  const int chosen = screen->_allNodes[2]->LevelId();
  screen->NodeClicked(*screen->_allNodes[2]);
  RunFor(0.5f);
  screen->Hide();
  RunFor(0.5f);
  ASSERT_TRUE(screen->levelInfo->IsHidden());
  ASSERT_EQ(Menu().PreviousSelectedContext.id, chosen);
  screen->Show();
  RunFor(0.5f);
  EXPECT_EQ(screen->SelectedChallenge(), chosen);
  EXPECT_FALSE(screen->levelInfo->IsHidden());
}

// The name window takes a name only once there is one to take.
TEST_F(ChallengeScreens, TheNameIsSubmittableOnlyWhenNotEmpty) {
  StartAtHome();
  Open(GameModeType::DailyChallenges);
  const Ref<DailyChallengesUI> screen = Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
  ASSERT_TRUE(screen && !screen->IsHidden());
  const Button& submit = *screen->playerNameSubmitButton;
  EXPECT_FALSE(submit.IsInteractable()) << "the field starts empty";
  screen->playerNameInput->BeginEditing();
  InputFeed::Text("Zed");
  Step();
  EXPECT_TRUE(submit.IsInteractable());
  screen->playerNameInput->SetText("");
  screen->EnterNameUpdate();
  Step();
  EXPECT_FALSE(submit.IsInteractable());
}

class ChallengeSounds : public ChallengeScreens {
 protected:
  ChallengeSounds() {
    host.audio = &output;
    NewWorld();
  }
  ~ChallengeSounds() override { world.reset(); }

  Engine::RecordingOutput output;
};

// The kit's confirmation goes at a tap on its button, which makes no sound of its own.
TEST_F(ChallengeSounds, TheKitsConfirmationClosesWithoutAClick) {
  DailyQuestsUI* screen = OpenQuestsBeforeAKit();
  ASSERT_TRUE(screen);
  Scenes::FindAll<DailyQuest>().front()->ClaimDailyQuest(false);
  DailyQuestsConfirmWindow& window = *screen->confirmWindow;
  ASSERT_TRUE(RunUntil([&] { return window.IsUp() && !window.IsAnimating(); }, 15));
  RunFor(1);
  const std::size_t before = output.voices.size();
  window.ButtonClicked();
  Step();
  EXPECT_EQ(output.voices.size(), before);
}

}  // namespace
}  // namespace Torvesk::Kestrova
