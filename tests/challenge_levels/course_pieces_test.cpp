// The pieces of the obstacle courses, on their own under a bare level, and the cross race that judges them.

#include "scenes/challenge_levels/course_pieces.h"
#include "benchmarks/counting/allocation_count.h"
#include "challenge_levels/obstacles/coin_obstacles.h"
#include "challenge_levels/obstacles/dummy_obstacles.h"
#include "challenge_levels/obstacles/line_obstacles.h"
#include "challenge_levels/obstacles/slalom.h"
#include "challenge_levels/props/gate.h"
#include "challenge_levels/props/target.h"
#include "challenge_levels/races.h"
#include "core/game_info.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"
#include "scenes/challenge_levels/props.h"
#include "scenes/practice/level_kit.h"
#include "tests/support/game_test.h"
#include "tests/support/level_test.h"
#include "tools/bot/levels/course_runner.h"
#include "tools/bot/levels/hazard_watch.h"

namespace Torvesk::Kestrova {
namespace {

using CoursePieces::Kind;

class CoursePiece : public GameTest {
 protected:
  CoursePiece() : level(*Node::Create("level").Add<PratciseData>()), runner(level.node->AddChild("runner")) {}

  template <class T = Obstacle>
  T& Make(Kind kind, LevelChallengeType type = LevelChallengeType::Time) {
    auto* piece = dynamic_cast<T*>(CoursePieces::Build(*level.node, kind, {}));
    piece->Setup(level, type, runner);
    return *piece;
  }

  static std::vector<int> Codes(const CheckpointList& zones) {
    std::vector<int> codes;
    for (const PratciseCheckpoint* zone : zones) codes.push_back(zone->intData);
    return codes;
  }

