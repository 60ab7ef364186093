#include "tools/benches/shot_test.h"

#include "ai/v2/ai_test_player.h"
#include "ball/ball_controller.h"
#include "ball/ball_movement.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "players/controllers/abstract_controller.h"
#include "tests/support/game_test.h"
#include "tools/benches/developer_scenes.h"

namespace Torvesk::Kestrova::Benches {
namespace {

class ShotTestBench : public GameTest {
 protected:
  ShotTest& Open() {
    Scenes::Register({-1, "bench", BuildShotTestScene});
    const auto load = Scenes::Load("bench");
    EXPECT_TRUE(RunUntil([&] { return load->isDone; }));
    Step(10);
    return *Scenes::Find<ShotTest>();
  }
  /// The sweep to its end: the distances that it kicked at, measured or skipped.
  std::size_t Sweep(ShotTest& test) {
    EXPECT_TRUE(RunUntil([&] { return !test.IsRunning(); }, 3000));
    return test.shotData->shotData.size() + test.Skipped().size();
  }
  void Tap(Vector2 viewportPoint) {
    const Vector2 at = viewportPoint * Screen::Size();
    InputFeed::TouchDown(0, at);
    Step();
    InputFeed::TouchUp(0, at);
    Step();
  }
};

TEST_F(ShotTestBench, ASweepRunsToTheLastDistanceAndEnds) {
  ShotTest& test = Open();
  test.StartSweep();
  test.StartSweep();  // one at a time
  float furthest = 0;
  // Each kick after the first is aimed in the frame that gives the ball back to the shooter.
  const Ref<AI::v2::AiTestPlayer> shooter = test.players[0];
  const Ref<Node> marker = test.ballTargetMarker;
  ASSERT_TRUE(marker);
  bool held = true;
  Vector3 aimed = marker->Position();
  int lateKicks = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        furthest = std::max(furthest, test.SweepDistance());
        const bool holds = shooter->HasBall();
        if (holds && !held && test.IsRunning() && marker->Position() == aimed) ++lateKicks;
        held = holds;
        aimed = marker->Position();
        return !test.IsRunning();
      },
      3000));
  EXPECT_EQ(furthest, ShotTest::kSweepLast);
  EXPECT_EQ(lateKicks, 0);
  const std::vector<ShotDataSO::ShotData>& measured = test.shotData->shotData;
  // With nobody in the way every kick turns from its target before it stops, and is measured.
  EXPECT_EQ(measured.size(), 99u);
  EXPECT_TRUE(test.Skipped().empty());
  for (const ShotDataSO::ShotData& shot : measured) EXPECT_GT(shot.time, 0);
  // Each entry keeps the top of its flight, and the longest kick climbs highest.
  EXPECT_GT(measured.back().maxY, measured.front().maxY + 1);
}

TEST_F(ShotTestBench, AKickThatStopsShortIsSkippedAndTheSweepGoesOn) {
  ShotTest& test = Open();
  // The runner stands 20 m out in the line of fire and takes every longer kick before it turns from its target.
  const AI::v2::AiTestPlayer& shooter = *test.players[0];
  test.players[1]->node->SetPosition(shooter.Position() + 20 * shooter.Forward());
  test.StartSweep();
  EXPECT_EQ(Sweep(test), 99u);
  EXPECT_GT(test.Skipped().size(), 70u);
}

TEST_F(ShotTestBench, AClickOnThePitchPassesAndATapOnThePanelDoesNot) {
  ShotTest& test = Open();
  const AI::v2::AiTestPlayer& shooter = *test.players[0];
  // The panel lies along the right of the screen.
  Tap({0.85f, 0.5f});
  RunFor(1);
  EXPECT_TRUE(shooter.HasBall());
  EXPECT_FALSE(test.players[1]->Controller()->IsMoving());
  Tap({0.3f, 0.5f});
  EXPECT_TRUE(RunUntil([&] { return !shooter.HasBall(); }, 2));
  EXPECT_TRUE(test.players[1]->Controller()->IsMoving());

  // X takes the rolling ball back to the shooter and stops the runner.
  RunFor(0.3f);
  InputFeed::Key("X", true);
  Step();
  InputFeed::Key("X", false);
  Step();
  EXPECT_TRUE(shooter.HasBall());
  EXPECT_FALSE(test.ball->IsMoving());
  EXPECT_TRUE(RunUntil([&] { return !test.players[1]->Controller()->IsMoving(); }, 1));
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
