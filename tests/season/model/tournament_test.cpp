/*
 * Plays a knockout of sixteen nations from the first stage to the final and checks how a single
 * tie is decided. The fixture creates the bracket and opens stage 0, after which each
 * `ContinueProgress` enters one leg of the player's and lets the other ties catch up. Three stages
 * of two legs and a final of one make seven legs for a player who goes all the way. Ties are also
 * built on their own, without a bracket, to test aggregates and shoot-outs.
 */
#include "core/core.h"
#include "core/progress/competition_end.h"
#include "season/model/tournament_progress.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

using testing::ElementsAre;

class Tournament : public ProgressTest {
 protected:
  /// The player is the second team of the third tie.
  Tournament() : myTeam(TeamsOf(TeamType::Nation)[5]->ID()) {
    Cup().Create(16, TeamsOf(TeamType::Nation), myTeam);
    Cup().OpenStage(0, myTeam);
    Cup().SaveProgress();
  }

  static TournamentProgress& Cup() { return Holder<TournamentProgress>(); }

  static std::vector<int> LegsPlayed(int stage) {
    std::vector<int> legs;
    // A leg not yet played is empty, so the double negation turns each into 0 or 1 and the sum is
    // 0, 1 or 2.
    for (const TournamentProgressMatch* tie : Cup().MatchesPerStage(stage))
      legs.push_back(!!tie->firstGame + !!tie->secondGame);
    return legs;
  }

  static void ExpectWholeBracket() {
    // Eight ties in the first stage lead to 8 + 4 + 2 + 1 = 15 in all.
    ASSERT_EQ(std::ssize(Cup().save->matches), TournamentProgress::TotalNumPairs(8));
    EXPECT_TRUE(Cup().PlayoffEnded());
    for (int stage = 0; stage < 3; ++stage) {
      const Ties ties = Cup().MatchesPerStage(stage);
      for (std::size_t i = 0; i < ties.size(); ++i) {
        // Winners of ties 2i and 2i + 1 meet in tie i of the next stage, the odd one as second
        // team. The winner of tie 5 is thus the second team of tie 2.
        const TournamentProgressMatch* next = Cup().MatchesPerStage(stage + 1)[i / 2];
        EXPECT_EQ(i % 2 ? next->secondTeamID : next->firstTeamID, ties[i]->GetWinner());
      }
    }
    EXPECT_NE(Cup().save->matches.back().WinnerID(), 0);
    EXPECT_EQ(Preferences::GetInt(Core::FinishedKey), Core::TypeTournament);
  }

  void Play(int mine, int theirs, int shootoutWinner = 0) {
    // The stage is asked for anew at each leg, since the leg before may have taken the player into
    // the next one.
    ASSERT_TRUE(Cup().ContinueProgress(Cup().GetStage(myTeam, true), myTeam, mine, theirs, false, shootoutWinner));
    RestartAndReload<TournamentProgress>();
  }

  int myTeam;
};

TEST_F(Tournament, IsWonLegByLegAcrossRestarts) {
  // Opening the stage plays the ties that stand before the player's, which is the third.
  EXPECT_THAT(LegsPlayed(0), ElementsAre(1, 1, 0, 0, 0, 0, 0, 0));
  Play(0, 1);
  // The player's first leg brings the rest of the first legs with it, and then the second legs of
  // the two ties before his.
  EXPECT_THAT(LegsPlayed(0), ElementsAre(2, 2, 1, 1, 1, 1, 1, 1));
  // 0:1 and 1:0 are level on aggregate, so the last argument gives him the shoot-out.
  Play(1, 0, 1);
  EXPECT_THAT(LegsPlayed(1), ElementsAre(1, 0, 0, 0));
  for (int leg = 0; leg < 5; ++leg) Play(2, 0);

  ExpectWholeBracket();
  EXPECT_EQ(Preferences::GetInt(Core::RewardKey), Core::TypeTournament);
  EXPECT_TRUE(Cup().PlayerLostMatch(myTeam) && Cup().PlayerCleanSheet(myTeam));
  // The legs before the final give 0 + 1 + 4 * 2 = 9; the 2 goals of the final are not in this
  // figure.
  EXPECT_EQ(Cup().PlayerGoalsScored(myTeam), 9);
}

TEST_F(Tournament, PlaysItselfOutOnceThePlayerHasLost) {
  // Two wins of 3:1 take him through stage 0, and two defeats of 0:1 put him out in stage 1.
  for (const int goals : {3, 3, 0, 0}) Play(goals, 1);
  ExpectWholeBracket();
  EXPECT_EQ(Cup().GetStage(myTeam, false), 1);
  EXPECT_EQ(Preferences::GetInt(Core::RewardKey), 0);
  EXPECT_FALSE(Cup().ContinueProgress(2, myTeam, 1, 0, false, 0));
}

TEST_F(Tournament, ALostFinalEndsTheTournamentWithoutItsReward) {
  for (int leg = 0; leg < 6; ++leg) Play(2, 0);
  Play(0, 1);
  ExpectWholeBracket();
  EXPECT_EQ(Cup().GetStage(myTeam, false), 3);
  EXPECT_EQ(Preferences::GetInt(Core::RewardKey), 0);
}

