/*
 * Drives the career progress through its life: nodes are won one after another, the record is
 * saved and reloaded, and older or broken records are brought in. Tests reach the progress through
 * one accessor and either build a map with Create or write a "careerProgress" file and load it.
 * Upgrade comes after loading, and the statistics and trophies are read last.
 */
#include "career/model/career_progress.h"
#include "engine/data/format.h"
#include "engine/data/preferences.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

class Basics : public ProgressTest {
 protected:
  // Looked up at each use, so no test keeps a reference across RestartAndReload.
  static CareerProgress& Career() { return Holder<CareerProgress>(); }
};

TEST_F(Basics, TheMapOpensNodeByNodeUpToTheLastTrophy) {
  Career().Create();
  // On a fresh map node 9 cannot be won before the nodes that lead to it.
  EXPECT_FALSE(Career().AddAndCompleteNode(9));
  std::vector<int> order{1};
  // The list grows inside the loop as each win adds the nodes it opens, so it is walked by index:
  // growth could invalidate iterators.
  for (std::size_t next = 0; next < order.size(); ++next) {
    const int id = order[next];
    // The final waits for all five branches.
    EXPECT_EQ(Career().GetProgressById(10)->open, std::ranges::all_of(std::array{2, 3, 4, 5, 6}, [](int trophy) {
                return Career().IsTrophyClaimed(trophy);
              }));
    ASSERT_TRUE(Career().AddAndCompleteNode(id));
    std::ranges::copy(Career().ContinueProgress(id), std::back_inserter(order));
  }
  Career().SetCurrentKit(KitType::Alternative, 3, true);
  RestartAndReload<CareerProgress>();

  int total = 0;
  int completed = 0;
  EXPECT_TRUE(Career().GetStats(total, completed) && Career().LastTrophyIsClaimed());
  EXPECT_EQ(total, 42);
  EXPECT_EQ(Shape(ToJson(Career().save)),
            "{progress[{levelId open completed seen wasPlayed}] kitType alternativeKitId version}");
  EXPECT_EQ(Career().Version(), 10);
}

TEST_F(Basics, ATrophyWonBeforeAnyRecordSurvivesTheNextStart) {
  Career().AddAndCompleteNode(1001);
  RestartAndReload<CareerProgress>();
  Career().Upgrade();
  EXPECT_TRUE(Career().IsTrophyClaimed(8));
  EXPECT_TRUE(Career().AddAndCompleteNode(1) && !Career().ContinueProgress(1).empty());
}

TEST_F(Basics, OlderRecordsAreUpgraded) {
  // A version 2 record with node 3 won counts 0 levels, while the same record at version 9 counts
  // 3.
  struct Case {
    int version;
    int wonNode;
    int levelsCompleted;
    /// More nodes of the record, as they stand in it.
    const char* others = "";
  };
  // A node that the record holds as closed, before the last one won, is won too.
  for (const Case test : {Case{2, 3, 0}, Case{9, 3, 3}, Case{9, 3, 3, R"(, "1": {"open": false, "completed": false})"},
                          Case{2, 11, 42}}) {
    // Doubled braces are literal ones; {2} adds the other nodes right after the won one, hence
    // their leading comma.
    PutFile("careerProgress",
            Format(R"({{"progress": {{"{0}": {{"open": true, "completed": true}}{2}}}, "version": {1}}})", test.wonNode,
                   test.version, test.others));
    Preferences::SetInt("careerProgressIndex", 0);
    ASSERT_TRUE(Career().LoadProgress(true));
    Career().Upgrade();
    int total = 0;
    int completed = 0;
    Career().GetStats(total, completed);
    EXPECT_EQ(completed, test.levelsCompleted);
    EXPECT_FALSE(Career().WasUpdated());
  }
}

TEST_F(Basics, TheBareMapOfEarlyReleasesIsRead) {
  PutFile("careerProgress", R"({"11": {"open": true, "completed": true}})");
  ASSERT_TRUE(Career().LoadOldProgress(true, false));
  EXPECT_TRUE(Career().LastTrophyIsClaimed() && Career().WasUpdated());

  // Saved again, the nodes sit under "progress" rather than at the top level, so the old reader
  // must refuse the file.
  PutFile("careerProgress", ToJson(Career().save));
  EXPECT_FALSE(Career().LoadOldProgress(true, false));
}

TEST_F(Basics, SurvivesSavesThatMakeNoSense) {
  Career().Create();
  PlayOnNonsense({{Career(), "careerProgress"}}, [] {
    Career().Upgrade();
    Career().AddAndCompleteNode(1);
    Career().ContinueProgress(1);
  });
}

}  // namespace
}  // namespace Torvesk::Kestrova
