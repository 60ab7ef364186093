/*
 * Plays a league season of ten clubs through the table and its schedule, then checks the ranking
 * rules, the fixture generator, the layout of the saves and the conversion of older ones. The
 * table and the schedule are separate holders, so the fixture creates both, opens the season and
 * saves both before a test begins. Results enter through the schedule's `ContinueProgress`, and
 * their effect is read back from the table.
 */
#include <set>

#include "core/core.h"
#include "core/progress/competition_end.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

using testing::ElementsAre;

class Season : public ProgressTest {
 protected:
  static constexpr int kMyClub = 6;

  Season() {
    const TeamList clubs = TeamsOf(TeamType::Club);
    Table().Create(10, clubs, kMyClub);
    // Ten clubs that meet once make nine rounds, which is why the tests below loop from 1 to 9.
    Schedule().Create(10, 1, clubs, kMyClub);
    Schedule().OpenSeason(kMyClub);
    EXPECT_TRUE(Table().SaveProgress() && Schedule().SaveProgress());
  }

  static SeasonProgress& Table() { return Holder<SeasonProgress>(); }
  static SeasonSchedule& Schedule() { return Holder<SeasonSchedule>(); }
  static bool InTableOrder() {
    // Looks for a neighbouring pair that the comparer puts the wrong way round; reaching the end
    // means there is none. Ties that compare as 0 are accepted.
    return std::ranges::adjacent_find(Table().Save()->Teams(), [](const auto& above, const auto& below) {
             return SeasonProgressComparer::Compare(above, below) > 0;
           }) == Table().Save()->Teams().end();
  }
};

TEST_F(Season, IsPlayedToItsEndAcrossRestarts) {
  // The games of the first round before the player's own are played as the season opens.
  ASSERT_TRUE(std::ranges::any_of(Table().Save()->Teams(), [](const auto& row) { return row.NumMatches() > 0; }));
  EXPECT_TRUE(InTableOrder());
  std::set<int> opponents;
  for (int round = 1; round <= 9; ++round) {
    EXPECT_EQ(Preferences::GetInt(Core::FinishedKey), 0);
    EXPECT_EQ(Table().GetWeek(kMyClub), round);
    opponents.insert(Schedule().Save()->NextGame()->OpponentOf(kMyClub));
    ASSERT_TRUE(Schedule().ContinueProgress(round, kMyClub, 3, 1, false));
    // A round takes one result. The second call must be refused, or the 0:5 would spoil the 27
    // goals counted at the end.
    EXPECT_FALSE(Schedule().ContinueProgress(round, kMyClub, 0, 5, false));
    // Reloading after each round makes the next one start from what was written to disk, not from
    // what was left in memory.
    RestartAndReload<SeasonProgress, SeasonSchedule>();
  }

  int goalDifference = 0;
  int winsOverLosses = 0;
  int goals = 0;
  for (const SeasonProgressTeam& row : Table().Save()->Teams()) {
    EXPECT_EQ(row.NumMatches(), 9);
    goalDifference += row.GoalDiff();
    winsOverLosses += row.numWins - row.numLoses;
    goals += row.GoalsForward();
  }
  // Each goal is scored by one club and conceded by another, and each win is another club's loss,
  // so both sums over the whole table must be zero.
  EXPECT_EQ(goalDifference, 0);
  EXPECT_EQ(winsOverLosses, 0);
  // The other clubs' games are played out, not left goalless.
  EXPECT_GT(goals, 27 + 9);
  EXPECT_EQ(opponents.size(), 9u);
  EXPECT_TRUE(std::ranges::is_sorted(Table().Save()->Teams(), std::greater(), &SeasonProgressTeam::NumPoints));
  EXPECT_EQ(Table().GetTeamById(kMyClub)->GoalsForward(), 27);
  EXPECT_TRUE(InTableOrder());
  EXPECT_TRUE(Schedule().SeasonEnded() && Table().SeasonWon(kMyClub));
  EXPECT_FALSE(Table().SeasonWon(Table().Save()->Teams()[1].clubId));
  EXPECT_EQ(Preferences::GetInt(Core::FinishedKey), Core::TypeSeason);
  EXPECT_EQ(Preferences::GetInt(Core::RewardKey), Core::TypeSeason);
}

