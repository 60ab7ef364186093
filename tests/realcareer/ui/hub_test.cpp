#include <gtest/gtest.h>

#include <map>

#include "core/core.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/progress/competition_end.h"
#include "core/progress/progress_manager.h"
#include "core/saves/game_data.h"
#include "core/text/loc.h"
#include "core/text/localization_manager.h"
#include "core/widgets/counter_text.h"
#include "engine/assets/assets.h"
#include "engine/data/format.h"
#include "engine/data/preferences.h"
#include "engine/data/text.h"
#include "engine/input/input.h"
#include "engine/ui/rich_text.h"
#include "menus/main_menu.h"
#include "menus/windows/confirm_window.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "realcareer/model/season_objectives_database.h"
#include "realcareer/ui/real_career_main.h"
#include "realcareer/ui/real_career_my_team.h"
#include "realcareer/ui/real_career_objectives.h"
#include "realcareer/ui/real_career_popups.h"
#include "realcareer/ui/real_career_statistics.h"
#include "realcareer/ui/real_career_team_management.h"
#include "realcareer/ui/real_career_tutorial.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/model/shop_database.h"
#include "teams_shop/model/team_customization_progress.h"
#include "tests/support/game_test.h"
#include "tools/driver/prepared_saves.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

using Category = RealCareerMyTeamCustomizationType;

/// The menu with a club career, and its hub on show.
class HubTest : public GameTest {
 protected:
  static constexpr int kClub = Core::RealCareerDefaultTeamID;

  static MainMenu& Menu() { return *MainMenu::Instance(); }
  static RealCareerUI& Hub() { return *Menu().GetModeByType<RealCareerUI>(GameModeType::RealCareer); }
  static RealCareerProgress& Career() { return *Hub().Progress(); }
  static int Coins() { return Currency::Instance()->Coins(); }

  void OpenHub() {
    SaveBasicsDone();
    LoadScene(Core::SceneMainMenu);
    ASSERT_TRUE(RunUntil([] { return Menu().StartDone(); }));
    Menu().RealCareerClicked(true, kClub, false);
    ASSERT_TRUE(RunUntil([] {
      const auto* hub = Menu().GetModeByType<RealCareerUI>(GameModeType::RealCareer);
      return hub && !hub->IsHidden();
    }));
  }

  /// The hub of the club career that the data folder holds, from the menu's start.
  void ReopenHub() {
    LoadScene(Core::SceneMainMenu);
    ASSERT_TRUE(RunUntil([] { return Menu().StartDone(); }));
    Menu().RealCareerClicked(false);
    ASSERT_TRUE(RunUntil([] {
      const auto* hub = Menu().GetModeByType<RealCareerUI>(GameModeType::RealCareer);
      return hub && !hub->IsHidden();
    }));
  }

  void PressBack() {
    InputFeed::Key(Keys::kBack, true);
    InputFeed::Key(Keys::kBack, false);
    RunFor(0.5f);
  }

  /// At the narrowest, the usual and the widest shape of screen; `open` lays the screen out for each.
  void ExpectAllTextsFit(const std::function<void()>& open) {
    for (const float width : {960.0f, 1680.0f, 1280.0f}) {
      world->SetScreenSize({width, 720});
      Step(2);
      open();
      RunFor(0.4f);
      for (const ScreenReader::Sighting& seen : ScreenReader::Texts()) {
        EXPECT_FALSE(seen.overflows) << seen.text << " at " << width << " in " << seen.node->Path();
        EXPECT_EQ(seen.text.find(Loc::kNotTranslated), std::string::npos) << seen.node->Path();
      }
    }
  }

  template <class Page>
  Page& Open(RealCareerSubscenes type) {
    Hub().OpenSubscene(type);
    RunFor(0.5f);
    return *dynamic_cast<Page*>(Hub().PageOf(type));
  }
};

TEST_F(HubTest, TheHubMatchesWidthOrHeightByTheScreensShapeAndTheMyTeamPageMoreByTheHeight) {
  OpenHub();
  struct Shape {
    float width, myTeam, others;
  };
  // 720 high: 4:3, 1.5, 1.7, 1.8 and 21:9.
  for (const Shape shape : {Shape{960, 0.6f, 0}, {1080, 0.8f, 0}, {1224, 0.9f, 0.5f}, {1296, 1, 1}, {1680, 1, 1}}) {
    world->SetScreenSize({shape.width, 720});
    Step(2);
    Open<RealCareerSubsceneUI>(RealCareerSubscenes::TeamManagement);
    EXPECT_FLOAT_EQ(Hub().scaler->Match(), shape.myTeam) << shape.width;
    Open<RealCareerSubsceneUI>(RealCareerSubscenes::Statistics);
    EXPECT_FLOAT_EQ(Hub().scaler->Match(), shape.others) << shape.width;
  }
}

// Both files of the progress, or of the schedule, damaged: the player is told, the tile leads to the choice of a club
// again, and the club chosen plays a career of its own.
TEST_F(HubTest, ACareerThatCannotBeReadLeadsToTheChoiceOfANewClub) {
  for (const char* record : {"realCareerProgress", "realCareerSchedule"}) {
    SCOPED_TRACE(record);
    OpenHub();
    files.files[fmt::format("data/{}.save", record)] = "garbage";
    files.files[fmt::format("data/{}-1.save", record)] = "garbage";
    Restart();
    LoadScene(Core::SceneMainMenu);
    ASSERT_TRUE(RunUntil([] { return Menu().confirmWindow->IsUp(); }));
    EXPECT_THAT(Menu().confirmWindow->descText->Text(), testing::HasSubstr(Loc::Get("label_career")));
    RunFor(1);
    Menu().confirmWindow->Confirm();
    ASSERT_TRUE(RunUntil([] { return Menu().StartDone(); }));
    Menu().RealCareerClicked(false);
    ASSERT_TRUE(RunUntil([] { return !Menu().selectTeamWindow->IsHidden(); }));
    RunFor(0.5f);
    EXPECT_TRUE(Hub().IsHidden());
    EXPECT_EQ(Menu().SelectedRealCareerTeamID(), 0);
    EXPECT_EQ(GameData::GetIntOr(Core::SelectedRealCareerTeamIDKey), 0);

    Menu().RealCareerClicked(true, kClub, false);
    ASSERT_TRUE(RunUntil([] { return !Hub().IsHidden(); }));
    EXPECT_EQ(Menu().SelectedRealCareerTeamID(), kClub);
    ASSERT_NE(Hub().NextMatch(), nullptr);
    EXPECT_EQ(Hub().NextMatch()->Round(), 1);
    Restart();
  }
}

TEST_F(HubTest, ACompletedObjectivePaysOnceAtItsLeaguesRateOnItsPageOrAtTheSeasonsChange) {
  OpenHub();
  const int reward = RealCareerProgress::SeasonObjectivesCoins(Career().LeagueRewardsMultiplier(10));
  ASSERT_EQ(reward, 200);
  std::vector<RealCareerSeasonObjectiveProgressItem*> objectives = Career().Save()->AvailableSeasonObjectives();
  ASSERT_EQ(objectives.size(), 4u);
  objectives[0]->completed = objectives[1]->completed = true;

  auto& page = Open<RealCareerSeasonObjectivesUI>(RealCareerSubscenes::SeasonObjectives);
  RealCareerSeasonObjective& first = *page._objectives[0];
  const int before = Coins();
  first.ClaimSeasonObjective();
  first.ClaimSeasonObjective();
  RunFor(3);
  first.ClaimSeasonObjective();
  EXPECT_EQ(Coins(), before + reward);
  EXPECT_TRUE(objectives[0]->claimed);

  // The change of season pays the one left, and not the claimed one again.
  Hub().StartNewSeason();
  EXPECT_EQ(Coins(), before + 2 * reward);
  RunFor(2);
  ASSERT_FALSE(Hub().rewardsPopup->IsHidden());
  EXPECT_TRUE(Hub().BlockButtons());
}

// NEW SEASON on the season's end: killed at any write, the game keeps the old season with its end still to answer, or
// the new season with it answered; never the old season's end answered without the new season.
TEST_F(HubTest, ANewSeasonKilledAtAnyWriteAnswersTheSeasonsEndWithIt) {
  SaveSeasonOver(PreparedSave::SeasonOver);
  const std::map<std::string, std::string> over = files.files;
  bool whole = false;
  for (int operation = 1; !whole && operation < 200; ++operation) {
    SCOPED_TRACE(operation);
    files.files = over;
    Kill();
    ReopenHub();
    ASSERT_TRUE(RunUntil([] { return !Hub().seasonEndedPopup->IsHidden(); }));
    const std::string oldSchedule = ToJson(*Hub().Schedule()->save);
    files.Inject(MemoryFileSystem::Fault{.operation = operation, .forGood = true});
    Hub().seasonEndedPopup->Hide(1);
    RunFor(1);
    whole = files.Operations() < operation;
    files.Inject(std::nullopt);
    KillNow();
    RealCareerSchedule& fixtures = *ProgressManager::Instance()->Get<RealCareerSchedule>();
    ASSERT_TRUE(fixtures.LoadProgress(false));
    const bool newSeason = ToJson(*fixtures.save) != oldSchedule;
    EXPECT_EQ(Preferences::GetInt(Core::FinishedKey), newSeason ? 0 : Core::TypeRealCareer);
    if (whole) {
      EXPECT_TRUE(newSeason);
    }
  }
  EXPECT_TRUE(whole);
}

