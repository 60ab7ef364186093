#include "tools/benches/shot_test.h"

#include "ball/ball_movement.h"
#include "engine/scene/scenes.h"
#include "tests/support/game_test.h"
#include "tools/benches/developer_scenes.h"

namespace Torvesk::Kestrova::Benches {
namespace {

class ShotTestBench : public GameTest {};

TEST_F(ShotTestBench, ASweepRunsToTheLastDistanceAndEnds) {
  Scenes::Register({-1, "bench", BuildShotTestScene});
  const auto load = Scenes::Load("bench");
  ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
  ShotTest& test = *Scenes::Find<ShotTest>();
  Step(10);
  test.StartSweep();
  test.StartSweep();  // one at a time
  float furthest = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        furthest = std::max(furthest, test.SweepDistance());
        return !test.IsRunning();
      },
      3000));
  EXPECT_EQ(furthest, ShotTest::kSweepLast);
  const std::vector<ShotDataSO::ShotData>& measured = test.shotData->shotData;
  // Every distance is measured or, when its ball stopped short of turning away from the target, skipped.
  EXPECT_EQ(measured.size() + test.Skipped().size(), 99u);
  EXPECT_FALSE(measured.empty());
  for (const ShotDataSO::ShotData& shot : measured) EXPECT_GT(shot.time, 0);
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
