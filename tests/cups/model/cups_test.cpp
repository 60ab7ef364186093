/*
 * Plays each of the four cups on its saved progress alone, from the choice of a team to the open
 * trophy, and checks tables, draws and saves on the way. The parameterised suite runs once for
 * each CupCase, and its fixture creates that cup's progress before the test body. Its helpers work
 * on that shared progress in a fixed order: a team is chosen, levels are won until the cup
 * qualifies, then the one open match is won again and again. The later tests need no CupCase: they
 * fill tables by hand or from the cup, and reach the play-off draws through small derived structs.
 */
#include <functional>
#include <set>

#include "core/core.h"
#include "core/database.h"
#include "core/progress/competition_end.h"
#include "cups/copa/model/copa_progress.h"
#include "cups/euro/model/euro_progress.h"
#include "cups/loc/model/loc_progress.h"
#include "cups/model/default_team_groups.h"
#include "cups/qatar/model/qatar_progress.h"
#include "players/catalogues/records.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

// What one cup is expected to do when its chosen team wins everything. The group opponents stand
// in the order in which they are met, and an empty list means that the cup goes straight to its
// play-offs.
struct CupCase {
  GameType type;
  const char* file;
  int version;
  /// One-star levels leave the gate closed until this many of them are raised to three.
  int replaysToQualify;
  int team;
  std::vector<int> groupOpponents;
  /// The group that the first play-off opponent comes from; 0 where the draw decides.
  int firstOpponentsGroup;
  // Counts different clubs, not matches: a tie of two legs adds one opponent.
  std::size_t playoffOpponents;
};
// Names a case by its file: otherwise the test framework prints its bytes, the padding between fields too, which is
// never set.
void PrintTo(const CupCase& cup, std::ostream* out) { *out << cup.file; }

class Cups : public ProgressTest, public testing::WithParamInterface<CupCase> {
 protected:
  Cups() { Cup().Create(); }

  // Looked up on every call rather than kept, so that after a restart the helpers ask for the
  // progress again.
  static CupProgress& Cup() { return *CupProgress::Of(GetParam().type); }

  static void ChooseTeam() {
    // The team is stored and its node, number 1, completed and continued from before the group
    // stage is made for the same team.
    GameData::SetInt(Cup().Rules().selectedTeamKey, GetParam().team);
    Cup().GetProgressById(1)->completed = true;
    Cup().ContinueProgress(1);
    Cup().CreateGroupStage(GetParam().team, false);
  }

  /// Wins the first `count` challenge levels with that many stars.
  static void WinLevels(int stars, int count = INT_MAX) {
    for (const CupDefinition& level : Cup().Levels().AllLevels()) {
      // The order of the two tests matters: a node that is no level is skipped before the count is
      // touched, so only real levels use it up. The rank is counted from 0, hence three stars ask
      // for the score of rank 2.
      if (level.LevelType() != CupNodeType::NormalMode || count-- <= 0) continue;
      int starsBefore = 0;
      Cup().CompleteProgress(level, GetParam().team, true, level.GetRankScore(level, stars - 1), starsBefore);
    }
  }

  /// Wins the one open match, and gives the opponent; 0 when there is none to play.
  static int WinNextMatch() {
    // A copy of the list, so the erasing below shortens only this one and leaves the save as it
    // was. The trophy is dropped too, because it can be open without being a match to win.
    std::vector<CupMatchProgressNode*> open = Cup().save->Matches();
    std::erase_if(open, [](const auto* match) {
      return !match->open || match->completed || match->stage == CupMatchStage::Trophy;
    });
    // Two open matches give 0 just as none does, so a cup that opens too many fails the caller's
    // check on the opponent.
    if (open.size() != 1) return 0;
    open[0]->SetScore(2, 1, false);
    Cup().CompleteMatch(*open[0]);
    return open[0]->enemyTeamId;
  }

  void SaveAndRestart() {
    // Compares the JSON from before the restart with the JSON after a load and a second save, so a
    // field lost on the way shows as a difference. A failed ASSERT here leaves only this helper;
    // the calling test goes on.
    ASSERT_TRUE(Cup().SaveProgress());
    const std::string saved = ToJson(Cup().save);
    Restart();
    ASSERT_TRUE(Cup().LoadProgress(false) && Cup().SaveProgress());
    EXPECT_EQ(ToJson(Cup().save), saved);
  }
};

