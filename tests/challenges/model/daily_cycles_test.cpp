/*
 * Checks the rules that open a daily cycle, judge its end and prepare the ladder for the next one.
 * The constructor builds a career, a named player, a cycle and a ladder; the tests then play
 * levels and pass the records to DailyCycles. JudgeEnd reports what the player has earned,
 * AwardTrophy enters the trophy in the career, and SettleLadder renews the standings and returns
 * the division for the next special mode. SettleLadder comes last, because it changes the
 * standings that the other two judge.
 */
#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_cycles.h"
#include "challenges/model/daily_challenge_database.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/trophy_database.h"
#include "core/database.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kHeadStart = 1;

class DailyCycleRules : public ProgressTest {
 protected:
  DailyCycleRules() {
    Career().Create();
    // The name comes first: without one neither CreateCycle nor CreateLadder makes anything.
    Daily().Create()->SetName("Zed");
    DailyCycles::CreateCycle(Daily(), false, 0);
    DailyCycles::CreateLadder(Daily(), kHeadStart);
  }

  static DailyChallengeProgress& Daily() { return Holder<DailyChallengeProgress>(); }
  static CareerProgress& Career() { return Holder<CareerProgress>(); }
  static DailyChallengeProgressLadder& Ladder() { return *Daily().save->ladder; }
  static DailyChallengeProgressLadderItem& Player() { return *Ladder().GetPcPlayer(); }

  /// The player wins every level of the cycle with that reward.
  static void PlayCycle(int reward) {
    // Goes in cycle order, because a level that is not open yet refuses the attempt. A reward of 0
    // still counts as a win.
    for (const DailyChallengeCycleItem* item : Daily().save->cycle->Items())
      Daily().RecordAttempt(item->levelId, reward, true);
  }

  static std::vector<int> Levels() {
    std::vector<int> ids;
    for (const DailyChallengeCycleItem* item : Daily().save->cycle->Items()) ids.push_back(item->levelId);
    return ids;
  }
};

TEST_F(DailyCycleRules, NamesAreShownAsPlainTextWithinTheFieldsLimit) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Zed", "Zed"},
      {"  Zed  ", "Zed"},
      {"<b>Zed</b>", "Zed"},
      {"<color=red>Zed", "Zed"},
      {"Ze<d", "Zed"},
      {"Zed\tDown", "ZedDown"},
      {"Zlatan Ibrahimovic", "Zlatan Ibrah"},
      {"Abcdefghijk    Z", "Abcdefghijk"},
      {"Žluťoučký kůň", "Žluťoučký ků"},
      {"   ", ""},
      {"<b></b>", ""},
  };
  // The limit is 12 characters, not bytes, so an accented letter counts once. Spaces are trimmed
  // after the cut as well: the name with blanks before its Z is cut to eleven letters and a space,
  // and comes out as eleven letters.
  for (const auto& [typed, shown] : cases) EXPECT_EQ(DailyCycles::CleanName(typed), shown) << typed;
}

TEST_F(DailyCycleRules, CyclesRotateThroughTheThreeSetsOfLevels) {
  EXPECT_EQ(Daily().save->CycleNum(), 1);
  // The constructor's cycle uses the set that stands last in rows, so the third creation below
  // comes back to it.
  EXPECT_EQ(Levels(), (std::vector{2, 3, 13, 9, 15}));
  EXPECT_TRUE(Daily().save->cycle->GetItemByIndex(0)->Open() && !Daily().save->cycle->GetItemByIndex(1)->Open());
  const DailyChallengeSpecialDefinition* special =
      Database::DailyChallenges().GetSpecialModeById(Daily().save->cycle->SpecialMode()->levelId);
  ASSERT_TRUE(special);
  EXPECT_EQ(special->Division(), 0);

  const std::vector<int> rows[] = {{4, 11, 1, 6, 14}, {12, 10, 8, 5, 72}, {2, 3, 13, 9, 15}};
  for (const auto& row : rows) {
    DailyCycles::CreateCycle(Daily(), true, 3);
    EXPECT_EQ(Levels(), row);
    EXPECT_TRUE(Daily().save->DoubleRewards());
  }
}

