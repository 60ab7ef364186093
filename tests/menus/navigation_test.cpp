#include <functional>

#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/economy/leveling.h"
#include "core/game_info.h"
#include "core/widgets/counter_text.h"
#include "core/widgets/effects.h"
#include "core/widgets/not_enough_money.h"
#include "cups/model/cup_progress.h"
#include "cups/model/default_team_groups.h"
#include "engine/assets/assets.h"
#include "engine/data/preferences.h"
#include "menus/mode_table.h"
#include "menus/screens.h"
#include "menus/widgets/career_mode.h"
#include "menus/windows/choose_kit_window.h"
#include "menus/windows/main_menu_tutorial.h"
#include "menus/windows/modes_ui.h"
#include "menus/windows/top_left_menu.h"
#include "scenes/menus/mode_list.h"
#include "season/ui/competition_tiles.h"
#include "season/ui/season_main_table.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {
namespace {

using enum GameModeType;

TEST_F(MenuTest, StartsWhereTheLastGameWasOrdered) {
  const auto startAfter = [this](const std::function<void(GameInfo&)>& order) {
    GameInfo::Instance()->ResetGame();
    order(*GameInfo::Instance());
    StartMenu();
    return Menu().CurrentGameMode();
  };
  EXPECT_EQ(startAfter([](GameInfo&) {}), Career_Basics) << "a newcomer";
  EXPECT_FALSE(Menu().topLeftMenu->homeButton->IsActive());

  SaveBasicsDone();
  EXPECT_EQ(startAfter([](GameInfo&) {}), Unknown);
  EXPECT_TRUE(IsHome());
  EXPECT_EQ(startAfter([](GameInfo& order) { order.SetPratciseGame(1); }), Career_Basics);
  EXPECT_EQ(startAfter([](GameInfo& order) { order.SetQuickMatchGame(TeamType::Club); }), QuickMatch);
  EXPECT_EQ(startAfter([](GameInfo& order) { order.SetSeasonGame(1); }), Season);
}

TEST_F(MenuTest, ANewLevelIsClaimedAndLeadsToTheMap) {
  StartAtHome();
  Leveling& xp = *Leveling::Instance();
  while (xp.CurrentLevel() == xp.ClaimedLevel()) xp.AddXp();
  StartMenu();
  EXPECT_FALSE(Leveling::Instance()->HasUnclaimedXP());
  EXPECT_EQ(Menu().CurrentGameMode(), Career_Basics);
}

TEST_F(MenuTest, KeepsOneModeScreenBesideTheQuickMatch) {
  StartAtHome();
  Open(Career_Basics);
  const Ref<GameMode> map = Menu().GetBaseModeByType(Career_Basics);
  Open(QuickMatch);
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->IsHidden());

  Open(Season);
  EXPECT_FALSE(map);
  EXPECT_TRUE(Menu().GetBaseModeByType(Season));
  EXPECT_TRUE(Menu().GetBaseModeByType(QuickMatch));
}

TEST_F(MenuTest, AScreenThatFailsToLoadLeavesThePlayerAtHome) {
  StartAtHome();
  const Prefab<GameMode> neverAnnounced = [](Node& parent) { return parent.AddChild<GameMode>("nameless"); };
  for (const Prefab<GameMode>& broken : {Prefab<GameMode>(), neverAnnounced}) {
    Assets::ProvidePrefab(ModeScreenPath(Season), broken);
    Menu().EventsClicked(false);
    Open(Season);
    EXPECT_TRUE(IsHome());
    EXPECT_FALSE(Menu().BlockButtons());
    EXPECT_FALSE(Menu().gameModeLoadingAnim->IsShown());
  }

  // On the way back from a game the load has the whole screen.
  Assets::ProvidePrefab(ModeScreenPath(Career_Basics), Prefab<GameMode>());
  GameInfo::Instance()->SetPratciseGame(1);
  StartMenu();
  EXPECT_TRUE(IsHome());
  EXPECT_FALSE(Menu().BlockButtons() || Menu().loadingAnim->IsShown());
}

