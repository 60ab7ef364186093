#include <ranges>
#include <set>

#include "core/core.h"
#include "core/database.h"
#include "core/progress/competition_end.h"
#include "cups/model/default_team_groups.h"
#include "players/catalogues/player_database.h"
#include "realcareer/model/real_career_schedule.h"
#include "realcareer/model/season_objective_judge.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

using enum SeasonObjectiveState;
using Kind = RealCareerSeasonObjectiveType;

class RealCareer : public ProgressTest {
 protected:
  static constexpr int kMyClub = Core::RealCareerDefaultTeamID;
  static constexpr int kRounds = 18;

  static RealCareerProgress& Career() { return Holder<RealCareerProgress>(); }
  static RealCareerSchedule& Schedule() { return Holder<RealCareerSchedule>(); }
  static SeasonObjectiveJudge Judge() { return {Career(), Schedule(), kMyClub}; }

  static void Start(int leagues = 10) {
    CreateCareer(leagues);
    OpenSeason();
  }

  static void CreateCareer(int leagues) {
    TeamList clubs;
    for (const DefaultTeamGroup& group : Database::RealCareerGroups().Groups()) {
      for (const int id : group.Teams()) clubs.push_back(Database::Teams().GetTeamById(id));
    }
    Career().Create(leagues, 10, clubs);
  }

  static void OpenSeason() {
    Schedule().Create(2, Career().save->leagues, Career().save->myLeagueId, kMyClub);
    Schedule().OpenSeason(kMyClub);
    EXPECT_TRUE(Career().SaveProgress() && Schedule().SaveProgress());
  }

  /// Gives the place in which the club starts, before anything is played.
  static int NextSeason() {
    Career().save->NewSeasonReset(Career().save->NextLeagueOf(kMyClub), kMyClub);
    const int start = Career().GetPosition(kMyClub);
    Career().CreateSeasonObjectives();
    OpenSeason();
    return start;
  }

  static void Play(int mine, int theirs, bool withStatistics = true) {
    EXPECT_TRUE(
        Schedule().ContinueProgress(Schedule().save->NextGame()->round, kMyClub, mine, theirs, false, withStatistics));
  }

  static void ExpectCompleteTables() {
    for (const RealCareerProgressLeague& league : Career().save->leagues) {
      int goalDifference = 0;
      for (const RealCareerProgressTeam& row : league.teams) {
        std::map<int, int> meetings;
        for (const auto& [number, match] : *row.matches) {
          meetings[match.teamId] += league.GetPosition(match.teamId) > 0;
          // The player's club is at home in the odd rounds, whoever it meets there.
          if (row.clubId == kMyClub) {
            EXPECT_EQ(match.wasHome, number % 2 == 1) << "round " << number;
          }
        }
        EXPECT_THAT(meetings, testing::AllOf(testing::SizeIs(9), testing::Each(testing::Pair(testing::_, 2))));
        EXPECT_EQ(row.NumMatches(), kRounds);
        goalDifference += row.GoalDiff();
      }
      EXPECT_EQ(goalDifference, 0);
    }
    for (const TeamStats& team : Career().save->stats) {
      int goals = 0;
      for (const auto& [id, player] : team.Players()) goals += player.Goals();
      EXPECT_EQ(goals, Career().GetTeamById(team.TeamId())->goalsForward);
    }
  }
};