TEST_F(DailyCycleRules, AFreshLadderHasThePlayerAndTenOpponentsWhoPlayedTheFirstLevel) {
  ASSERT_EQ(Ladder().Items().size(), 11u);
  EXPECT_EQ(Player().PlayerName(), "Zed");
  EXPECT_EQ(Player().Points(), 0);
  for (const DailyChallengeProgressLadderItem* entry : Ladder().Items())
    EXPECT_EQ(entry->RoundNum(), entry->IsPc() ? 0 : 1);
  // The opponents' first level puts them above the player's 0 points, so he stands last of the
  // eleven.
  EXPECT_EQ(Ladder().GetItem(10), &Player());
}

TEST_F(DailyCycleRules, ALeaderWhoPlayedEveryLevelIsPromotedWithTheTrophyOfHisDivision) {
  for (const int division : {0, 3}) {
    SCOPED_TRACE(division);
    Ladder().currentDivision = division;
    // With 2000 a level the player must lead the ladder; the assertion below stops the test if the
    // opponents' scores ever grow past that.
    PlayCycle(2000);
    ASSERT_TRUE(Ladder().GetItem(0)->IsPc());
    const DailyCycles::CycleEnd end = DailyCycles::JudgeEnd(Daily(), &Career());
    EXPECT_TRUE(end.divisionUp && end.award);
    EXPECT_EQ(end.nextDivision, division + 1);

    const TrophyDefinition* trophy = Database::Trophies().GetTrophyByChallengeDivision(division);
    ASSERT_TRUE(trophy);
    EXPECT_TRUE(DailyCycles::AwardTrophy(Daily(), Career()));
    EXPECT_FALSE(DailyCycles::AwardTrophy(Daily(), Career()));
    EXPECT_TRUE(Career().GetProgressById(trophy->CareerId())->Completed());

    // The new ladder's opponents have played the ended cycle once for each division above the first, and then its
    // first level.
    const auto reward = [levels = Levels()](int rank, int cycles) {
      int points = 0;
      for (std::size_t i = 0; i < levels.size(); ++i) {
        const DailyChallengeDefinition& level = *Database::DailyChallenges().GetLevelDataById(levels[i]);
        // The first level counts once more than the rest: after division 0, with one cycle, its
        // score is taken twice and the others once; after division 3 it is five times and four
        // times. Rank 0 and rank 2 throughout give the least and the most the leading opponent may
        // have.
        points += BaseChallengeDefinition::GetRankScore(level, rank) * (cycles + (i == 0 ? 1 : 0));
      }
      return points;
    };
    EXPECT_EQ(DailyCycles::SettleLadder(Daily(), &Career(), kHeadStart), division + 1);
    EXPECT_EQ(Ladder().CurrentDivision(), division + 1);
    EXPECT_EQ(Ladder().Items().size(), 11u);
    EXPECT_EQ(Player().Points(), 0);
    EXPECT_EQ(Ladder().GetItem(10), &Player()) << "the opponents have a head start";
    const int cycles = (division + 1) * kHeadStart;
    EXPECT_GE(Ladder().GetItem(0)->Points(), reward(0, cycles));
    EXPECT_LE(Ladder().GetItem(0)->Points(), reward(2, cycles));
    // The next pass needs levels not yet played, and it reads the new set through Levels().
    DailyCycles::CreateCycle(Daily(), false, division + 1);
  }
}