TEST_F(MenuTest, BackFromTheSettingsLoadsTheMapOfANewcomer) {
  StartMenu();
  Open(Tournament);
  ASSERT_FALSE(Menu().GetBaseModeByType(Career_Basics));
  Menu().SettingsClicked();
  // Until the basics' last trophy is claimed the way out of the settings is back to the map, not home.
  EXPECT_FALSE(Menu().topLeftMenu->homeButton->IsActive());
  PressBack();
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::GameMode);
  EXPECT_FALSE(Menu().GetBaseModeByType(Career_Basics)->IsHidden());
}

TEST_F(MenuTest, QuitsOnlyWhenTheQuestionIsAnsweredYes) {
  StartAtHome();
  // Some of these presses fall while the dialog opens or closes.
  for (int press = 0; press < 9; ++press) PressBack(0.1f);
  RunFor(1);
  if (!Menu().confirmWindow->IsHidden()) PressBack();
  EXPECT_TRUE(Menu().confirmWindow->IsHidden());
  EXPECT_FALSE(world->QuitRequested());

  PressBack();
  Tap("label_yes");
  EXPECT_TRUE(world->QuitRequested());
}

TEST_F(MenuTest, AFailedSaveHoldsTheMenuUntilItSucceeds) {
  SaveBasicsDone();
  files.writeError = FileError::Io;
  Currency::Instance()->UpdateByValue(70);
  StartMenu();
  Tap("pratcise_retry");
  RunFor(1);
  EXPECT_TRUE(Shows("savefail_title"));
  EXPECT_FALSE(IsHome());

  files.writeError = FileError::None;
  Tap("pratcise_retry");
  RunFor(1);
  EXPECT_TRUE(IsHome());
  TakeErrors();
  Kill();
  EXPECT_EQ(Currency::Instance()->Coins(), 70);
}

TEST_F(MenuTest, CoinsAreSpentOnlyWhenTheyAreThere) {
  StartAtHome();
  Menu().GiveCoins(100, false);
  EXPECT_TRUE(Menu().UseCoins(100, true));
  EXPECT_FALSE(Menu().UseCoins(101, false));
  EXPECT_EQ(Menu().GetCoins(), 100);

  RunFor(0.5f);
  EXPECT_TRUE(Shows("not_enough"));
  EXPECT_FALSE(Menu().notEnoughMoneyWindow->goButtonShop->node->IsActive()) << "coins are not sold";
  PressBack();
  EXPECT_TRUE(Menu().notEnoughMoneyWindow->IsHidden());
  EXPECT_TRUE(Menu().confirmWindow->IsHidden()) << "the popup took the key";
  EXPECT_TRUE(IsHome()) << "and never leads to the shop";
  EXPECT_TRUE(Menu().UseCoins(100, false));
  EXPECT_EQ(Menu().GetCoins(), 0);

  Menu().GiveCoins(250, true);
  RunFor(1);
  EXPECT_EQ(Menu().topLeftMenu->currencyText->coinsText->Text(), "250") << "the top bar counts what is spent and given";
}

// A mode's screen comes back as it was left: a cup's team choice comes back with it.
TEST_F(MenuTest, TheShopReturnsToThePlaceThatOpenedIt) {
  StartAtHome();
  for (const GameModeType mode : {Career_Basics, Copa}) {
    Open(mode);
    const bool choosing = mode == Copa;
    if (choosing) Menu().SelectCupTeam(mode);
    RunFor(0.5f);
    Menu().ShopClicked();
    Menu().ShopClicked(ShopTab::kCoins);
    RunFor(0.5f);
    PressBack();
    EXPECT_EQ(std::pair(Menu().CurrentContext(), Menu().CurrentGameMode()), std::pair(MenuContext::GameMode, mode));
    EXPECT_EQ(Menu().GetBaseModeByType(mode)->IsHidden(), choosing);
    EXPECT_EQ(Menu().selectTeamWindow->IsHidden(), !choosing);
    Menu().ResetWindows(false);
  }
}