TEST_F(RealCareer, ClubsGoUpAndDownSeasonAfterSeason) {
  Start();
  struct Year {
    int league, scored, conceded;
  };
  // Up twice, then down twice, and once more at the bottom, where the club stays.
  constexpr Year kYears[] = {{10, 4, 0}, {9, 4, 0}, {8, 0, 4}, {9, 0, 4}, {10, 0, 4}};
  // No objective comes back in the first three seasons.
  std::set<std::pair<Kind, int>> objectives;
  for (const Year& year : kYears) {
    ASSERT_EQ(Career().save->myLeagueId, year.league);
    for (const auto& objective : Career().save->GetSeasonObjectivesList()) {
      if (&year < kYears + 3) objectives.emplace(objective.type, objective.id);
    }
    Preferences::SetInt(Core::RewardKey, 0);
    for (int round = 1; round <= kRounds; ++round) {
      Play(year.scored, year.conceded);
      if (round % 6 == 0) RestartAndReload<RealCareerProgress, RealCareerSchedule>();
    }
    ExpectCompleteTables();
    EXPECT_EQ(Preferences::GetInt(Core::RewardKey), year.scored > 0 ? Core::TypeRealCareer : 0);

    std::map<int, int> destinations;
    for (const RealCareerProgressTeam* row : Career().save->AllTeams()) {
      const int position = Career().GetPosition(row->clubId);
      destinations[row->clubId] = std::clamp(row->leagueId - (position <= 3) + (position >= 8), 1, 10);
    }
    // Wherever the shuffle put it, the club starts the new season in mid-table.
    EXPECT_THAT(NextSeason(), testing::AllOf(testing::Ge(4), testing::Le(7)));
    for (const auto& [club, league] : destinations) EXPECT_EQ(Career().GetTeamById(club)->leagueId, league);
    EXPECT_EQ(Career().GetTeamById(kMyClub)->NumMatches(), 0);
  }
  EXPECT_EQ(objectives.size(), 12u);
}

// An objective is drawn again only once every one of its kind has had its season, and never in the season after its
// own; the kinds with three, four and five objectives are used up at their own pace.
TEST_F(RealCareer, AnObjectiveComesBackOnlyOnceItsKindIsUsedUpAndNeverTwiceInARow) {
  Start(2);
  const RealCareerProgressSave& save = *Career().save;
  const auto usedOfKind = [&](Kind kind) {
    return std::ranges::count(save.usedSeasonObjectives | std::views::values, kind,
                              &RealCareerSeasonObjectiveSimple::type);
  };
  for (int season = 2; season <= 40; ++season) {
    const std::vector<RealCareerSeasonObjectiveSimple> last = save.GetSeasonObjectivesList();
    Career().CreateSeasonObjectives();
    const std::vector<RealCareerSeasonObjectiveSimple> now = save.GetSeasonObjectivesList();
    ASSERT_EQ(now.size(), 4u);
    for (std::size_t slot = 0; slot < now.size(); ++slot) {
      SCOPED_TRACE(fmt::format("season {}, slot {}", season, slot));
      EXPECT_NE(now[slot], last[slot]);
      EXPECT_FALSE(save.CheckUsedSeasonObjective(now[slot].id, now[slot].type));
      EXPECT_LT(usedOfKind(now[slot].type), Database::SeasonObjectives().GetObjectivesByTypeCount(now[slot].type));
    }
  }
}

