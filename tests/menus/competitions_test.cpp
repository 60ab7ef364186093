#include "career/model/career_progress.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/progress/competition_end.h"
#include "cups/loc/model/loc_progress.h"
#include "cups/model/cup_progress.h"
#include "cups/model/default_team_groups.h"
#include "engine/data/preferences.h"
#include "menus/competition_draws.h"
#include "menus/mode_table.h"
#include "menus/windows/cup_finished.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/model/team_customization_progress.h"
#include "teams_shop/ui/quick_match_new.h"
#include "teams_shop/ui/quick_match_player_model.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {
namespace {

using enum GameModeType;
constexpr int kClub = 4;

class CompetitionTest : public MenuTest {
 protected:
  void StartSeason() {
    StartAtHome();
    Open(Season);
    Menu().SelectTeamByID(kClub, TeamType::Club, KitType::Away, 0);
    RunFor(0.5f);
  }
  /// Gives every match that result, and comes back to the menu.
  void PlaySeason(int scored, int conceded) {
    for (int round = 1; !Holder<SeasonSchedule>().SeasonEnded(); ++round)
      ASSERT_TRUE(Holder<SeasonSchedule>().ContinueProgress(round, kClub, scored, conceded, false));
    StartMenu();
  }
  static int Count(int achievement) {
    return Holder<AchievementProgress>().GetProgressById(achievement)->CurrentProgress();
  }
  /// 0 also when the achievement was never advanced.
  static int CountOrNone(int achievement) {
    const auto* item = Holder<AchievementProgress>().GetProgressById(achievement);
    return item ? item->CurrentProgress() : 0;
  }
};

TEST_F(CompetitionTest, EveryTeamIsInTheCompetitionThatItStarts) {
  const auto isAmongFirst = [](const TeamList& teams, int size, const TeamDefinition* team) {
    return std::ssize(teams) >= size && std::count(teams.begin(), teams.begin() + size, team) == 1;
  };
  for (const TeamDefinition* nation : Database::Teams().Nations())
    EXPECT_TRUE(isAmongFirst(DrawTournamentNations(nation->ID(), 16), 16, nation)) << nation->RawName();

  // The very first club of the groups keeps its place; every other one takes the default club's.
  const DefaultTeamGroup& bottom = *Database::RealCareerGroups().Item(0);
  const int start = bottom.TeamIndex(Core::RealCareerDefaultTeamID);
  for (const TeamDefinition* club : Database::Teams().Clubs()) {
    EXPECT_TRUE(isAmongFirst(DrawSeasonClubs(club->ID(), 10), 10, club)) << club->RawName();
    const TeamList pyramid = LineUpRealCareer(club->ID());
    ASSERT_TRUE(isAmongFirst(pyramid, 100, club));
    const bool first = club->ID() == bottom.Teams().front();
    EXPECT_EQ(pyramid[first ? 0 : start], club) << club->RawName();
    EXPECT_EQ(pyramid[first ? start : 0]->ID(), first ? Core::RealCareerDefaultTeamID : bottom.Teams().front());
  }
  EXPECT_TRUE(LineUpRealCareer(Database::Teams().Nations().front()->ID()).empty());
}

// A season is drawn from the clubs of the chosen club's region; the rest of the world, too few for a league of its own,
// plays with America.
TEST_F(CompetitionTest, ASeasonIsDrawnFromTheClubsOfItsRegion) {
  using enum TeamTypeFlag;
  const TeamList& clubs = Database::Teams().Clubs();
  const struct {
    TeamTypeFlag own;
    TeamTypeFlag league;
  } regions[] = {{Europe, Europe}, {America, America}, {Other, America | Other}};
  for (const auto& [own, league] : regions) {
    const auto club = std::ranges::find_if(clubs, [&](const TeamDefinition* c) {
      return c->HasType(own) && (own == Europe || !c->HasType(Europe)) && (own != Other || !c->HasType(America));
    });
    ASSERT_NE(club, clubs.end());
    const auto inLeague = [&](const TeamDefinition* c) { return c->HasType(league); };
    const TeamList drawn = DrawSeasonClubs((*club)->ID(), MainMenu::SeasonMaxTeams);
    EXPECT_EQ(std::ssize(drawn), std::ranges::count_if(clubs, inLeague)) << (*club)->RawName();
    EXPECT_TRUE(std::ranges::all_of(drawn, inLeague)) << (*club)->RawName();
  }
}

TEST_F(CompetitionTest, NewCompetitionsSurviveAKill) {
  StartSeason();
  const int nation = Database::Teams().Nations().back()->ID();
  Menu().SelectTeamByID(nation, TeamType::Nation, KitType::Home, 0);
  Menu().RealCareerClicked(true, kClub, false);
  Kill();
  StartMenu();

  EXPECT_EQ(Menu().SelectedSeasonTeamID(), kClub);
  EXPECT_EQ(Holder<SeasonProgress>().Save()->KitType(), KitType::Away);
  EXPECT_EQ(Holder<TournamentProgress>().GetStage(Menu().SelectedTournamentTeamID(), true), 0);
  EXPECT_EQ(Menu().SelectedRealCareerTeamID(), kClub);
  EXPECT_EQ(Holder<RealCareerSchedule>().Save()->NumGames(), 18);
}

// A logo that the catalogue has loaded in the background holds the season's table back, under the spinner, until it has
// come; then the spinner goes.
TEST_F(CompetitionTest, ASeasonWaitsForALogoStillLoadingAndPutsTheSpinnerAway) {
  StartAtHome();
  Open(Season);
  TeamDefinition onDemand;
  ASSERT_TRUE(FromJson(R"({"id": 900, "refFlag": "emblems/team_4.png"})", onDemand));
  Menu().LoadTeamLogo(&onDemand);
  Menu().SelectTeamByID(kClub, TeamType::Club, KitType::Away, 0);
  EXPECT_TRUE(Menu().gameModeLoadingAnim->IsShown());
  RunFor(0.5f);
  EXPECT_TRUE(onDemand.Flag());
  EXPECT_FALSE(Menu().GetBaseModeByType(Season)->IsHidden());
  EXPECT_FALSE(Menu().gameModeLoadingAnim->IsShown());
}

// The preview dresses the player's side of a club career in its kit for the next fixture, home or away. While the menu
// is busy it opens only when asked to.
TEST_F(CompetitionTest, TheMatchPreviewDressesAClubCareerForItsNextFixture) {
  StartAtHome();
  Open(QuickMatch);
  if (Shows("label_ok")) Tap("label_ok");
  auto& preview = *Menu().GetModeByType<QuickMatchNew>(QuickMatch);
  constexpr int kOpponent = 5;
  const auto show = [&](GameType type, int home, int away, bool ignoreBlock = false) {
    GameInfo& order = *GameInfo::Instance();
    order.SetHomeTeamId(home, home == kClub, KitType::Home, 0);
    order.SetAwayTeamId(away, away == kClub, KitType::Away, 0);
    Menu().ShowMatchPreview(type, home, away, "", 1, 0, ignoreBlock);
    RunFor(0.5f);
    const bool shown = !preview.IsHidden() && preview.IsPreview();
    const QuickMatchNew::Side& own = home == kClub ? preview.home : preview.away;
    const KitType kit = own.Model().CurrentKitType();
    if (shown) preview.BackClicked();
    RunFor(0.5f);
    return shown ? std::optional(kit) : std::nullopt;
  };

  Menu().RealCareerClicked(true, kClub, false);
  RunFor(1);
  ASSERT_EQ(Menu().CurrentGameMode(), RealCareer);
  RealCareerScheduleSave& fixtures = *Holder<RealCareerSchedule>().Save();
  for (const bool away : {true, false}) {
    SeasonScheduleGame* next = fixtures.NextGame();
    while ((next->HomeTeamId() != kClub) != away) {
      next->wasPlayed = true;
      next = fixtures.NextGame();
    }
    EXPECT_EQ(show(GameType::RealCareer, next->HomeTeamId(), next->AwayTeamId()), away ? KitType::Away : KitType::Home);
  }

  Open(DailyChallenges);
  Menu().SetBlockButtons(true);
  EXPECT_EQ(show(GameType::DailyChallenge, kClub, kOpponent), std::nullopt);
  EXPECT_EQ(show(GameType::DailyChallenge, kClub, kOpponent, true), KitType::Home);
  Menu().SetBlockButtons(false);
}

// A stage that pops up is stored as shown to the player.
TEST_F(CompetitionTest, AnAnnouncedStageIsStoredAsSeen) {
  StartSeason();
  ASSERT_EQ(Count(Core::AchievementSeasonEnterId), 1);
  Restart();
  ASSERT_TRUE(Holder<AchievementProgress>().LoadProgress(false));
  EXPECT_EQ(Holder<AchievementProgress>().GetProgressById(Core::AchievementSeasonEnterId)->SeenProgress(), 1);
}

TEST_F(CompetitionTest, TheBackKeyLeavesACompetitionWithNothingShown) {
  StartSeason();
  Menu().GetBaseModeByType(Season)->Hide();
  RunFor(0.5f);
  Menu().BackClicked(true);
  RunFor(0.5f);
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::GameMode) << "the arrow has nothing to close";
  PressBack();
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Events);
}