// The home button waits while the map still has an animation or a reward to show; the way home without a click, as
// the start and the end of a reward take it, does not.
TEST_F(MenuTest, TheHomeButtonWaitsForTheMapToShowWhatItHeldBack) {
  StartAtHome();
  for (const bool sound : {true, false}) {
    Open(Career_Basics);
    GameMode& map = *Menu().GetBaseModeByType(Career_Basics);
    map.SetBlockAnimation(true);
    Menu().PreviousSelectedContext.SetIDs(7, 0);
    Menu().ResetWindows(sound);
    RunFor(0.5f);
    EXPECT_EQ(IsHome(), !sound);
    EXPECT_EQ(map.IsHidden(), !sound);
    EXPECT_EQ(Menu().PreviousSelectedContext.id, 0) << "the remembered node is let go either way";
    map.SetBlockAnimation(false);
    Menu().ResetWindows(true);
  }
}

// Each place's hint shows at the first visit only.
// A quick second tap on the OK that closes the events' first words presses nothing beneath it (the daily challenges'
// tile lies there); a tap there once the shade has faded takes.
TEST_F(MenuTest, AQuickSecondTapOnAFirstVisitsOkPressesNothingBeneath) {
  StartAtHome();
  Menu().EventsClicked(false);
  RunFor(1.5f);
  ASSERT_FALSE(Menu().tutorial->IsHidden());
  const Vector2 ok = *ScreenReader::FindKey("label_ok");
  const auto tap = [&](float wait) {
    InputFeed::TouchDown(0, ok);
    InputFeed::TouchUp(0, ok);
    RunFor(wait);
  };
  tap(0.15f);
  tap(1);
  EXPECT_TRUE(Menu().tutorial->IsHidden());
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Events);
  tap(1);
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::GameMode);
}

// That second tap is taken whole: held down, it does not sink the tile beneath as a press would.
TEST_F(MenuTest, AQuickSecondTapHeldOnAFirstVisitsOkLeavesTheTileBeneathStill) {
  StartAtHome();
  Menu().EventsClicked(false);
  RunFor(1.5f);
  const Vector2 ok = *ScreenReader::FindKey("label_ok");
  CareerMode* beneath = nullptr;
  for (CareerMode* tile : Scenes::FindAll<CareerMode>()) {
    if (tile->rect->ScreenRect().Contains(ok)) beneath = tile;
  }
  ASSERT_TRUE(beneath) << "a tile lies under the OK";
  InputFeed::TouchDown(0, ok);
  InputFeed::TouchUp(0, ok);
  RunFor(0.1f);
  InputFeed::TouchDown(0, ok);
  RunFor(0.5f);
  EXPECT_EQ(beneath->node->LocalScale().x, 1);
  InputFeed::TouchUp(0, ok);
  RunFor(1);
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Events);
}

TEST_F(MenuTest, AFirstVisitHintShowsOnce) {
  StartAtHome();
  const std::tuple<const char*, const char*, std::function<void()>> places[] = {
      {Core::MainMenuTutorialQuickMatch, "info_quickmatch", [] { Menu().QuickMatchModeClicked(); }},
      {Core::MainMenuTutorialEvents, "info_events", [] { Menu().EventsClicked(false); }},
      {Core::MainMenuTutorialAchievements, "info_achievements", [] { Menu().AchievementsClicked(); }},
      {Core::MainMenuTutorialDailyQuests, "info_dailyquests", [] { Menu().DailyQuestsClicked(); }},
      {Core::MainMenuTutorialTrophyroom, "info_trophyroom", [] { Menu().TrophiesClicked(); }},
  };
  for (const auto& [key, text, enter] : places) {
    for (const bool first : {true, false}) {
      enter();
      RunFor(1.5f);
      EXPECT_EQ(Menu().tutorial->IsHidden(), !first) << key;
      EXPECT_EQ(Shows(text), first) << key;
      Menu().tutorial->Hide();
      Menu().ResetWindows(false);
      RunFor(0.5f);
    }
  }
}