TEST_F(Tournament, ADrawnLegCountsAsLostForTheAchievements) {
  EXPECT_FALSE(Cup().PlayerLostMatch(myTeam));
  Play(1, 1);
  EXPECT_TRUE(Cup().PlayerLostMatch(myTeam));
}

// Each leg is written with the first team's goals first, wherever it was played.
TEST_F(Tournament, ATieGoesByItsAggregateOrByTheShootOutAfterItsLastLeg) {
  struct Leg {
    int first, second, shootOutWinner;
  };
  struct Case {
    bool twoLegs;
    std::vector<Leg> legs;
    /// 1 the first team, 2 the second, 0 none.
    int winner;
  };
  const Case cases[] = {
      {true, {{2, 1, 0}, {0, 1, 0}}, 0},  // level on aggregate: nobody yet
      {true, {{2, 1, 0}, {0, 1, 2}}, 2},
      {true, {{3, 0, 0}, {0, 2, 0}}, 1},  // no away goals rule
      {true, {{1, 0, 0}, {0, 2, 0}}, 2},
      {true, {{0, 0, 2}, {1, 1, 0}}, 0},  // only the last leg's shoot-out counts
      {true, {{3, 0, 0}}, 1},
      {false, {{2, 2, 1}}, 0},  // a final's shoot-out goes by the goal added for it
      {false, {{3, 2, 1}}, 1},
  };
  for (const Case& c : cases) {
    TournamentProgressMatch tie(0, 10, 20, c.twoLegs);
    for (const Leg& leg : c.legs) tie.AddResult(leg.first, leg.second, leg.shootOutWinner);
    // A tie that has all its legs takes no more.
    if (tie.WasPlayed()) tie.AddResult(0, 9, 2);
    // Indexed by the case's `winner`, so 0 stands for no team and 1 and 2 for the ids given to the
    // tie.
    const int winners[] = {0, 10, 20};
    EXPECT_EQ(tie.GetWinner(), winners[c.winner]) << &c - cases;
  }
}

TEST_F(Tournament, ALevelTieGoesToAShootOutThatEitherSideCanWin) {
  // The shoot-out's goal is added to the last leg, and its winner marked there.
  for (const bool twoLegs : {true, false}) {
    SCOPED_TRACE(twoLegs ? "two legs" : "one leg");
    int firstTeamWins = 0;
    for (int tieNumber = 0; tieNumber < 40; ++tieNumber) {
      TournamentProgressMatch tie(0, 10, 20, twoLegs);
      tie.AddResult(1, 1, 0);
      // A tie of one leg is already full and ignores this result, so its last leg stays 1:1 and
      // ends with 3 goals; with two legs it is 2:2 and ends with 5.
      tie.AddResult(2, 2, 0);
      Cup().AutoPenaltyPlay(tie);
      const TournamentProgressMatchResult& last = *(twoLegs ? tie.SecondGame() : tie.FirstGame());
      const bool first = last.homeGoals > last.awayGoals;
      EXPECT_EQ(last.homeGoals + last.awayGoals, twoLegs ? 5 : 3);
      EXPECT_EQ(last.winner, first ? 1 : 2);
      EXPECT_EQ(tie.WinnerID(), first ? 10 : 20);
      firstTeamWins += first;
    }
    // The bounds are wide enough for chance: with even odds, 40 shoot-outs would fall outside them
    // about once in seven hundred thousand runs.
    EXPECT_GT(firstTeamWins, 5);
    EXPECT_LT(firstTeamWins, 35);
  }
}

TEST_F(Tournament, SavesKeepTheirFormatAndVersionTwoIsConverted) {
  EXPECT_THAT(
      Shape(ToJson(Cup().save)),
      testing::AllOf(testing::StartsWith(
                         "{matches[{stage firstTeamGroupNum firstTeamGroupPos secondTeamGroupNum secondTeamGroupPos "
                         "firstTeamID secondTeamID winnerID firstGame{homeGoals awayGoals winner} secondGame "
                         "hasTwoMatches}] stats["),
                     testing::EndsWith("] version kitType alternativeKitId}")));
  EXPECT_EQ(Cup().Version(), 0);

  // Version two held the bare list of ties, with the statistics in a second file.
  const std::string ties = ToJson(Cup().save->matches);
  PutFile("tournamentProgress", ties);
  PutFile("tournamentTeamStats", ToJson(Cup().save->stats));
  Restart();
  ASSERT_TRUE(Cup().LoadOldProgress(true));
  EXPECT_EQ(ToJson(Cup().save->matches), ties);
  EXPECT_EQ(Cup().Version(), 3);
}

TEST_F(Tournament, SurvivesSavesThatMakeNoSense) {
  // Level legs without a shoot-out winner are entered, and whether they are accepted is not
  // checked.
  PlayOnNonsense({{Cup(), "tournamentProgress"}}, [this] {
    for (int leg = 0; leg < 4; ++leg) Cup().ContinueProgress(Cup().GetStage(myTeam, true), myTeam, 1, 1, false, 0);
  });
}

}  // namespace
}  // namespace Torvesk::Kestrova