TEST_F(CompetitionTest, ASeasonWhoseFixturesAreGoneIsDropped) {
  StartSeason();
  Restart();
  std::erase_if(files.files, [](const auto& file) { return file.first.find("seasonSchedule") != std::string::npos; });
  StartMenu();
  EXPECT_EQ(Menu().SelectedSeasonTeamID(), 0);
  Open(Season);
  EXPECT_TRUE(Shows("label_pickteam"));
}

TEST_F(CompetitionTest, AnUnreadableBracketIsDropped) {
  StartAtHome();
  Menu().SelectTeamByID(Database::Teams().Nations().front()->ID(), TeamType::Nation, KitType::Home, 0);
  Restart();
  for (auto& [name, content] : files.files) {
    if (name.find("tournamentProgress") != std::string::npos) content = "rubbish";
  }
  StartMenu();
  Open(Tournament);
  EXPECT_TRUE(Shows("label_pickteam"));
  TakeErrors();
}

TEST_F(CompetitionTest, AClubCareerOfTheFirstVersionIsKeptOrDroppedAsThePlayerSays) {
  StartAtHome();
  Menu().RealCareerClicked(true, kClub, false);
  for (const bool keep : {true, false}) {
    Holder<RealCareerProgress>().Save()->version = 1;
    StartMenu();
    Tap(keep ? "label_continue" : "label_startnew");
    Restart();
    StartMenu();
    EXPECT_TRUE(IsHome()) << "it is asked once";
    EXPECT_EQ(Menu().SelectedRealCareerTeamID(), keep ? kClub : 0);
  }
}

