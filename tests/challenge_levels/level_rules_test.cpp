// What single mini-games keep to within an attempt, beyond being won: where their pieces go, what plays on and what
// ends an attempt, and what the controls allow.

#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "ball/ball_controller.h"
#include "challenge_levels/bago_career.h"
#include "challenge_levels/goal_grid.h"
#include "challenge_levels/obstacle_runs.h"
#include "challenge_levels/obstacles/obstacle.h"
#include "challenge_levels/props/coin.h"
#include "challenge_levels/props/target.h"
#include "challenge_levels/protect_the_mid_career.h"
#include "challenge_levels/races.h"
#include "challenge_levels/running_games.h"
#include "challenge_levels/shot_levels.h"
#include "controls/player_input_manager.h"
#include "core/game_info.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "players/indicators/tackle_line.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "scenes/challenge_levels/props.h"
#include "tests/support/level_test.h"
#include "tools/bot/bot.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

// Daily challenges.
constexpr int kCones = 2, kBoxShoot = 6, kClearTheGoal = 8, kRondo = 10, kCoins = 13, kHeadToHead = 14, kProtect = 20,
              kChase = 23, kPacer = 24;

class MiniGameRules : public LevelTest {};

// The coins are scattered at least their gap apart, from each other and from the start, and stand still until the
// run starts.
TEST_F(MiniGameRules, TheCoinsLieApartAndWaitForTheStart) {
  auto& coins = OpenAs<CollectCoinsCareer>(kCoins, kCoins);
  const std::vector<Ref<PratciseCheckpoint>>& placed = coins.Coins();
  ASSERT_GE(placed.size(), 2u);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Vector3 at = placed[i]->node->LocalPosition();
    EXPECT_GE(Distance(at, coins.zoneCheckpoint->node->LocalPosition().WithY(at.y)), coins.coinGap)
        << "coin " << i << " from the start";
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_GE(Distance(at, placed[j]->node->LocalPosition()), coins.coinGap) << "coins " << j << " and " << i;
    }
  }

  const auto heights = [&] {
    std::vector<float> all;
    for (const PratciseCheckpoint* coin : placed)
      all.push_back(coin->node->GetInChildren<Coin>()->coinTr->LocalPosition().y);
    return all;
  };
  const std::vector<float> before = heights();
  driver->RunFor(1);
  EXPECT_EQ(heights(), before) << "in the intro";
  StartPlay();
  driver->RunFor(1);
  EXPECT_NE(heights(), before) << "in the run";
}

// In a cones run against the clock every gate passed counts and the run goes on, with no tap.
TEST_F(MiniGameRules, ATimedConesRunPlaysOnThroughEveryGate) {
  auto& cones = OpenAs<ConesRunCareer>(kCones, kCoins);
  StartPlay();
  for (int gate = 1; gate <= 3; ++gate) {
    cones.UpdateProgress(*cones.gate, *host->ball->node);
    driver->RunFor(0.2f);
    EXPECT_EQ(host->ActualObjectives(), gate);
    EXPECT_FALSE(host->WaitForTap()) << "gate " << gate;
    EXPECT_FALSE(host->IsOver());
  }
}

// Judged by attempts, a game ends at its own count of targets, and not a target sooner: seven gates of the cones run,
// ten received passes of the rondo.
TEST_F(MiniGameRules, AnAttemptsLevelEndsAtItsOwnCount) {
  const auto expectEndsAt = [this](const MiniGameLevel& level, int count, const std::function<void()>& reach) {
    StartPlay();
    for (int target = 1; target <= count; ++target) {
      ASSERT_FALSE(host->IsOver()) << "before target " << target << " of " << count;
      reach();
    }
    AwaitResult();
    EXPECT_EQ(level.GetReward(), count);
  };
  auto& cones = OpenAs<ConesRunCareer>(kCones, kClearTheGoal);
  expectEndsAt(cones, 7, [&] {
    cones.UpdateProgress(*cones.gate, *host->ball->node);
    driver->RunFor(0.1f);
  });
  auto& rondo = OpenAs<BagoCareer>(kRondo, kClearTheGoal);
  expectEndsAt(rondo, 10, [&] {
    rondo.UpdateProgress(*rondo.gate, *host->ball->node);
    host->ball->Owner()->GiveBall(nullptr);
    driver->RunFor(0.1f);
    rondo.Players()[1]->GiveBall(host->ball);
    driver->RunFor(0.1f);
  });
}