// A phone with a few K left: the season's rewards, the new schedule and the new season all wait in memory, the
// player is asked to free some room, and a kill before he has leaves the club in its old season with its old coins.
TEST_F(HubTest, ANewSeasonThatFindsNoRoomLeavesTheDiskAsItWasAndSaysSo) {
  OpenHub();
  Career().Save()->AvailableSeasonObjectives()[0]->completed = true;
  ASSERT_TRUE(Career().SaveProgress());
  const auto onDisk = files.files;
  const std::string career = ToJson(*Career().save), schedule = ToJson(*Hub().Schedule()->save);
  const int coins = Coins();

  FillDisk();
  Hub().StartNewSeason();
  RunFor(1);
  ASSERT_GT(Coins(), coins);
  EXPECT_THAT(ChangedSince(onDisk), testing::IsEmpty());
  EXPECT_TRUE(ScreenReader::FindKey("savefail_title")) << ScreenReader::Describe();

  KillNow();
  RealCareerProgress& loaded = *ProgressManager::Instance()->Get<RealCareerProgress>();
  RealCareerSchedule& fixtures = *ProgressManager::Instance()->Get<RealCareerSchedule>();
  ASSERT_TRUE(loaded.LoadProgress(false) && fixtures.LoadProgress(false));
  EXPECT_EQ(ToJson(*loaded.save), career);
  EXPECT_EQ(ToJson(*fixtures.save), schedule);
  EXPECT_EQ(Coins(), coins);
}

// Each mark of the main page says which objective it stands for and how it stands, as the objectives' page does.
TEST_F(HubTest, TheMainPagesMarksTellEachObjectiveAndHowItStands) {
  OpenHub();
  std::vector<RealCareerSeasonObjectiveProgressItem*> objectives = Career().Save()->AvailableSeasonObjectives();
  ASSERT_EQ(objectives.size(), 4u);
  objectives[1]->completed = true;
  objectives[2]->failed = true;
  objectives[3]->completed = objectives[3]->claimed = true;
  // The marks are drawn again whenever the page opens.
  Open<RealCareerStatisticsUI>(RealCareerSubscenes::Statistics);
  auto& page = Open<RealCareerMainUI>(RealCareerSubscenes::Main);
  struct Case {
    const char* state;
    Color color;
    bool checked, pulses;
  };
  const Case cases[] = {{"label_in_progress", page.inProgressColor, false, false},
                        {"label_completed", page.completedColor, false, true},
                        {"label_failed", page.redColor, false, false},
                        {"label_claimed", page.claimedColor, true, false}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].state);
    const RealCareerSeasonObjectiveDefinition* definition =
        Database::SeasonObjectives().GetSeasonObjectiveDefinition(objectives[i]->Type(), objectives[i]->Id(), true);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(page.objectivesTitles[i]->Text(), definition->Title());
    EXPECT_FALSE(page.objectivesTitles[i]->Text().empty());
    EXPECT_EQ(page.objectivesStates[i]->Text(), Loc::Get(cases[i].state));
    EXPECT_EQ(page.objectivesImages[i]->sprite, cases[i].checked ? page.checkMarkSprite : page.circleSprite);
    EXPECT_EQ(page.animateSeasonObjectives[i], cases[i].pulses);
    if (!cases[i].pulses) {
      EXPECT_EQ(page.objectivesImages[i]->color, cases[i].color);
    }
    // The objective's own icon sits on the mark until the check mark takes its place.
    EXPECT_EQ(page.objectivesIcons[i]->IsEnabled(), !cases[i].checked);
    EXPECT_EQ(page.objectivesIcons[i]->sprite, definition->Icon());
  }
  EXPECT_TRUE(page.objectivesMark->IsActive());
}

// A hub built after the season's last game shows that game on the main page's card, and offers the next season.
TEST_F(HubTest, AfterTheLastGameTheCardShowsTheSeasonsLastGame) {
  OpenHub();
  RealCareerSchedule& schedule = *Hub().Schedule();
  const int games = static_cast<int>(schedule.Save()->AllMyGames().size());
  for (int round = 1; round <= games; ++round) ASSERT_TRUE(schedule.ContinueProgress(round, kClub, 2, 1, true, true));
  Restart();
  ReopenHub();
  Hub().seasonEndedPopup->Hide(0);
  RunFor(1);
  auto& page = *dynamic_cast<RealCareerMainUI*>(Hub().PageOf(RealCareerSubscenes::Main));
  const SeasonScheduleGame& last = Hub().Schedule()->Save()->AllMyGames().back();
  EXPECT_EQ(page.homeTeam->TeamId(), last.HomeTeamId());
  EXPECT_EQ(page.awayTeam->TeamId(), last.AwayTeamId());
  EXPECT_NE(page.homeTeam->logo->sprite, nullptr);
  EXPECT_NE(page.awayTeam->logo->sprite, nullptr);
  EXPECT_TRUE(page.startNewButton->IsActive());
  EXPECT_FALSE(page.nextMatchButton->IsActive());
  EXPECT_EQ(Hub().NextMatch(), nullptr);
}

// An unbeaten run is counted in matches, not losses; the place at the season's end keeps its full stop and the blank
// before the language's word after it, even where that word is empty.
TEST_F(HubTest, AnUnbeatenRunCountsMatchesAndTheFinalPlaceKeepsItsFullStop) {
  OpenHub();
  for (int round = 1; round <= 8; ++round)
    ASSERT_TRUE(Hub().Schedule()->ContinueProgress(round, kClub, 2, 2, true, true));
  ASSERT_TRUE(Career().LoadProgress(false));
  RealCareerSeasonObjectiveProgressItem& run = *Career().Save()->AvailableSeasonObjectives().front();
  run.type = RealCareerSeasonObjectiveType::Match;
  run.id = Core::SeasonObjectiveDontLoseXGamesInARow;
  auto& page = Open<RealCareerSeasonObjectivesUI>(RealCareerSubscenes::SeasonObjectives);
  EXPECT_EQ(page._objectives.front()->description->Text(), "8 / 6 Unbeaten");

  Hub().ShowSeasonEndedPopup(3);
  RunFor(0.5f);
  EXPECT_EQ(StripTags(Hub().seasonEndedPopup->positionText->Text()), "Your final standing: 3. ");
}

TEST_F(HubTest, TheSeasonEndsInTheLeagueThatThePlaceGives) {
  using enum RealCareerPopupUI::Outcome;
  struct Case {
    int place, league;
    RealCareerPopupUI::Outcome outcome;
  };
  constexpr Case kCases[] = {{3, 5, Promoted},  {3, 1, Same},  {4, 5, Same},      {7, 5, Same},
                             {8, 5, Relegated}, {8, 10, Same}, {1, 10, Promoted}, {10, 1, Relegated}};
  for (const Case& c : kCases)
    EXPECT_EQ(RealCareerPopupUI::OutcomeOf(c.place, c.league, 10), c.outcome) << c.place << " in " << c.league;
}

// The season-end popup points the way of a move with arrows of its colour, and shows the part of the table that the
// place belongs to, where the player's club stands out in the table's ink for it.
TEST_F(HubTest, TheSeasonEndShowsTheMoveAndItsPartOfTheTable) {
  struct Case {
    int place;
    bool arrows, down;
    int firstRow, rows;
  };
  constexpr int kLeague = 5;
  constexpr Case kCases[] = {{3, true, false, 1, 3}, {8, true, true, 8, 3}, {5, false, false, 4, 4}};
  OpenHub();
  RealCareerProgressSave& save = *Career().Save();
  std::swap(save.GetTeamById(kClub)->clubId, save.leagues[kLeague - 1].teams[0].clubId);
  save.myLeagueId = kLeague;
  save.SetupTeamStats();
  RealCareerPopupUI& popup = *Hub().seasonEndedPopup;
  ASSERT_NE(popup.greenArrowColor, popup.redArrowColor);
  int marked = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(fmt::format("place {}", c.place));
    Hub().ShowSeasonEndedPopup(c.place);
    RunFor(0.5f);
    for (const UiImage* arrow : {popup.leftArrow.Get(), popup.rightArrow.Get()}) {
      EXPECT_EQ(arrow->IsEnabled(), c.arrows);
      if (!c.arrows) continue;
      EXPECT_EQ(arrow->sprite, c.down ? popup.redArrow : popup.greenArrow);
      EXPECT_EQ(arrow->color, c.down ? popup.redArrowColor : popup.greenArrowColor);
    }
    ASSERT_EQ(static_cast<int>(popup.teamsList.size()), c.rows);
    EXPECT_EQ(popup.teamsList.front()->position->Text(), std::to_string(c.firstRow));
    for (const RealCareerPopupTeam* row : popup.teamsList) {
      const bool mine = row->node->name == Database::Teams().GetTeamById(kClub)->ShortName();
      marked += mine;
      for (const UiText* text : {row->position.Get(), row->teamName.Get()})
        EXPECT_EQ(text->color == RealCareerStatisticsStandingsTeam::yellow, mine) << row->node->name;
    }
    popup.Hide(0);
    RunFor(1);
  }
  EXPECT_GT(marked, 0) << "the club in one of the parts shown";
}