// Up to the third version a club career kept its kits apart from the shop's: a kit won in it is then owned in the
// shop too. The first version keeps its stamp until the player has been asked about it.
TEST_F(CompetitionTest, AnOlderClubCareerSharesItsKitsWithTheShop) {
  constexpr auto kKits = RealCareerCosmeticDefinitionType::PlayerKits;
  StartAtHome();
  Menu().RealCareerClicked(true, kClub, false);
  const auto& kits = Database::RealCareerCosmetics().AllCosmeticsByType(kKits);
  const auto shared = std::ranges::find_if(kits, [](const auto& kit) { return kit.IsFromShop(); });
  ASSERT_NE(shared, kits.end());
  CosmeticsProgress& shop = *CosmeticsProgress::Instance();
  struct Row {
    int version;
    bool owned;
    int stamp;
  };
  for (const Row row : {Row{1, true, 1}, {3, true, 4}, {4, false, 4}}) {
    SCOPED_TRACE(row.version);
    shop.RemoveCosmetic(shared->ShopId());
    ASSERT_TRUE(shop.SaveProgress());
    RealCareerProgress& career = Holder<RealCareerProgress>();
    career.Save()->AddCosmetic(shared->ID(), kKits);
    career.Save()->version = row.version;
    ASSERT_TRUE(career.SaveProgress());
    StartMenu();
    EXPECT_EQ(shop.IsPurchased(shared->ShopId()), row.owned);
    EXPECT_EQ(Holder<RealCareerProgress>().Save()->version, row.stamp);
    if (row.version == 1) Tap("label_continue");
  }
}

