/*
 * Runs the menu in a simulated world and checks its pages, popups, top bar, tutorial, sounds and
 * lists as a player would meet them. Most tests go home first, open something through `Menu()`,
 * let frames pass with `RunFor` or `Step`, then read texts, rectangles, stored preferences or
 * started voices. The waits are part of each check, since windows fade, slide and count over
 * several frames, and a value read without a frame in between is a claim that it changes at once,
 * or not yet. Language and screen shape are shared state that the loops change while windows stay
 * open. References into the world end with it, so a test that kills the game fetches its windows
 * again.
 */
#include "challenges/model/achievement_progress.h"
#include "challenges/model/trophy_database.h"
#include "challenges/ui/daily_challenges_ui.h"
#include "challenges/ui/division_up.h"
#include "core/audio/audio_music.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/economy/leveling.h"
#include "core/game_info.h"
#include "core/text/localization_manager.h"
#include "core/widgets/counter_text.h"
#include "engine/animation/animator_graph.h"
#include "engine/data/preferences.h"
#include "engine/data/text.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "menus/menu_window_animation.h"
#include "menus/widgets/main_menu_button.h"
#include "menus/widgets/main_menu_buttons_animation.h"
#include "menus/widgets/simple_hand.h"
#include "menus/window_loading.h"
#include "menus/windows/confirm_window.h"
#include "menus/windows/cross_promo.h"
#include "menus/windows/cup_finished.h"
#include "menus/windows/help_window.h"
#include "menus/windows/level_up.h"
#include "menus/windows/main_menu_tutorial.h"
#include "menus/windows/match_preview.h"
#include "menus/windows/rate_window.h"
#include "menus/windows/reward_screen.h"
#include "menus/windows/settings.h"
#include "scenes/menus/dialogs.h"
#include "scenes/menus/menu_kit.h"
#include "teams_shop/ui/quick_match_new.h"
#include "teams_shop/ui/team_customization.h"
#include "tests/engine/support/recording_output.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {
namespace {

// One world serves the whole test: each language in turn walks through the same pages, notices,
// help popups and cup results, and every text is measured after each of them.
TEST_F(MenuTest, EveryPageAndPopupFitsInEveryLanguage) {
  StartAtHome();
  for (const Localization& language : LocalizationManager::GetManager()->localizations) {
    SCOPED_TRACE(language.languageLabel);
    Loc::ChangeLanguage(language.systemLanguage, false);
    // The rounds share one world, so each begins with the events lesson's flag at 0 and the
    // windows of the round before reset.
    GameData::SetInt(Core::MainMenuTutorialEvents, 0);
    Menu().ResetWindows(false);
    // The steps build on one another and run in this order, with no reset between them. The first
    // is empty so that the home page is measured too.
    const std::function<void()> steps[] = {
        [] {},
        [] { Menu().SettingsClicked(); },
        [] { Menu().settingsWindow.As<Settings>()->ToggleSwipe(); },
        [] { Menu().HelpClicked(); },
        [] { Menu().EventsClicked(false); },
        [] { Menu().tutorial->SetBubble("info_quickmatch", 40); },
        [] { Menu().UseCoins(1, true); },
    };
    // The wait lets what the step opened lay itself out before its texts are measured.
    for (const auto& step : steps) {
      step();
      RunFor(0.3f);
      ExpectAllTextsFit();
    }
    PressBack();
    Menu().tutorial->Hide();

    // The longest notice of progress that could not be read names every mode that keeps some.
    std::vector<std::string> modes;
    // The keys are looked up inside the language loop because the joined names must be in the
    // language under test; a list made once would measure the wrong words.
    for (const char* mode :
         {"gamemode_basics", "gamemode_challenges", "gamemode_copa", "gamemode_euro", "gamemode_loc", "gamemode_qatar",
          "menu_season", "menu_tournament", "label_career", "menu_dailyquests", "menu_achievements"})
      modes.push_back(Loc::Get(mode));
    // The subject is set before the first `Show` and stays for the contexts that follow, so the
    // notice that names it is measured at its longest.
    Menu().confirmWindow->subject = Join(modes, ", ");
    // Walks the contexts by number, from 1 up to and including `ProgressUnreadable`. A context
    // placed after that one in the enum is not reached here unless the bound moves with it.
    for (int context = 1; context <= static_cast<int>(ConfirmWindowContext::ProgressUnreadable); ++context) {
      Menu().confirmWindow->Show();
      Menu().confirmWindow->Setup(nullptr, static_cast<ConfirmWindowContext>(context));
      RunFor(0.3f);
      ExpectAllTextsFit();
      PressBack();
    }
    // A save that the folder refused names that cause in its place.
    files.writeError = FileError::AccessDenied;
    // This write exists to fail. The error is lifted again before the window is set up, so the
    // window can know the cause only from what the refused attempt left behind.
    EXPECT_NE(files.Write("refused", "{}"), FileError::None);
    files.writeError = FileError::None;
    Menu().confirmWindow->Show();
    Menu().confirmWindow->Setup(nullptr, ConfirmWindowContext::SaveGameFail);
    RunFor(0.3f);
    EXPECT_TRUE(Shows("savefail_denied_desc"));
    ExpectAllTextsFit();
    PressBack();
    for (const HelpWindowContext context : {HelpWindowContext::Season, HelpWindowContext::UserProfileSeason}) {
      Menu().helpPopupWindow->Show();
      Menu().helpPopupWindow->Setup(nullptr, context);
      RunFor(0.3f);
      ExpectAllTextsFit();
      PressBack();
    }
    // Passes every number from the first constant to the last, both included, so the range follows
    // the order in which the cup types are numbered. Each type is shown with and without the
    // update flag, as the two may differ in their words.
    for (int type = Core::TypePratcise; type <= Core::TypeQatarPlayoff; ++type) {
      for (const bool update : {false, true}) {
        Menu().CupFinished(type, update);
        RunFor(0.3f);
        ExpectAllTextsFit();
      }
    }
  }
}

// A small home tile's word that fills its width shrinks to keep the tile's edge as far at its right as at its left, in
// every language and at every shape.
TEST_F(MenuTest, TheSmallTilesWordsKeepClearOfBothEdges) {
  StartAtHome();
  for (const Localization& language : LocalizationManager::GetManager()->localizations) {
    Loc::ChangeLanguage(language.systemLanguage, false);
    for (const Vector2 shape : {Vector2(1920, 1200), Vector2(1024, 768), Vector2(1280, 720), Vector2(2520, 1080)}) {
      world->SetScreenSize(shape);
      RunFor(0.3f);
      for (const char* key : {"gamemode_basics", "home_teams", "menu_shop"}) {
        // The words' node is found by its text key, which is also its name; a renamed node fails
        // the assertion below rather than being skipped.
        const Node* node = Menu().mainButtonsWindow->node->FindDescendant(key);
        ASSERT_TRUE(node) << key;
        UiText& words = *node->Get<UiText>();
        // The tile is the grandparent of the words' node. Another layer between the two would make
        // this measure the wrong rectangle.
        const Rect tile = UiRect::Of(*node->Parent()->Parent())->ScreenRect();
        // Measures the lines as painted, not the box they are laid out in, because the box may be
        // wider than the words.
        const Rect lines = words.rect->ScreenRectOf(*words.PaintedRect());
        // The gap at the right may be less than the gap at the left by one pixel at most. With a
        // tile from 100 to 300 and words from 112 to 289 the gaps are 12 and 11, which passes;
        // words that end at 290 leave 10 and fail.
        EXPECT_GE(tile.Max().x - lines.Max().x, lines.x - tile.x - 1)
            << language.languageLabel << " " << key << " at " << shape.x << "x" << shape.y;
      }
    }
  }
}

// Goes through every trophy with a title in every language, and expects the title itself on the
// screen, so that a presentation that shows nothing cannot pass as one that fits.
TEST_F(MenuTest, EveryTrophysPresentationFitsInEveryLanguage) {
  StartAtHome();
  for (const Localization& language : LocalizationManager::GetManager()->localizations) {
    Loc::ChangeLanguage(language.systemLanguage, false);
    for (const TrophyDefinition& trophy : Database::Trophies().AllTrophies()) {
      // An empty title gives the text search below nothing to look for.
      if (trophy.Title().empty()) continue;
      Menu().RewardScreen(trophy.ID());
      RunFor(3);
      EXPECT_TRUE(ScreenReader::FindText(trophy.Title())) << trophy.Title();
      ExpectAllTextsFit();
    }
  }
}

// A second tap on the prompt, as the trophy starts to turn, does not close the presentation: its button takes a tap
// only once it stands whole, and then closes it.
TEST_F(MenuTest, ATrophysPresentationOutlastsADoubleTap) {
  StartAtHome();
  const TrophyDefinition& trophy = Database::Trophies().AllTrophies().front();
  // The three delays put the second tap at different moments of the turn, from almost at once to
  // well into it.
  for (const float after : {0.02f, 0.1f, 0.3f}) {
    SCOPED_TRACE(after);
    Menu().RewardScreen(trophy.ID());
    RunFor(3);
    // A `Ref` tests false once its object is destroyed, which is how the end of the loop sees that
    // the presentation closed. A plain pointer would dangle there.
    const Ref<RewardScreen> shown = Scenes::Find<RewardScreen>();
    ASSERT_TRUE(shown);
    const Ref<Node> close = shown->node->FindDescendant("close");
    ASSERT_TRUE(close);
    // Finds the button's centre anew at each call, because the button may have moved or grown
    // since the last tap. The touch goes down and up with no frame between, so it takes effect in
    // the `RunFor` that follows.
    const auto tapClose = [&] {
      const Vector2 point = UiRect::Of(*close)->ScreenRect().Center();
      InputFeed::TouchDown(0, point);
      InputFeed::TouchUp(0, point);
    };
    shown->TriggerTap();
    RunFor(after);
    tapClose();
    // Long enough for a tap that closed it to have taken the screen away.
    RunFor(1.5f);
    ASSERT_TRUE(shown) << "closed by a tap " << after << " s after the prompt's";
    EXPECT_TRUE(ScreenReader::FindKey("label_continue"));

    // The same tap at the same button, now that it stands whole. Without this half, a button that
    // ignored every tap would pass.
    tapClose();
    RunFor(1.5f);
    EXPECT_FALSE(shown) << "the button, once whole, closes the presentation";
    EXPECT_FALSE(ScreenReader::FindKey("label_continue"));
  }
}

// The confetti that a tap on a trophy's presentation lets fly stays behind every word of it.
TEST_F(MenuTest, ATrophysConfettiFliesBehindItsWords) {
  StartAtHome();
  Menu().RewardScreen(Database::Trophies().AllTrophies().front().ID());
  RunFor(3);
  const Ref<RewardScreen> shown = Scenes::Find<RewardScreen>();
  ASSERT_TRUE(shown);
  shown->TriggerTap();
  RunFor(1);
  // The confetti must be in the air, or comparing its order with that of the words would say
  // nothing about what the player sees.
  ASSERT_GT(shown->particles->ParticleCount(), 0);
  std::vector<std::string> words;
  // Visits everything that is drawn and keeps the texts inside the presentation; words of the menu
  // behind it have an order of their own and do not count.
  Canvas::ForEachDrawn([&](Graphic& graphic, Color, const std::optional<Rect>&, const Canvas& window) {
    if (!dynamic_cast<UiText*>(&graphic) || !graphic.node->IsWithin(*shown->node)) return;
    words.push_back(graphic.node->name);
    // A higher sorting order is painted later, so the canvas of the words has to stand strictly
    // above the particles; an equal order would not settle which covers which.
    EXPECT_GT(window.sortingOrder, shown->particles->sortingOrder) << graphic.node->Path();
  });
  // Keeps the test from passing because the walk met no words.
  EXPECT_GE(words.size(), 3) << "the heading, the trophy's name and the button";
}

// Once tapped, a trophy's presentation offers its button clear of the trophy's name, the longest name of any language
// on a 4:3 and on a very wide screen.
TEST_F(MenuTest, ATrophysNameStandsClearOfItsContinueButton) {
  StartAtHome();
  for (const Vector2 screen : {Vector2{1024, 768}, Vector2{2520, 1080}}) {
    world->SetScreenSize(screen);
    for (const Localization& language : LocalizationManager::GetManager()->localizations) {
      Loc::ChangeLanguage(language.systemLanguage, false);
      for (const TrophyDefinition& trophy : Database::Trophies().AllTrophies()) {
        if (trophy.Title().empty()) continue;
        SCOPED_TRACE(fmt::format("{} at {}", trophy.Title(), screen.x));
        Menu().RewardScreen(trophy.ID());
        RunFor(3);
        RewardScreen* found = Scenes::Find<RewardScreen>();
        ASSERT_TRUE(found);
        RewardScreen& shown = *found;
        shown.TriggerTap();
        RunFor(1);
        Node* close = shown.node->FindDescendant("close");
        ASSERT_TRUE(close && close->IsActiveInHierarchy());
        UiText& name = *shown.trophyName;
        // Takes the extent of the laid-out name rather than its box, which may reach over the
        // button where no letter does.
        const Rect words = name.rect->ScreenRectOf(name.Layout().Extent());
        const Rect button = UiRect::Of(*close)->ScreenRect();
        EXPECT_TRUE(words.Intersection(button).IsEmpty())
            << words.x << "," << words.y << " " << words.width << "x" << words.height << " against " << button.y;
        // Closed before the next trophy is asked for, so that `Find` cannot return this
        // presentation when the next title is measured.
        shown.TriggerHide();
        RunFor(1);
      }
    }
  }
}

// The bar's anchored position is 0 while it is hidden above the screen and -100 once it has slid
// down.
TEST_F(MenuTest, TheTopBarSlidesDownByItsHeightAndHidesWholeAgain) {
  StartAtHome();
  const UiRect& bar = *Menu().topLeftMenu->mainTr;
  Menu().SettingsClicked();
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, -100);
  // Screen coordinates grow upwards, so a top edge at the screen's height lies flush with the top
  // of the screen.
  EXPECT_NEAR(bar.ScreenRect().Max().y, Screen::Size().y, 0.5f);
  Menu().ResetWindows(true);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, 0);
  // Hidden whole means that the bar's lower edge is at the top of the screen or above it, with
  // half a pixel for rounding.
  EXPECT_GE(bar.ScreenRect().y, Screen::Size().y - 0.5f);
}