// Words of a move as long as a language may make them keep their size up to 1400 units and shrink beyond, and stand
// whole within the popup with their arrows clear of them, on a 4:3, a very wide and a 16:9 screen.
TEST_F(HubTest, LongWordsOfAMoveKeepTheirWidthAndTheirArrowsClear) {
  OpenHub();
  const std::string english = LocalizationManager::GetManager()->GetSystemLanguageByLanguageLabel("en");
  std::string path;
  for (const std::string& each : Assets::List("texts/en"))
    if (each.ends_with("real_career.json")) path = each;
  ASSERT_FALSE(path.empty());
  const auto terms =
      std::make_shared<LocalizationVocabulary::Terms>(*Assets::Load<LocalizationVocabulary::Terms>(path));
  RealCareerPopupUI& popup = *Hub().seasonEndedPopup;
  UiText& words = *popup.descriptionText;
  // Third place in the bottom league goes up.
  const auto promote = [&](const std::string& text) {
    (*terms)["season_league_promoted"] = text;
    Assets::Provide(path, terms);
    Loc::ChangeLanguage(english, false);
    Hub().ShowSeasonEndedPopup(3);
  };
  // The longest words that keep the whole size, a letter at a time.
  std::string longest = "Promoted to {0}!";
  for (promote(longest + " a"); words.FontSize() == 36; promote(longest + " a")) longest += " a";
  EXPECT_LE(words.PreferredWidth(), 1400);
  EXPECT_LT(words.FontSize(), 36);
  promote(longest);
  ASSERT_EQ(words.FontSize(), 36);
  EXPECT_GT(words.PreferredWidth(), 1340);

  const auto whole = [](UiRect& rect) { return rect.ScreenRectOf(rect.LocalRect()); };
  for (const std::string& text : {longest, longest + " and more words still, to the league above"}) {
    promote(text);
    RunFor(0.5f);
    // Shrunk a point at a time, just until it fits.
    EXPECT_LE(words.PreferredWidth(), 1400);
    if (words.FontSize() < 36) {
      const float size = words.FontSize();
      words.SetFontSize(size + 1);
      EXPECT_GT(words.PreferredWidth(), 1400);
      words.SetFontSize(size);
    }
    for (const Vector2 screen : {Vector2{1024, 768}, Vector2{1680, 720}, Vector2{1280, 720}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", words.FontSize(), screen.x, screen.y));
      world->SetScreenSize(screen);
      Step(2);
      const Rect lines = words.rect->ScreenRectOf(words.Layout().Extent());
      const Rect panel = whole(*popup.bgImage->rect), left = whole(*popup.leftArrow->rect);
      const Rect right = whole(*popup.rightArrow->rect);
      EXPECT_LE(left.Max().x, lines.Min().x);
      EXPECT_GE(right.Min().x, lines.Max().x);
      EXPECT_GE(left.Min().x, panel.Min().x);
      EXPECT_LE(right.Max().x, panel.Max().x);
      EXPECT_GE(panel.Min().x, 0);
      EXPECT_LE(panel.Max().x, screen.x);
      for (const std::string& misfit : ScreenReader::Misfits()) ADD_FAILURE() << misfit;
    }
  }
}

// The change of season moves the club by its final place, and pays what is left to claim at the rate of the league
// that it leaves.
TEST_F(HubTest, TheNewSeasonIsPlayedInTheLeagueThatThePlaceGivesAndPaysAtTheOldLeaguesRate) {
  struct Case {
    int place, league, next;
  };
  constexpr Case kCases[] = {{3, 5, 4}, {8, 10, 10}, {4, 5, 5}, {7, 5, 5}, {1, 1, 1}, {8, 5, 6}};
  OpenHub();
  for (const Case& c : kCases) {
    SCOPED_TRACE(fmt::format("place {} in league {}", c.place, c.league));
    // The club changes rows with the one at that place.
    RealCareerProgressSave& save = *Career().Save();
    RealCareerProgressTeam& own = *save.GetTeamById(kClub);
    RealCareerProgressTeam& other = save.leagues[c.league - 1].teams[c.place - 1];
    std::swap(own.clubId, other.clubId);
    save.myLeagueId = c.league;
    save.SetupTeamStats();
    ASSERT_EQ(Career().GetPosition(kClub), c.place);
    Career().Save()->AvailableSeasonObjectives()[0]->completed = true;
    const int reward = RealCareerProgress::SeasonObjectivesCoins(Career().LeagueRewardsMultiplier(c.league));
    const int before = Coins();

    Hub().StartNewSeason();
    EXPECT_EQ(save.MyLeagueId(), c.next);
    EXPECT_NE(save.leagues[c.next - 1].GetPosition(kClub), 0);
    EXPECT_EQ(Coins(), before + reward);
    ASSERT_NE(Hub().NextMatch(), nullptr);
    EXPECT_EQ(Hub().NextMatch()->Round(), 1);
    RunFor(1);
    Hub().rewardsPopup->Hide();
    RunFor(0.5f);
    ASSERT_FALSE(Hub().BlockButtons());
  }
}

// The next match's card keeps its crests, names and, once a match is played, the form, in the middle of the room under
// its title at every shape: as much room above them as below, and the versus level with the crests.
TEST_F(HubTest, TheNextMatchsCardHoldsItsSidesInItsMiddle) {
  OpenHub();
  for (const int played : {0, 3}) {
    SCOPED_TRACE(fmt::format("{} played", played));
    if (played) {
      for (int round = 1; round <= played; ++round)
        ASSERT_TRUE(Hub().Schedule()->ContinueProgress(round, kClub, 1, 0, false, true));
      Restart();
      ReopenHub();
    }
    auto& page = *dynamic_cast<RealCareerMainUI*>(Hub().PageOf(RealCareerSubscenes::Main));
    Node* on = page.homeTeam->node;
    while (on && on->name != "next_match") on = on->Parent();
    ASSERT_NE(on, nullptr);
    const UiRect& card = *UiRect::Of(*on);
    const UiRect& title = *card.node->Find("season_next_match")->Get<UiRect>();
    for (const Vector2 size :
         {Vector2(1024, 768), Vector2(2048, 1536), Vector2(1280, 720), Vector2(2520, 1080), Vector2(2960, 1440)}) {
      SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
      world->SetScreenSize(size);
      RunFor(0.5f);
      const float unit = card.ScreenRect().height / card.Height();
      const RealCareerNextMatchTeam& side = *page.homeTeam;
      const Rect crest = side.logo->rect->ScreenRect();
      // The lowest of what the side shows: the form once a match is played, else the name.
      const Rect lowest = played ? side._forms.front()->rect->ScreenRect() : page.homeName->rect->ScreenRect();
      const float above = (title.ScreenRect().Min().y - crest.Max().y) / unit;
      const float below = (lowest.Min().y - card.ScreenRect().Min().y) / unit;
      EXPECT_GT(above, 0);
      EXPECT_NEAR(above, below, 24) << "units above the crest and below the side";
      const Rect versus = UiRect::Of(*page.roundText->node->Parent()->Find("game_versus"))->ScreenRect();
      EXPECT_NEAR(versus.Center().y, crest.Center().y, 24 * unit) << "the versus level with the crests";
    }
  }
}

// The games played show on the main page's card with the latest result on the left, the week after them, and in the
// fixtures each score in the colour of the club's result, at home or away.
TEST_F(HubTest, PlayedGamesShowLatestFirstOnTheCardAndInTheClubsColoursInTheFixtures) {
  OpenHub();
  // The club's goals first: a win, a loss and a draw.
  constexpr std::pair<int, int> kScores[] = {{2, 0}, {0, 1}, {1, 1}};
  for (int round = 1; round <= 3; ++round) {
    const auto [mine, theirs] = kScores[round - 1];
    ASSERT_TRUE(Hub().Schedule()->ContinueProgress(round, kClub, mine, theirs, false, true));
  }
  Restart();
  ReopenHub();
  auto& page = *dynamic_cast<RealCareerMainUI*>(Hub().PageOf(RealCareerSubscenes::Main));
  EXPECT_EQ(page.weekText->Text(), Loc::Get("label_week") + " 4");
  ASSERT_NE(Hub().NextMatch(), nullptr);
  const RealCareerNextMatchTeam& side = Hub().NextMatch()->HomeTeamId() == kClub ? *page.homeTeam : *page.awayTeam;
  ASSERT_EQ(side.TeamId(), kClub);
  const int blank = static_cast<int>(side._forms.size()) - 3;
  ASSERT_GE(blank, 0);
  for (int i = 0; i < blank; ++i) {
    EXPECT_FALSE(side._forms[i]->bg->IsEnabled()) << i;
    EXPECT_FALSE(side._forms[i]->text->IsEnabled()) << i;
  }
  const float width = side._forms[0]->rect->SizeDelta().x;
  const std::pair<std::string, int> kLatestFirst[] = {{Loc::Get("label_d", "D"), PlayerStats::kDraw},
                                                      {Loc::Get("label_l", "L"), PlayerStats::kLoss},
                                                      {Loc::Get("label_w", "W"), PlayerStats::kWin}};
  for (int k = 0; k < 3; ++k) {
    const RealCareerForm& badge = *side._forms[blank + k];
    EXPECT_EQ(badge.text->Text(), kLatestFirst[k].first) << k;
    EXPECT_EQ(badge.bg->sprite, side.look.GetSprite(kLatestFirst[k].second)) << k;
    // The three about the side's middle, 4 apart.
    EXPECT_FLOAT_EQ(badge.node->LocalPosition().x,
                    width / 2 - (3 * width + 8) / 2 + static_cast<float>(k) * (width + 4));
  }

  Hub().OpenSubscene(RealCareerSubscenes::Statistics);
  Hub().ChangeStatisticsSubscene(RealCareerStatisticsSubsceneType::Fixtures);
  RunFor(0.5f);
  auto& statistics = *dynamic_cast<RealCareerStatisticsUI*>(Hub().PageOf(RealCareerSubscenes::Statistics));
  const auto rows = statistics.fixtures->container->node->GetAllInChildren<RealCareerStatisticsFixturesTeam>();
  const std::vector<SeasonScheduleGame>& games = Hub().Schedule()->Save()->AllMyGames();
  ASSERT_GE(rows.size(), 5u);
  // Won, lost, drawn, the next match and a later one.
  const Color kInks[] = {Color::Bytes(0, 255, 0), Color::Bytes(255, 0, 0), Color::Bytes(255, 235, 4),
                         RealCareerStatisticsFixturesTeam::yellow, Color::kWhite};
  for (int i = 0; i < 5; ++i) {
    const SeasonScheduleGame& game = games[i];
    EXPECT_EQ(rows[i]->score->Text(),
              game.WasPlayed() ? fmt::format("{}:{}", game.HomeScore(), game.AwayScore()) : "-");
    EXPECT_EQ(rows[i]->score->color, kInks[i].WithAlpha(0.7f)) << i;
  }
}

// The table marks the clubs that go up and down, none up from the top league and none down from the bottom one; the
// arrows browse the pyramid round from either end, and the tab's button comes back to the club's league.
TEST_F(HubTest, TheTablesZonesFollowTheLeagueThatTheArrowsBrowse) {
  OpenHub();
  ASSERT_EQ(Career().Save()->MyLeagueId(), 10);
  ASSERT_EQ(Career().Save()->LeaguesLength(), 10);
  auto& statistics = Open<RealCareerStatisticsUI>(RealCareerSubscenes::Statistics);
  RealCareerStatisticsStandings& table = *statistics.standings;
  using Row = RealCareerStatisticsStandingsTeam;
  const auto zones = [&] {
    std::string seen(10, '?');
    for (const Row* row : table.container->node->GetAllInChildren<Row>()) {
      const int place = std::stoi(row->position->Text());
      const bool odd = place % 2 != 0;
      const Color c = row->gradient->color;
      seen.at(place - 1) = c == Row::green.WithAlpha(odd ? 0.3f : 0.2f)     ? 'U'
                           : c == Row::red.WithAlpha(odd ? 0.25f : 0.125f)  ? 'D'
                           : c == Color::kWhite.WithAlpha(odd ? 0.125f : 0) ? '-'
                                                                            : '?';
    }
    return seen;
  };
  enum class Step { None, Up, Down, Button };
  struct Case {
    Step step;
    int league;
    std::string zones;
  };
  const Case kCases[] = {{Step::None, 10, "UUU-------"},
                         {Step::Up, 1, "-------DDD"},
                         {Step::Down, 10, "UUU-------"},
                         {Step::Down, 9, "UUU----DDD"},
                         {Step::Button, 10, "UUU-------"}};
  for (const Case& c : kCases) {
    if (c.step == Step::Up || c.step == Step::Down) table.ChangeLeague(c.step == Step::Up);
    if (c.step == Step::Button) statistics.StandingsClicked();
    SCOPED_TRACE(c.league);
    EXPECT_EQ(table.CurrentSelectedLeague(), c.league);
    EXPECT_EQ(table.leagueText->Text(), Format(Loc::Get("label_league_x", "LEAGUE {0}"), c.league));
    EXPECT_EQ(zones(), c.zones);
  }
}

// The league table's ten rows share its list's height, one under the other, on every shape the page is opened at or
// turned to: a squarish screen leaves no empty foot below the last club.
TEST_F(HubTest, TheTablesRowsShareItsListAtEveryShape) {
  OpenHub();
  for (const bool turned : {false, true}) {
    for (const Vector2 size :
         {Vector2(1024, 768), Vector2(2048, 1536), Vector2(1280, 720), Vector2(2520, 1080), Vector2(2960, 1440)}) {
      SCOPED_TRACE(fmt::format("{}x{}{}", size.x, size.y, turned ? " turned" : ""));
      if (!turned) Open<RealCareerSubsceneUI>(RealCareerSubscenes::Main);
      world->SetScreenSize(size);
      RunFor(0.5f);
      RealCareerStatisticsStandings& table = *Open<RealCareerStatisticsUI>(RealCareerSubscenes::Statistics).standings;
      const auto rows = table.container->node->GetAllInChildren<RealCareerStatisticsStandingsTeam>();
      ASSERT_EQ(rows.size(), MainMenu::RealCareerMaxTeams);
      const Rect list = table.scrollRect->rect->ScreenRect();
      for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_NEAR(rows[i - 1]->rect->ScreenRect().Min().y, rows[i]->rect->ScreenRect().Max().y, 1) << i;
      const Rect last = rows.back()->rect->ScreenRect();
      EXPECT_GE(last.Min().y, list.Min().y - 1) << "the last club in the list";
      EXPECT_LE(last.Min().y - list.Min().y, last.height) << "the list's foot right under the last club";
    }
  }
}

// A run objective counts the best run once it has reached the target, and the present one until then; the best striker
// is the league's, whatever his club.
TEST_F(HubTest, AnObjectivesLineShowsTheRunThatCountsAndTheLeaguesBestStriker) {
  const RealCareerSeasonObjectiveDefinition* winRun = Database::SeasonObjectives().GetSeasonObjectiveDefinition(
      RealCareerSeasonObjectiveType::Match, Core::SeasonObjectiveWinXTimesInARow, true);
  ASSERT_NE(winRun, nullptr);
  const int target = winRun->Value();
  struct Case {
    std::string results;
    int shown;
  };
  const Case kCases[] = {{std::string(target - 1, 'W') + "LW", 1}, {std::string(target, 'W') + "L", target}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.results);
    OpenHub();
    for (int round = 1; round <= std::ssize(c.results); ++round) {
      const bool won = c.results[round - 1] == 'W';
      ASSERT_TRUE(Hub().Schedule()->ContinueProgress(round, kClub, won ? 1 : 0, won ? 0 : 1, false, true));
    }
    ASSERT_TRUE(Career().LoadProgress(false));
    RealCareerProgressSave& save = *Career().Save();
    const std::vector<RealCareerSeasonObjectiveProgressItem*> objectives = save.AvailableSeasonObjectives();
    objectives[0]->type = RealCareerSeasonObjectiveType::Match;
    objectives[0]->id = Core::SeasonObjectiveWinXTimesInARow;
    objectives[1]->type = RealCareerSeasonObjectiveType::PlayerStats;
    objectives[1]->id = Core::SeasonObjectiveBestStriker;
    // A player of another club of the league scores far more than anyone.
    const int rival = save.LeagueTeams(save.MyLeagueId()).back().clubId;
    ASSERT_NE(rival, kClub);
    const TeamPlayerDefinition& striker = *Database::Players().GetPlayersByTeamId(rival).front();
    save.GetStatsForTeam(rival)->GetStatsForPlayer(striker.PlayerId())->AddMatchStats(99, 0, 0, true);

    auto& page = Open<RealCareerSeasonObjectivesUI>(RealCareerSubscenes::SeasonObjectives);
    EXPECT_EQ(page._objectives[0]->description->Text(),
              fmt::format("{} / {} {}", c.shown, target,
                          RealCareerSeasonObjective::GetTranslationInSentenceCase("label_w_long")));
    EXPECT_EQ(page._objectives[1]->description->Text(),
              fmt::format("{}. {} (99)\n{}", Substring(striker.FirstName(), 0, 1), striker.LastName(),
                          Database::Teams().GetTeamById(rival)->Name()));
    Restart();
  }
}