// Clearing the goal by kicks: a kick that leaves cells standing is followed by the next ball, not by a lost attempt,
// until the last kick allowed.
TEST_F(MiniGameRules, AKickAtTheGoalGridThatLeavesCellsBringsTheNextBall) {
  OpenAs<TargetShootCareer4>(kClearTheGoal, kClearTheGoal);
  StartPlay();
  const std::optional<Vector2> shoot = ScreenReader::FindNode("/controls/content/shoot");
  ASSERT_TRUE(shoot);
  driver->FingerDown(7, *shoot);
  driver->RunFor(0.3f);
  driver->FingerUp(7);
  Await(
      "the kick", [this] { return host->ball->IsMoving(); }, 5);
  driver->RunFor(3);
  EXPECT_FALSE(host->WaitForTap());
  EXPECT_FALSE(host->IsOver());
  EXPECT_TRUE(host->CanShoot());
}

// A box charging for its mega explosion shines from green to red, never faded to black.
TEST_F(MiniGameRules, AChargingBoxShinesFromGreenToRed) {
  Open(false, [] { GameInfo::Instance()->SetLevelsDebugGame(kBoxShoot); });
  auto& boxes = dynamic_cast<BoxShootCareer&>(*host->data);
  Bot bot(*driver);
  bot.Play(ControlScheme::Buttons);
  Await(
      "a mega explosion", [&] { return boxes.IsMegaExplosion(); }, 30);
  for (int frame = 0; frame < 10 && boxes.IsMegaExplosion(); ++frame) {
    driver->Step();
    const Color shine = boxes.glowMat->MainColor();
    EXPECT_EQ(shine.a, 1) << "frame " << frame;
    EXPECT_NEAR(shine.r + shine.g, 1, 1e-4f) << "frame " << frame;
  }
}

// The red lines of an obstacle run close the way from each gate's posts out to their reach, leaving only the gate.
template <class Run>
void ExpectLinesCloseAllButTheGates(const Run& run) {
  ASSERT_FALSE(run.gates.empty());
  for (std::size_t i = 0; i < run.gates.size(); ++i) {
    SCOPED_TRACE(i);
    const float gate = run.gates[i]->Position().z;
    const auto ends = [](const PratciseCheckpoint& line) {
      const float middle = line.Position().z, half = line.node->template Get<BoxCollider>()->size.x / 2;
      return std::pair{middle - half, middle + half};
    };
    const auto [topFrom, topTo] = ends(*run.gateTopLines[i]);
    EXPECT_NEAR(topFrom, gate + Run::kGateHalf, 0.01f);
    EXPECT_NEAR(topTo, Run::kLinesReach, 0.01f);
    const auto [bottomFrom, bottomTo] = ends(*run.gateBottomLines[i]);
    EXPECT_NEAR(bottomFrom, -Run::kLinesReach, 0.01f);
    EXPECT_NEAR(bottomTo, gate - Run::kGateHalf, 0.01f);
  }
}

TEST_F(MiniGameRules, AnObstacleRunsLinesLeaveOnlyItsGatesOpen) {
  const auto& chase = OpenAs<ObstacleRunCareer>(kChase, kChase);
  ExpectLinesCloseAllButTheGates(chase);
  // With no objective reached yet the chase's first opening lies 4 to 8 m to the +z side, the next as far to the -z.
  ASSERT_EQ(host->ActualObjectives(), 0);
  for (std::size_t i = 0; i < chase.gates.size(); ++i) {
    const float z = chase.gates[i]->Position().z;
    EXPECT_EQ(z > 0, i % 2 == 0) << "gate " << i;
    EXPECT_NEAR(std::abs(z), 6, 2) << "gate " << i;
  }
  ExpectLinesCloseAllButTheGates(OpenAs<ObstacleRunCareer2>(kPacer, kPacer));
}