TEST_F(MenuTest, TheShopThatALevelAskedForReturnsToTheMap) {
  SaveBasicsDone();
  GameInfo::Instance()->SetPratciseGame(9);
  StartMenu();
  Menu().GameToShop();
  RunFor(0.5f);
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Shop);
  PressBack();
  EXPECT_FALSE(Menu().GetBaseModeByType(Career_Basics)->IsHidden());
}

TEST_F(MenuTest, TheModeListUnlocksOnceAndMovesAFinishedModeToItsEnd) {
  StartMenu();
  Preferences::SetInt("unlockCopa", 1);
  const Ref<ModesUI> list = Prefab<ModesUI>([](Node& parent) {
                              ModesUI* made = ModeList(parent, Menu());
                              AddModeTile<TournamentCareerMode>(*made, Tournament);
                              AddModeTile<CopaCareerMode>(*made, Copa);
                              return made;
                            }).Instantiate();
  list->Setup();
  list->Init();
  const CareerMode& cup = *list->GetMode(Copa);
  const auto cupIsFirst = [&] { return cup.Position().x < list->GetMode(Tournament)->Position().x; };
  const auto showAndSettle = [&] {
    list->Show();
    const bool animates = list->BlockInput();
    if (animates) list->GameModeClicked(list->GetMode(Copa));
    EXPECT_TRUE(RunUntil([&] { return !list->BlockInput(); }, 5));
    EXPECT_NE(Menu().CurrentGameMode(), Copa) << "a tap while the tiles move opens nothing";
    return animates;
  };

  EXPECT_TRUE(cup.lockImg->node->IsActive());
  EXPECT_FLOAT_EQ(cup.title->color.a, 0.5f) << "a closed mode's title is dimmed";
  EXPECT_TRUE(showAndSettle());
  EXPECT_FALSE(cup.lockImg->node->IsActive());
  EXPECT_FLOAT_EQ(cup.title->color.a, 1) << "an open one's is not";
  EXPECT_FALSE(showAndSettle());
  EXPECT_TRUE(cupIsFirst());

  CupProgress& progress = *CupProgress::Of(GameType::Copa);
  progress.CreateGroupStage(progress.Groups().Item(0)->Item(0), true);
  CupProgressNode& trophy = *progress.GetProgressById(progress.Rules().trophyLevel);
  trophy.open = trophy.completed = true;
  EXPECT_TRUE(showAndSettle());
  EXPECT_FALSE(cupIsFirst());
  EXPECT_FALSE(showAndSettle());
}