// A claim is on the disk at once: a kill during its celebration keeps it, and its coins.
TEST_F(HubTest, AClaimOutlivesAKillDuringItsCelebration) {
  OpenHub();
  Career().Save()->AvailableSeasonObjectives()[0]->completed = true;
  ASSERT_TRUE(Career().SaveProgress());
  auto& page = Open<RealCareerSeasonObjectivesUI>(RealCareerSubscenes::SeasonObjectives);
  const int coins = Coins();
  page._objectives[0]->ClaimSeasonObjective();
  RunFor(0.5f);
  ASSERT_TRUE(page._objectives[0]->IsClaimingAndCompleted());
  KillNow();
  RealCareerProgress& loaded = *ProgressManager::Instance()->Get<RealCareerProgress>();
  ASSERT_TRUE(loaded.LoadProgress(false));
  EXPECT_TRUE(loaded.Save()->AvailableSeasonObjectives()[0]->claimed);
  EXPECT_EQ(Coins(), coins + RealCareerProgress::SeasonObjectivesCoins(loaded.LeagueRewardsMultiplier(10)));
}

// A change of league shows the coins of the league left beside those of the new one, with arrows of its way; a season
// in the same league shows its one table in the middle.
TEST_F(HubTest, TheRewardsPopupShowsTheLeagueLeftBesideTheNewOne) {
  OpenHub();
  RealCareerRewardsUI& popup = *Hub().rewardsPopup;
  const std::map<int, std::vector<std::string>> kCoins = {{10, {"4", "3", "20", "10", "4", "2", "10", "200"}},
                                                          {9, {"5", "4", "22", "12", "6", "4", "12", "250"}}};
  const auto expectTable = [&](const RealCareerRewardsLeague& table, int league, float x) {
    EXPECT_FLOAT_EQ(table.rect->AnchoredPosition().x, x);
    EXPECT_EQ(table.league->Text(), Format(Loc::Get("label_league_x", "LEAGUE {0}"), league));
    std::vector<std::string> shown;
    for (const UiText* text :
         {table.goals.Get(), table.cleanSheet.Get(), table.stadiumBonus.Get(), table.matchWin.Get(),
          table.matchDraw.Get(), table.matchLoss.Get(), table.motm.Get(), table.seasonObjectives.Get()})
      shown.push_back(text->Text());
    EXPECT_EQ(shown, kCoins.at(league));
  };
  const auto shows = [](const RealCareerRewardsLeague& table) {
    return table.canvas ? table.canvas->IsEnabled() : table.node->IsActive();
  };
  struct Case {
    int from, to;
  };
  for (const Case& c : {Case{10, 9}, Case{9, 10}, Case{10, 10}}) {
    SCOPED_TRACE(fmt::format("{} to {}", c.from, c.to));
    popup.Setup(&Career(), c.from, c.to);
    const bool moves = c.from != c.to;
    for (const UiImage* arrow : popup.arrows) {
      EXPECT_EQ(arrow->IsEnabled(), moves);
      if (moves) {
        EXPECT_EQ(arrow->color, c.to < c.from ? popup.greenColor : popup.redColor);
      }
    }
    expectTable(*popup.currentLeagueRewards, c.from, moves ? -RealCareerRewardsUI::leagueDefaultPosX : 0);
    EXPECT_EQ(shows(*popup.newLeagueRewards), moves);
    if (moves) expectTable(*popup.newLeagueRewards, c.to, RealCareerRewardsUI::leagueDefaultPosX);
  }
}