TEST_F(CompetitionTest, AWonSeasonLeadsThroughTrophyAndPopupToItsTable) {
  StartSeason();
  PlaySeason(9, 0);
  Tap("tap_to_continue");
  Tap("label_continue");
  EXPECT_TRUE(Shows("season_won"));
  Tap("label_continue");

  EXPECT_FALSE(Menu().GetBaseModeByType(Season)->IsHidden());
  EXPECT_TRUE(Holder<CareerProgress>().IsTrophyClaimed(8));
  EXPECT_EQ(Count(Core::AchievementSeasonFinishTop3Id), 1);
  StartMenu();
  EXPECT_TRUE(IsHome()) << "each is shown once";
}

TEST_F(CompetitionTest, TheRewardFlagIsClearedOnceItsScreenCloses) {
  StartSeason();
  PlaySeason(9, 0);
  Tap("tap_to_continue");
  Tap("label_continue");
  // Left set, the reward would be offered again at every start.
  EXPECT_EQ(Preferences::GetInt(Core::RewardKey, -1), 0);
}

TEST_F(CompetitionTest, APlaceIsShownEvenAfterAPopupThatHadNone) {
  StartSeason();
  PlaySeason(0, 9);
  Tap("label_continue");
  Menu().CupFinished(Core::TypePratcise, false);
  Tap("label_continue");

  Menu().CupFinished(Core::TypeSeason, false);
  RunFor(0.5f);
  EXPECT_TRUE(ScreenReader::FindText("10"));
  EXPECT_EQ(Count(Core::AchievementSeasonFinishTop5Id), 0);
}

TEST_F(CompetitionTest, ASeasonsPlaceCountsTowardsTheTopFiveAndTheTopThree) {
  StartSeason();
  PlaySeason(0, 9);
  Tap("label_continue");
  struct Row {
    int place, top5, top3;
  };
  // Both are done at their first count, so each row holds what the rows before it counted.
  for (const Row row : {Row{6, 0, 0}, {5, 1, 0}, {4, 1, 0}, {3, 1, 1}}) {
    SCOPED_TRACE(row.place);
    Standings& table = Holder<SeasonProgress>().Save()->teams;
    const auto mine = std::ranges::find(table, kClub, &SeasonProgressTeam::clubId);
    ASSERT_NE(mine, table.end());
    std::iter_swap(mine, table.begin() + row.place - 1);
    Menu().CupFinished(Core::TypeSeason, false);
    Tap("label_continue");
    EXPECT_EQ(CountOrNone(Core::AchievementSeasonFinishTop5Id), row.top5);
    EXPECT_EQ(CountOrNone(Core::AchievementSeasonFinishTop3Id), row.top3);
  }
}