// Compares widths in each canvas's own units. On one screen, two canvases that span it have the
// same width only if they are scaled alike, so a bar with another fit shows up as a difference.
TEST_F(MenuTest, TheTopBarHasTheScaleOfThePagesInEveryShape) {
  StartAtHome();
  Menu().SettingsClicked();
  // At a height of 720 these widths are 4:3 and 21:9, a narrow and a very wide shape; a bar that
  // fits one by chance fails at the other.
  for (const float width : {960.0f, 1680.0f}) {
    world->SetScreenSize({width, 720});
    RunFor(0.5f);
    EXPECT_NEAR(Menu().topLeftMenu->mainTr->Width(), UiRect::Of(*Menu().settingsWindow->node)->Width(), 1);
  }
}

// From a page to the shop with the bar left down, the bar takes the shop's way of fitting the screen, and back.
TEST_F(MenuTest, TheTopBarTakesTheShopsFitWhileItStaysDown) {
  StartAtHome();
  // A 4:3 screen, where the page's fit differs from the shop's. Where both are the same, the blend
  // between them could not be seen.
  world->SetScreenSize({960, 720});
  Menu().SettingsClicked();
  RunFor(0.5f);
  const CanvasScaler& scaler = *Menu().topLeftMenu->canvasScaler;
  // A copy of the value, as `scaler` is a reference and shows the bar's current fit each time it
  // is read.
  const float page = scaler.Match();
  Menu().ShopClicked();
  // Read before a frame has passed, so the old fit must still hold here.
  EXPECT_EQ(scaler.Match(), page) << "it blends, as it stays down";
  RunFor(1);
  const float shop = scaler.Match();
  EXPECT_NE(shop, page);
  PressBack();
  RunFor(1);
  // Exact equality is meant: the blend has to end on the page's own value, not near it.
  EXPECT_EQ(scaler.Match(), page);
  EXPECT_FLOAT_EQ(shop, 1);
}