// However the list was left, and at every shape, the events rest with the tile at their left edge whole, and no
// badge of a tile gone past that edge: on a visit, and where a drag let go of them, at the end of the row too, where
// the last tile shows whole.
TEST_F(MenuTest, TheEventsRestWithWholeTilesAtTheirLeft) {
  StartAtHome();
  const auto expectWholeTiles = [](const ModesUI& list, const char* when, bool leftWhole = true) {
    const Rect view = list.scrollRect->View().ScreenRect();
    float left = view.Max().x, right = view.Min().x;
    for (const CareerMode* tile : list.careerModes) {
      if (!tile->node->IsActiveInHierarchy()) continue;
      const Rect seen = tile->rect->ScreenRect();
      if (seen.Max().x > view.Min().x + 1) left = std::min(left, seen.Min().x);
      if (seen.Min().x < view.Max().x - 1) right = std::max(right, seen.Max().x);
      const UiImage* badge = tile->exclamationMark->node->Get<UiImage>();
      if (badge->node->IsActiveInHierarchy() && seen.Max().x <= view.Min().x + 1) {
        EXPECT_LE(badge->rect->ScreenRect().Max().x, view.Min().x + 1) << when << ": the badge of a tile gone";
      }
    }
    if (leftWhole) {
      EXPECT_GE(left, view.Min().x - 1) << when;
    }
    return right <= view.Max().x + 1;
  };
  for (const Vector2 size :
       {Vector2(1024, 768), Vector2(1280, 720), Vector2(1680, 720), Vector2(2048, 1536), Vector2(2520, 1080)}) {
    SCOPED_TRACE(size.x);
    world->SetScreenSize(size);
    Step(2);
    for (int visit = 0; visit < 2; ++visit) {
      Menu().EventsClicked(false);
      ModesUI& list = *Menu().gamemodesWindow;
      ASSERT_TRUE(RunUntil([&] { return !list.BlockInput(); }, 8));
      RunFor(1);
      // The row is as long as its tiles with their gaps and a margin at each end, whatever the screen.
      const float tile = list.careerModes.front()->rect->Width();
      EXPECT_FLOAT_EQ(list.scrollRect->content->Width(), (tile + 30) * list.careerModes.size() + 200 - 30);
      expectWholeTiles(list, "on a visit");
      // A drag that lets go between two places, or flings the row to its end.
      list.scrollRect->SetHorizontalPosition(0.37f);
      RunFor(1.5f);
      expectWholeTiles(list, "let go midway");
      list.scrollRect->velocity = {-6000, 0};
      RunFor(3);
      // The row's length leaves the tile at the left edge as it falls there.
      EXPECT_TRUE(expectWholeTiles(list, "at the end", false)) << "the last tile whole";
      // The next visit does not rest where the last one was left.
      list.scrollRect->SetHorizontalPosition(0.37f);
      PressBack();
    }
  }
}

// A mode opened far down the row is brought into view, whole, for its unlock to be seen.
TEST_F(MenuTest, TheEventsGlideToAModeOpenedFarDownTheRow) {
  StartAtHome();
  world->SetScreenSize({1024, 768});
  Step(2);
  Preferences::SetInt("unlockQatar", 1);
  Menu().EventsClicked(false);
  ASSERT_TRUE(RunUntil([] { return Menu().gamemodesWindow && Preferences::GetInt("unlockQatar") == 0; }, 8));
  RunFor(1);
  const ModesUI& list = *Menu().gamemodesWindow;
  const Rect view = list.scrollRect->View().ScreenRect(), tile = list.GetMode(Qatar)->rect->ScreenRect();
  EXPECT_GE(tile.Min().x, view.Min().x - 1);
  EXPECT_LE(tile.Max().x, view.Max().x + 1);
}

TEST_F(MenuTest, TheKitChooserStoresItsKitWhenTheBackKeyClosesIt) {
  StartAtHome();
  Open(Career_Basics);
  Menu().ChooseKitWindowClicked(Season);
  EXPECT_FALSE(Menu().chooseKitWindow->IsUp()) << "that mode has no side";

  Menu().ChooseKitWindowClicked(Career_Basics);
  Tap("home_kit");
  PressBack();
  EXPECT_FALSE(Menu().chooseKitWindow->IsUp());

  // The next kit is still for sale.
  Menu().ChooseKitWindowClicked(Career_Basics);
  Tap("away_kit");
  PressBack();
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::GameMode) << "the key closed only the chooser";
  Kill();
  StartMenu();
  EXPECT_EQ(Holder<CareerProgress>().Save()->KitType(), KitType::Away);
}