// A season won counts three achievements as its end is shown: killed at any write, it keeps all three or none.
TEST_F(CompetitionTest, ASeasonsEndKilledAtAnyWriteCountsItsAchievementsTogether) {
  StartSeason();
  for (int round = 1; !Holder<SeasonSchedule>().SeasonEnded(); ++round)
    ASSERT_TRUE(Holder<SeasonSchedule>().ContinueProgress(round, kClub, 9, 0, false));
  Preferences::Save();
  const std::map<std::string, std::string> ended = files.files;
  bool whole = false;
  for (int operation = 1; !whole && operation < 200; ++operation) {
    SCOPED_TRACE(operation);
    files.files = ended;
    Kill();
    StartMenu();
    files.Inject(MemoryFileSystem::Fault{.operation = operation, .forGood = true});
    Menu().CupFinished(Core::TypeSeason, false);
    whole = files.Operations() < operation;
    files.Inject(std::nullopt);
    KillNow();
    ASSERT_TRUE(Holder<AchievementProgress>().LoadProgress(false));
    const int complete = CountOrNone(Core::AchievementSeasonCompleteId);
    if (whole) {
      EXPECT_EQ(complete, 1);
    }
    EXPECT_EQ(CountOrNone(Core::AchievementSeasonFinishTop5Id), complete);
    EXPECT_EQ(CountOrNone(Core::AchievementSeasonFinishTop3Id), complete);
  }
  EXPECT_TRUE(whole);
}

TEST_F(CompetitionTest, ResultFlagsThatLeadNowhereAreIgnored) {
  StartAtHome();
  for (const int type : {Core::TypeSeason, Core::TypeTournament, Core::TypeSwipeUpdate, Core::TypeCopaPlayoff, 99}) {
    ReportCompetitionEnd(type, true);
    StartMenu();
    EXPECT_TRUE(IsHome()) << type;
  }
}

TEST_F(CompetitionTest, ACupsPlayoffWonWithAnotherTeamCountsOnceAndRemembersTheTeam) {
  constexpr int kSide = 101;
  StartAtHome();
  GameData::SetInt(Core::SelectedCopaTeamIDKey, kSide);
  StartMenu();
  // The same side again counts nothing; another side counts, and the last side is stored either way.
  for (const auto& [previous, count] : {std::pair{kSide, 0}, {7, 1}, {kSide, 1}}) {
    SCOPED_TRACE(previous);
    Preferences::SetInt("copaPreviousTeam", previous);
    Menu().CupFinished(Core::TypeCopaPlayoff, false);
    Tap("label_continue");
    EXPECT_EQ(CountOrNone(Core::AchievementCopaDifferentTeamId), count);
    EXPECT_EQ(Preferences::GetInt("copaPreviousTeam"), kSide);
  }
}

TEST_F(CompetitionTest, RenewedCupsAreAnnouncedInTurnAndReset) {
  StartAtHome();
  GameData::SetInt(Core::SelectedCopaTeamIDKey, 101);
  for (const GameType cup : {GameType::Copa, GameType::Euro, GameType::Qatar}) --CupProgress::Of(cup)->Save()->version;
  StartMenu();
  for (const char* notice : {"gamemode_euro_update", "gamemode_copa_update"}) {
    EXPECT_TRUE(Shows(notice));
    Tap("label_continue");
  }
  EXPECT_TRUE(IsHome());
  EXPECT_EQ(Menu().SelectedTeamID(Copa), 0);
  EXPECT_FALSE(CupProgress::Of(GameType::Qatar)->WasUpdated());
}

TEST_F(CompetitionTest, AchievementsFromBeforeVersionsAreAwardedOnce) {
  StartAtHome();
  Holder<AchievementProgress>().Save()->version = 0;
  StartMenu();
  for (const int id :
       {Core::AchievementBasicsPickClubId, Core::AchievementBasicsClaimVictoriaId, Core::AchievementBasicsAllPassId})
    EXPECT_EQ(Count(id), 1) << id;
  EXPECT_EQ(Count(Core::AchievementSeasonEnterId), 0);
  EXPECT_FALSE(Holder<AchievementProgress>().WasUpdated());
}