// Coins won in a match show as the old balance that counts up, once; the next header shows the balance as it is. A
// bar that comes down takes its fit at once.
TEST_F(MenuTest, TheTopBarCountsInTheCoinsOfAMatchOnce) {
  StartAtHome();
  // The 300 is the balance with the match's 100 already in it, so the first header starts from 300
  // - 100 = 200 and counts up to 300.
  Menu().GiveCoins(300, false);
  GameInfo::Instance()->SetCoinsToAdd(100);
  const UiText& coins = *Menu().topLeftMenu->currencyText->coinsText;
  // The second round gives no new coins to add. It starts at 300 because the first header used up
  // the 100; if that amount stayed, the count would begin at 200 again.
  for (const std::string_view first : {"200", "300"}) {
    Menu().ShopClicked();
    // The bar was hidden before this, so it must have the shop's fit with no frame in between,
    // unlike a bar that stays down and blends.
    EXPECT_EQ(Menu().topLeftMenu->canvasScaler->Match(), 1);
    EXPECT_EQ(coins.Text(), first);
    RunFor(2);
    EXPECT_EQ(coins.Text(), "300");
    Menu().ResetWindows(false);
    RunFor(0.5f);
  }
}

// A match of 0 scales a canvas by the screen's width, 1 by its height, and a value between mixes
// the two. Each screen has its own table of shapes, so one set of widths is tried on all of them.
TEST_F(MenuTest, TheScreensWithTablesOfTheirOwnMatchWidthOrHeightByTheScreensShape) {
  StartAtHome();
  Open(GameModeType::QuickMatch);
  // A window's scaler sits on the node of its main canvas, while the home page is read from its
  // own node just below.
  const auto scalerOf = [](const GameWindow& window) -> const CanvasScaler& {
    return *window.mainCanvas->node->Get<CanvasScaler>();
  };
  const CanvasScaler& home = *Menu().mainButtonsWindow->node->Get<CanvasScaler>();
  const CanvasScaler& quickMatch = scalerOf(*Menu().GetModeByType<QuickMatchNew>(GameModeType::QuickMatch));
  const CanvasScaler& teams = scalerOf(*Menu().teamCustomizationWindow);
  const CanvasScaler& quests = scalerOf(*Menu().dailyQuestsWindow);
  struct Shape {
    // The width in pixels, then the match expected of each screen at that width.
    float width, home, quickMatch, teams, quests, daily;
  };
  // 720 high: 4:3, 1.5, 1.7, 1.8, 1.9, 2.1, 2.2 and 21:9.
  const Shape shapes[] = {{960, 0, 0.5f, 0.25f, 0, 0},
                          {1080, 0.25f, 0.5f, 0.25f, 0.25f, 0},
                          {1224, 0.5f, 0.5f, 0.4643f, 0.5f, 0.5f},
                          {1296, 0.75f, 0.5f, 0.5714f, 1, 1},
                          {1368, 1, 0.5f, 0.6786f, 1, 1},
                          {1512, 1, 0.75f, 0.8929f, 1, 1},
                          {1584, 1, 1, 1, 1, 1},
                          {1680, 1, 1, 1, 1, 1}};
  for (const Shape& shape : shapes) {
    world->SetScreenSize({shape.width, 720});
    // Gives the scalers frames in which to take up the new size before they are read.
    Step(2);
    EXPECT_FLOAT_EQ(home.Match(), shape.home) << shape.width;
    EXPECT_FLOAT_EQ(quickMatch.Match(), shape.quickMatch) << shape.width;
    // The teams' values rise evenly from 0.25 at 1.5 to 1 at 2.2. At 1.7 that is 0.25 + 0.75 * 0.2
    // / 0.7 = 0.4643. The table rounds to four places, hence the tolerance.
    EXPECT_NEAR(teams.Match(), shape.teams, 1e-4f) << shape.width;
    EXPECT_FLOAT_EQ(quests.Match(), shape.quests) << shape.width;
  }
  // One mode screen is loaded at a time.
  Open(GameModeType::DailyChallenges);
  // Can be fetched only now that its mode is open. The reference to the quick match's scaler must
  // not be read from here on, since that screen has given way to this one.
  const CanvasScaler& daily = scalerOf(*Menu().GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges));
  for (const Shape& shape : shapes) {
    world->SetScreenSize({shape.width, 720});
    Step(2);
    EXPECT_FLOAT_EQ(daily.Match(), shape.daily) << shape.width;
  }
  // On the edges of its steps: 16:10 takes the middle, 1.75 the height.
  for (const auto& [width, match] : {std::pair{1152.0f, 0.5f}, {1260.0f, 1.0f}}) {
    // 1152 / 720 is 1.6 and 1260 / 720 is 1.75. Each edge belongs to the step that begins there:
    // the table has 0 at 1.5 and 0.5 at 1.7, and 1.6 already takes the 0.5.
    world->SetScreenSize({width, 720});
    Step(2);
    EXPECT_FLOAT_EQ(daily.Match(), match) << width;
  }
}