// The pacer's slalom and path are laid out either way across the course, at random from one load to the next.
TEST_F(MiniGameRules, ThePacersCourseIsMirroredAtRandom) {
  std::set<std::pair<float, float>> sides;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    options.seed = seed;
    const auto& run = OpenAs<ObstacleRunCareer2>(kPacer, kPacer);
    ASSERT_TRUE(run.slalom && run.verticalPath);
    sides.emplace(run.slalom->LocalScale().z, run.verticalPath->LocalScale().z);
  }
  EXPECT_EQ(sides.size(), 4u) << "each part both ways, each independently of the other";
}

/// Counts the props that report themselves hit.
struct Listener : PratciseData {
  void UpdateObject(Node&) override { ++hits; }
  int hits = 0;
};

// A prop that no level has placed yet is inert: knocked about, it reports nothing and is not let go to fall.
TEST_F(MiniGameRules, AnUnplacedPropIsInert) {
  OpenAs<CollectCoinsCareer>(kCoins, kCoins);
  Listener& level = *Node::Create("level").Add<Listener>();
  Target& mannequin = *Prefabs::LooseMannequin(*level.node, {0, 30}, 1);
  mannequin.node->SetPosition(mannequin.Position() + Vector3{3, 0, 0});
  mannequin.node->SetLocalEulerAngles({0, 0, 70});
  driver->RunFor(0.5f);
  EXPECT_EQ(level.hits, 0);
  EXPECT_TRUE(mannequin.node->Get<RigidBody>()->IsKinematic());
}

// A placed prop is hit once it stands more than a metre from its place or leans more than 50 degrees either way, and it
// tells its level once, however far it goes on.
TEST_F(MiniGameRules, APropIsHitOnceAMetreAwayOrToppled) {
  struct Push {
    Vector3 by;
    float lean;
    int hits;
  };
  constexpr Push kPushes[] = {{{0.9f, 0, 0}, 0, 0}, {{1.1f, 0, 0}, 0, 1}, {{0, 0, -1.1f}, 0, 1}, {{}, 45, 0},
                              {{}, 60, 1},          {{}, 300, 1},         {{}, 315, 0}};
  OpenAs<CollectCoinsCareer>(kCoins, kCoins);
  for (const auto& [by, lean, hits] : kPushes) {
    Listener& level = *Node::Create("level").Add<Listener>();
    Target& prop = *Prefabs::LooseMannequin(*level.node, {0, 30}, 1);
    prop.parent = &level;
    const Vector3 place = prop.Position();
    prop.SetDefaultPos(place, {}, false);
    prop.node->SetPosition(place + by);
    prop.node->SetLocalEulerAngles({0, 0, lean});
    prop.Update();
    prop.node->SetPosition(place + by + Vector3{0, 0.5f, 0});
    prop.Update();
    EXPECT_EQ(level.hits, hits) << "pushed " << by.x << ", " << by.z << " and leaning " << lean;
    EXPECT_EQ(prop.IsMarked(), hits > 0);
  }
}