// A question or a chooser still easing in leaves the back key alone; once it stands, the key closes it.
TEST_F(MenuTest, TheBackKeyWaitsForAnEasingDialogToStand) {
  StartAtHome();
  PressBack(0.1f);
  PressBack(1);
  EXPECT_FALSE(Menu().confirmWindow->IsHidden()) << "the question to quit";
  PressBack(1);
  EXPECT_TRUE(Menu().confirmWindow->IsHidden());
  EXPECT_FALSE(world->QuitRequested());

  Open(Career_Basics);
  Menu().ChooseKitWindowClicked(Career_Basics);
  PressBack(0);
  RunFor(1);
  EXPECT_TRUE(Menu().chooseKitWindow->IsUp()) << "the kit chooser";
  PressBack();
  EXPECT_FALSE(Menu().chooseKitWindow->IsUp());
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::GameMode);
}

TEST_F(MenuTest, ASecondFingerIsIgnoredOnlyInTheMenu) {
  const auto fingersSeen = [this] {
    for (const long finger : {0, 1}) InputFeed::TouchDown(finger, {1, 1});
    Step();
    const std::size_t seen = Input::Touches().size();
    InputFeed::ReleaseAll();
    Step(3);
    return seen;
  };
  StartAtHome();
  EXPECT_EQ(fingersSeen(), 1u);
  LoadScene(Core::SceneMainBg);
  EXPECT_EQ(fingersSeen(), 2u);
}

// The settings opened in the trophy room lead back there, once; the way home forgets the room.
TEST_F(MenuTest, BackFromTheSettingsOpenedInTheTrophyRoomLeadsBackToIt) {
  StartAtHome();
  GameData::SetInt(Core::MainMenuTutorialTrophyroom, 1);
  const auto room = [] { return Scenes::Find<TrophyRoomScreen>(Inactive::Include); };
  Menu().TrophiesClicked();
  RunFor(1.5f);
  ASSERT_TRUE(room() && !room()->IsHidden());
  Menu().SettingsClicked();
  RunFor(0.5f);
  ASSERT_EQ(Menu().CurrentContext(), MenuContext::Settings);
  PressBack();
  RunFor(1);
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Trophies);
  EXPECT_FALSE(room()->IsHidden());
  PressBack();
  EXPECT_TRUE(IsHome());
  Menu().SettingsClicked();
  RunFor(0.5f);
  EXPECT_TRUE(Menu().topLeftMenu->homeButton->IsActive());
  PressBack();
  EXPECT_TRUE(IsHome());
}

// A visit to the trophy room that is given up while the room loads leaves nothing to go back to.
TEST_F(MenuTest, ATrophyRoomGivenUpWhileLoadingIsNoPlaceToGoBackTo) {
  StartAtHome();
  GameData::SetInt(Core::MainMenuTutorialTrophyroom, 1);
  Menu().TrophiesClicked();
  Menu().SetBlockButtons(true);
  RunFor(1.5f);
  Menu().SetBlockButtons(false);
  ASSERT_TRUE(IsHome());
  Menu().SettingsClicked();
  RunFor(0.5f);
  ASSERT_EQ(Menu().CurrentContext(), MenuContext::Settings);
  PressBack();
  RunFor(1);
  EXPECT_TRUE(IsHome());
}

// On the home page only the device key answers the question to quit; the arrow leaves it to its buttons.
TEST_F(MenuTest, TheBackArrowLeavesTheQuestionToQuitOpen) {
  StartAtHome();
  PressBack(1);
  ASSERT_FALSE(Menu().confirmWindow->IsHidden());
  Menu().BackClicked(true);
  RunFor(1);
  EXPECT_FALSE(Menu().confirmWindow->IsHidden());
  PressBack(1);
  EXPECT_TRUE(Menu().confirmWindow->IsHidden());
  EXPECT_FALSE(world->QuitRequested());
}