// A squad player without a match shows a dash for his rating; a rating shows in tenths, the half to the even one, and a
// perfect one without its tenth.
TEST_F(HubTest, TheSquadsRatingsShowTenthsOrADashBeforeTheFirstMatch) {
  OpenHub();
  Hub().OpenSubscene(RealCareerSubscenes::Statistics);
  Hub().ChangeStatisticsSubscene(RealCareerStatisticsSubsceneType::MyTeam);
  RunFor(0.5f);
  auto& statistics = *dynamic_cast<RealCareerStatisticsUI*>(Hub().PageOf(RealCareerSubscenes::Statistics));
  const auto rows = statistics.myTeam->container->node->GetAllInChildren<RealCareerStatisticsMyTeamPlayer>();
  ASSERT_EQ(rows.size(), 11u);
  for (const RealCareerStatisticsMyTeamPlayer* row : rows) {
    EXPECT_EQ(row->rating->Text(), "-");
    EXPECT_EQ(row->goals->Text(), "0");
  }
  for (const auto& [rating, text] :
       {std::pair{6.25f, "6.2"}, {6.75f, "6.8"}, {7.0f, "7.0"}, {9.96f, "10"}, {10.0f, "10"}})
    EXPECT_EQ(FormatRating(rating), text) << rating;
}

// A ranking takes the first five it meets; a later player enters only with more than the fifth, who then drops out.
TEST(RealCareerRankings, LetInOnlyAPlayerWithMoreThanTheirFifth) {
  constexpr int kClub = 1;
  using List = std::vector<StatisticsTopPlayer>;
  List list;
  for (int player = 1; player <= 5; ++player)
    RealCareerStatisticsTopPlayers::AddPlayer(list, {kClub, player, static_cast<float>(player % 3)});
  const auto players = [&] {
    std::vector<int> ids;
    for (const StatisticsTopPlayer& entry : list) ids.push_back(entry.playerId);
    return ids;
  };
  ASSERT_EQ(list.back().score, 0);
  RealCareerStatisticsTopPlayers::AddPlayer(list, {kClub, 6, 0});
  EXPECT_THAT(players(), testing::Not(testing::Contains(6)));
  RealCareerStatisticsTopPlayers::AddPlayer(list, {kClub, 7, 5});
  EXPECT_EQ(players().front(), 7);
  EXPECT_EQ(list.size(), 5u);
  EXPECT_THAT(players(), testing::Not(testing::Contains(3))) << "the one with nothing went first";
}

// Switching categories faster than the pictures load: every load that a tile began for an earlier grid must neither
// count for the new grid nor put its picture into it, so the grid shows only once it is whole.
TEST_F(HubTest, TheGridAppearsOnlyWholeHoweverFastTheCategoriesChange) {
  OpenHub();
  auto& myTeam = Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement);
  RealCareerMyTeamCustomizationUI& cosmetics = *myTeam.customizationUI;
  const TeamDefinition& club = *Database::Teams().GetTeamById(kClub);
  // Every tile on show holds its own picture: the club's flag, its kits' renders or the item's icon.
  const auto whole = [&] {
    for (const RealCareerCosmetic* tile : cosmetics.createdCosmetics) {
      if (!tile->node->IsActiveInHierarchy()) continue;
      const RealCareerCosmeticDefinition& def = *tile->Def();
      SpritePtr own;
      bool ready = false;
      if (def.UseDefault() && def.Type() == RealCareerCosmeticDefinitionType::Logos) {
        ready = club.GetOrLoadFlag(own);
      } else if (def.UseDefault() && def.Type() == RealCareerCosmeticDefinitionType::PlayerKits) {
        ready = (def.ID() == 1 ? club.HomeJersey() : club.AwayJersey()).GetOrLoadRenderSprite(own);
      } else {
        ready = def.GetOrLoadCosmeticSprite(own);
      }
      if (!ready || !own || tile->cosmeticImg->sprite != own) return false;
    }
    return true;
  };
  using Tap = void (RealCareerMyTeamCustomizationUI::*)();
  using UI = RealCareerMyTeamCustomizationUI;
  const auto burst = [&](std::initializer_list<Tap> taps, Category last) {
    // Two taps a frame: the second grid is built while the first one's pictures are loading.
    int i = 0;
    for (const Tap tap : taps) {
      (cosmetics.*tap)();
      if (i++ % 2 == 1) Step();
    }
    bool shown = false;
    for (int frame = 0; frame < 600 && !shown; ++frame) {
      Step();
      shown = cosmetics.cosmeticsCanvas->IsEnabled();
      if (shown) {
        EXPECT_TRUE(whole()) << "the grid showed at frame " << frame << " before its pictures";
      }
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(cosmetics.LoadingCounter(), 0);
    EXPECT_EQ(cosmetics.CurrentCustomizationType(), last);
    // Back to the overview, so that every picture of the next burst has to be loaded again.
    cosmetics.BackClicked();
    RunFor(0.5f);
  };
  burst({&UI::LogoClicked, &UI::BallClicked, &UI::GoalieKitClicked, &UI::LogoClicked, &UI::HomeKitClicked,
         &UI::BallClicked},
        Category::Balls);
  burst({&UI::HomeKitClicked, &UI::LogoClicked, &UI::BallClicked, &UI::AwayKitClicked, &UI::GoalieKitClicked,
         &UI::HomeKitClicked},
        Category::HomeKits);
  burst({&UI::BallClicked, &UI::HomeKitClicked, &UI::GoalieKitClicked, &UI::LogoClicked}, Category::Logos);
}

// A grid left for another kind while its pictures are still loading lets them go all the same: only the club's own
// items and those in use stay loaded.
TEST_F(HubTest, AGridReplacedWhileLoadingLetsItsPicturesGo) {
  OpenHub();
  RealCareerMyTeamCustomizationUI& cosmetics =
      *Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement).customizationUI;
  cosmetics.LogoClicked();
  ASSERT_GT(cosmetics.LoadingCounter(), 0);
  cosmetics.BallClicked();
  ASSERT_TRUE(RunUntil([&] { return cosmetics.cosmeticsCanvas->IsEnabled(); }));
  RunFor(0.5f);
  int kept = 0;
  for (const RealCareerCosmeticDefinition& logo :
       Database::RealCareerCosmetics().AllCosmeticsByType(RealCareerCosmeticDefinitionType::Logos)) {
    if (logo.UseDefault() || cosmetics.CheckIfUsed(logo.ID(), logo.Type())) continue;
    kept += logo.CosmeticRefTexture().Loaded() != nullptr;
  }
  EXPECT_EQ(kept, 0);
}

// A price on the grid is written as the wallet writes its coins, with the thousands apart.
TEST_F(HubTest, TheGridsPricesAreWrittenAsTheWalletsCoins) {
  OpenHub();
  RealCareerMyTeamCustomizationUI& cosmetics =
      *Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement).customizationUI;
  cosmetics.BallClicked();
  ASSERT_TRUE(RunUntil([&] { return cosmetics.cosmeticsCanvas->IsEnabled(); }));
  int large = 0;
  for (const RealCareerCosmetic* tile : cosmetics.createdCosmetics) {
    if (!tile->node->IsActiveInHierarchy() || !tile->coins->IsEnabled()) continue;
    const int price = tile->Def()->Price();
    large += price >= 1000;
    EXPECT_EQ(tile->buttonText->Text(), CurrencyText::ConvertCoinsToText(price));
  }
  EXPECT_GT(large, 0) << "no price of the grid has thousands";
}

// Tiles are reused across grids: one that showed a kit in use, or one for sale, keeps none of that plate once an item
// of a higher league takes it.
// A grid built on one shape of screen is placed again for another, six across and inside its list, which ends below
// a grid shorter than its room.
TEST_F(HubTest, TheGridFitsAScreenThatChangesItsShape) {
  OpenHub();
  RealCareerMyTeamCustomizationUI& cosmetics =
      *Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement).customizationUI;
  cosmetics.LogoClicked();
  ASSERT_TRUE(RunUntil([&] { return cosmetics.cosmeticsCanvas->IsEnabled(); }));
  for (const float width : {960.0f, 1680.0f}) {
    world->SetScreenSize({width, 720});
    Step(3);
    const std::array<Vector3, 4> view = cosmetics.scroll->rect->WorldCorners();
    float left = view[2].x, right = view[0].x;
    for (RealCareerCosmetic* tile : cosmetics.createdCosmetics) {
      if (!tile->node->IsActiveInHierarchy()) continue;
      const std::array<Vector3, 4> corners = tile->rect->WorldCorners();
      EXPECT_GE(corners[0].x, view[0].x - 0.01f) << width << " " << tile->node->Path();
      EXPECT_LE(corners[2].x, view[2].x + 0.01f) << width << " " << tile->node->Path();
      left = std::min(left, corners[0].x);
      right = std::max(right, corners[2].x);
    }
    // Centred, and no narrower than two thirds of the list.
    EXPECT_NEAR(left - view[0].x, view[2].x - right, 0.02f * (view[2].x - view[0].x)) << width;
    EXPECT_GT(right - left, 0.66f * (view[2].x - view[0].x)) << width;
    // Two rows of logos leave the list no empty room below them, even where the squarish screen is tall.
    EXPECT_LE(cosmetics.scroll->rect->Height(), cosmetics.scroll->content->Height() + 1) << width;
  }
}