TEST_F(RealCareer, ObjectivesAreDecidedAsSoonAsTheyCanBe) {
  Start(2);
  struct Case {
    Kind kind;
    int id;
    /// After six wins, and after twelve more defeats, all by two goals to nil; or as the unbeaten season below says.
    SeasonObjectiveState early, last;
  };
  const std::array cases{Case{Kind::Standing, Core::SeasonObjectiveWinLeague, Open, Failed},
                         Case{Kind::Match, Core::SeasonObjectiveUndefeatedTeam, Open, Failed},
                         Case{Kind::Match, Core::SeasonObjectiveWinXTimesInARow, Completed, Completed},
                         Case{Kind::Match, Core::SeasonObjectiveDontLoseXGamesInARow, Completed, Completed},
                         Case{Kind::Match, Core::SeasonObjectiveWinXMatches, Open, Failed},
                         Case{Kind::General, Core::SeasonObjectiveDontGetMoreThanXGoals, Open, Failed},
                         Case{Kind::Match, Core::SeasonObjectiveDontLoseMoreThanXGames, Open, Failed},
                         Case{Kind::General, Core::SeasonObjectiveReachXPoints, Open, Failed},
                         Case{Kind::General, Core::SeasonObjectiveScoreXGoals, Open, Failed},
                         Case{Kind::PlayerStats, Core::SeasonObjectiveBestStriker, Open, Failed}};
  for (int round = 1; round <= 6; ++round) Play(2, 0);
  for (const Case& test : cases)
    EXPECT_EQ(Judge().CheckSeasonObjectiveState({test.id, test.kind}), test.early) << test.id;
  for (int round = 7; round <= kRounds; ++round) Play(0, 2);
  for (const Case& test : cases)
    EXPECT_EQ(Judge().CheckSeasonObjectiveState({test.id, test.kind}), test.last) << test.id;

  // A season without a defeat, and with exactly the ten wins asked for: three wins and a draw, which is one win short
  // of a winning run and two games short of an unbeaten one; then seven wins and seven draws.
  NextSeason();
  const std::array unbeaten{Case{Kind::Match, Core::SeasonObjectiveWinXTimesInARow, Open, Completed},
                            Case{Kind::Match, Core::SeasonObjectiveDontLoseXGamesInARow, Open, Completed},
                            Case{Kind::Match, Core::SeasonObjectiveWinXMatches, Open, Completed},
                            Case{Kind::Match, Core::SeasonObjectiveUndefeatedTeam, Open, Completed},
                            Case{Kind::Match, Core::SeasonObjectiveDontLoseMoreThanXGames, Open, Completed}};
  for (const int mine : {2, 2, 2, 0}) Play(mine, 0);
  for (const Case& test : unbeaten)
    EXPECT_EQ(Judge().CheckSeasonObjectiveState({test.id, test.kind}), test.early) << test.id;
  for (int round = 5; round <= kRounds; ++round) Play(round <= 11 ? 2 : 0, 0);
  for (const Case& test : unbeaten)
    EXPECT_EQ(Judge().CheckSeasonObjectiveState({test.id, test.kind}), test.last) << test.id;

  // A limit reached exactly is kept: at most twenty goals against, at most four defeats; one more breaks it at once.
  struct Limit {
    Kind kind;
    int id;
    int RealCareerProgressTeam::*figure;
    int value;
    SeasonObjectiveState during, atTheEnd;
  };
  const auto stateAt = [](const Limit& test) {
    Career().GetTeamById(kMyClub)->*test.figure = test.value;
    return Judge().CheckSeasonObjectiveState({test.id, test.kind});
  };
  constexpr Limit kLimits[] = {
      {Kind::General, Core::SeasonObjectiveDontGetMoreThanXGoals, &RealCareerProgressTeam::goalsAgainst, 20, Open,
       Completed},
      {Kind::General, Core::SeasonObjectiveDontGetMoreThanXGoals, &RealCareerProgressTeam::goalsAgainst, 21, Failed,
       Failed},
      {Kind::Match, Core::SeasonObjectiveDontLoseMoreThanXGames, &RealCareerProgressTeam::numLoses, 4, Open, Completed},
      {Kind::Match, Core::SeasonObjectiveDontLoseMoreThanXGames, &RealCareerProgressTeam::numLoses, 5, Failed, Failed}};
  for (const Limit& test : kLimits) EXPECT_EQ(stateAt(test), test.atTheEnd) << test.id << " at " << test.value;

  // One defeat is enough to lose an unbeaten season.
  NextSeason();
  Play(0, 1);
  EXPECT_EQ(Judge().CheckSeasonObjectiveState({Core::SeasonObjectiveUndefeatedTeam, Kind::Match}), Failed);
  for (const Limit& test : kLimits) EXPECT_EQ(stateAt(test), test.during) << test.id << " at " << test.value;
}