TEST_P(Cups, RunFromQualifyingToTheTrophyAcrossRestarts) {
  const CupCase& cup = GetParam();
  ChooseTeam();
  WinLevels(1);
  EXPECT_EQ(Cup().TotalStarsOld(), Cup().TotalStars() - 1) << "before the last level won, with its one star";
  // Both calls start from the first level again, so the second adds just one new level. With 4
  // replays to qualify, levels one to three are raised first and the gate must stay closed with no
  // match open; then one to four are, and it must open.
  WinLevels(3, cup.replaysToQualify - 1);
  EXPECT_TRUE(Cup().OpenButCantQualify() && !Cup().IsQualified());
  EXPECT_EQ(WinNextMatch(), 0);
  WinLevels(3, cup.replaysToQualify);
  ASSERT_TRUE(Cup().IsQualified());

  for (const int opponent : cup.groupOpponents) {
    EXPECT_FALSE(Cup().IsInPlayoff());
    EXPECT_EQ(WinNextMatch(), opponent);
    SaveAndRestart();
  }
  std::vector<int> opponents;
  while (!Cup().PlayoffStageIsDone()) {
    EXPECT_EQ(Preferences::GetInt(Core::FinishedKey), 0);
    opponents.push_back(WinNextMatch());
    // Also ends the loop: a 0 means that nothing could be won, and without the ASSERT the
    // play-offs would never be done.
    ASSERT_THAT(opponents.back(), testing::Not(testing::AnyOf(0, cup.team)));
    SaveAndRestart();
  }
  EXPECT_EQ(std::set(opponents.begin(), opponents.end()).size(), cup.playoffOpponents);
  // Only LoC meets its first opponent twice running, over two legs.
  EXPECT_EQ(opponents[0] == opponents[1], cup.type == GameType::LoC);
  // Groups are numbered from 1 but Item counts from 0, so group 4 is Item(3). The test for 0 comes
  // first and keeps Item from being asked for -1.
  EXPECT_TRUE(cup.firstOpponentsGroup == 0 || Cup().Groups().Item(cup.firstOpponentsGroup - 1)->HasTeam(opponents[0]));
  EXPECT_TRUE(Cup().TrophyIsOpenNotClaimed());
  EXPECT_EQ(Preferences::GetInt(Core::FinishedKey), Cup().Rules().typePlayoff);
}

TEST_P(Cups, EveryTeamMeetsEachOpponentInOneRoundOnly) {
  // The first entry is spelled out as a pair so that the map's types can be deduced. The flag is
  // copied out before the temporary map is gone.
  const TeamTypeFlag flag = std::map{std::pair{GameType::Copa, TeamTypeFlag::Copa},
                                     {GameType::Euro, TeamTypeFlag::Euro},
                                     {GameType::LoC, TeamTypeFlag::LoC},
                                     {GameType::Qatar, TeamTypeFlag::Qatar}}[GetParam().type];
  for (const TeamDefinition& team : Database::Teams().AllTeams()) {
    if (!team.HasType(flag)) continue;
    Cup().CreateGroupStage(team.ID(), false);
    // With group matches still unplayed the play-offs must refuse to start; only a cup without a
    // group goes on at once.
    EXPECT_EQ(Cup().ProceedToPlayoff(team.ID()), GetParam().groupOpponents.empty());
    // In a group each of the others once.
    std::multiset<int> rivals;
    for (const CupMatchProgressNode* match : Cup().save->Matches()) {
      if (match->stage == CupMatchStage::Group) rivals.insert(match->enemyTeamId);
    }
    for (const DefaultTeamGroup& group : Cup().Groups().Groups()) {
      if (!group.HasTeam(team.ID())) continue;
      std::multiset<int> others;
      for (const int id : group.Teams()) others.insert(id);
      others.erase(team.ID());
      EXPECT_EQ(rivals, GetParam().groupOpponents.empty() ? std::multiset<int>() : others) << team.ID();
    }
    // Starting with 0 and the team's own id makes a missing opponent, or the team drawn against
    // itself, add nothing, so the size falls short. Copa's 3 opponents must give 5.
    std::set<int> opponents{0, team.ID()};
    for (CupMatchProgressNode* match : Cup().save->Matches()) {
      match->SetScore(1, 0, false);
      match->completed = true;
    }
    ASSERT_TRUE(Cup().ProceedToPlayoff(team.ID()));
    for (const CupMatchProgressNode* match : Cup().save->Matches()) {
      if (match->stage == CupMatchStage::PlayOff) opponents.insert(match->enemyTeamId);
    }
    EXPECT_EQ(opponents.size(), GetParam().playoffOpponents + 2) << team.ID();
  }
}