// The squad editor keeps all eleven rows inside its list, and the armband on its captain's row, from a squarish screen
// to a very wide one. Its rows are built before the page is first opened, while the hub's canvas keeps another shape.
TEST_F(HubTest, TheSquadEditorShowsEveryRowOnAnyScreen) {
  world->SetScreenSize({960, 720});
  OpenHub();
  auto& myTeam = Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement);
  myTeam.PlayerEditClicked();
  RunFor(0.5f);
  RealCareerTeamManagementUI& squad = *myTeam.teamManagementUI;
  for (const float width : {960.0f, 1680.0f, 1280.0f}) {
    world->SetScreenSize({width, 720});
    Step(3);
    const std::array<Vector3, 4> list = squad.rowsParent->WorldCorners();
    for (const RealCareerTeamManagementPlayer* row : squad.customizationRoster) {
      const std::array<Vector3, 4> corners = row->rect->WorldCorners();
      EXPECT_GE(corners[0].y, list[0].y - 0.01f) << width << " " << row->node->Path();
      EXPECT_LE(corners[2].y, list[2].y + 0.01f) << width << " " << row->node->Path();
    }
    const RealCareerTeamManagementPlayer& captain = *squad.customizationRoster[squad.CurrentCaptainPos()];
    EXPECT_NEAR(squad.customizationCaptain->node->Position().y, captain.node->Position().y, 0.01f) << width;
  }
}

TEST_F(HubTest, ATileLockedByItsLeagueShowsTheLockedPlateWhateverItShowedBefore) {
  OpenHub();
  RealCareerMyTeamCustomizationUI& cosmetics =
      *Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement).customizationUI;
  int leagueLocked = 0;
  for (void (RealCareerMyTeamCustomizationUI::*tap)() :
       {&RealCareerMyTeamCustomizationUI::HomeKitClicked, &RealCareerMyTeamCustomizationUI::BallClicked,
        &RealCareerMyTeamCustomizationUI::LogoClicked, &RealCareerMyTeamCustomizationUI::GoalieKitClicked}) {
    (cosmetics.*tap)();
    ASSERT_TRUE(RunUntil([&] { return cosmetics.cosmeticsCanvas->IsEnabled(); }));
    for (const RealCareerCosmetic* tile : cosmetics.createdCosmetics) {
      if (!tile->node->IsActiveInHierarchy()) continue;
      const int unlock = tile->Def()->LeagueUnlock();
      if (unlock <= 0 || unlock >= cosmetics.GetCurrentLeagueId()) continue;
      ++leagueLocked;
      EXPECT_EQ(tile->buttonBg->sprite, tile->buttonBgLocked) << tile->node->Path();
      EXPECT_TRUE(tile->locker->IsEnabled()) << tile->node->Path();
    }
  }
  EXPECT_GT(leagueLocked, 0);

  // Its window tells where it unlocks, and its one button stands in the middle.
  cosmetics.LogoClicked();
  ASSERT_TRUE(RunUntil([&] { return cosmetics.cosmeticsCanvas->IsEnabled(); }));
  Menu().GiveCoins(5000, false);
  RealCareerCosmetic* locked = cosmetics.FindCosmetic(12);
  ASSERT_NE(locked, nullptr);
  cosmetics.CosmeticButtonClicked(locked, locked->Def());
  RunFor(0.5f);
  RealCareerMyTeamConfirmWindow& window = *cosmetics.confirmWindow;
  ASSERT_TRUE(window.IsUp());
  EXPECT_FALSE(window.buttonObj->IsActive());
  const auto middle = [](Node& node) {
    const std::array<Vector3, 4> corners = UiRect::Of(node)->WorldCorners();
    return (corners[0].x + corners[2].x) / 2;
  };
  EXPECT_NEAR(middle(*window.node->FindDescendant("close")), middle(*window.node->FindDescendant("panel")), 0.5f);
}

// A kit bought in the shop becomes the club's too, and only that one, and the career keeps it.
TEST_F(HubTest, AKitBoughtInTheShopJoinsTheClubsKitsAndIsKept) {
  constexpr auto kKits = RealCareerCosmeticDefinitionType::PlayerKits;
  OpenHub();
  const auto& kits = Database::RealCareerCosmetics().AllCosmeticsByType(kKits);
  const auto unlocked = [&] {
    std::vector<int> ids;
    for (const auto& kit : kits) {
      if (Career().Save()->IsCosmeticUnlocked(kit.ID(), kKits)) ids.push_back(kit.ID());
    }
    std::ranges::sort(ids);
    return ids;
  };
  const auto bought = std::ranges::find_if(
      kits, [&](const auto& kit) { return kit.IsFromShop() && !Career().Save()->IsCosmeticUnlocked(kit.ID(), kKits); });
  ASSERT_NE(bought, kits.end());
  std::vector<int> expected = unlocked();
  expected.push_back(bought->ID());
  std::ranges::sort(expected);

  Menu().BuyKitInRealCareer(bought->ShopId());
  ReopenHub();
  EXPECT_EQ(unlocked(), expected);
}

// The kit list shows the club's own kits first, then those owned, whatever they cost; a kit bought in the shop reads as
// owned; of the two kits in use only the other side's can be tapped, to swap them.
TEST_F(HubTest, TheKitListPutsWhatIsOwnedFirstAndLetsOnlyTheOtherKitInUseBeTapped) {
  constexpr auto kKits = RealCareerCosmeticDefinitionType::PlayerKits;
  OpenHub();
  RealCareerProgressSave& save = *Career().Save();
  const auto& kits = Database::RealCareerCosmetics().AllCosmeticsByType(kKits);
  const auto priciest = std::ranges::max_element(
      kits, {}, [](const auto& kit) { return kit.UseDefault() || kit.IsFromDailyQuests() ? 0 : kit.Price(); });
  const auto fromShop = std::ranges::find_if(kits, [&](const auto& kit) {
    return kit.IsFromShop() && !kit.IsFromDailyQuests() && kit.ID() != priciest->ID();
  });
  ASSERT_NE(fromShop, kits.end());
  save.AddCosmetic(priciest->ID(), kKits);
  ASSERT_FALSE(save.IsCosmeticUnlocked(fromShop->ID(), kKits));
  CosmeticsProgress::Instance()->SetCosmetic(*Database::Shop().GetCosmeticById(fromShop->ShopId()), false);

  RealCareerMyTeamCustomizationUI& cosmetics =
      *Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement).customizationUI;
  cosmetics.HomeKitClicked();
  ASSERT_TRUE(RunUntil([&] { return cosmetics.cosmeticsCanvas->IsEnabled(); }));
  const auto rank = [&](const RealCareerCosmeticDefinition* kit) {
    return kit->UseDefault() ? 0 : (save.IsCosmeticUnlocked(kit->ID(), kKits) ? 1 : 2);
  };
  EXPECT_TRUE(std::ranges::is_sorted(cosmetics.sortedItems, {}, rank));
  EXPECT_EQ(rank(cosmetics.sortedItems.at(2)), 1);
  EXPECT_EQ(cosmetics.FindCosmetic(fromShop->ID())->buttonText->Text(), Loc::Get("label_use"));

  const int home = save.GetUsedCosmeticIdByType(kKits, true), away = save.GetUsedCosmeticIdByType(kKits, false);
  for (const bool homeList : {true, false}) {
    SCOPED_TRACE(homeList ? "home kits" : "away kits");
    if (!homeList) cosmetics.AwayKitClicked();
    RunFor(0.5f);
    EXPECT_EQ(cosmetics.FindCosmetic(home)->button->IsSwitchedOn(), !homeList);
    EXPECT_EQ(cosmetics.FindCosmetic(away)->button->IsSwitchedOn(), homeList);
  }

  // A kit bought is owned, not worn, and a second purchase of it takes nothing.
  RealCareerCosmetic& forSale = *cosmetics.FindCosmetic(cosmetics.sortedItems.at(3)->ID());
  ASSERT_FALSE(save.IsCosmeticUnlocked(forSale.GetID(), kKits));
  Menu().GiveCoins(2 * forSale.Def()->Price(), false);
  const int before = Coins();
  cosmetics.BuyCosmetic(&forSale, forSale.Def());
  cosmetics.BuyCosmetic(&forSale, forSale.Def());
  EXPECT_EQ(Coins(), before - forSale.Def()->Price());
  EXPECT_EQ(forSale.buttonText->Text(), Loc::Get("label_use"));
  EXPECT_NE(save.GetUsedCosmeticIdByType(kKits, false), forSale.GetID());

  // A kit in use is one thing, and says so in the singular where the language tells it apart.
  Loc::ChangeLanguage("ru", false);
  cosmetics.HomeKitClicked();
  RunFor(0.5f);
  EXPECT_EQ(cosmetics.FindCosmetic(home)->buttonText->Text(), "Активно");
  Loc::ChangeLanguage("en", false);
}