// A save of the release whose rewards were claimed before their prices changed offers every claimed stage once more,
// and keeps what was counted.
TEST_F(CompetitionTest, AchievementsOfTheRepricedVersionCanBeClaimedAgain) {
  StartAtHome();
  AchievementProgressItem& won = *Holder<AchievementProgress>().GetProgressById(Core::AchievementGeneralMatchWinId);
  won.currentProgress = won.claimedProgress = 15;
  Holder<AchievementProgress>().Save()->version = 2;
  StartMenu();
  const AchievementProgressItem& read =
      *Holder<AchievementProgress>().GetProgressById(Core::AchievementGeneralMatchWinId);
  EXPECT_EQ(read.ClaimedProgress(), 0);
  EXPECT_EQ(read.CurrentProgress(), 15);
  EXPECT_FALSE(Holder<AchievementProgress>().WasUpdated());
}

TEST_F(CompetitionTest, EditsAndDivisionsFromBeforeVersionsAreCountedAsTheyStand) {
  StartAtHome();
  DailyChallengeProgressSave& daily = *Holder<DailyChallengeProgress>().Create();
  daily.SetName("Zed");
  daily.CreateOrClearLadder(11);
  daily.ladder->NextDivision();
  daily.ladder->NextDivision();
  Holder<DailyChallengeProgress>().SaveProgress(true);
  const int club = Database::Teams().Clubs().front()->ID(), nation = Database::Teams().Nations().front()->ID();
  for (const int team : {club, nation}) {
    const TeamPlayerDefinition* entry = Database::Players().GetPlayersByTeamId(team).front();
    TeamCustomizationProgress::Instance()->SetPlayer({entry->PlayerId(), "Ana", "Lima", 9, team});
  }
  TeamCustomizationProgress::Instance()->SaveProgress();
  Holder<AchievementProgress>().Save()->version = 0;
  StartMenu();

  // The team editor appends to this text, so every id keeps its comma.
  std::string edited;
  ASSERT_TRUE(GameData::GetString(kTeamsEditedKey, edited));
  EXPECT_THAT(edited, testing::AnyOf(fmt::format("{},{},", club, nation), fmt::format("{},{},", nation, club)));
  EXPECT_EQ(Count(Core::AchievementTeamManagementClubsId), 1);
  EXPECT_EQ(Count(Core::AchievementTeamManagementNationsId), 1);
  // In the second division: silver and gold, nothing above.
  for (const auto& [id, count] : {std::pair{Core::AchievementDailyChallengeSilverId, 1},
                                  {Core::AchievementDailyChallengeGoldId, 1},
                                  {Core::AchievementDailyChallengePlatinumId, 0},
                                  {Core::AchievementDailyChallengeDiamondId, 0}})
    EXPECT_EQ(CountOrNone(id), count) << id;
}

TEST_F(CompetitionTest, AnEarlyReleasesAchievementsAreTakenOverAtTheFirstStart) {
  SaveBasicsDone();
  PutFile("achievementProgress", R"({"70": {"id": 70, "currentProgress": 7}})");
  StartMenu();
  EXPECT_EQ(CountOrNone(70), 7);
  EXPECT_EQ(GameData::GetIntOr(Core::AchievementsVersionKey), Holder<AchievementProgress>().CurrentVersion());
}

// A club cup's match lost before versions keeps its unbeaten award back, but only once a club is chosen for it.
TEST_F(CompetitionTest, AClubCupsMatchLostBeforeVersionsCountsOnlyWithItsClub) {
  for (const int club : {0, kClub}) {
    SCOPED_TRACE(club);
    files.files.clear();
    Kill();
    StartAtHome();
    LoCProgress& cup = Holder<LoCProgress>();
    cup.save->GetMatch(0)->SetScore(1, 1, false);
    GameData::SetInt(Core::SelectedLoCTeamIDKey, club);
    Holder<AchievementProgress>().Save()->version = 0;
    StartMenu();
    EXPECT_EQ(Preferences::GetInt(cup.Rules().matchLostKey, -1), club > 0 ? 1 : 0);
  }
}