TEST_F(RealCareer, AStandingIsJudgedByTheFinalPlace) {
  Start(2);
  const auto judgeAt = [](int id, int place) {
    std::vector<RealCareerProgressTeam>& table = Career().save->leagues[1].teams;
    std::swap(table[Career().GetPosition(kMyClub) - 1], table[place - 1]);
    return Judge().CheckSeasonObjectiveState({id, Kind::Standing});
  };
  EXPECT_EQ(judgeAt(Core::SeasonObjectiveWinLeague, 1), Open);
  for (int round = 1; round <= kRounds; ++round) Play(1, 1, false);

  // Targets: first place, the top three, above sixth and above eighth.
  struct Case {
    int id, place;
    SeasonObjectiveState state;
  };
  for (const Case test :
       {Case{Core::SeasonObjectiveWinLeague, 1, Completed}, Case{Core::SeasonObjectiveWinLeague, 2, Failed},
        Case{Core::SeasonObjectiveFinishTopX, 3, Completed}, Case{Core::SeasonObjectiveFinishTopX, 4, Failed},
        Case{Core::SeasonObjectiveNoWorseThanX, 5, Completed}, Case{Core::SeasonObjectiveNoWorseThanX, 6, Failed},
        Case{Core::SeasonObjectiveBetterThanX, 7, Completed}, Case{Core::SeasonObjectiveBetterThanX, 8, Failed}}) {
    EXPECT_EQ(judgeAt(test.id, test.place), test.state) << test.id << " at " << test.place;
  }
}

TEST_F(RealCareer, APlayersTargetReachedInTheLastRoundCounts) {
  Start(2);
  Career().save->seasonObjectives[1] = {{Core::SeasonObjectiveScoreXTimes, Kind::PlayerStats}};
  for (int round = 1; round <= kRounds; ++round) {
    Judge().CheckCurrentSeasonObjectives();
    Play(1, 1, false);
  }
  const int strikerId = Database::Players().GetPlayerByTeamId(kMyClub, 11)->PlayerId();
  Career().GetStatsForTeam(kMyClub)->GetStatsForPlayer(strikerId)->AddMatchStats(12, 0, 0, true);
  Judge().CheckCurrentSeasonObjectives();
  RestartAndReload<RealCareerProgress, RealCareerSchedule>();
  EXPECT_TRUE(Career().GetSeasonObjectiveByIndex(1)->completed);

  // Targets of 12 goals, 6 assists and 2 hat-tricks.
  struct Case {
    int id, goals, assists;
    SeasonObjectiveState state;
  };
  for (const Case test :
       {Case{Core::SeasonObjectiveScoreXTimes, 12, 0, Completed}, Case{Core::SeasonObjectiveScoreXTimes, 11, 0, Failed},
        Case{Core::SeasonObjectiveAssistXTimes, 0, 6, Completed}, Case{Core::SeasonObjectiveAssistXTimes, 0, 5, Failed},
        Case{Core::SeasonObjectiveScoreXHattricks, 6, 0, Completed},
        Case{Core::SeasonObjectiveScoreXHattricks, 5, 0, Failed}}) {
    PlayerStats& striker = *Career().GetStatsForTeam(kMyClub)->GetStatsForPlayer(strikerId);
    striker.ResetStats();
    striker.AddMatchStats(test.goals, test.assists, 0, false);
    EXPECT_EQ(Judge().CheckSeasonObjectiveState({test.id, Kind::PlayerStats}), test.state)
        << test.id << ": " << test.goals << " goals, " << test.assists << " assists";
  }
}

TEST_F(RealCareer, KitsFromTheShopComeAlongAndEveryTileGetsItsPicture) {
  CosmeticsProgress::Instance()->SetCosmetic(*Database::Shop().GetKitById(2), false);
  Start(2);
  int answered = 0;
  for (const auto& kit :
       Database::RealCareerCosmetics().AllCosmeticsByType(RealCareerCosmeticDefinitionType::PlayerKits)) {
    ASSERT_EQ(Career().save->IsCosmeticUnlocked(kit.ID(), kit.Type()), kit.ShopId() == 2);
    SpritePtr sprite;
    for (int tile = 0; tile < 2 && kit.ShopId() == 2; ++tile) {
      EXPECT_FALSE(kit.GetOrLoadCosmeticSprite(sprite, [&](SpritePtr loaded) { answered += loaded != nullptr; }));
    }
  }
  Step(2);
  EXPECT_EQ(answered, 2);
}