// The key answers no to an open question before leaving only where the question is the place's own: in the team editor
// and the achievements. Elsewhere the place's back comes first, and the question waits for its answer.
TEST_F(MenuTest, TheBackKeyAnswersNoOnlyWhereThePlaceAsked) {
  StartAtHome();
  for (const char* hint : {Core::MainMenuTutorialEvents, Core::MainMenuTutorialAchievements}) GameData::SetInt(hint, 1);
  MainMenu& menu = Menu();
  const std::tuple<const char*, std::function<void()>, MenuContext, bool> places[] = {
      {"settings", [&] { menu.SettingsClicked(); }, MenuContext::Settings, false},
      {"help", [&] { menu.HelpClicked(); }, MenuContext::Help, false},
      {"events", [&] { menu.EventsClicked(false); }, MenuContext::Events, false},
      {"team editor", [&] { menu.TeamCustomizationClicked(); }, MenuContext::Customization, true},
      {"achievements", [&] { menu.AchievementsClicked(); }, MenuContext::Achievements, true},
      {"cup", [&] { menu.GameModeClicked(menu.GetGameModeIndexByType(Copa)); }, MenuContext::GameMode, true},
  };
  for (const auto& [name, enter, context, answersFirst] : places) {
    enter();
    RunFor(1);
    ASSERT_EQ(menu.CurrentContext(), context) << name;
    menu.ShowQuitConfirmWindow();
    RunFor(0.5f);
    PressBack(1);
    EXPECT_EQ(menu.confirmWindow->IsHidden(), answersFirst) << name;
    EXPECT_EQ(menu.CurrentContext(), answersFirst ? context : MenuContext::None) << name;
    if (!menu.confirmWindow->IsHidden()) PressBack(1);
    EXPECT_TRUE(menu.confirmWindow->IsHidden()) << name;
    EXPECT_FALSE(world->QuitRequested()) << name;
    menu.BackClicked(false);
    RunFor(0.5f);
  }
}

// The arrow does nothing while the events still slide; the key leaves them all the same.
TEST_F(MenuTest, TheEventsThatStillSlideKeepOnlyTheArrowWaiting) {
  StartAtHome();
  GameData::SetInt(Core::MainMenuTutorialEvents, 1);
  Menu().EventsClicked(false);
  RunFor(1);
  Menu().gamemodesWindow->SetBlockInput(true);
  Menu().BackClicked(true);
  RunFor(0.5f);
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Events);
  PressBack();
  EXPECT_TRUE(IsHome());
  Menu().gamemodesWindow->SetBlockInput(false);
}

// A season's table, and a tournament's bracket, take the back before the team choice; only the key goes on to the team
// choice while neither shows.
TEST_F(MenuTest, TheTableAndTheBracketTakeTheBackBeforeTheTeamChoice) {
  StartAtHome();
  GameData::SetInt(Core::MainMenuTutorialEvents, 1);
  for (const auto& [mode, team, type] :
       {std::tuple(Season, 4, TeamType::Club),
        std::tuple(Tournament, Database::Teams().Nations()[3]->ID(), TeamType::Nation)}) {
    Open(mode);
    Menu().SelectTeamByID(team, type, KitType::Home, 0);
    RunFor(1.5f);
    const Ref<GameMode> screen = Menu().GetBaseModeByType(mode);
    ASSERT_TRUE(screen && !screen->IsHidden()) << ModeNameKey(mode);
    // The team choice over it, as a slow hand might leave it.
    Menu().selectTeamWindow->Show();
    Menu().BackClicked(true);
    RunFor(0.5f);
    EXPECT_EQ(Menu().CurrentContext(), MenuContext::GameMode) << ModeNameKey(mode);
    EXPECT_TRUE(screen->IsHidden()) << ModeNameKey(mode);
    EXPECT_FALSE(Menu().selectTeamWindow->IsHidden()) << "the screen's back leads to the team choice";

    Menu().selectTeamWindow->Hide();
    Menu().BackClicked(true);
    RunFor(0.5f);
    EXPECT_EQ(Menu().CurrentContext(), MenuContext::GameMode) << "the arrow finds nothing to leave";
    PressBack();
    EXPECT_EQ(Menu().CurrentContext(), MenuContext::Events) << ModeNameKey(mode);
    Menu().BackClicked(false);
  }
}