TEST_P(Cups, SavesKeepTheirFormat) {
  ASSERT_TRUE(Cup().SaveProgress());
  std::string json;
  ASSERT_EQ(Core::LoadWithResponse(Core::ProgressSavePath(std::string(GetParam().file) + "-1"), json),
            Core::LoadResponse::OK);
  // Compares the names of the fields and their order, not their values; Copa alone writes its
  // version first.
  EXPECT_EQ(Shape(json),
            std::string("{nodes[{levelId open completed seen wasPlayed stars}] matchNodes[{levelId open completed "
                        "seen wasPlayed stars stage enemyTeamId myScore theirScore wasShootout}] ") +
                (GetParam().type == GameType::Copa ? "version kitType alternativeKitId}"
                                                   : "kitType alternativeKitId version}"));
  EXPECT_EQ(json.find("null,null]") != json.npos, GetParam().type == GameType::LoC);
  EXPECT_EQ(Cup().Version(), GetParam().version);
}

TEST_P(Cups, SurviveSavesThatMakeNoSense) {
  ChooseTeam();
  PlayOnNonsense({{Cup(), GetParam().file}}, [] {
    // The loop after the levels relies on each win completing its match: it stops once there is
    // not exactly one left to play.
    WinLevels(3);
    while (WinNextMatch() != 0) continue;
    EXPECT_FALSE(Cup().TrophyIsClaimed() && Cup().TrophyIsOpenNotClaimed());
  });
}

// The file name also serves as the test's name, for which the framework accepts only letters,
// digits and underscores. LoC has no group, hence its empty list and its 0.
INSTANTIATE_TEST_SUITE_P(All, Cups,
                         testing::Values(CupCase{GameType::Copa, "copaProgress", 3, 4, 134, {130, 127, 140}, 4, 3},
                                         CupCase{GameType::Euro, "euroProgress", 4, 4, 112, {1, 108, 121}, 3, 4},
                                         CupCase{GameType::LoC, "locProgress", 7, 4, 39, {}, 0, 4},
                                         CupCase{GameType::Qatar, "qatarProgress", 3, 3, 127, {104, 143, 148}, 1, 4}),
                         [](const auto& test) { return test.param.file; });

using GroupCups = ProgressTest;

TEST_F(GroupCups, EveryGroupTableAddsUpAndTheUnbeatenPlayerHeadsHis) {
  struct Case {
    GameType type;
    std::size_t groups;
    int team;
  };
  for (const Case cup : {Case{GameType::Copa, 4, 134}, Case{GameType::Euro, 6, 112}, Case{GameType::Qatar, 8, 127}}) {
    CupProgress& progress = *CupProgress::Of(cup.type);
    progress.Create();
    progress.CreateGroupStage(cup.team, true);
    for (CupMatchProgressNode* match : progress.save->Matches()) {
      // Every match gets the score, but only the group's are marked as completed.
      match->SetScore(1, 0, false);
      match->completed = match->stage == CupMatchStage::Group;
    }
    std::size_t groups = 0;
    // Groups are asked for from 1 until an empty table comes back. After Copa's fourth table the
    // count is 4, group 5 is empty, and the loop ends with the number of groups.
    for (Standings table = progress.CreateGroup(1); !table.empty(); table = progress.CreateGroup(++groups + 1)) {
      ASSERT_TRUE(progress.GroupStage(cup.team, table));
      int goalDifference = 0;
      int winsOverLosses = 0;
      for (const SeasonProgressTeam& row : table) {
        EXPECT_EQ(row.NumMatches(), std::ssize(table) - 1);
        goalDifference += row.GoalDiff();
        winsOverLosses += row.numWins - row.numLoses;
      }
      // Each goal scored is conceded by another row of the same table, and each win is another's
      // loss, so both sums cancel out.
      EXPECT_EQ(goalDifference, 0);
      EXPECT_EQ(winsOverLosses, 0);
      EXPECT_TRUE(std::ranges::is_sorted(table, std::greater(), &SeasonProgressTeam::NumPoints));
      if (FindBy(table, &SeasonProgressTeam::clubId, cup.team)) {
        EXPECT_EQ(table[0].clubId, cup.team);
        // Three wins at 3 points each.
        EXPECT_EQ(table[0].NumPoints(), 9);
      }
    }
    EXPECT_EQ(groups, cup.groups);
  }
}

