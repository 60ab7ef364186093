/*
 * Drives the counter of one staged achievement through counting, claiming, resetting and loading.
 * The fixture's constructor creates the progress, and Item() and IsClaimable() look the record up
 * in the shared holder at each call, so they follow whatever the last Create, reload or update
 * left there. An update reaches a stage and a separate call claims it, which is why the tests
 * watch the counter and the claims apart.
 */
#include "challenges/model/achievement_progress.h"
#include "core/core.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

using testing::ElementsAre;

class Achievements : public ProgressTest {
 protected:
  /// Its thresholds are 5, 15 and 35.
  static constexpr int kStaged = Core::AchievementGeneralMatchWinId;

  Achievements() { Progress().Create(); }

  static AchievementProgress& Progress() { return Holder<AchievementProgress>(); }
  // Dereferences the lookup unchecked, so the progress must already hold an item for kStaged.
  static AchievementProgressItem& Item() { return *Progress().GetProgressById(kStaged); }
  static bool IsClaimable() {
    return Progress().Wrap(kStaged)->Def().IsClaimable(Item().claimedProgress, Item().currentProgress);
  }

  /// The counter at each of the events that reached a stage.
  static std::vector<int> Count(int events) {
    std::vector<int> reached;
    for (int i = 0; i < events; ++i) {
      if (Progress().UpdateProgress(kStaged, false)) reached.push_back(Item().currentProgress);
    }
    return reached;
  }
};

TEST_F(Achievements, StagesAreReachedAndClaimedOneByOne) {
  EXPECT_THAT(Count(40), ElementsAre(5, 15, 35));
  EXPECT_TRUE(Item().completed);
  // One claim settles one stage, so three calls are needed although the counter already stands at
  // 35.
  std::vector<int> claims;
  while (IsClaimable() && Progress().ClaimProgress(kStaged)) claims.push_back(Item().claimedProgress);
  EXPECT_THAT(claims, ElementsAre(5, 15, 35));

  RestartAndReload<AchievementProgress>();
  EXPECT_EQ(Shape(ToJson(Progress().save)),
            "{progress[{id stagesToClaim completed currentStage currentProgress claimedProgress seenProgress "
            "fCurrentProgress}] version}");
  EXPECT_EQ(Progress().Version(), 3);
}

TEST_F(Achievements, ABrokenStreakDoesNotPayAStageThatWasNeverReached) {
  Count(15);
  Progress().ClaimProgress(kStaged);
  Progress().ClaimProgress(kStaged);
  // The reset drops the counter from 15 to 5 but leaves both claims standing. From 5 to 34 nothing
  // is claimable, not even on reaching 15 again, because that stage is already claimed.
  EXPECT_TRUE(Progress().ResetStageProgress(kStaged));
  EXPECT_EQ(Item().currentProgress, 5);
  for (; Item().currentProgress < 35; Count(1)) EXPECT_FALSE(IsClaimable()) << Item().currentProgress;
  EXPECT_TRUE(IsClaimable());
}

TEST_F(Achievements, AnAmountThatJumpsOverAThresholdReachesIt) {
  struct Run {
    std::vector<float> amounts;
    std::vector<bool> reached;
    int counter;
    bool completed;
  };
  // A stage is announced once: when the counter lands on its threshold or passes it, not again while it stays there.
  // Passing the last threshold completes the achievement on it, so that its last stage can still be claimed.
  for (const Run& run : {Run{{4.6f, 1.5f, 0.1f, 8.f, 100.f}, {false, true, false, false, true}, 35, true},
                         Run{{4.6f, 0.6f, 0.1f, 0.2f}, {false, true, false, false}, 5, false}}) {
    // The first run adds up to 4.6, 6.1, 6.2, 14.2 and 114.2: the last amount passes both 15 and
    // 35 yet returns a single true, and the counter stops at 35.
    Progress().Create();
    std::vector<bool> reached;
    for (const float amount : run.amounts) reached.push_back(Progress().UpdateProgressF(kStaged, amount, false));
    EXPECT_EQ(reached, run.reached);
    EXPECT_EQ(Item().completed, run.completed);
    EXPECT_EQ(Item().currentProgress, run.counter);
    EXPECT_EQ(IsClaimable(), run.counter > 0);
  }
}

TEST_F(Achievements, TheBareMapOfEarlyReleasesIsRead) {
  PutFile("achievementProgress", ToJson(Progress().save));
  // A save in the present layout is refused, while the map keyed by id below loads and reports
  // version 0 instead of 3.
  EXPECT_FALSE(Progress().LoadOldProgress(true));

  PutFile("achievementProgress", R"({"70": {"id": 70, "currentProgress": 7}})");
  ASSERT_TRUE(Progress().LoadOldProgress(true));
  EXPECT_EQ(Item().currentProgress, 7);
  EXPECT_EQ(Progress().Version(), 0);
}

TEST_F(Achievements, SurviveSavesThatMakeNoSense) {
  Progress().Clear();
  Count(7);
  PlayOnNonsense({{Progress(), "achievementProgress"}}, [] {
    Count(2);
    Progress().UpdateProgressF(kStaged, 1, false);
    Progress().ResetStageProgress(kStaged);
    Progress().ClaimProgress(kStaged);
  });
}

}  // namespace
}  // namespace Torvesk::Kestrova