TEST_F(RealCareer, SavesKeepTheirFormat) {
  Start(2);
  EXPECT_THAT(ToJson(Career().save), testing::HasSubstr(R"("unlockedLogos":null)"));
  Career().save->AddCosmetic(2, RealCareerCosmeticDefinitionType::Logos);
  Career().CreateSeasonObjectives();
  Play(1, 0);
  EXPECT_EQ(
      Shape(ToJson(Career().save)),
      "{leagues[{leagueId teams[{clubId leagueId numWins numLoses numDraws goalsForward goalsAgainst matches[{wasHome "
      "teamId homeScore awayScore}]}]}] stats[" +
          Shape(ToJson(Career().save->stats[0])) +
          "] seasonObjectives[{id type "
          "completed failed claimed}] usedSeasonObjectives[{id type}] unlockedLogos[{id type}] unlockedBalls "
          "unlockedPlayerKits "
          "unlockedGoalieKits usedLogoId usedBallId usedPlayerKitHomeId usedPlayerKitAwayId usedGoalieKitId myLeagueId "
          "version "
          "kitType alternativeKitId}");
  EXPECT_EQ(Shape(ToJson(Schedule().save)),
            "{schedulers[{leagueId numTeams numMutualMatches totalGamesPlayed idToSlot[] slotToId[]}] myGames[{round "
            "homeTeamId "
            "awayTeamId homeScore awayScore wasPlayed}] version}");
  EXPECT_THAT((std::array{Career().Version(), Schedule().Version()}), testing::ElementsAre(4, 1));
}

TEST_F(RealCareer, SurvivesSavesThatMakeNoSense) {
  Start(2);
  Play(1, 0);
  // One club's statistics are enough to spoil.
  Career().save->stats = {*Career().GetStatsForTeam(kMyClub)};
  PlayOnNonsense({{Career(), "realCareerProgress"}, {Schedule(), "realCareerSchedule"}}, [] {
    Schedule().ContinueProgress(2, kMyClub, 1, 0, false, true);
    Judge().CheckCurrentSeasonObjectives();
    Career().save->NewSeasonReset(Career().save->NextLeagueOf(kMyClub), kMyClub);
    Career().CreateSeasonObjectives();
  });
}

// With the player's club fourth in its table when the season is built, the opening plays the three games in front of
// his first (the first, second and third clubs against the last three) and every league keeps step: three games each,
// and seven after his first match, which ends his round and plays the two games of the next round before his. The
// tables he sees first are already in order.
TEST_F(RealCareer, TheSeasonOpensWithTheGamesBeforeThePlayersFirstAndEveryLeagueKeepsStep) {
  CreateCareer(3);
  RealCareerProgressLeague& mine =
      *std::ranges::find(Career().save->leagues, Career().save->myLeagueId, &RealCareerProgressLeague::leagueId);
  const auto at = std::ranges::find(mine.teams, kMyClub, &RealCareerProgressTeam::clubId);
  ASSERT_NE(at, mine.teams.end());
  std::iter_swap(at, mine.teams.begin() + 3);
  std::vector<int> order;
  for (const RealCareerProgressTeam& row : mine.teams) order.push_back(row.clubId);
  OpenSeason();

  const auto counts = [] {
    std::vector<int> played;
    for (const RealCareerScheduler& league : Schedule().save->Schedulers()) played.push_back(league.TotalGamesPlayed());
    return played;
  };
  EXPECT_THAT(counts(), testing::ElementsAre(3, 3, 3));
  for (std::size_t slot = 0; slot < order.size(); ++slot) {
    EXPECT_EQ(Career().GetTeamById(order[slot])->NumMatches(), slot < 3 || slot > 6 ? 1 : 0) << "slot " << slot;
  }
  for (const RealCareerProgressLeague& league : Career().save->leagues) {
    EXPECT_TRUE(std::ranges::is_sorted(
        league.teams, [](const auto& x, const auto& y) { return RealCareerProgressComparer::Compare(x, y) < 0; }))
        << "league " << league.leagueId;
  }
  Play(2, 1);
  EXPECT_THAT(counts(), testing::ElementsAre(7, 7, 7));
}