// In a season the key closes a match preview first, then the detailed table, and only then leaves the table.
TEST_F(MenuTest, TheSeasonsBackClosesThePreviewThenTheDetailThenTheTable) {
  StartAtHome();
  GameData::SetInt(Core::MainMenuTutorialEvents, 1);
  Open(Season);
  Menu().SelectTeamByID(4, TeamType::Club, KitType::Home, 0);
  RunFor(1.5f);
  const Ref<SeasonMainTable> table = Menu().GetModeByType<SeasonMainTable>(Season);
  ASSERT_TRUE(table && !table->IsHidden());
  table->PlayClicked();
  RunFor(0.5f);
  const Ref<GameMode> preview = Menu().GetBaseModeByType(QuickMatch);
  ASSERT_TRUE(preview && !preview->IsHidden());
  PressBack();
  EXPECT_TRUE(preview->IsHidden());
  EXPECT_FALSE(table->IsHidden());

  table->ExpandTableClicked();
  PressBack();
  EXPECT_FALSE(table->IsDetailView());
  EXPECT_FALSE(table->IsHidden());
  PressBack();
  EXPECT_TRUE(table->IsHidden());
  EXPECT_FALSE(Menu().selectTeamWindow->IsHidden());
}

// Once the basics are done, the events button is marked while a cup has no side chosen, or holds its trophy to collect
// or already won, and while the daily challenges have a cycle to begin; otherwise they have nothing new.
TEST_F(MenuTest, TheEventsAreMarkedWhileACupOrTheDailyChallengesWaitForThePlayer) {
  // A named player in a running cycle: the daily challenges have nothing new.
  SaveDailyComplete();
  for (const auto& [mode, key] : kSelectedTeamKeys) GameData::SetInt(key, 5);
  StartMenu();
  struct Case {
    const char* what;
    int side;
    bool trophyOpen, trophyWon, marked;
  };
  constexpr Case kCases[] = {{"a side, the trophy ahead", 5, false, false, false},
                             {"no side", 0, false, false, true},
                             {"the trophy to collect", 5, true, false, true},
                             {"the trophy won", 5, true, true, true}};
  const Node& badge = *Menu().mainButtonsWindow->eventsMarkObj;
  for (const MenuCup& cup : kMenuCups) {
    CupProgress& progress = *CupProgress::Of(cup.gameType);
    CupProgressNode& trophy = *progress.GetProgressById(progress.Rules().trophyLevel);
    for (const Case& test : kCases) {
      Menu().SelectCupTeamByID(cup.mode, test.side, KitType::Home, 0, true, false, true);
      trophy.open = test.trophyOpen;
      trophy.completed = test.trophyWon;
      Menu().SetEventsMark(false, false);
      EXPECT_EQ(badge.IsActive(), test.marked) << ModeNameKey(cup.mode) << ": " << test.what;
    }
    Menu().SelectCupTeamByID(cup.mode, 5, KitType::Home, 0, true, false, true);
    trophy.open = trophy.completed = false;
  }

  // The daily challenges mark them too, while their player has no name, and once their cycle has run out.
  DailyChallengeProgressSave& daily = *Holder<DailyChallengeProgress>().save;
  daily.SetName("");
  Menu().SetEventsMark(false, false);
  EXPECT_TRUE(badge.IsActive()) << "no name";
  daily.SetName("Zed");
  Menu().SetEventsMark(false, false);
  EXPECT_FALSE(badge.IsActive());
  clock.start += daily.Timeout() - clock.Utc() + std::chrono::minutes(1);
  Menu().SetEventsMark(false, false);
  EXPECT_TRUE(badge.IsActive()) << "the cycle has run out";
}

}  // namespace

}  // namespace Torvesk::Kestrova