// Once the user has won an attempt of protect the middle, the slide lesson does not come again.
TEST_F(MiniGameRules, ProtectTheMiddleTeachesOnlyUntilAnAttemptIsWon) {
  Open(false, [] { GameInfo::Instance()->SetLevelsDebugGame(kProtect); });
  auto& level = dynamic_cast<ProtectTheMidCareer&>(*host->data);
  StartPlay();
  Await("the carrier to take the ball", [&] { return host->ball->Owner() == &level.Carrier(); });
  level.Success();
  EXPECT_TRUE(host->GameControls()->inputEnabled) << "the user keeps his footballer while the banner waits";
  driver->RunFor(0.5f);
  TapPitch();
  driver->RunFor(0.2f);
  ASSERT_EQ(host->ActualObjectives(), 1);
  ASSERT_FALSE(host->WaitForTap());
  driver->RunUntil([&] { return level.IsInLesson() || host->WaitForTap(); }, 20);
  EXPECT_FALSE(level.IsInLesson());
  EXPECT_EQ(Time::Scale(), 1);
}

// An attacker in the middle, or the user out of his zone, loses the attempt as a whole attempt: the host counts it and
// waits for the tap.
TEST_F(MiniGameRules, AnAttackerInTheMiddleOrTheUserOutOfHisZoneLosesTheAttempt) {
  for (const bool userLeaves : {false, true}) {
    Open(false, [] { GameInfo::Instance()->SetLevelsDebugGame(kProtect); });
    auto& level = dynamic_cast<ProtectTheMidCareer&>(*host->data);
    StartPlay();
    Await("the carrier to take the ball", [&] { return host->ball->Owner() == &level.Carrier(); });
    if (userLeaves) {
      level.UpdateProgressExit(*level.zoneCheckpoint, *host->ControlledPlayer()->node);
    } else {
      level.UpdateProgress(*level.midCheckpoint, *level.Carrier().node);
    }
    driver->RunFor(0.3f);
    EXPECT_TRUE(host->WaitForTap()) << "the user leaves: " << userLeaves;
    EXPECT_TRUE(host->GameControls()->inputEnabled) << "the user keeps his footballer while the banner waits";
    EXPECT_EQ(host->ActualAttempts(), 1);
    EXPECT_EQ(host->ActualObjectives(), 0);
  }
}

// In the race against a rival the user's own course stands laid out as the rival's does: each mannequin by its own
// piece, on its own lane.
TEST_F(MiniGameRules, TheUsersOwnCourseInTheRaceStandsInItsLane) {
  auto& race = OpenAs<EnemyRaceCareer>(kHeadToHead, kHeadToHead);
  StartPlay();
  const auto expectInPlace = [](const Course& course) {
    int seen = 0;
    for (const Obstacle* piece : course) {
      for (const Target* mannequin : piece->targets) {
        ++seen;
        EXPECT_LT(FlatDistance(mannequin->Position(), piece->node->Position()), 15);
      }
    }
    EXPECT_GT(seen, 0);
  };
  expectInPlace(race.obstacles);
  expectInPlace(race.enemyObstacles);
}

// The rondo's aim line shortens as its holder turns away from the way that his stand faces: by half at 45 degrees.
TEST_F(MiniGameRules, TheRondosAimLineShortensAsTheHolderTurnsAway) {
  Open(false, [] { GameInfo::Instance()->SetLevelsDebugGame(kRondo); });
  auto& rondo = dynamic_cast<BagoCareer&>(*host->data);
  StartPlay();
  SoccerPlayer* holder = nullptr;
  std::size_t stand = 0;
  for (std::size_t i = 0; i < rondo.teamA->Players().size(); ++i) {
    SoccerPlayer* player = rondo.teamA->GetPlayer(static_cast<int>(i));
    if (!player->HasBall()) continue;
    holder = player;
    stand = i;
  }
  ASSERT_TRUE(holder);
  const auto length = [&](float turn) {
    holder->SetAngle(rondo.positions[stand]->EulerAngles().y + turn);
    driver->Step();
    const LineRenderer& line = *rondo.aimLine->node->GetInChildren<LineRenderer>();
    return FlatDistance(line.positions[0], line.positions[1]);
  };
  EXPECT_NEAR(length(0), 49, 1);
  EXPECT_NEAR(length(45), 24.5f, 1);
  EXPECT_NEAR(length(-45), 24.5f, 1);
}

}  // namespace
}  // namespace Torvesk::Kestrova