// Without the fixtures of the player's league the other leagues stand still and nothing says the season is over, even
// after the player's last game; the results still go into the table.
TEST_F(RealCareer, WithoutItsLeaguesFixturesTheSeasonsEndIsNotReported) {
  Start();
  std::erase_if(Schedule().save->schedulers,
                [](const RealCareerScheduler& league) { return league.LeagueId() == Career().save->myLeagueId; });
  Preferences::SetInt(Core::FinishedKey, 0);
  for (int round = 1; round <= kRounds; ++round) Play(1, 0, false);
  EXPECT_TRUE(Schedule().SeasonEnded());
  EXPECT_EQ(Preferences::GetInt(Core::FinishedKey), 0);
  EXPECT_EQ(Career().GetTeamById(kMyClub)->NumMatches(), kRounds);
}

// A round that has no fixture of the player's, or whose fixture has been played, is answered false and changes nothing:
// neither the schedule, nor the tables, nor the other leagues.
TEST_F(RealCareer, ARoundThatCannotBePlayedChangesNothing) {
  Start(2);
  Play(2, 1);
  const std::string schedule = ToJson(Schedule().save), career = ToJson(Career().save);
  struct Case {
    const char* name;
    int round;
  };
  for (const Case& test :
       {Case{"before the first", 0}, Case{"played already", 1}, Case{"after the last", kRounds + 1}}) {
    SCOPED_TRACE(test.name);
    EXPECT_FALSE(Schedule().ContinueProgress(test.round, kMyClub, 5, 0, false, true));
    EXPECT_EQ(ToJson(Schedule().save), schedule);
    EXPECT_EQ(ToJson(Career().save), career);
  }
  RestartAndReload<RealCareerProgress, RealCareerSchedule>();
  EXPECT_EQ(ToJson(Schedule().save), schedule);
}

// A club that has no place in the player's league has no fixtures of its own; its schedule is written and read back as
// it was, with no game to play and no season's end.
TEST_F(RealCareer, AClubWithoutAPlaceInItsLeagueKeepsAScheduleThatReadsBack) {
  Start(2);
  constexpr int kStranger = 999999;
  Schedule().Create(2, Career().save->leagues, Career().save->myLeagueId, kStranger);
  EXPECT_EQ(Schedule().save->NumGames(), 0);
  ASSERT_TRUE(Schedule().SaveProgress());
  RestartAndReload<RealCareerSchedule>();
  EXPECT_EQ(Schedule().save->NumGames(), 0);
  EXPECT_FALSE(Schedule().SeasonEnded());
  EXPECT_FALSE(Schedule().ContinueProgress(1, kStranger, 1, 0, false, false));
}

// The player's league counts its games in the schedule's file even when no other league has a game to catch up on, as
// with a single league: a restart goes on from the same count.
TEST_F(RealCareer, ALoneLeaguesCountIsSavedWithEachRound) {
  Start(1);
  ASSERT_EQ(Schedule().save->schedulers.size(), 1u);
  const int opening = Schedule().save->schedulers[0].TotalGamesPlayed();
  Play(1, 0);
  const int afterOne = Schedule().save->schedulers[0].TotalGamesPlayed();
  EXPECT_GT(afterOne, opening);
  RestartAndReload<RealCareerSchedule>();
  EXPECT_EQ(Schedule().save->schedulers[0].TotalGamesPlayed(), afterOne);
}