TEST_F(DailyCycleRules, WithoutEveryLevelNobodyMovesAndThePointsCarryOver) {
  // One level of five is won, so the division stays at 0, the points survive and everybody's round
  // goes back to 0.
  Daily().RecordAttempt(Levels()[0], 240, true);
  const int points = Player().Points();
  const DailyCycles::CycleEnd end = DailyCycles::JudgeEnd(Daily(), &Career());
  EXPECT_FALSE(end.divisionUp || end.award);
  EXPECT_EQ(DailyCycles::SettleLadder(Daily(), &Career(), kHeadStart), 0);
  EXPECT_EQ(Player().Points(), points);
  for (const DailyChallengeProgressLadderItem* entry : Ladder().Items()) EXPECT_EQ(entry->RoundNum(), 0);
}

TEST_F(DailyCycleRules, AnOpponentWhoLeadsLeavesForANewcomer) {
  // Winning every level for 0 points completes the cycle but leaves the lead to an opponent;
  // Daily().PlayCycle() then plays the opponents' rounds.
  PlayCycle(0);
  Daily().PlayCycle();
  Ladder().Sort();
  // Copied before SettleLadder takes the entry out of the ladder.
  const std::string leader = Ladder().GetItem(0)->PlayerName();
  ASSERT_FALSE(Ladder().GetItem(0)->IsPc());
  EXPECT_FALSE(DailyCycles::JudgeEnd(Daily(), &Career()).award);
  EXPECT_EQ(DailyCycles::SettleLadder(Daily(), &Career(), kHeadStart), 0);
  EXPECT_FALSE(Ladder().HasPlayer(leader));
  EXPECT_EQ(Ladder().Items().size(), 11u);
  EXPECT_EQ(Ladder().Items().back()->Points(), 0);
}

TEST_F(DailyCycleRules, TheTopDivisionAwardsItsTrophyOnceAndKeepsThePlayer) {
  Ladder().currentDivision = DailyChallengeProgressLadder::maxDivision;
  ASSERT_TRUE(DailyCycles::RegisterSpecialModes(Career()));
  EXPECT_FALSE(DailyCycles::RegisterSpecialModes(Career()));
  PlayCycle(2000);
  const DailyCycles::CycleEnd end = DailyCycles::JudgeEnd(Daily(), &Career());
  EXPECT_TRUE(end.award && !end.divisionUp);
  EXPECT_TRUE(DailyCycles::AwardTrophy(Daily(), Career()));
  // The top special mode is closed: the next cycle's comes from the top division.
  EXPECT_EQ(DailyCycles::SettleLadder(Daily(), &Career(), kHeadStart), DailyChallengeProgressLadder::maxDivision);
  EXPECT_EQ(Player().RoundNum(), 0);
  EXPECT_TRUE(Ladder().HasPlayer("Zed"));

  const DailyChallengeSpecialDefinition* top =
      Database::DailyChallenges().SpecialModeByDivision(DailyChallengeProgressLadder::maxDivision);
  // Once the top special mode is open too, SettleLadder returns kAnyDivision in place of the top
  // division.
  Career().GetProgressById(top->UniqueID())->SetOpen(true);
  EXPECT_EQ(DailyCycles::SettleLadder(Daily(), &Career(), kHeadStart), DailyCycles::kAnyDivision);
}

TEST_F(DailyCycleRules, NothingHappensWithoutAName) {
  // Replaces the constructor's named record, its cycle and ladder included, with one that has no
  // name.
  Daily().Create();
  DailyCycles::CreateCycle(Daily(), false, 0);
  DailyCycles::CreateLadder(Daily(), kHeadStart);
  EXPECT_FALSE(Daily().save->Cycle() || Daily().save->Ladder());
  EXPECT_FALSE(DailyCycles::JudgeEnd(Daily(), &Career()).award);
  // With no ladder to settle, a null career is accepted as well.
  EXPECT_EQ(DailyCycles::SettleLadder(Daily(), nullptr, kHeadStart), DailyCycles::kAnyDivision);
}

}  // namespace
}  // namespace Torvesk::Kestrova