/// The menu on a sound device that notes what it is told.
class MenuSoundTest : public MenuTest {
 protected:
  // The device is set before the world is made anew, so that the new world plays into `output`.
  MenuSoundTest() {
    host.audio = &output;
    NewWorld();
  }
  // `output` is a member of this class and is destroyed before the base class's members. The world
  // plays into it, so it has to go first, here, while the device still exists.
  ~MenuSoundTest() override { world.reset(); }

  /// How many voices a tap on the back arrow starts; the settings are opened again after it.
  std::size_t ClickVoices() {
    // Counts by difference, because the device keeps the voices started earlier too. A page with
    // the back arrow must be open when this is called.
    const std::size_t before = output.voices.size();
    Menu().topLeftMenu->node->FindDescendant("back")->Get<Button>()->Click();
    Step();
    // Taken before the settings are opened again, whose own click would otherwise be counted.
    const std::size_t after = output.voices.size();
    Menu().SettingsClicked();
    RunFor(0.5f);
    return after - before;
  }
  // Looks for the menu's tune by the name of its clip. A voice that is stopped, paused or at
  // volume 0 counts as silent, so the check does not depend on which of these ways turns the music
  // off.
  bool MusicIsHeard() const {
    const std::string& tune = Menu().bgMusic->node->Get<AudioSource>()->clip->name;
    return std::ranges::any_of(output.voices, [&](const Engine::RecordingOutput::Played& voice) {
      return voice.name == tune && !voice.stopped && !voice.paused && voice.volume > 0;
    });
  }

  Engine::RecordingOutput output;
};

TEST_F(MenuSoundTest, SoundsAndMusicGoOffAtOnceAndStayOffAfterAKill) {
  StartAtHome();
  Menu().SettingsClicked();
  RunFor(2);
  // Both must be heard first, or the silence checked later would prove nothing about the switches.
  ASSERT_TRUE(MusicIsHeard());
  ASSERT_GT(ClickVoices(), 0u);

  Settings& settings = *Menu().settingsWindow.As<Settings>();
  settings.ToggleMusic();
  settings.ToggleSound();
  RunFor(1.5f);
  EXPECT_FALSE(MusicIsHeard());
  EXPECT_EQ(ClickVoices(), 0u);

  // The world ends right after the switches were used, so the silence below shows that they were
  // stored when toggled and read again at the next start.
  Kill();
  StartAtHome();
  Menu().SettingsClicked();
  RunFor(2);
  EXPECT_FALSE(MusicIsHeard());
  EXPECT_EQ(ClickVoices(), 0u);

  // The settings are fetched again, because the reference taken above belonged to the world that
  // was killed.
  Menu().settingsWindow.As<Settings>()->ToggleMusic();
  Menu().settingsWindow.As<Settings>()->ToggleSound();
  RunFor(1.5f);
  EXPECT_TRUE(MusicIsHeard());
  EXPECT_GT(ClickVoices(), 0u);
}

// The settings' arrows step through the languages each way, round from either end, and the header and the language's
// name follow at once.
TEST_F(MenuTest, TheSettingsStepThroughTheLanguagesRoundBothEnds) {
  const std::vector<Localization>& languages = LocalizationManager::GetManager()->localizations;
  // With two languages the last one would also be the one at index 1, and a step in the wrong
  // direction could not be told from the right one.
  ASSERT_GT(languages.size(), 2u);
  StartAtHome();
  Loc::ChangeLanguage(languages.front().systemLanguage, false);
  Menu().SettingsClicked();
  RunFor(0.5f);
  Settings& settings = *Menu().settingsWindow.As<Settings>();
  const auto last = static_cast<int>(languages.size()) - 1;
  // Starting from index 0, the steps go back round to the last, forward round to 0, on to 1 and
  // back to 0. With five languages that is 4, 0, 1, 0.
  for (const auto& [step, expected] : {std::pair{&Settings::PrevLang, last},
                                       {&Settings::NextLang, 0},
                                       {&Settings::NextLang, 1},
                                       {&Settings::PrevLang, 0}}) {
    (settings.*step)();
    RunFor(0.2f);
    const std::string& label = languages[expected].languageLabel;
    EXPECT_EQ(Loc::CurrentLanguageLabel(), label);
    EXPECT_EQ(Menu().topLeftMenu->headerText->Text(), Loc::Get("menu_settings")) << label;
    EXPECT_EQ(settings.languageText->Text(), Loc::Get("lang_" + label)) << label;
  }
}