// A table ranks by points, then goal difference, then goals, then matches played, and last by the smaller club id.
TEST(RealCareerTable, RanksByPointsDifferenceGoalsMatchesAndLastTheSmallerId) {
  struct Row {
    int id, wins, draws, losses, scored, conceded;
  };
  struct Case {
    const char* rule;
    Row above, below;
  };
  const auto record = [](const Row& row) {
    RealCareerProgressTeam team(row.id);
    team.numWins = row.wins;
    team.numDraws = row.draws;
    team.numLoses = row.losses;
    team.goalsForward = row.scored;
    team.goalsAgainst = row.conceded;
    return team;
  };
  constexpr Case kCases[] = {{"points before the difference", {9, 1, 0, 0, 1, 0}, {1, 0, 2, 0, 5, 0}},
                             {"the difference before goals", {9, 1, 0, 0, 3, 0}, {1, 1, 0, 0, 5, 4}},
                             {"goals before matches", {9, 1, 0, 0, 3, 1}, {1, 1, 0, 1, 2, 0}},
                             {"more matches before the id", {9, 1, 0, 1, 2, 1}, {1, 1, 0, 0, 2, 1}},
                             {"the smaller id when all is level", {1, 1, 1, 0, 2, 1}, {9, 1, 1, 0, 2, 1}}};
  for (const Case& test : kCases) {
    EXPECT_LT(RealCareerProgressComparer::Compare(record(test.above), record(test.below)), 0) << test.rule;
    EXPECT_GT(RealCareerProgressComparer::Compare(record(test.below), record(test.above)), 0) << test.rule;
  }
}

// What a match and an objective pay, in the bottom league and in the top one of ten; a league id outside the pyramid
// pays as the nearest league.
TEST_F(RealCareer, RewardsGrowByOneStepForEveryLeagueAboveTheBottom) {
  Start();
  struct Case {
    const char* reward;
    int (*coins)(int);
    int bottom, top;
  };
  const Case kCases[] = {{"goal", RealCareerProgress::GoalsScoredCoins, 4, 13},
                         {"clean sheet", RealCareerProgress::CleanSheetCoins, 3, 12},
                         {"home stadium", RealCareerProgress::HomeStadiumBonusCoins, 20, 38},
                         {"win", RealCareerProgress::MatchWinCoins, 10, 28},
                         {"draw", RealCareerProgress::MatchDrawCoins, 4, 22},
                         {"loss", RealCareerProgress::MatchLossCoins, 2, 20},
                         {"man of the match", RealCareerProgress::MotmCoins, 10, 28},
                         {"least with the advert", RealCareerProgress::MinimumAdCoins, 20, 110},
                         {"objective", RealCareerProgress::SeasonObjectivesCoins, 200, 650}};
  for (const Case& test : kCases) {
    EXPECT_EQ(test.coins(Career().LeagueRewardsMultiplier(10)), test.bottom) << test.reward;
    EXPECT_EQ(test.coins(Career().LeagueRewardsMultiplier(1)), test.top) << test.reward;
  }
  EXPECT_THAT((std::array{Career().LeagueRewardsMultiplier(0), Career().LeagueRewardsMultiplier(5),
                          Career().LeagueRewardsMultiplier(11)}),
              testing::ElementsAre(9, 5, 0));
}

// A simulated match gives its goals in shares of a quarter, at least one, from the end of the roster, where the
// forwards stand; everyone plays and is rated.
TEST_F(RealCareer, ASimulatedMatchsGoalsGoToTheForwardsInShares) {
  Start(2);
  const Roster roster = Database::Players().GetPlayersByTeamId(kMyClub, true);
  struct Case {
    int scored;
    std::vector<int> goals;
  };
  // A share of two and a half is two.
  const Case kCases[] = {{0, {}},        {1, {1}},          {3, {1, 1, 1}},       {5, {1, 1, 1, 1, 1}},
                         {6, {2, 2, 2}}, {7, {2, 2, 2, 1}}, {10, {2, 2, 2, 2, 2}}};
  for (const Case& test : kCases) {
    Career().save->SetupTeamStats();
    Career().AddRandomStatsToTeam(kMyClub, test.scored, 0);
    const TeamStats& team = *Career().GetStatsForTeam(kMyClub);
    std::vector<int> goals;
    int assists = 0;
    for (const TeamPlayerDefinition* entry : roster) {
      const PlayerStats& player = *team.GetStatsForPlayer(entry->PlayerId());
      EXPECT_EQ(player.MatchesPlayed(), 1);
      EXPECT_GT(player.AverageRating(), 0);
      if (player.Goals() > 0) goals.push_back(player.Goals());
      assists += player.Assists();
    }
    EXPECT_EQ(goals, test.goals) << test.scored << " scored";
    // Halves round to the even neighbour: one goal makes from none to two assists.
    EXPECT_THAT(assists, testing::AllOf(testing::Ge(Math::RoundToInt(0.5f * test.scored)),
                                        testing::Le(Math::RoundToInt(1.5f * test.scored))))
        << test.scored << " scored";
  }
}