TEST_F(Season, EveryPairMeetsOnceAtEachGround) {
  for (const int size : {2, 4, 10}) {
    SeasonScheduler scheduler(size, 2);
    for (int id = 1; id <= size; ++id) scheduler.AddTeam(id);
    std::map<std::pair<int, int>, int> listings;
    for (int id = 1; id <= size; ++id) {
      for (const SeasonScheduleGame& game : scheduler.GetGamesOf(id)) ++listings[{game.homeTeamId, game.awayTeamId}];
    }
    // Counts ordered pairs of home and away: four teams give 4 * 3 = 12, ten give 90.
    EXPECT_EQ(std::ssize(listings), size * (size - 1));
    // A game is listed by both of its teams, so one meeting at a ground counts 2. A 4 would mean
    // it was scheduled twice.
    EXPECT_THAT(listings, testing::Each(testing::Pair(testing::_, 2)));
    // The team in the first slot never moves: it is away in the odd rounds and at home in the even ones.
    for (int round = 1; round <= scheduler.NumRounds(); ++round)
      EXPECT_EQ(scheduler.GetGameForRound(1, round)->homeTeamId == 1, round % 2 == 0) << size << ", round " << round;
  }
}

TEST_F(Season, TablesRankByPointsMatchesDifferenceGoalsAndAtFirstByName) {
  Standings table;
  ASSERT_TRUE(FromJson(R"([{"clubId": 0}, {"clubId": 5, "numWins": 1, "goalsForward": 1},
      {"clubId": 4, "numWins": 1, "goalsForward": 2, "goalsAgainst": 1}, {"clubId": 3, "numWins": 1, "goalsForward": 2},
      {"clubId": 2, "numDraws": 3}, {"clubId": 1, "numWins": 2}, {"clubId": 115}, {"clubId": 114}, {"clubId": 151}])",
                       table));
  // Club 1 leads with 6 points. Clubs 2 to 5 have 3 each: club 2 has played three matches, club 3
  // has a difference of +2, and clubs 4 and 5 both have +1 but 2 goals against 1.
  SortStandings(table);
  std::vector<int> order;
  for (const SeasonProgressTeam& row : table) order.push_back(row.clubId);
  // Austria, Tunisia, Türkiye.
  EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5, 114, 151, 115, 0));
}

TEST_F(Season, SavesKeepTheirFormat) {
  EXPECT_EQ(Shape(ToJson(Table().save)),
            "{teams[{clubId numWins numLoses numDraws goalsForward goalsAgainst}] stats[{teamId gameType playerStats[{"
            "playerId matchesPlayed goals assists hattricks avgRating ownGoals}]}] version kitType alternativeKitId}");
  EXPECT_EQ(Shape(ToJson(Schedule().save)),
            "{scheduler{numTeams numMutualMatches idToSlot[] slotToId[]} games[{round homeTeamId awayTeamId homeScore "
            "awayScore wasPlayed}] version}");
  EXPECT_THAT((std::array{Table().Version(), Schedule().Version(), GameData::GetIntOr("seasonVersion")}),
              ElementsAre(3, 2, 3));
}

TEST_F(Season, FilesOfVersionTwoAreConverted) {
  const std::array expected{ToJson(Table().save), ToJson(Schedule().save)};
  // Version two kept the teams, games, scheduler and statistics in files of their own.
  PutFile("seasonProgress", ToJson(Table().save->teams));
  PutFile("seasonSchedule", ToJson(Schedule().save->games));
  PutFile("seasonScheduler", ToJson(Schedule().save->scheduler));
  // Taken before the restart, because the table holds no save after the failed load below.
  const std::string stats = ToJson(Table().save->stats);
  Restart();
  // Without the statistics file the conversion must fail as a whole and leave no half-filled save.
  EXPECT_FALSE(Table().LoadOldProgress(true));
  EXPECT_FALSE(Table().Save());

  PutFile("seasonTeamStats", stats);
  EXPECT_TRUE(Table().LoadOldProgress(true) && Schedule().LoadOldProgress(true));
  EXPECT_EQ((std::array{ToJson(Table().save), ToJson(Schedule().save)}), expected);
}

TEST_F(Season, SurvivesSavesThatMakeNoSense) {
  // The results are ignored on purpose: a call may refuse the round, but it has to return.
  PlayOnNonsense({{Table(), "seasonProgress"}, {Schedule(), "seasonSchedule"}}, [] {
    Table().Save()->Sort();
    for (int round = 1; round <= 9; ++round) Schedule().ContinueProgress(round, kMyClub, 1, 0, false);
  });
}

}  // namespace
}  // namespace Torvesk::Kestrova