/// Notes the control scheme that holds when it hears a yes.
struct SchemeAsker : Component, IConfirmWindowClient {
  // Reads the stored scheme at the moment of the call, which shows whether the window answers its
  // asker before or after it stores the new choice. The default of -1 marks a scheme that was not
  // stored at all.
  void DialogConfirm(ConfirmWindowContext /*context*/) override {
    heard.push_back(Preferences::GetInt(Core::SwipeToggleKey, -1));
  }
  void DialogCancel(ConfirmWindowContext /*context*/) override {}
  void DialogHideCallback(ConfirmWindowContext /*context*/) override { MainMenu::Instance()->confirmWindow->Hide(); }

  std::vector<int> heard;
};

// A save that fails says what kept it from the disk: a full one asks for room, a folder that takes no writes says so.
// Either way the menu waits, and goes on once a retry saves.
TEST_F(MenuTest, AFailedSaveNamesItsCause) {
  struct Failure {
    FileError error;
    const char* told;
    const char* notTold;
  };
  // Each cause is checked against the other's words as well, so a window that showed both
  // descriptions would fail.
  for (const Failure& failure : {Failure{FileError::Io, "savefail_desc", "savefail_denied_desc"},
                                 Failure{FileError::AccessDenied, "savefail_denied_desc", "savefail_desc"}}) {
    SCOPED_TRACE(Explain(failure.error));
    Kill();
    SaveBasicsDone();
    // Writes are refused only after the finished basics have been saved and before the coins
    // change, so the change of coins is what the disk does not take.
    files.writeError = failure.error;
    Currency::Instance()->UpdateByValue(70);
    StartMenu();
    EXPECT_TRUE(Shows("savefail_title"));
    EXPECT_TRUE(Shows(failure.told));
    EXPECT_FALSE(Shows(failure.notTold));

    // The retry is tapped after the disk takes writes again, so reaching the home page shows that
    // the menu was waiting for a save that worked.
    files.writeError = FileError::None;
    Tap("pratcise_retry");
    RunFor(1);
    EXPECT_TRUE(IsHome());
    TakeErrors();
  }
}

TEST_F(MenuTest, EachQuestionShowsItsOwnWordsAndTheAskerHearsTheSchemeItHad) {
  StartAtHome();
  ConfirmWindow& dialog = *Menu().confirmWindow;
  const auto ask = [&](Component* asker, ConfirmWindowContext context) {
    dialog.Show();
    dialog.Setup(asker, context);
    RunFor(0.5f);
  };
  // Asked first for the label it puts on the no button. The consent that follows does not set that
  // label, and the check below expects to find this one's still there.
  ask(nullptr, ConfirmWindowContext::CareerVersion);
  dialog.Cancel(false);
  RunFor(0.5f);
  ask(nullptr, ConfirmWindowContext::GDPRConsent);
  EXPECT_EQ(dialog.title->Text(), ToUpper(Loc::Get("label_notice")));
  EXPECT_EQ(dialog.yesButtonText->Text(), ToUpper(Loc::Get("gdpr_consent_continue")));
  EXPECT_EQ(dialog.noButtonText->Text(), Loc::Get("label_startnew")) << "the consent leaves the no as it was";
  dialog.Cancel(false);
  RunFor(0.5f);
  // The consent's small print does not stay under a later question.
  ask(nullptr, ConfirmWindowContext::Season);
  // The consent and the ordinary questions use different description texts, so a later question
  // has to switch one on and the other off.
  EXPECT_TRUE(dialog.descText->IsEnabled());
  EXPECT_FALSE(dialog.descText2->IsEnabled());
  dialog.Cancel(false);
  RunFor(0.5f);

  // Starts from a known scheme of 0, the opposite of what the first answer below chooses.
  Preferences::SetInt(Core::SwipeToggleKey, 0);
  auto* asker = Node::Create("asker").Add<SchemeAsker>();
  ask(asker, ConfirmWindowContext::Controls);
  // The first answer stores 1, but the asker hears 0, as it is told before the new scheme is
  // stored. The second answer comes in the same frame and is dropped: it would have stored 0 and
  // added another entry to `heard`.
  dialog.ConfirmControls(true);
  dialog.ConfirmControls(false);
  RunFor(0.5f);
  EXPECT_EQ(asker->heard, std::vector{0});
  EXPECT_EQ(Preferences::GetInt(Core::SwipeToggleKey), 1);
  EXPECT_TRUE(dialog.IsHidden());

  ask(asker, ConfirmWindowContext::Season);
  // The asker now hears 1, the scheme stored by the earlier question. The second call adds
  // nothing, so the list ends as 0, 1 and not 0, 1, 1.
  dialog.Confirm();
  dialog.Confirm();
  RunFor(0.5f);
  EXPECT_EQ(asker->heard, (std::vector{0, 1})) << "a second tap on yes is no second answer";
  EXPECT_TRUE(dialog.IsHidden());
}

TEST_F(MenuTest, TheChosenControlsAreStoredEitherWay) {
  StartAtHome();
  ConfirmWindow& dialog = *Menu().confirmWindow;
  for (const bool swipe : {false, true}) {
    // Stores the opposite of the choice first, so that a window that stored nothing would fail.
    Preferences::SetInt(Core::SwipeToggleKey, swipe ? 0 : 1);
    dialog.Show();
    dialog.Setup(nullptr, ConfirmWindowContext::Controls);
    RunFor(0.5f);
    dialog.ConfirmControls(swipe);
    RunFor(0.5f);
    EXPECT_EQ(Preferences::GetInt(Core::SwipeToggleKey, -1), swipe ? 1 : 0) << swipe;
  }

  // The settings switch them each way, and say which holds.
  Menu().SettingsClicked();
  // The loop above ended with 1 stored, so the page opens with the label for swiping. The label
  // names the scheme that holds, and a tap on it switches to the other: the first tap stores 0 and
  // shows the buttons' label, the second brings back 1.
  for (const bool swipe : {true, false}) {
    Tap(swipe ? "settings_controls_swipe" : "settings_controls_buttons");
    EXPECT_EQ(Preferences::GetInt(Core::SwipeToggleKey, -1), swipe ? 0 : 1) << swipe;
    EXPECT_TRUE(Shows(swipe ? "settings_controls_buttons" : "settings_controls_swipe")) << swipe;
  }
}