// The best of the league by goals: of players level, the one of the club higher in the table, and within a club the
// one earlier in its roster; a greater figure wins wherever it stands. Nothing asked for gives nobody.
TEST_F(RealCareer, TheBestPlayerOfPlayersLevelIsTheFirstInTableAndRosterOrder) {
  Start(2);
  struct Goals {
    int slot, entry, goals;
  };
  struct Case {
    const char* name;
    std::vector<Goals> scorers;
    int slot, entry;
  };
  const std::span<const RealCareerProgressTeam> table = Career().save->LeagueTeams(Career().save->myLeagueId);
  const auto entryAt = [&](int slot, int entry) {
    return Database::Players().GetPlayersByTeamId(table[slot].clubId)[entry];
  };
  const Case kCases[] = {{"level in two clubs", {{4, 1, 5}, {1, 7, 5}}, 1, 7},
                         {"level in one club", {{2, 6, 5}, {2, 3, 5}}, 2, 3},
                         {"more further down", {{0, 0, 5}, {9, 10, 6}}, 9, 10}};
  for (const Case& test : kCases) {
    Career().save->SetupTeamStats();
    for (const Goals& scorer : test.scorers) {
      Career()
          .GetStatsForTeam(table[scorer.slot].clubId)
          ->GetStatsForPlayer(entryAt(scorer.slot, scorer.entry)->PlayerId())
          ->AddMatchStats(scorer.goals, 0, 0, true);
    }
    int score = -1;
    EXPECT_EQ(Career().GetBestPlayer(true, false, false, score, false, 0), entryAt(test.slot, test.entry)) << test.name;
  }
  int score = -1;
  EXPECT_EQ(Career().GetBestPlayer(false, false, false, score, false, 0), nullptr);
  EXPECT_EQ(score, 0);
}

// A cosmetic that has no picture of its own is dressed in its kit's; one with neither is ready at once with none.
TEST_F(RealCareer, ACosmeticIsCoveredByItsOwnPictureOrElseItsKits) {
  using enum RealCareerCosmeticDefinitionType;
  struct Case {
    RealCareerCosmeticDefinitionType type;
    int id;
    bool covered;
  };
  for (const Case& test :
       {Case{PlayerKits, 3, true}, Case{GoalieKits, 1, true}, Case{Balls, 2, true}, Case{PlayerKits, 1, false}}) {
    SCOPED_TRACE(fmt::format("type {}, id {}", static_cast<int>(test.type), test.id));
    const RealCareerCosmeticDefinition& cosmetic = *Database::RealCareerCosmetics().GetCosmeticById(test.type, test.id);
    TexturePtr texture, arrived;
    const bool atOnce = cosmetic.GetOrLoadTexture(texture, [&](const TexturePtr& loaded) { arrived = loaded; });
    EXPECT_EQ(atOnce, !test.covered);
    Step(2);
    EXPECT_TRUE(cosmetic.GetOrLoadTexture(texture));
    EXPECT_EQ(texture != nullptr, test.covered);
    EXPECT_EQ(arrived, test.covered ? texture : nullptr);
    const TextureRef& own =
        cosmetic.Text2DRefTexture().IsValid() ? cosmetic.Text2DRefTexture() : cosmetic.Kit().RefTexture();
    EXPECT_EQ(own.Loaded(), texture);
    cosmetic.Unload(false);
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
