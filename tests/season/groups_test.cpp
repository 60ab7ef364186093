/*
 * Deals numbered teams into the groups of a season phase, then checks where they land and that
 * alternating the player's matches with the other fixtures gives every team its full count.
 */
#include "season/model/season_progress_groups.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

class GroupsTest : public GameTest {
 protected:
  /// Of the teams 1, 2, 3...
  static SeasonProgressGroups Deal(int numGroups, int size, int myTeam) {
    SeasonProgressGroups phase(numGroups, size, myTeam);
    for (int id = 1; id <= numGroups * size; ++id) EXPECT_TRUE(phase.AddTeam(id));
    phase.Update();
    return phase;
  }
};

TEST_F(GroupsTest, TeamsAreDealtInTurnUntilTheGroupsAreFull) {
  SeasonProgressGroups phase = Deal(2, 4, 4);
  EXPECT_FALSE(phase.AddTeam(9));
  EXPECT_EQ(phase.ToString(), "Group 1\n1\n3\n5\n7\nGroup 2\n2\n4\n6\n8\n");
  EXPECT_EQ(phase.MyGroup(4)->GroupName(), 'B');
  // Group 1 lacks the player's team 4, and NumGames counts only the player's own matches, hence 0.
  EXPECT_EQ(phase.GetGroupByNum(1)->NumGames(), 0);
  EXPECT_FALSE(phase.GetGroupByNum(1)->ApplyGameResult({1, 1, 2, true}, true)) << "2 is of the other group";
}

TEST_F(GroupsTest, PlayingAroundThePlayersMatchesPlaysEveryFixtureOnce) {
  constexpr int kMine = 5;
  for (const int size : {3, 4}) {
    SCOPED_TRACE(size);
    SeasonProgressGroups phase = Deal(3, size, kMine);
    SeasonProgressGroup& mine = *phase.MyGroup(kMine);
    const auto playOthers = [&](int from, int to) {
      for (SeasonScheduleGame& game : phase.GetAllGamesUntil(from, to, kMine)) {
        if (!game.Involves(kMine)) {
          EXPECT_TRUE(phase.AutoPlayGame(game));
        }
      }
    };
    // Two matches against each rival in the group: 4 for a size of 3, 6 for 4.
    const int matches = 2 * (size - 1);
    ASSERT_EQ(mine.NumGames(), matches);
    int lastRound = 0;
    for (SeasonScheduleGame& game : mine.AllGames()) {
      // The exchange returns the previous match's round while storing this one's, so each range
      // starts where the last ended.
      playOthers(std::exchange(lastRound, game.Round()), game.Round());
      EXPECT_FALSE(phase.IsFinished());
      mine.AutoPlayGame(game);
    }
    // An upper bound of 0 leaves the range open, which picks up the fixtures still unplayed after
    // the player's last match.
    playOthers(lastRound, 0);
    phase.Sort();

    EXPECT_TRUE(phase.IsFinished());
    for (const SeasonProgressGroup& group : phase.Groups()) {
      for (int place = 1; place <= size; ++place) EXPECT_EQ(group.GetTeamByPosition(place)->NumMatches(), matches);
    }
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