TEST_F(MenuSoundTest, ATapOnATrophysPresentationClicksAndRings) {
  StartAtHome();
  Menu().RewardScreen(Database::Trophies().AllTrophies().front().ID());
  RunFor(3);
  const Ref<RewardScreen> shown = Scenes::Find<RewardScreen>();
  ASSERT_TRUE(shown);
  // Counted after the presentation has come in, so the sounds of its entrance are left out.
  const std::size_t before = output.voices.size();
  shown->TriggerTap();
  Step();
  // One voice for the click and one for the ring, both started within a single frame.
  EXPECT_EQ(output.voices.size() - before, 2u);
}

TEST_F(MenuSoundTest, TheHelpPopupClicksAtEachCloseAndPutsItselfAwayWithoutAnAsker) {
  StartAtHome();
  HelpWindow& help = *Menu().helpPopupWindow;
  help.Show();
  help.Setup(nullptr, HelpWindowContext::Season);
  RunFor(1);
  // A second asker adds its own page; both go once the popup has hidden.
  help.Setup(nullptr, HelpWindowContext::UserProfileSeason);
  RunFor(1);
  ASSERT_TRUE(help.seasonGroup->IsEnabled() && help.userProfileGroup->IsEnabled());
  const std::size_t before = output.voices.size();
  // The second close comes while the popup is still on its way out. It clicks too, so two closes
  // make two voices, and the popup still ends hidden.
  help.Cancel();
  RunFor(0.15f);
  help.Cancel();
  RunFor(1);
  EXPECT_EQ(output.voices.size() - before, 2u);
  EXPECT_TRUE(help.IsHidden());
  // Both pages have to be switched off again, or the next question would show them beside its own.
  EXPECT_FALSE(help.seasonGroup->IsEnabled() || help.userProfileGroup->IsEnabled());
}

// The device key and the button, one after the other, close the promotion once, with one click.
TEST_F(MenuSoundTest, ThePromotionClicksOnceWhenTheKeyAndTheButtonBothCloseIt) {
  StartAtHome();
  Menu().DivisionUp(true, 0, 1, false);
  RunFor(1);
  const Ref<DivisionUp> popup = Scenes::Find<DivisionUp>();
  ASSERT_TRUE(popup);
  // Counted after the popup's entrance, so that the difference holds the sounds of closing it and
  // nothing earlier.
  const std::size_t before = output.voices.size();
  popup->BackClicked();
  RunFor(0.1f);
  // A tenth of a second after the key the popup is still closing, and this second request must
  // neither click nor start the closing over.
  popup->TriggerHide();
  RunFor(0.1f);
  EXPECT_EQ(output.voices.size() - before, 1u);
}

TEST_F(MenuTest, EachClaimedLevelCountsTowardsTheFifthWhichCompletesTheAchievement) {
  StartAtHome();
  Leveling& xp = *Leveling::Instance();
  const auto reached = [] {
    return Holder<AchievementProgress>().GetProgressById(Core::AchievementBasicsReachLevelId)->CurrentProgress();
  };
  // Levels 2 and 3 count one each. The step to 5 passes level 4 without a claim of its own, so
  // counting claims would give 3; the achievement must still stand at its full 5.
  for (const auto& [level, count] : {std::pair{2, 1}, {3, 2}, {5, 5}}) {
    while (xp.CurrentLevel() < level) xp.AddXp();
    Menu().LevelUp();
    RunFor(0.5f);
    EXPECT_EQ(reached(), count) << "at level " << level;
  }
}

TEST_F(MenuTest, TheLevelUpWindowClaimsTheLevelAndGoes) {
  StartAtHome();
  // Opened from a game mode rather than from home, so that the last check can tell that closing
  // the window leaves the player in the mode he was in.
  Open(GameModeType::Career_Basics);
  // Earns the experience first, so that there is a level left to claim when the window opens.
  Leveling::Instance()->AddXp();
  Menu().LevelUp(1, 2);
  RunFor(2);
  ExpectAllTextsFit();
  // Its button stands clear of the reward, and it fits its words and taps, on every shape in every language.
  LevelUp* window = Scenes::Find<LevelUp>();
  ASSERT_TRUE(window);
  Node* button = window->node->FindDescendant("close");
  ASSERT_TRUE(button);
  for (const Localization& language : LocalizationManager::GetManager()->localizations) {
    Loc::ChangeLanguage(language.systemLanguage, false);
    // Its reward's words are written when it is set up.
    window->Setup(1, 2);
    // Ends on 1280 by 720, the shape in which the button is tapped after the loops.
    for (const Vector2 screen : {Vector2{1024, 768}, Vector2{1680, 720}, Vector2{1280, 720}}) {
      SCOPED_TRACE(fmt::format("{} at {}", language.languageLabel, screen.x));
      world->SetScreenSize(screen);
      RunFor(0.5f);
      // Measured again in every shape, since the reward and the button both move with the screen.
      const Rect reward = UiRect::Of(*window->rewardObj)->ScreenRect(), drawn = UiRect::Of(*button)->ScreenRect();
      EXPECT_TRUE(drawn.Intersection(reward).IsEmpty()) << drawn.y + drawn.height << " over " << reward.y;
      // Reports each misfit as a failure of its own and goes on, so one run names all the
      // languages and shapes that need work.
      for (const std::string& misfit : ScreenReader::Misfits()) ADD_FAILURE() << misfit;
    }
  }
  Loc::ChangeLanguage(LocalizationManager::GetManager()->GetSystemLanguageByLanguageLabel("en"), false);
  Tap("label_continue");
  // The tap has claimed the level and unloaded the window's scene, so `window` and `button` point
  // to nothing from here on.
  EXPECT_FALSE(Leveling::Instance()->HasUnclaimedXP());
  EXPECT_FALSE(Scenes::IsLoaded("LevelUp"));
  EXPECT_EQ(Menu().CurrentGameMode(), GameModeType::Career_Basics);
}