/// The play-off draws, open to the test.
struct CopaDraw : CopaProgress {
  using CopaProgress::SeedPlayoff;
};
// A using declaration in a struct makes the inherited name public, so the test can call the draw
// directly.
struct EuroDraw : EuroProgress {
  using EuroProgress::SeedPlayoff;
};
struct QatarDraw : QatarProgress {
  using QatarProgress::SeedPlayoff;
};

// Each club is named by its place, "C2" being the second of the third group; the thirds of the groups in `thirds` have
// won once, the other thirds and all the fourths never. Neighbours meet, then the winners of neighbouring ties.
TEST_F(GroupCups, ThePlayoffPairsThePlacesOfTheGroupsAsTheDrawHasThem) {
  struct Case {
    std::function<std::vector<int>(const std::vector<Standings>&)> draw;
    int groups;
    std::string_view thirds;
    std::string_view bracket;
  };
  const Case kCases[] = {
      {[](const auto& tables) { return CopaDraw().SeedPlayoff(tables, 0); }, 4, "", "A1 B2 C1 D2 B1 A2 D1 C2"},
      {[](const auto& tables) { return EuroDraw().SeedPlayoff(tables, 0); }, 6, "ABCD",
       "B1 A3 A1 C2 F1 C3 D2 E2 E1 B3 D1 F2 C1 D3 A2 B2"},
      {[](const auto& tables) { return EuroDraw().SeedPlayoff(tables, 0); }, 6, "CDEF",
       "B1 F3 A1 C2 F1 C3 D2 E2 E1 D3 D1 F2 C1 E3 A2 B2"},
      {[](const auto& tables) { return QatarDraw().SeedPlayoff(tables, 0); }, 8, "",
       "A1 B2 C1 D2 D1 C2 B1 A2 E1 F2 G1 H2 F1 E2 H1 G2"},
  };
  for (const Case& test : kCases) {
    std::vector<Standings> tables;
    for (int group = 1; group <= test.groups; ++group) {
      Standings& table = tables.emplace_back();
      const char letter = static_cast<char>('A' + group - 1);
      for (int place = 1; place <= 4; ++place) {
        // The id holds the place: the second of group C is 10 * 3 + 2 = 32, which is read back
        // below as 'A' + 3 - 1 and 2.
        SeasonProgressTeam& row = table.emplace_back(10 * group + place, group);
        // First and second win 3 and 2, a third 1 or 0 and a fourth 0. The rest are losses, so
        // every row has three matches and no draw.
        row.numWins = place == 3 ? test.thirds.find(letter) != std::string_view::npos : 4 - place;
        row.numLoses = 3 - row.numWins;
      }
    }
    std::string bracket;
    for (const int id : test.draw(tables))
      bracket += fmt::format(" {}{}", static_cast<char>('A' + id / 10 - 1), id % 10);
    EXPECT_EQ(bracket.substr(1), test.bracket) << test.groups << " groups, thirds of " << test.thirds;
  }
}

using ClubCup = ProgressTest;

/// The draw of the play-off, open to the test.
struct LoCDraw : LoCProgress {
  using LoCProgress::SeedPlayoff;
};