TEST_F(CompetitionTest, AFinishedTournamentCountsAndOnlyAnUnbeatenOneCountsAsUnbeaten) {
  StartAtHome();
  Menu().SelectTournamentTeamByID(Database::Teams().Nations().front()->ID(), KitType::Home, 0);
  RunFor(0.5f);
  // A lost match keeps the unbeaten award back, and the next tournament without one gives it.
  for (const bool lost : {true, false}) {
    Preferences::SetInt(kTournamentMatchLostKey, lost ? 1 : 0);
    Menu().CupFinished(Core::TypeTournament, false);
    Tap("label_continue");
    EXPECT_EQ(CountOrNone(Core::AchievementTournamentCompleteId), 1) << lost;
    EXPECT_EQ(CountOrNone(Core::AchievementTournamentNoLossId), lost ? 0 : 1) << lost;
  }
}

// A finish killed while it shows comes again at the next start, and counts nothing twice: what it counted is saved
// with the team that it remembers and the mark that it has counted. Once it is closed, the next finish counts.
TEST_F(CompetitionTest, AFinishKilledWhileItShowsCountsOnce) {
  StartAtHome();
  Menu().SelectTournamentTeamByID(Database::Teams().Nations().front()->ID(), KitType::Home, 0);
  RunFor(0.5f);
  Preferences::SetInt(kTournamentMatchLostKey, 0);
  const auto counted = [] {
    return std::array{CountOrNone(Core::AchievementTournamentCompleteId),
                      CountOrNone(Core::AchievementTournamentNoLossId),
                      CountOrNone(Core::AchievementTournamentDifferentTeamId)};
  };
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    Menu().CupFinished(Core::TypeTournament, false);
    RunFor(0.5f);
    EXPECT_EQ(counted(), (std::array{1, 1, 1}));
    KillNow();
    StartMenu();
  }
  Menu().CupFinished(Core::TypeTournament, false);
  Tap("label_continue");
  Menu().SelectTournamentTeamByID(Database::Teams().Nations()[1]->ID(), KitType::Home, 0);
  RunFor(0.5f);
  Menu().CupFinished(Core::TypeTournament, false);
  RunFor(0.5f);
  EXPECT_EQ(CountOrNone(Core::AchievementTournamentDifferentTeamId), 2);
}

// Back on a cup's map after its last qualifier the first match opens, and the qualification shows. When the disk
// refused the map's save just before, the finish takes it with its own: a kill then keeps both or neither.
TEST_F(CompetitionTest, AQualificationShownAfterARefusedSaveOfItsMapKeepsItWithTheFinish) {
  StartAtHome();
  CupProgress& copa = *CupProgress::Of(GameType::Copa);
  const int qualified = copa.Rules().typeQualify;
  copa.Save()->FirstMatch()->SetSeen(true);
  files.Inject(MemoryFileSystem::Fault{.operation = 1});
  ASSERT_FALSE(copa.SaveProgress());
  files.Inject(std::nullopt);
  Menu().CupFinished(qualified, false);
  RunFor(0.5f);
  KillNow();
  ASSERT_TRUE(CupProgress::Of(GameType::Copa)->LoadProgress(false));
  EXPECT_EQ(Preferences::GetInt("finishedCounted"), qualified);
  EXPECT_TRUE(CupProgress::Of(GameType::Copa)->Save()->FirstMatch()->Seen()) << "the finish landed, its map did not";
}

TEST_F(CompetitionTest, ANewTournamentForgetsTheLastOnesLostMatch) {
  StartAtHome();
  Preferences::SetInt(kTournamentMatchLostKey, 1);
  Menu().SelectTournamentTeamByID(Database::Teams().Nations().front()->ID(), KitType::Home, 0);
  RunFor(0.5f);
  EXPECT_EQ(Preferences::GetInt(kTournamentMatchLostKey, -1), 0) << "one lost match must not spoil every tournament";
}

}  // namespace

}  // namespace Torvesk::Kestrova