TEST_F(MenuTest, OnlyTheLiftedButtonWorksDuringALesson) {
  StartAtHome();
  Node& events = *Menu().mainButtonsWindow->node->FindDescendant("events");
  // The lesson lifts the button out of its place in the page. Its parent is kept to check at the
  // end that it was put back.
  const Node* home = events.Parent();
  Menu().tutorial->SetButton(events.Get<Button>());
  // The shop's button is not the lifted one, so neither this tap nor the way back may leave the
  // home page.
  Tap("menu_shop");
  PressBack();
  EXPECT_TRUE(IsHome());

  // Set before the tap, so that the events page itself opens.
  GameData::SetInt(Core::MainMenuTutorialEvents, 1);
  Tap("label_events");
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Events);
  EXPECT_TRUE(Menu().tutorial->IsHidden());
  EXPECT_EQ(events.Parent(), home);
}

TEST_F(MenuTest, ALessonsHandFadesInAndPulsesAtItsButton) {
  StartAtHome();
  Menu().tutorial->SetButton(Menu().mainButtonsWindow->node->FindDescendant("events")->Get<Button>());
  RunFor(0.5f);
  const SimpleHand& hand = *Menu().tutorial->hand;
  EXPECT_FLOAT_EQ(hand.handImg->color.a, 1);
  // Both start outside the range the hand can have, on the wrong side, so that the first frame
  // replaces them.
  float smallest = 2, largest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    smallest = std::min(smallest, hand.handScaleTr->node->LocalScale().x);
    largest = std::max(largest, hand.handScaleTr->node->LocalScale().x);
  }
  EXPECT_NEAR(smallest, 0.8f, 0.02f);
  EXPECT_NEAR(largest, 1, 0.02f);
}

TEST_F(MenuTest, ABandOfLightSweepsAcrossAHomeButtonNowAndThen) {
  StartAtHome();
  const std::vector<Ref<UiRect>>& bands = Menu().mainButtonsWindow->menuAnimation->buttonShine;
  std::vector<float> rest;
  // A missing band gets a 0 in its place, so that the index into `rest` stays the same as the
  // index into `bands`.
  for (const Ref<UiRect>& band : bands) rest.push_back(band ? band->AnchoredPosition().x : 0);
  const auto sweeping = [&] {
    for (std::size_t k = 0; k < bands.size(); ++k) {
      if (bands[k] && bands[k]->AnchoredPosition().x != rest[k]) return true;
    }
    return false;
  };
  EXPECT_TRUE(RunUntil(sweeping, 12));
  EXPECT_TRUE(RunUntil([&] { return !sweeping(); }, 1.5f)) << "each band comes back to rest";

  // The page shown again while it shows starts the bands over rather than adding more.
  for (int again = 0; again < 3; ++again) Menu().mainButtonsWindow->Show();
  int most = 0;
  // Notes in every frame how many bands are away from rest, and keeps the largest number. It
  // returns false so that `RunUntil` goes on for the whole 20 seconds.
  const auto moving = [&] {
    int count = 0;
    for (std::size_t k = 0; k < bands.size(); ++k) count += bands[k] && bands[k]->AnchoredPosition().x != rest[k];
    most = std::max(most, count);
    return false;
  };
  RunUntil(moving, 20);
  // The bands take turns. Had the three extra calls to `Show` each started a round of their own,
  // two bands would at some time be moving together.
  EXPECT_EQ(most, 1);
}

// A held home button lights the background in its colour; the light goes out when the finger leaves without opening
// anything, and stays over the place that a tap opened until the way home.
TEST_F(MenuTest, AHeldHomeButtonLightsTheBackgroundUntilItOpensNothing) {
  StartAtHome();
  const UiImage& glow = *Menu().bgEffectImage;
  const Vector2 events = *ScreenReader::FindKey("label_events");
  const Vector2 aside = *ScreenReader::FindKey("menu_quickmatch");
  // Holds for a second, long enough for the light to reach its full strength, then moves and lets
  // go. The frames between the move and the release let the menu see the finger at its new place
  // first.
  const auto held = [&](Vector2 from, Vector2 to) {
    InputFeed::TouchDown(0, from);
    RunFor(1);
    EXPECT_TRUE(glow.node->IsActive());
    EXPECT_NEAR(glow.color.a, Menu().baseAlpha, 0.001f);
    InputFeed::TouchMove(0, to);
    Step(2);
    InputFeed::TouchUp(0, to);
    Step(3);
  };

  // Let go over another button than the one pressed, which must open neither of them.
  held(events, aside);
  EXPECT_TRUE(IsHome());
  EXPECT_FALSE(glow.node->IsActive());

  // With the flag set, the tap opens the events page, over which the light is expected to stay.
  GameData::SetInt(Core::MainMenuTutorialEvents, 1);
  held(events, events);
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Events);
  EXPECT_TRUE(glow.node->IsActive());
  PressBack();
  EXPECT_TRUE(IsHome());
  EXPECT_FALSE(glow.node->IsActive());
}

TEST_F(MenuTest, AWindowHeedsNoRequestWhileItsAnimatorMovesIt) {
  auto* window = Node::Create("window").Add<MenuWindow>();
  // Two clips, each entered by a trigger of its name. The closing behaviour is attached to the
  // first, so the window counts as animating for as long as that state lasts.
  Animator* animator = window->node->Add<Animator>(
      AnimatorGraph::Triggered({AnimationClip("closed", 0.2f), AnimationClip("rest", 0.2f)}));
  animator->AddBehaviour("closed", std::make_shared<MenuWindowAnimation>(MenuWindowAnimationType::Close));
  window->Close();
  // Comes while the window is closing and is dropped, not kept for later: once the animator is at
  // rest the window is closed and does not open again.
  window->Open();
  Step(2);
  EXPECT_TRUE(window->IsAnimating());
  EXPECT_FALSE(window->Closed());

  // Leaving the closing state is what ends the animation and lets the window report itself as
  // closed.
  animator->SetTrigger("rest");
  Step(2);
  EXPECT_FALSE(window->IsAnimating());
  EXPECT_TRUE(window->Closed());
}