TEST_F(ClubCup, TheLeaguePhaseAndTheEarlierFormatLetThePlayerThrough) {
  LoCProgress& cup = Holder<LoCProgress>();
  cup.Create();
  Standings table = cup.CreateGroup2024();
  cup.GroupStage(39, table);
  EXPECT_THAT(table, testing::Each(testing::Property(&SeasonProgressTeam::NumMatches, 8)));
  const SeasonProgressTeam& mine = *std::ranges::find(table, 39, &SeasonProgressTeam::clubId);
  // Eight wins at 3 points; at 3-0 each they also make the 24 goals below.
  EXPECT_EQ(mine.NumPoints(), 24);
  EXPECT_EQ(std::pair(mine.GoalsForward(), mine.GoalsAgainst()), std::pair(24, 0)) << "each fixture a 3-0 walkover";

  // The top eight wait in the round of sixteen for the winners of 9th against 24th, 10th against 23rd and so on, and
  // the clubs from 25th down are out. Drawn again and again, the ties go now to one side, now to the other.
  const auto placeOf = [&](int club) {
    return 1 + std::ranges::find(table, club, &SeasonProgressTeam::clubId) - table.begin();
  };
  int homeWins = 0, awayWins = 0;
  for (int draw = 0; draw < 10; ++draw) {
    const std::vector<int> bracket = LoCDraw().SeedPlayoff({table}, 39);
    std::set<long> seeded, ties;
    for (std::size_t i = 0; i < bracket.size(); ++i) {
      const long place = placeOf(bracket[i]);
      // Even places of the bracket hold the clubs that waited, odd ones the winners who join them.
      if (i % 2 == 0) {
        seeded.insert(place);
        continue;
      }
      // Names a tie by its better place: 24th gives 33 - 24 = 9, as 9th does. A club from 25th
      // down gives 8 or less and so falls outside the expected set.
      ties.insert(std::min(place, 33 - place));
      ++(place <= 16 ? homeWins : awayWins);
    }
    EXPECT_EQ(seeded, (std::set<long>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ties, (std::set<long>{9, 10, 11, 12, 13, 14, 15, 16}));
  }
  // Ten draws of eight ties make 80 winners, so a draw that nearly always favours one side fails.
  EXPECT_GT(homeWins, 10);
  EXPECT_GT(awayWins, 10);

  ASSERT_TRUE(cup.ProceedToPlayoff_Old(5));
  std::set<int> opponents;
  // Seven matches against four clubs: three ties of two legs and a single final.
  for (int match = 0; match < 7; ++match) opponents.insert(cup.save->GetMatch(match)->enemyTeamId);
  EXPECT_THAT(opponents, testing::AllOf(testing::SizeIs(4), testing::Each(testing::Not(testing::AnyOf(0, 5)))));
}

// The unbeaten achievement is lost by any match played and not won, a level one too; a match still to play loses
// nothing, whatever its node holds. A new tournament forgets the loss that was stored.
TEST_F(ClubCup, AMatchPlayedAndNotWonIsLostUntilTheCupStartsAgain) {
  struct Case {
    int mine, theirs;
    bool completed, played, lost;
  };
  // Either flag is enough for a match to count: 0-2 played but not completed is lost, and so is
  // 1-1 completed but not marked as played. With neither, 0-0 loses nothing.
  constexpr Case kCases[] = {{2, 1, true, true, false},
                             {1, 1, true, true, true},
                             {0, 2, false, true, true},
                             {1, 1, true, false, true},
                             {0, 0, false, false, false}};
  LoCProgress& cup = Holder<LoCProgress>();
  EXPECT_FALSE(cup.PlayerLostMatch()) << "without a record";
  for (const Case& test : kCases) {
    // The loss is stored before the cup is created, so that the check for 0 proves that Create
    // cleared it.
    cup.MarkMatchLost();
    cup.Create();
    EXPECT_EQ(Preferences::GetInt(cup.Rules().matchLostKey), 0);
    CupMatchProgressNode& match = *cup.save->GetMatch(2);
    match.SetScore(test.mine, test.theirs, false);
    match.completed = test.completed;
    match.wasPlayed = test.played;
    EXPECT_EQ(cup.PlayerLostMatch(), test.lost) << test.mine << "-" << test.theirs << " played " << test.played;
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