// On the narrow tiles of a 5:4 screen a price of four digits, for sale or locked by its league, still begins clear of
// the coin at its left: left where a wider tile has room for it, such a price would run into the coin.
TEST_F(HubTest, APriceBeginsClearOfItsCoinOnANarrowScreen) {
  world->SetScreenSize({1280, 1024});
  OpenHub();
  RealCareerMyTeamCustomizationUI& cosmetics =
      *Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement).customizationUI;
  cosmetics.LogoClicked();
  ASSERT_TRUE(RunUntil([&] { return cosmetics.cosmeticsCanvas->IsEnabled(); }));
  int prices = 0;
  for (const RealCareerCosmetic* tile : cosmetics.createdCosmetics) {
    if (!tile->node->IsActiveInHierarchy() || !tile->coins->IsEnabled()) continue;
    ++prices;
    const std::array<Vector3, 4> caption = tile->buttonText->rect->WorldCorners();
    const std::array<Vector3, 4> coin = tile->coins->rect->WorldCorners();
    const float scale = (caption[2].x - caption[0].x) / tile->buttonText->rect->Size().x;
    const float textLeft = (caption[0].x + caption[2].x) / 2 - tile->buttonText->PreferredWidth() * scale / 2;
    EXPECT_GE(textLeft, coin[2].x) << tile->buttonText->Text() << " in " << tile->node->Path();
  }
  EXPECT_GT(prices, 6);
}

// An edit undone in the same visit must be stored, even though it brings the row back to what it showed at first.
TEST_F(HubTest, AnEditUndoneIsStoredAgain) {
  OpenHub();
  TeamCustomizationProgress& store = *TeamCustomizationProgress::Instance();
  const TeamPlayerDefinition* entry = Database::Players().GetPlayersByTeamId(kClub).front();
  const int keeper = entry->PlayerId();
  store.SetPlayer({keeper, entry->FirstName(), "Smith", entry->JerseyNumber(), kClub});
  store.SaveProgress();
  Restart();
  ReopenHub();
  TeamCustomizationProgress& stored = *TeamCustomizationProgress::Instance();
  const std::string catalogueName = Database::Players().GetPlayersByTeamId(kClub).front()->LastName();

  auto& myTeam = Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement);
  RealCareerTeamManagementPlayer& row = *myTeam.teamManagementUI->customizationRoster[0];
  ASSERT_EQ(row.Surname(), "Smith");
  row.surnameField->SetText("Jones");
  row.SurnameCheck();
  EXPECT_EQ(stored.GetPlayerById(keeper)->LastName(), "Jones");
  row.surnameField->SetText("Smith");
  row.SurnameCheck();
  EXPECT_EQ(stored.GetPlayerById(keeper)->LastName(), "Smith");

  // Back to the catalogue's name, the edit goes, and with nothing else edited the club's record too.
  row.surnameField->SetText(catalogueName);
  row.SurnameCheck();
  EXPECT_EQ(stored.GetPlayerById(keeper), nullptr);
  EXPECT_TRUE(myTeam.teamManagementUI->customTeam->IsDefault()) << myTeam.teamManagementUI->customTeam->TeamName();
  EXPECT_EQ(myTeam.teamManagementUI->GetCurrentCaptainId(),
            Database::Players().GetDefaultTeamCaptain(kClub)->PlayerId());
  EXPECT_EQ(stored.GetTeamById(kClub), nullptr);
}

// The club's letters are taken only as three without a space, and kept in capitals; anything else shows the last
// letters taken again and stores nothing.
TEST_F(HubTest, TheClubsLettersAreThreeCapitals) {
  OpenHub();
  RealCareerTeamManagementTeam& club =
      *Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement).teamManagementUI->customTeam;
  struct Case {
    const char* typed;
    const char* shown;
  };
  for (const Case& c : {Case{"xyz", "XYZ"}, {"ab", "XYZ"}, {"a c", "XYZ"}, {"", "XYZ"}, {"QRS", "QRS"}}) {
    SCOPED_TRACE(c.typed);
    club.abbreviationField->SetText(c.typed);
    club.AbbreviationCheck();
    EXPECT_EQ(club.abbreviationField->Text(), c.shown);
    const TeamCustomizationTeam* stored = TeamCustomizationProgress::Instance()->GetTeamById(kClub);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->TeamAbbreviation(), std::optional<std::string>(c.shown));
  }
}

TEST_F(HubTest, EveryPageAndPopupFitsInEveryLanguage) {
  OpenHub();
  // Every state of an objective, with its words.
  const std::vector<RealCareerSeasonObjectiveProgressItem*> objectives = Career().Save()->AvailableSeasonObjectives();
  objectives[0]->completed = true;
  objectives[1]->failed = true;
  objectives[2]->completed = objectives[2]->claimed = true;
  using enum RealCareerSubscenes;
  const auto page = [](RealCareerSubscenes type) {
    return [type] {
      Hub().OpenSubscene(Main);
      Hub().OpenSubscene(type);
    };
  };
  const auto tab = [](RealCareerStatisticsSubsceneType type) {
    return [type] {
      Hub().OpenSubscene(Main);
      Hub().OpenSubscene(Statistics);
      Hub().ChangeStatisticsSubscene(type);
    };
  };
  const auto myTeam = [] { return dynamic_cast<RealCareerMyTeamUI*>(Hub().PageOf(TeamManagement)); };
  const std::function<void()> screens[] = {
      page(Main),
      page(SeasonObjectives),
      tab(RealCareerStatisticsSubsceneType::Standings),
      tab(RealCareerStatisticsSubsceneType::Fixtures),
      tab(RealCareerStatisticsSubsceneType::TopPlayers),
      tab(RealCareerStatisticsSubsceneType::MyTeam),
      page(TeamManagement),
      [&] {
        page(TeamManagement)();
        myTeam()->customizationUI->HomeKitClicked();
      },
      [&] {
        page(TeamManagement)();
        myTeam()->customizationUI->AwayKitClicked();
      },
      [&] {
        page(TeamManagement)();
        myTeam()->customizationUI->GoalieKitClicked();
      },
      [&] {
        page(TeamManagement)();
        myTeam()->customizationUI->BallClicked();
      },
      [&] {
        page(TeamManagement)();
        myTeam()->PlayerEditClicked();
      },
  };
  for (const Localization& language : LocalizationManager::GetManager()->localizations) {
    SCOPED_TRACE(language.languageLabel);
    Loc::ChangeLanguage(language.systemLanguage, false);
    for (const auto& screen : screens) ExpectAllTextsFit(screen);
    // The purchase window, with its price to pay and with only the league that unlocks the item.
    for (const int logo : {2, 12}) {
      ExpectAllTextsFit([&] {
        page(TeamManagement)();
        RealCareerMyTeamCustomizationUI& cosmetics = *myTeam()->customizationUI;
        cosmetics.LogoClicked();
        RunFor(0.5f);
        const RealCareerCosmeticDefinition* item =
            Database::RealCareerCosmetics().GetCosmeticById(RealCareerCosmeticDefinitionType::Logos, logo);
        cosmetics.confirmWindow->SetupConfirm(&cosmetics, cosmetics.FindCosmetic(logo), item);
      });
      myTeam()->customizationUI->confirmWindow->ButtonClicked(false);
      RunFor(0.5f);
    }
    // Each way a season can end: up from the bottom league, the same league, and down from the middle of the pyramid.
    const int bottom = Career().Save()->myLeagueId;
    for (const auto& [league, place] : {std::pair{bottom, 1}, {bottom, 5}, {5, 9}}) {
      Career().Save()->myLeagueId = league;
      ExpectAllTextsFit([place] { Hub().ShowSeasonEndedPopup(place); });
      Hub().seasonEndedPopup->Hide(0);
      RunFor(0.5f);
    }
    Career().Save()->myLeagueId = bottom;
    ExpectAllTextsFit([] { Hub().ShowAboutPopup(); });
    Hub().aboutPopup->Hide();
    RunFor(0.5f);
    for (const int next : {9, 10}) {
      ExpectAllTextsFit([next] {
        Hub().rewardsPopup->Setup(&Career(), 10, next);
        Hub().rewardsPopup->Show(0);
      });
      Hub().rewardsPopup->Hide();
      RunFor(0.5f);
    }
  }
}

// A button's words keep clear of its top and bottom edges on every page of the hub, in every language, on a squarish
// and a very wide screen: a word wrapped onto two lines, as the Russian for the squad's page, is set smaller rather
// than against the edges.
TEST_F(HubTest, EveryButtonsWordsKeepClearOfItsTopAndBottom) {
  OpenHub();
  using enum RealCareerSubscenes;
  for (const Localization& language : LocalizationManager::GetManager()->localizations) {
    Loc::ChangeLanguage(language.systemLanguage, false);
    for (const float width : {960.0f, 1680.0f}) {
      world->SetScreenSize({width, 720});
      Step(2);
      for (const RealCareerSubscenes page : {Main, Statistics, SeasonObjectives, TeamManagement}) {
        Hub().OpenSubscene(Main);
        Hub().OpenSubscene(page);
        RunFor(0.4f);
        for (const ScreenReader::Sighting& seen : ScreenReader::Texts()) {
          const Node* button = seen.node->Parent();
          UiText* label = seen.node->Get<UiText>();
          // A count or a caption set at the foot of a button keeps its own place.
          if (!button || !button->Get<Button>() || !label || Fraction(label->Style().align).y != 0.5f) continue;
          const Rect face = button->Get<UiRect>()->ScreenRect(),
                     lines = label->rect->ScreenRectOf(label->Layout().Extent());
          const float gap = std::min(lines.y - face.y, face.Max().y - lines.Max().y);
          EXPECT_GE(gap, seen.pixels / 3) << seen.text << " in " << language.languageLabel << " at " << width;
        }
      }
    }
  }
}