TEST_F(MenuTest, ScrollToCenterStopsAtTheEndsAndLeavesAFittingListAlone) {
  ScrollView& list = *Kit::List(Kit::Layer(Node::Create("screen"), "layer"), At::Center(400, 300));
  const ScrollWithGradients& fades = *AddEdgeFades(list);
  // Nine rows, as a list that rests on rows has them; with a row at each place the centred one is a resting place.
  std::vector<const UiRect*> rows;
  for (int place = 0; place < 9; ++place) rows.push_back(Kit::Box(list.content, At::Row(place, 100, 0)));
  const UiRect &row = *rows[0], &middleRow = *rows[4];

  // Nine rows of 100 in a view of 300 leave 600 to scroll. The middle row's centre is at 450, so
  // the view starts at 300, which is half of the way.
  list.content->SetHeight(900);
  UIExtensions::ScrollToCenter(list, middleRow);
  EXPECT_NEAR(list.VerticalPosition(), 0.5f, 0.001f);
  // Centring the first row would need the view to start 100 above the list. It stops at the top
  // instead, where the position is 1 and the upper fade is gone.
  UIExtensions::ScrollToCenter(list, row);
  Step(2);
  EXPECT_NEAR(list.VerticalPosition(), 1, 0.001f);
  EXPECT_NEAR(fades.hornyGradient->color.a, 0, 0.01f);
  EXPECT_GT(fades.dolnyGradient->color.a, 0.5f);

  // The content is now as high as the view, so there is nothing to scroll and the position must
  // stay exactly as it was.
  list.content->SetHeight(300);
  const Vector2 rest = list.content->AnchoredPosition();
  UIExtensions::ScrollToCenter(list, row);
  EXPECT_EQ(list.content->AnchoredPosition(), rest);
  // A list that cannot move has no fade at either end.
  Step(2);
  EXPECT_EQ(fades.hornyGradient->color.a + fades.dolnyGradient->color.a, 0);
}

TEST_F(MenuTest, AListCentredOnAnItemRestsOnARowWithTheItemWhole) {
  constexpr float kGap = 8, kView = 300;
  struct Case {
    const char* what;
    std::vector<float> rows;
    int target;
  };
  // In each, the middle of the view would put its top edge within the row above the item.
  const std::vector<float> even(12, 100);
  // For the even rows, row 6 starts at 6 * 108 = 648 and has its middle at 698, so a centred view
  // would start at 548, inside row 5, which runs from 540 to 640. The tall and the short row at
  // index 4 cut into row 3 in the same way.
  std::vector<float> tallAmongShort(12, 60), shortAmongTall(12, 140);
  tallAmongShort[4] = 200;
  shortAmongTall[4] = 40;
  for (const Case& test : {Case{"even rows", even, 6}, Case{"a tall row among short ones", tallAmongShort, 4},
                           Case{"a short row among tall ones", shortAmongTall, 4}, Case{"the last row", even, 11}}) {
    SCOPED_TRACE(test.what);
    Node& screen = Node::Create("screen");
    ScrollView& list = *Kit::List(Kit::Layer(screen, "layer"), At::Center(400, kView));
    float top = 0;
    std::vector<const UiRect*> rows;
    for (const float height : test.rows) {
      rows.push_back(Kit::Box(list.content, At::TopStrip(top, height)));
      top += height + kGap;
    }
    // The loop adds a gap after every row, and the one after the last does not belong to the list.
    list.content->SetHeight(top - kGap);
    Step(2);

    UIExtensions::ScrollToCenter(list, *rows[test.target]);
    RunFor(1);
    const UiRect& view = list.View();
    const float edge = view.LocalRect().Max().y;
    // At an end of the list the edge need not meet a row. For the last row the content is 1288
    // high and the view can start no lower than 988, which is inside row 9.
    const bool atAnEnd = list.VerticalPosition() < 0.001f || list.VerticalPosition() > 0.999f;
    const bool onARow = std::ranges::any_of(
        rows, [&](const UiRect* row) { return std::abs(row->BoundsIn(*view.node).Max().y - edge) < 0.5f; });
    EXPECT_TRUE(atAnEnd || onARow) << "the top edge stands " << rows[0]->BoundsIn(*view.node).Max().y - edge
                                   << " below the first row's top";
    const Rect item = rows[test.target]->BoundsIn(*view.node), shown = view.LocalRect();
    // Resting on a row may move the item off the centre, but it must still be in view from its
    // lower edge to its upper one.
    EXPECT_GE(item.Min().y, shown.Min().y - 0.5f);
    EXPECT_LE(item.Max().y, edge + 0.5f);
    // The frame after this lets the destruction take effect, so the next case starts without this
    // list.
    screen.Destroy();
    Step();
  }
}

TEST_F(MenuTest, ARatingIsThankedAndClosesByItself) {
  StartAtHome();
  // Puts the dialog under the path from which the routine below loads it.
  Assets::ProvidePrefab<RateWindow>("Menus/Rate", [](Node& parent) { return RateDialog(parent); });
  Ref<RateWindow> loaded;
  // Loading runs as a routine over several frames; the callback fills `loaded`, which may be used
  // only after the steps below.
  Menu().StartRoutine(LoadWindowAsset<RateWindow>(
      loaded, "Menus/Rate", Menu().gameModeLoadingAnim, [&](RateWindow* window) { loaded = window; }, false));
  Step(2);
  EXPECT_FALSE(Menu().gameModeLoadingAnim->IsShown());

  RateWindow& dialog = *loaded;
  dialog.Show();
  dialog.Setup(&Menu());
  dialog.RateStar(3);
  RunFor(1);
  EXPECT_TRUE(Shows("rate_thanks"));
  // Three stars colour the indices 0 to 2, so the third and the fourth must differ.
  EXPECT_NE(dialog.stars[2]->color, dialog.stars[3]->color);
  RunFor(1.5f);
  EXPECT_TRUE(dialog.IsHidden());
}

TEST_F(MenuTest, PromotionsStartOnTheNextPageInEachRun) {
  StartAtHome();
  CrossPromo& promo = *CrossPromoDialog(Scenes::ActiveRoot());
  // Three pages of the same picture, as the number of pages is what decides where the count goes
  // round.
  promo.promoImages.assign(3, Kit::CoinSprite());
  for (const int page : {0, 1, 2, 0}) {
    // Clearing the mark for this session makes each pass of the loop count as a new run of the
    // game.
    GameData::SetInt(Core::CrossPromoThisSession, 0);
    promo.Show();
    // A second call in the same run must not move on a page; if it did, the second run would not
    // find page 1.
    promo.Show();
    RunFor(1);
    EXPECT_EQ(promo.CurrentPage(), page);
  }
  // The loop ended on page 0, so a step back goes round to the last of the three, page 2.
  promo.ChangeIndex(false);
  RunFor(1);
  EXPECT_EQ(promo.CurrentPage(), 2);
}

}  // namespace

}  // namespace Torvesk::Kestrova