  PratciseData& level;
  Node& runner;
};

// A slalom whose zones the level spent in one attempt must count them again in the next, whatever the challenge.
TEST_F(CoursePiece, ASlalomsResetArmsEveryGoodZoneAgain) {
  for (const LevelChallengeType type : {LevelChallengeType::Time, LevelChallengeType::Attempts}) {
    auto& slalom = Make<ObstacleSlalom>(Kind::Slalom, type);
    slalom.ChoiceArrow(true);
    for (PratciseCheckpoint* zone : slalom.goodCheckpoints) {
      zone->intData = 0;
      slalom.UpdateObstacle(false);
    }
    EXPECT_EQ(slalom.StepsDone(), 4);
    slalom.ResetAll();
    EXPECT_EQ(Codes(slalom.goodCheckpoints), (std::vector{1, 1, 1, 1}));
    EXPECT_EQ(slalom.StepsDone(), 0);
    EXPECT_FALSE(slalom.HasChosen());
  }
}

// Top: good zones 0 and 2 up, 1 and 3 down, the lines the other way round; the bottom path mirrors it.
TEST_F(CoursePiece, ASlalomsPathPutsItsZonesOnAlternateHalves) {
  auto& slalom = Make<ObstacleSlalom>(Kind::Slalom);
  for (const bool top : {true, false}) {
    slalom.ResetAll();
    slalom.ChoiceArrow(top);
    for (std::size_t i = 0; i < 4; ++i) {
      const float up = (top == (i % 2 == 0)) ? 1.0f : -1.0f;
      EXPECT_FLOAT_EQ(slalom.goodCheckpoints[i]->node->LocalPosition().z, up * slalom._fullSize.z / 2) << i;
      EXPECT_FLOAT_EQ(slalom._badCheckpointLines[i]->node->LocalPosition().z, -up * slalom._fullSize.z / 2) << i;
    }
  }
  slalom.UpdateObstacle(true);
  EXPECT_FALSE(slalom.goodCheckpoints[0]->node->IsActive()) << "a hit step hides its good zone";
  EXPECT_FLOAT_EQ(slalom._badCheckpointLines[0]->node->LocalPosition().z, 0) << "and widens its line";
  EXPECT_TRUE(slalom.goodCheckpoints[1]->node->IsActive());
}

// More coins than fit at their distance: the search for spots gives up on the last draw instead of hanging.
TEST_F(CoursePiece, ScatteredCoinsThatCannotFitStillFindSpots) {
  auto& coins = *level.node->AddChild<ObstacleCoins>("crowded");
  coins.type = ObstacleType::Coins;
  for (int i = 0; i < 40; ++i) coins.goodCheckpoints.push_back(Prefabs::CoinZone(*coins.node, {}));
  coins.Setup(level, LevelChallengeType::Time, runner);
  for (const PratciseCheckpoint* zone : coins.goodCheckpoints) {
    const Vector3 at = zone->node->LocalPosition();
    EXPECT_TRUE(at.x >= -10 && at.x <= 0 && at.z >= -7.5f && at.z <= 7.5f) << at.x << ", " << at.z;
  }
}

// Each coin takes the last blockade of the row; the last coin clears the piece, sinks its gate and greens the count.
TEST_F(CoursePiece, CoinsTakeTheBlockadesFromTheEndAndClearOnce) {
  auto& coins = Make<ObstacleCoins>(Kind::Coins);
  const auto shown = [&coins] {
    std::vector<bool> active;
    for (const Node* block : coins.blockades) active.push_back(block->IsActive());
    return active;
  };
  EXPECT_EQ(Codes(coins.badCheckpoints).front(), -1);
  coins.UpdateObstacle(false);
  EXPECT_EQ(shown(), (std::vector{true, true, false}));
  coins.UpdateObstacle(false);
  EXPECT_EQ(shown(), (std::vector{true, false, false}));
  EXPECT_EQ(coins.text->Text(), "2/3");
  coins.UpdateObstacle(false);
  EXPECT_TRUE(coins.IsCleared());
  EXPECT_EQ(coins.badCheckpoints.front()->intData, 0) << "the way out is open";
  EXPECT_EQ(coins.text->color, (Color{0, 1, 0, 1}));
  coins.ObstacleState(true);
  EXPECT_EQ(coins.text->color, (Color{0, 1, 0, 1})) << "a second outcome changes nothing";

  coins.ResetAll();
  EXPECT_EQ(shown(), (std::vector{true, true, true}));
  EXPECT_EQ(coins.text->Text(), "0/3");
}

// The square's coin runs one of its four paths and its strip narrows by one a coin; the waypoints end at the way out.
TEST_F(CoursePiece, SquareCoinsWalkAPathAndNarrowTheirStrip) {
  auto& coins = Make<ObstacleCoins4>(Kind::Coins4);
  ASSERT_EQ(coins.waypoints.size(), 5u);
  EXPECT_EQ(coins.waypoints.back().Get(), coins.badCheckpoints.front()->node);
  const PratciseCheckpoint& coin = *coins.goodCheckpoints.front();
  for (int taken = 0; taken < 4; ++taken) {
    EXPECT_EQ(FlatDistance(coin.Position(), coins.PathTransforms()[taken]->Position()), 0) << taken;
    EXPECT_FLOAT_EQ(coins.badCheckpoint->node->Get<BoxCollider>()->size.x, static_cast<float>(4 - taken));
    coins.UpdateObstacle(false);
  }
  EXPECT_FALSE(coins.badCheckpoint->node->IsActive());
  EXPECT_EQ(coins.text->Text(), "4/4");
  EXPECT_EQ(coins.MaxScore(), 400);
}

// At 60 frames a second the gate lies flat after 15 frames and is under the grass a second later; a reset stands it up.
TEST_F(CoursePiece, AGateTipsSinksAndStandsUpAgain) {
  auto& coins = Make<ObstacleCoins>(Kind::Coins);
  Gate& gate = *coins.gate;
  const float height = gate.Position().y;
  gate.GateDown();
  Step(15);
  EXPECT_NEAR(gate.node->LocalEulerAngles().x, 90, 0.5f);
  EXPECT_FALSE(gate.boxCollider->IsEnabled());
  Step(61);
  EXPECT_LE(gate.Position().y, -10);
  gate.ResetPosition();
  EXPECT_FLOAT_EQ(gate.Position().y, height);
  EXPECT_TRUE(gate.boxCollider->IsEnabled());
  EXPECT_FALSE(gate.IsDown());
}

// A ball in a mini goal's keep-out zone hides every zone of the goal, disarms the way out and lets the gate down; an
// outcome after the first changes nothing, and the gate that went down is not tipped up again.
TEST_F(CoursePiece, AMiniGoalsFirstOutcomeOpensTheWayAndALaterOneDoesNothing) {
  auto& goal = Make<ObstacleMinigoal>(Kind::Minigoal);
  goal.UpdateObstacle(true);
  for (const CheckpointList* zones : {&goal.goodCheckpoints, &goal.badCheckpoints}) {
    for (const PratciseCheckpoint* zone : *zones) {
      if (zone->checkpointType == CheckpointType::Minigoal) {
        EXPECT_FALSE(zone->node->IsActive());
      }
    }
  }
  EXPECT_EQ(goal.badCheckpoints.front()->intData, 0);
  EXPECT_TRUE(goal.gate->IsDown());
  Step(15);
  goal.ObstacleState(false);
  Step();
  EXPECT_NEAR(goal.gate->node->LocalEulerAngles().x, 90, 0.5f);
}

// An opening 8 wide in the middle leaves barriers of 11 on either side, their middles at ±9.5 and the cones at ±4.
TEST_F(CoursePiece, LinesLeaveAnOpeningBetweenTheirCones) {
  auto& lines = Make<ObstacleLines>(Kind::Lines);
  EXPECT_FLOAT_EQ(lines.topLineTr->node->LocalPosition().z, 9.5f);
  EXPECT_FLOAT_EQ(lines.bottomLineTr->node->LocalPosition().z, -9.5f);
  EXPECT_FLOAT_EQ(lines.topLineTr->node->Get<BoxCollider>()->size.x, 11);
  EXPECT_FLOAT_EQ(lines.coneTop->LocalPosition().z, 4);
  EXPECT_FLOAT_EQ(lines.coneBottom->LocalPosition().z, -4);

  // A sliding opening at 7.9, going up at 15 m/s, is set back to 8 and turns.
  lines._isMoving = true;
  lines.InitLine(7.9f, true);
  Step();
  lines.UpdateAll();
  EXPECT_FLOAT_EQ(lines.CurrentPos(), 8);
  EXPECT_FALSE(lines._isMovingUp);
}

// Three mannequins run at 12, 15 and 18 m/s in turn; a still wall's gap fills the space that its rows leave.
TEST_F(CoursePiece, MannequinsSlideAtTheirSpeedsAndWallsLeaveTheirGap) {
  EXPECT_EQ(Make<ObstacleDummies>(Kind::Dummies).Speeds(), (std::vector{12.0f, 15.0f, 18.0f}));

  struct Case {
    int top, bottom;
    float gap, centre;
  };
  for (const Case& wall : {Case{10, 10, 3, 0}, Case{12, 8, 3, -2.6f}}) {
    auto& piece = *level.node->AddChild<ObstacleDummies3>("wall");
    piece._dummyParent = piece.node->AddChild("row");
    piece._dummyPrefab = [](Node& parent) { return Ref<Target>(Prefabs::LooseMannequin(parent, {}, -1)); };
    piece._dummiesTop = wall.top;
    piece._dummiesBottom = wall.bottom;
    piece.goodCheckpoints = {LevelKit::Zone(*piece.node, {}, {1, 1}, 1)};
    piece.Setup(level, LevelChallengeType::Time, runner);
    EXPECT_EQ(piece.targets.size(), static_cast<std::size_t>(wall.top + wall.bottom));
    EXPECT_NEAR(piece.goodCheckpoints.front()->node->Get<BoxCollider>()->size.x, wall.gap, 1e-4f);
    EXPECT_NEAR(piece.goodCheckpoints.front()->node->LocalPosition().z, wall.centre, 1e-4f);
  }
}

// A reset arms every penalty again but keeps the level's own codes, and arms the rewards only where they count: in a
// Score challenge, and in a coin piece always. The step lifts a mannequin that has sunk back onto the grass.
TEST_F(CoursePiece, AResetArmsWhatCountsAndTheStepLiftsASunkMannequin) {
  using Type = LevelChallengeType;
  const struct {
    Kind kind;
    Type type;
    bool rewards;
  } cases[] = {{Kind::Dummies3, Type::Time, false},
               {Kind::Dummies3, Type::Attempts, false},
               {Kind::Dummies3, Type::Score, true},
               {Kind::Coins, Type::Time, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " in challenge " << static_cast<int>(c.type));
    Obstacle& piece = Make(c.kind, c.type);
    for (const int code : {0, 1, -2}) piece.badCheckpoints.push_back(LevelKit::Zone(*piece.node, {}, {1, 1}, code));
    for (PratciseCheckpoint* zone : piece.goodCheckpoints) zone->intData = 0;
    piece.ResetAll();
    const std::vector<int> codes = Codes(piece.badCheckpoints);
    EXPECT_EQ(std::vector(codes.end() - 3, codes.end()), (std::vector{-1, -1, -2}));
    ASSERT_FALSE(piece.goodCheckpoints.empty());
    for (const PratciseCheckpoint* zone : piece.goodCheckpoints) {
      EXPECT_EQ(zone->node->IsActive(), c.rewards);
      EXPECT_EQ(zone->intData, c.rewards ? 1 : 0);
    }
  }
  Obstacle& wall = Make(Kind::Dummies3);
  Node& sunk = *wall.targets.front()->node;
  sunk.SetPosition(sunk.Position().WithY(-0.5f));
  wall.UpdateAll();
  EXPECT_FLOAT_EQ(sunk.Position().y, 0);
}

// A sliding wall of five: its mannequins stand 1.3 m apart about its middle, which turns 11.4 m out. Every reset puts
// them back there, with the wall at its clamped start, however far it slid before.
TEST_F(CoursePiece, ASlidingWallKeepsItsMannequinsInPlaceFromResetToReset) {
  auto& wall = *dynamic_cast<ObstacleDummies2*>(CoursePieces::Build(*level.node, Kind::Dummies2, {}));
  wall._numOfDummies = 5;
  wall._useDefaultPos = true;
  wall._defaultPos = 20;
  wall.Setup(level, LevelChallengeType::Time, runner);
  EXPECT_FLOAT_EQ(wall._dummyLimitZ, 11.4f);
  for (int reset = 0; reset < 3; ++reset) {
    SCOPED_TRACE(reset);
    EXPECT_FLOAT_EQ(wall._dummyParent->LocalPosition().z, 11.4f);
    ASSERT_EQ(wall.targets.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_NEAR(wall.targets[i]->node->LocalPosition().z, 2.6f - 1.3f * static_cast<float>(i), 1e-4f) << i;
    }
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      wall.UpdateAll();
    }
    EXPECT_LT(wall._dummyParent->LocalPosition().z, 11) << "it slid";
    wall.ResetAll();
  }
}

// A mannequin tipped by 60 degrees is hit: a loose one stops where it is, and a wall stops whole. By 45 it is not.
TEST_F(CoursePiece, AHitMannequinStopsItselfOrItsWall) {
  for (const float tilt : {60.0f, 45.0f}) {
    SCOPED_TRACE(tilt);
    const bool hit = tilt != 45;
    auto& loose = Make<ObstacleDummies>(Kind::Dummies);
    auto& wall = Make<ObstacleDummies2>(Kind::Dummies2);
    Node& tipped = *loose.targets[1]->node;
    Node& other = *loose.targets[0]->node;
    tipped.SetLocalEulerAngles({tilt, 90, 0});
    wall.targets[2]->node->SetLocalEulerAngles({0, 90, tilt});
    const float tippedAt = tipped.LocalPosition().z, otherAt = other.LocalPosition().z;
    const float wallAt = wall._dummyParent->LocalPosition().z;
    Step();
    loose.UpdateAll();
    wall.UpdateAll();
    Step();
    wall.UpdateAll();
    // A frame's slide is a good deal more than what a fall can shift it along the course.
    const auto slid = [](float from, float to) { return std::abs(to - from) > 0.1f; };
    EXPECT_EQ(slid(tippedAt, tipped.LocalPosition().z), !hit);
    EXPECT_TRUE(slid(otherAt, other.LocalPosition().z));
    EXPECT_EQ(slid(wallAt, wall._dummyParent->LocalPosition().z), !hit);
  }
}

using CrossRace = LevelTest;

// Course A is a Score level of 1000 points whose first rank asks 500: a fault counts once, and the fault that loses
// more than 500 ends the level.
TEST_F(CrossRace, AScoreCourseFailsOnTheFaultThatLosesMoreThanItsFirstRankAllows) {
  Open(false, [] { GameInfo::Instance()->SetLevelsDebugGame(15); });
  auto& level = dynamic_cast<CrossRaceCareer&>(*host->data);
  StartPlay();
  EXPECT_EQ(level.MaxScoreLost(), 500);
  Node& hero = *host->ControlledPlayer()->node;
  CheckpointList faults;
  for (const Obstacle* piece : level.obstacles) {
    for (PratciseCheckpoint* zone : piece->badCheckpoints) {
      if (zone->checkpointType == CheckpointType::Panak) faults.push_back(zone);
    }
  }
  ASSERT_GE(faults.size(), 11u);
  level.UpdateProgress(*faults[0], hero);
  level.UpdateProgress(*faults[0], hero);
  EXPECT_EQ(level.ScoreLost(), 50) << "a fault counts once";
  for (std::size_t i = 1; i < 10; ++i) level.UpdateProgress(*faults[i], hero);
  driver->RunFor(0.1f);
  EXPECT_EQ(level.ScoreLost(), 500);
  EXPECT_FALSE(host->IsOver());
  level.UpdateProgress(*faults[10], hero);
  AwaitResult();
  EXPECT_FALSE(host->IsWon());
}

// The runner's watch leaves out what cannot come near him before he looks again. That may not change a single worry
// of his: wherever he may get to, a clearance under his comfort is what the whole watch finds, also of a zone that
// starts far off and comes at him fast. Once it has seen the course, it looks without allocating.
TEST_F(CrossRace, TheRunnersWatchLeavesOutOnlyWhatCannotReachHimAndAllocatesNothing) {
  Open(false, [] { GameInfo::Instance()->SetLevelsDebugGame(15); });
  auto& level = dynamic_cast<CrossRaceCareer&>(*host->data);
  StartPlay();
  const auto isHazard = [](const PratciseCheckpoint& zone) { return CourseRunner::IsFault(zone, false); };
  // Metres and seconds, as a runner's foresight has them.
  constexpr float kRadius = 18, kSeconds = 1.6f, kAcross = 14, kStep = 1.75f;
  constexpr float kOnrushFrom = 26, kOnrushSpeed = 15;
  HazardWatch whole, near;
  int compared = 0;
  std::uint64_t allocations = 0;
  const auto lookAround = [&](Vector3 here, bool counts) {
    whole.Look(*level.node, isHazard);
    const std::uint64_t before = AllocationCount();
    near.Look(*level.node, isHazard, {here, kRadius, kSeconds});
    if (counts) allocations += AllocationCount() - before;
    for (float x = -kAcross; x <= kAcross; x += kStep) {
      for (float z = -kAcross; z <= kAcross; z += kStep) {
        const Vector3 point = here + Vector3{x, 0, z};
        const float bound = kRadius - FlatDistance(point, here);
        if (bound < 0) continue;
        for (const float seconds : {0.0f, 0.7f, kSeconds}) {
          const float clearance = whole.Clearance(point, seconds);
          if (clearance < bound) {
            EXPECT_EQ(near.Clearance(point, seconds), clearance);
            ++compared;
          } else {
            EXPECT_GE(near.Clearance(point, seconds), bound);
          }
        }
      }
    }
    driver->RunFor(1 / 60.0f);
  };
  // Along the course, past its pieces.
  const Vector3 start = host->ControlledPlayer()->Position();
  for (int frame = 0; frame < 120; ++frame) lookAround(start + Vector3{frame * 1.5f, 0, 0}, frame >= 2);

  Node& onrush = level.node->AddChild("onrush", start + Vector3{kOnrushFrom, 0, 0});
  LevelKit::AddZone(onrush, {2, 2}, MiniGameLevel::kPenalty);
  for (int frame = 0; frame < 20; ++frame) {
    onrush.SetPosition(start + Vector3{kOnrushFrom - kOnrushSpeed * frame / 60.0f, 0, 0});
    lookAround(start, false);
  }
  EXPECT_LT(whole.Clearance(start, 1.4f), 1) << "the onrushing zone reaches him";
  EXPECT_GT(compared, 1000);
  EXPECT_EQ(allocations, 0);
}

// The watch remembers that a trigger belongs to no zone, so as not to search for one every frame. It must see the
// trigger all the same from the frame on which a zone takes it in: a zone added on a node above it, or a move under
// a zone, which adds nothing.
TEST_F(CrossRace, TheRunnersWatchSeesATriggerFromTheFrameThatAZoneTakesItIn) {
  Open(false, [] { GameInfo::Instance()->SetLevelsDebugGame(15); });
  auto& level = dynamic_cast<CrossRaceCareer&>(*host->data);
  StartPlay();
  const auto isHazard = [](const PratciseCheckpoint& zone) { return CourseRunner::IsFault(zone, false); };
  // Far off the course, with the zone's own box some metres from the trigger.
  constexpr float kOff = 200, kApart = 10;
  const Vector3 start = host->ControlledPlayer()->Position();
  HazardWatch watch;
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "moved under a zone" : "a zone added above it");
    const Vector3 spot = start + Vector3{moved ? kOff : -kOff, 0, kOff};
    Node& holder = level.node->AddChild("holder", spot + Vector3{0, 0, kApart});
    Node& trigger = (moved ? *level.node : holder).AddChild("trigger");
    trigger.SetPosition(spot);
    trigger.Add<BoxCollider>()->isTrigger = true;
    if (moved) LevelKit::AddZone(holder, {2, 2}, MiniGameLevel::kPenalty);
    for (int frame = 0; frame < 2; ++frame) {
      watch.Look(*level.node, isHazard);
      EXPECT_GT(watch.Clearance(spot, 0), kApart / 2);
      driver->RunFor(1 / 60.0f);
    }
    if (moved) {
      trigger.SetParent(&holder);
    } else {
      LevelKit::AddZone(holder, {2, 2}, MiniGameLevel::kPenalty);
    }
    watch.Look(*level.node, isHazard);
    EXPECT_EQ(watch.Clearance(spot, 0), 0);
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