// The guide sleeps after every set-up, whatever step was stored; once reset it resumes at a step that holds the hub,
// and runs through its windows, its bubbles and its buttons to its end.
TEST_F(HubTest, TheGuideStartsOnlyWhenResetAndRunsToItsEnd) {
  OpenHub();
  RealCareerTutorialManager& guide = *Hub().tutorialManager;
  Button* statistics = Hub().PageOf(RealCareerSubscenes::Main)->node->FindDescendant("statistics")->Get<Button>();
  ASSERT_NE(statistics, nullptr);
  using Kind = RealCareerTutorialType;
  const auto step = [](int id, Kind type, bool holds) {
    RealCareerTutorialPart part;
    part.id = id;
    part.type = type;
    part.blockBackButton = holds;
    return part;
  };
  guide.tutorialSteps = {step(1, Kind::Ok, false), step(2, Kind::Ok, true), step(3, Kind::Bubble, true),
                         step(4, Kind::Button, true)};
  guide.tutorialSteps[1].subscene = RealCareerSubscenes::Statistics;
  guide.tutorialSteps[1].statisticsSubscene = RealCareerStatisticsSubsceneType::Fixtures;
  guide.tutorialSteps[3].button = statistics;
  const auto reshow = [this] {
    Hub().Hide();
    Hub().Show();
    RunFor(0.2f);
  };

  GameData::SetInt(Core::RealCareerTutorialCurrent, 3);
  guide.Setup(&Hub());
  EXPECT_EQ(GameData::GetIntOr(Core::RealCareerTutorialCurrent), 0);
  reshow();
  EXPECT_TRUE(guide.IsHidden());
  EXPECT_EQ(Hub().GetTutorialCurrentId(), 0);
  EXPECT_FALSE(Hub().BlockButtons());

  // Step 1 lets the hub go, so the guide resumes at 2, on the page and tab that it names.
  guide.ResetTutorial();
  reshow();
  EXPECT_FALSE(guide.IsHidden());
  EXPECT_EQ(guide.TutorialCurrentId(), 2);
  EXPECT_EQ(Hub().CurrentSubscene(), RealCareerSubscenes::Statistics);
  EXPECT_EQ(dynamic_cast<RealCareerStatisticsUI*>(Hub().PageOf(RealCareerSubscenes::Statistics))->currentSubscene,
            RealCareerStatisticsSubsceneType::Fixtures);
  EXPECT_TRUE(Hub().BlockButtons());
  EXPECT_TRUE(Menu().BlockButtons());
  EXPECT_EQ(GameData::GetIntOr(Core::RealCareerTutorialCurrent), 2);

  // Closing the window brings the bubble, which the touch of the same frame does not close; the next touch does.
  InputFeed::TouchDown(0, {10, 10});
  guide.HideOk();
  Step();
  InputFeed::TouchUp(0, {10, 10});
  Step();
  EXPECT_EQ(guide.TutorialCurrentId(), 3);
  InputFeed::TouchDown(0, {10, 10});
  Step();
  InputFeed::TouchUp(0, {10, 10});
  Step();
  EXPECT_EQ(guide.TutorialCurrentId(), 4);

  // The button's stand-in does what the button does, and the last step ends the guide.
  Hub().OpenSubscene(RealCareerSubscenes::Main);
  Node* copy = guide.buttonCopyParent->FindDescendant("button_copy");
  ASSERT_NE(copy, nullptr);
  copy->Get<Button>()->Click();
  RunFor(0.2f);
  EXPECT_EQ(Hub().CurrentSubscene(), RealCareerSubscenes::Statistics);
  EXPECT_TRUE(guide.IsHidden());
  EXPECT_TRUE(guide.IsTutorialFinished());
  EXPECT_EQ(guide.buttonCopyParent->FindDescendant("button_copy"), nullptr);
  EXPECT_FALSE(Hub().BlockButtons());
  EXPECT_FALSE(Menu().BlockButtons());
  EXPECT_EQ(GameData::GetIntOr(Core::RealCareerTutorialFinished), 1);
}

TEST_F(HubTest, TheBackKeyStepsBackOnEveryPageAndPopup) {
  OpenHub();
  using enum RealCareerSubscenes;
  for (const RealCareerSubscenes type : {Statistics, SeasonObjectives, TeamManagement}) {
    Hub().OpenSubscene(type);
    RunFor(0.5f);
    PressBack();
    EXPECT_EQ(Hub().CurrentSubscene(), Main) << static_cast<int>(type);
  }

  // On the my-team page back leaves a category, then the squad, before it leaves the page.
  auto& myTeam = Open<RealCareerMyTeamUI>(TeamManagement);
  myTeam.customizationUI->BallClicked();
  RunFor(0.5f);
  PressBack();
  EXPECT_EQ(myTeam.CurrentCustomizationType(), Category::None);
  myTeam.PlayerEditClicked();
  RunFor(0.5f);
  PressBack();
  EXPECT_EQ(myTeam.CurrentSubscene(), RealCareerMyTeamSubsceneType::Custom);
  EXPECT_EQ(Hub().CurrentSubscene(), TeamManagement);
  // A category left for the squad: one back returns to the overview, the next leaves the page.
  myTeam.customizationUI->HomeKitClicked();
  RunFor(0.5f);
  myTeam.PlayerEditClicked();
  RunFor(0.5f);
  PressBack();
  EXPECT_EQ(myTeam.CurrentSubscene(), RealCareerMyTeamSubsceneType::Custom);
  EXPECT_EQ(myTeam.CurrentCustomizationType(), Category::None);
  EXPECT_TRUE(myTeam.customizationUI->mainCanvas->IsEnabled());
  PressBack();
  EXPECT_EQ(Hub().CurrentSubscene(), Main);
  Open<RealCareerMyTeamUI>(TeamManagement);
  // With a purchase window open, back closes only the window, and buys nothing.
  myTeam.customizationUI->BallClicked();
  RunFor(0.5f);
  const int coins = Coins();
  Menu().GiveCoins(500, false);
  myTeam.customizationUI->CosmeticButtonClicked(myTeam.customizationUI->FindCosmetic(2),
                                                myTeam.customizationUI->FindCosmetic(2)->Def());
  RunFor(0.5f);
  ASSERT_TRUE(myTeam.customizationUI->confirmWindow->IsUp());
  PressBack();
  EXPECT_FALSE(myTeam.customizationUI->confirmWindow->IsUp());
  EXPECT_EQ(myTeam.CurrentCustomizationType(), Category::Balls);
  EXPECT_EQ(Coins(), coins + 500);
  PressBack();
  PressBack();
  EXPECT_EQ(Hub().CurrentSubscene(), Main);

  Hub().ShowAboutPopup();
  RunFor(0.5f);
  PressBack();
  EXPECT_TRUE(Hub().aboutPopup->IsHidden());

  // The season's end: back closes its popup onto the main page, and the season stays over.
  Preferences::SetInt("finished", Core::TypeRealCareer);
  Hub().ShowSeasonEndedPopup(0);
  RunFor(0.5f);
  PressBack();
  EXPECT_TRUE(Hub().seasonEndedPopup->IsHidden());
  EXPECT_EQ(Hub().CurrentSubscene(), Main);
  EXPECT_EQ(Preferences::GetInt("finished"), 0);

  // Nothing leaves the rewards until it is closed.
  Hub().StartNewSeason();
  RunFor(1);
  PressBack();
  EXPECT_FALSE(Hub().rewardsPopup->IsHidden());
  Hub().rewardsPopup->Hide();
  RunFor(0.5f);
  EXPECT_FALSE(Hub().BlockButtons());
  EXPECT_FALSE(Menu().BlockButtons());

  // From the main page back leaves the hub.
  PressBack();
  EXPECT_TRUE(Hub().IsHidden());
}

// The purchase window takes no answer while it eases in, and a yes pays only once it has eased out.
TEST_F(HubTest, ThePurchaseWindowAnswersOnlyOnceItStands) {
  OpenHub();
  RealCareerMyTeamCustomizationUI& cosmetics =
      *Open<RealCareerMyTeamUI>(RealCareerSubscenes::TeamManagement).customizationUI;
  cosmetics.BallClicked();
  RunFor(0.5f);
  Menu().GiveCoins(500, false);
  const int coins = Coins();
  RealCareerCosmetic& ball = *cosmetics.FindCosmetic(2);
  const auto owned = [&] { return Career().Save()->IsCosmeticUnlocked(2, RealCareerCosmeticDefinitionType::Balls); };
  ASSERT_FALSE(owned());
  RealCareerMyTeamConfirmWindow& window = *cosmetics.confirmWindow;
  cosmetics.CosmeticButtonClicked(&ball, ball.Def());
  Step();
  ASSERT_TRUE(window.IsAnimating());
  InputFeed::Key(Keys::kBack, true);
  InputFeed::Key(Keys::kBack, false);
  Step();
  window.ButtonClicked(true);
  RunFor(1);
  EXPECT_TRUE(window.IsUp()) << "neither the key nor the button is taken while it eases in";
  EXPECT_EQ(Coins(), coins);

  window.ButtonClicked(true);
  Step();
  EXPECT_TRUE(window.IsUp());
  EXPECT_EQ(Coins(), coins) << "nothing is paid while it eases out";
  PressBack();
  EXPECT_FALSE(window.IsUp());
  EXPECT_EQ(Coins(), coins - ball.Def()->Price()) << "a back as it goes leaves the yes";
  EXPECT_TRUE(owned());
}

}  // namespace
}  // namespace Torvesk::Kestrova
