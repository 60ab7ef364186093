// The rules of the running games that a bot's play seldom reaches. A game may be played here under another
// challenge's definition, to be judged in another way than its own.

#include "challenge_levels/running_games.h"
#include "ball/ball_controller.h"
#include "challenge_levels/obstacle_runs.h"
#include "challenge_levels/obstacles/obstacle.h"
#include "challenge_levels/props/target.h"
#include "challenge_levels/races.h"
#include "controls/player_input_manager.h"
#include "core/layers.h"
#include "core/widgets/pratcise_bubble.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "players/indicators/player_selector.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "tests/support/level_test.h"
#include "tools/bot/levels/course_runner.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

// Daily challenges by the way that they judge.
constexpr int kScoreLevel = 2, kTimeLevel = 13, kAttemptsLevel = 8, kTiles = 4, kCoins = 13, kPacer = 24, kField = 5,
              kChase = 23, kHeadToHead = 14;

class RunningGame : public LevelTest {
 protected:
  /// How many penalties a Score run against the pacer may take: 900 points less its lowest rank's mark.
  int PacersAllowance() const {
    return static_cast<int>(ObstacleRunCareer2::kMaxScore - host->ChallengeDef()->GetRank(0)->Threshold()) /
           ObstacleRunCareer2::kFine;
  }
  /// Every zone of the pacer's course that fines the runner.
  static std::vector<PratciseCheckpoint*> FaultsOf(const ObstacleRunCareer2& run) {
    std::vector<PratciseCheckpoint*> faults;
    for (const CheckpointList* list : {&run.badCheckpoints, &run.gateTopLines, &run.gateBottomLines}) {
      for (PratciseCheckpoint* zone : *list) faults.push_back(zone);
    }
    return faults;
  }
  static Node& Runner(const MiniGameLevel& level, bool rival) {
    auto* team = (rival ? level.teamB : level.teamA).Get();
    return *team->node->GetAllInChildren<SoccerPlayer>().front()->node;
  }
  void Play() {
    StartPlay();
    driver->RunFor(0.2f);
  }
};

// A rival's coin is his alone: it neither scores for the user nor reports a success of his, and it moves at once.
TEST_F(RunningGame, ARivalsCoinCountsForHimAloneAndMoves) {
  for (const int judgedAs : {kScoreLevel, kCoins}) {
    auto& coins = OpenAs<CollectCoinsCareer>(kCoins, judgedAs);
    Play();
    PratciseCheckpoint& coin = *coins.Coins().front();
    const Vector3 before = coin.node->Position();
    coins.UpdateProgress(coin, Runner(coins, true));
    EXPECT_EQ(coins.GetReward(), 0) << "judged as " << judgedAs;
    EXPECT_EQ(host->ActualObjectives(), 0);
    EXPECT_FALSE(host->IsOver());
    EXPECT_GT(Distance(coin.node->Position(), before), 1);

    // His own coin scores, in a Score level, and moves too.
    coins.UpdateProgress(*coins.Coins().back(), Runner(coins, false));
    EXPECT_EQ(host->ActualObjectives(), 1);
  }
}

// A red zone counts as a missed coin and moves away as a taken one does, in a Time level and in a Score level.
TEST_F(RunningGame, ARedZoneStepsAsideLikeATakenCoin) {
  for (const int judgedAs : {kCoins, kScoreLevel}) {
    auto& coins = OpenAs<CollectCoinsCareer>(kCoins, judgedAs);
    PratciseCheckpoint& patch = *coins.node->AddChild<PratciseCheckpoint>("red zone");
    patch.intData = MiniGameLevel::kPenalty;
    Play();
    const Vector3 before = patch.node->Position();
    coins.UpdateProgress(patch, Runner(coins, false));
    EXPECT_GT(FlatDistance(patch.node->Position(), before), 1) << "judged as " << judgedAs;
    EXPECT_FALSE(host->IsOver());
  }
}

TEST_F(RunningGame, TheRivalWinsAtHisTenthCoin) {
  auto& coins = OpenAs<CollectCoinsCareer>(kCoins, kTimeLevel);
  Play();
  for (int coin = 1; coin <= CollectCoinsCareer::kRivalCoins; ++coin) {
    ASSERT_FALSE(host->IsOver()) << "coin " << coin;
    coins.UpdateProgress(*coins.Coins().front(), Runner(coins, true));
  }
  AwaitResult();
  EXPECT_FALSE(host->IsWon());
}

// The clock runs in a Time level only: an Attempts level without a limit plays on.
TEST_F(RunningGame, TheKnockDownRunIsTimedOnlyWhenItIsATimeLevel) {
  OpenAs<WreckfestCareer>(1, kAttemptsLevel);
  Play();
  driver->RunFor(5);
  EXPECT_FALSE(host->IsOver());
  EXPECT_TRUE(host->CanAcceptBall());

  // Each mannequin counts once, and the last one of a Time level wins it with one objective fewer on the way.
  auto& timed = OpenAs<WreckfestCareer>(1, 1);
  Play();
  PratciseCheckpoint& first = *timed.panakTargets.front()->node->Get<PratciseCheckpoint>();
  timed.UpdateProgress(first, Runner(timed, false));
  timed.UpdateProgress(first, Runner(timed, false));
  EXPECT_EQ(host->ActualObjectives(), 1);
  for (const Target* target : timed.panakTargets) {
    timed.UpdateProgress(*target->node->Get<PratciseCheckpoint>(), Runner(timed, false));
  }
  AwaitResult();
  EXPECT_TRUE(host->IsWon());
  EXPECT_EQ(host->ActualObjectives(), static_cast<int>(timed.panakTargets.size()));
}

// In a Score level each mannequin knocked is worth 100 points and play goes on, and a knocked one counts no more;
// running out of the play zone, or into a forbidden one, loses at once.
TEST_F(RunningGame, AKnockDownRunPaysEachMannequinOnceAndLosesOutsideItsZone) {
  enum class Touch { Mannequin, LeaveZone, Forbidden };
  for (const Touch touch : {Touch::Mannequin, Touch::LeaveZone, Touch::Forbidden}) {
    auto& run = OpenAs<WreckfestCareer>(1, kScoreLevel);
    Play();
    Node& runner = Runner(run, false);
    switch (touch) {
      case Touch::Mannequin:
        for (int again = 0; again < 2; ++again) {
          run.UpdateProgress(*run.panakTargets.front()->node->Get<PratciseCheckpoint>(), runner);
          EXPECT_EQ(run.GetReward(), 100) << "touch " << again;
        }
        break;
      case Touch::LeaveZone: run.UpdateProgressExit(*run.zoneCheckpoint, runner); break;
      case Touch::Forbidden:
        for (PratciseCheckpoint* zone : run.node->GetAllInChildren<PratciseCheckpoint>()) {
          if (zone->intData == MiniGameLevel::kPenalty) {
            run.UpdateProgress(*zone, runner);
            break;
          }
        }
        break;
    }
    driver->RunFor(0.3f);
    EXPECT_EQ(host->WaitForTap() || host->IsOver(), touch != Touch::Mannequin) << static_cast<int>(touch);
  }
}

// The stick is switched off with the game's input, and on again with it: the tiles wait until play starts.
TEST_F(RunningGame, TheTenthRedTileEndsAScoreRunAndEachCostsOnce) {
  auto& tiles = OpenAs<PianoTilesCareer>(kTiles, kTiles);
  const JoystickEventHandler& stick = *host->GameControls()->Joystick();
  EXPECT_FALSE(stick.inputEnabled) << "before play";
  Play();
  EXPECT_TRUE(stick.inputEnabled);
  PratciseCheckpoint& first = *tiles.Tiles().front();
  tiles.UpdateProgress(first, Runner(tiles, false));
  tiles.UpdateProgress(first, Runner(tiles, false));
  EXPECT_EQ(tiles.GetReward(), PianoTilesCareer::kStartingPoints - PianoTilesCareer::kTilePenalty);
  int stepped = 1;
  while (!host->IsOver()) {
    const auto red = std::ranges::find_if(
        tiles.Tiles(), [](const PratciseCheckpoint* tile) { return tile->intData == MiniGameLevel::kPenalty; });
    if (red == tiles.Tiles().end()) {
      driver->RunFor(4.5f);
      continue;
    }
    tiles.UpdateProgress(**red, Runner(tiles, false));
    ++stepped;
    ASSERT_LE(stepped, 10);
  }
  AwaitResult();
  EXPECT_EQ(stepped, 10);
  EXPECT_FALSE(host->IsWon());
  EXPECT_FALSE(stick.inputEnabled) << "after it";
}

// In a Time run the red tile that takes the last seconds ends it there and then, before the clock's next frame.
TEST_F(RunningGame, ATimeRunsLastSecondsGoOnARedTileAtOnce) {
  auto& tiles = OpenAs<PianoTilesCareer>(kTiles, kTimeLevel);
  Play();
  const float limit = host->ChallengeDef()->GetRank(0)->Threshold();
  bool ended = false;
  while (!ended) {
    const auto red = std::ranges::find_if(
        tiles.Tiles(), [](const PratciseCheckpoint* tile) { return tile->intData == MiniGameLevel::kPenalty; });
    ASSERT_NE(red, tiles.Tiles().end());
    // The time used so far.
    ended = tiles.GetReward() + PianoTilesCareer::kTimePenalty >= limit;
    tiles.UpdateProgress(**red, Runner(tiles, false));
    ASSERT_EQ(host->IsOver(), ended) << tiles.GetReward() << " of " << limit << " s used";
    driver->Step();
  }
}

// Rows never repeat a lane of the row before, nor lie in the same or neighbouring lanes.
TEST_F(RunningGame, TheRowsOfTilesLeaveAWay) {
  auto& tiles = OpenAs<PianoTilesCareer>(kTiles, kTiles);
  Play();
  driver->RunFor(30);
  std::vector<std::pair<float, std::vector<float>>> rows;
  for (const PratciseCheckpoint* tile : tiles.Tiles()) {
    const Vector3 at = tile->node->LocalPosition();
    if (rows.empty() || std::abs(rows.back().first - at.x) > 1) rows.push_back({at.x, {}});
    rows.back().second.push_back(at.z);
  }
  ASSERT_GE(rows.size(), 4u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].second.size(), 2u);
    EXPECT_GT(std::abs(rows[i].second[0] - rows[i].second[1]), 8) << "row " << i;
    if (i == 0) continue;
    for (const float z : rows[i].second) {
      for (const float before : rows[i - 1].second) EXPECT_GT(std::abs(z - before), 1) << "row " << i;
    }
  }
}

TEST_F(RunningGame, AGateIsWorthItsSizeAndTheFirstAHundred) {
  auto& cones = OpenAs<ConesRunCareer>(kScoreLevel, kScoreLevel);
  Play();
  driver->RunFor(6);
  Node& ball = *BallController::Instance()->node;
  cones.UpdateProgress(*cones.gate, ball);
  EXPECT_EQ(cones.GetReward(), 100) << "however late";
  // The next shrinks after 2.5 s: passed 5 s after it was placed, it is worth 100 x (1.25 - 0.5).
  driver->RunFor(5);
  cones.UpdateProgress(*cones.gate, ball);
  EXPECT_NEAR(cones.GetReward(), 175, 2);
}

// The pacer's lines and penalty zones and the field's mannequins carry the penalty code, which the bot steers clear
// of, and each costs 50 points once.
TEST_F(RunningGame, ThePenaltiesOfTheRunsCostOnceAndAreSeenAsFaults) {
  const auto expectPenalties = [this](MiniGameLevel& level, const std::vector<PratciseCheckpoint*>& zones) {
    ASSERT_FALSE(zones.empty());
    for (const PratciseCheckpoint* zone : zones) {
      EXPECT_EQ(zone->intData, MiniGameLevel::kPenalty);
      EXPECT_TRUE(CourseRunner::IsFault(*zone, true));
    }
    level.UpdateProgress(*zones.front(), Runner(level, false));
    level.UpdateProgress(*zones.front(), Runner(level, false));
    EXPECT_EQ(zones.front()->intData, MiniGameLevel::kSpent);
    EXPECT_EQ(level.GetReward(), -ObstacleRunCareer2::kFine);
    EXPECT_FALSE(host->IsOver());
  };

  auto& pacer = OpenAs<ObstacleRunCareer2>(kPacer, kPacer);
  Play();
  std::vector<PratciseCheckpoint*> faults;
  for (const CheckpointList* list : {&pacer.badCheckpoints, &pacer.gateTopLines, &pacer.gateBottomLines}) {
    for (PratciseCheckpoint* zone : *list) faults.push_back(zone);
  }
  expectPenalties(pacer, faults);

  auto& field = OpenAs<ObstacleFieldRun>(kField, kScoreLevel);
  // Each mannequin of the field slides a fifth faster than the one before it: 15, 18, 21.6 m/s and on.
  ASSERT_EQ(field.Speeds().size(), field.panaks.size());
  for (std::size_t i = 0; i < field.Speeds().size(); ++i) {
    EXPECT_NEAR(field.Speeds()[i], 15 * std::pow(1.2f, static_cast<float>(i)), 0.001f) << "mannequin " << i;
  }
  Play();
  faults.clear();
  for (const Target* panak : field.panaks) faults.push_back(panak->checkpoint.Get());
  expectPenalties(field, faults);
  // The touched mannequin stays where it is, but for the few millimetres that the solver leaves; the others slide on.
  const Vector3 touched = field.panaks.front()->Position(), other = field.panaks.back()->Position();
  driver->RunFor(0.3f);
  EXPECT_LT(Distance(field.panaks.front()->Position(), touched), 0.005f);
  EXPECT_GT(Distance(field.panaks.back()->Position(), other), 0.1f);
}

// A runner who runs into a course's mannequin has touched its body when it counts, and his bump knocks it over at his
// feet: it does not leap away and slide on ahead of him, out of his touch.
TEST_F(RunningGame, AMannequinThatARunnerBumpsFallsAtHisFeet) {
  auto& race = OpenAs<EnemyRaceCareer>(kHeadToHead, kHeadToHead);
  Play();
  const Node& hero = Runner(race, false);
  const std::vector<Collider*> heroColliders = hero.GetAllInChildren<Collider>();
  const Collider& heroBody = **std::ranges::find_if(heroColliders, [](const Collider* collider) {
    return !collider->isTrigger && collider->node->layer == Layers::kPlayer;
  });
  Target& mannequin = *race.obstacles.front()->targets.front();
  const Collider& mannequinBody = *mannequin.node->Get<Collider>();
  const float standX = mannequin.Position().x;
  // Along his run, from his front to its back.
  const auto gap = [&] { return mannequinBody.WorldBounds().Min().x - heroBody.WorldBounds().Max().x; };

  // He runs down his lane, and the mannequin stands in his way until he reaches it, where the piece would slide it.
  driver->HoldKey("D", true);
  for (int frame = 0; mannequin.checkpoint->intData == MiniGameLevel::kPenalty; ++frame) {
    ASSERT_LT(frame, 10 * Driver::kFramesPerSecond) << "he never reached it";
    mannequin.node->SetPosition({standX, mannequin.Position().y, hero.Position().z});
    driver->Step();
  }
  constexpr float kTouching = 0.1f;
  EXPECT_LT(gap(), kTouching) << "counted before he touched it";
  float widest = 0;
  for (int frame = 0; frame < Driver::kFramesPerSecond / 2; ++frame) {
    driver->Step();
    widest = std::max(widest, gap());
  }
  EXPECT_LT(widest, kTouching) << "it got away from him";
  driver->HoldKey("D", false);
}

// A Score run against the pacer may lose 900 points less its lowest rank's mark, and not a penalty more; a bonus zone
// counts only in a Score run.
TEST_F(RunningGame, APacersScoreRunAllowsItsLossesAndNoMore) {
  auto& run = OpenAs<ObstacleRunCareer2>(kPacer, kScoreLevel);
  const int allowed = PacersAllowance();
  const std::vector<PratciseCheckpoint*> faults = FaultsOf(run);
  ASSERT_GT(std::ssize(faults), allowed);
  Play();
  for (int i = 0; i < allowed; ++i) run.UpdateProgress(*faults[i], Runner(run, false));
  driver->Step();
  EXPECT_FALSE(host->WaitForTap()) << allowed << " penalties are allowed";
  run.UpdateProgress(*faults[allowed], Runner(run, false));
  driver->Step();
  EXPECT_TRUE(host->WaitForTap());

  auto& timed = OpenAs<ObstacleRunCareer2>(kPacer, kTimeLevel);
  Play();
  PratciseCheckpoint& bonus = *timed.goodCheckpoints.front();
  timed.UpdateProgress(bonus, Runner(timed, false));
  EXPECT_EQ(bonus.intData, MiniGameLevel::kReward);
}

// A Time run against the pacer is lost when he arrives, which a penalty brings 5 s nearer; without him it has no limit.
TEST_F(RunningGame, APacersRunEndsWhenHeArrivesAndHasNoOtherClock) {
  auto& run = OpenAs<ObstacleRunCareer2>(kPacer, kTimeLevel);
  const float limit = host->ChallengeDef()->GetRank(0)->Threshold();
  ASSERT_GT(limit, ObstacleRunCareer2::kPenaltyTime + 2);
  Play();
  run.UpdateProgress(*run.badCheckpoints.front(), Runner(run, false));
  driver->RunFor(limit - ObstacleRunCareer2::kPenaltyTime - 1);
  EXPECT_FALSE(host->WaitForTap());
  EXPECT_LT(run.PacerX(), ObstacleRunCareer2::kPacerTo);
  driver->RunFor(1.5f);
  EXPECT_TRUE(host->WaitForTap());
  EXPECT_FALSE(host->IsWon());

  auto& unpaced = OpenAs<ObstacleRunCareer2>(kPacer, kTimeLevel);
  unpaced.panak->Destroy();
  Play();
  driver->RunFor(limit + 5);
  EXPECT_FALSE(host->WaitForTap()) << "the level's clock ran out";
  EXPECT_FALSE(host->IsOver());
}

// Where the run is not timed the pacer takes 45 s to cross, and his arrival loses a Score run and an Attempts run too.
TEST_F(RunningGame, AnUntimedPacerArrivesAfterFortyFiveSeconds) {
  for (const int judgedAs : {kScoreLevel, kAttemptsLevel}) {
    SCOPED_TRACE(judgedAs);
    auto& run = OpenAs<ObstacleRunCareer2>(kPacer, judgedAs);
    Play();
    driver->RunFor(ObstacleRunCareer2::kUntimedCrossing / 2 - 0.2f);
    EXPECT_NEAR(run.PacerX(), 0, 1);
    driver->RunFor(ObstacleRunCareer2::kUntimedCrossing / 2 - 0.5f);
    EXPECT_FALSE(host->WaitForTap());
    driver->RunFor(1);
    EXPECT_TRUE(host->WaitForTap());
    EXPECT_FALSE(host->IsWon());
  }
}

// The pacer's first gate stands in the middle of the course at every attempt; each later one 2 to 4 m to a side.
TEST_F(RunningGame, ThePacersFirstGateIsCentred) {
  auto& run = OpenAs<ObstacleRunCareer2>(kPacer, kPacer);
  Play();
  ASSERT_GE(run.gates.size(), 2u);
  for (int attempt = 0; attempt < 12; ++attempt) {
    run.Restart(false);
    EXPECT_NEAR(run.gates.front()->Position().z, 0, 1e-4f) << "attempt " << attempt;
    for (std::size_t i = 1; i < run.gates.size(); ++i) {
      const float off = std::abs(run.gates[i]->Position().z);
      EXPECT_GE(off, 2 - 1e-4f);
      EXPECT_LE(off, 4 + 1e-4f);
    }
  }
}

// A penalty zone or line of the pacer's course that has been hit fades in to its spent look: it does not snap to it.
TEST_F(RunningGame, ASpentPenaltyOfThePacersCourseFades) {
  auto& run = OpenAs<ObstacleRunCareer2>(kPacer, kPacer);
  Play();
  for (PratciseCheckpoint* fault : {run.badCheckpoints.front().Get(), run.gateTopLines.front().Get()}) {
    run.UpdateProgress(*fault, Runner(run, false));
    driver->Step();
    EXPECT_GT(fault->outline->color.a, 0);
    EXPECT_LT(fault->outline->color.a, 0.25f);
    driver->RunFor(0.5f);
    EXPECT_NEAR(fault->outline->color.a, 0.25f, 1e-4f);
    EXPECT_NEAR(fault->fill->color.a, 0.125f, 1e-4f);
  }
}

// The pacer's course as each attempt lays it out: the first two penalty zones with a full outline and the others a
// half one, each line of a gate half seen, the bonus zones seen only where they count; and a gate 3 m off the middle
// has a top line of 8 m centred at z = 11 and a bottom one of 14 m centred at z = -8.
TEST_F(RunningGame, ThePacersCourseIsLaidOutAsDrawn) {
  for (const int judgedAs : {kScoreLevel, kTimeLevel}) {
    SCOPED_TRACE(judgedAs);
    auto& run = OpenAs<ObstacleRunCareer2>(kPacer, judgedAs);
    Play();
    ASSERT_GT(run.badCheckpoints.size(), 2u);
    for (std::size_t i = 0; i < run.badCheckpoints.size(); ++i) {
      const PratciseCheckpoint& zone = *run.badCheckpoints[i];
      EXPECT_NEAR(zone.outline->color.a, i < 2 ? 1 : 0.5f, 1e-4f) << "penalty zone " << i;
      EXPECT_NEAR(zone.fill->color.a, 0.25f, 1e-4f) << "penalty zone " << i;
    }
    for (const CheckpointList* lines : {&run.gateTopLines, &run.gateBottomLines}) {
      for (const PratciseCheckpoint* line : *lines) {
        EXPECT_NEAR(line->outline->color.a, 0.5f, 1e-4f);
        EXPECT_NEAR(line->fill->color.a, 0.5f, 1e-4f);
        EXPECT_EQ(line->outline->color.WithAlpha(1), PratciseCheckpoint::red);
      }
    }
    for (const PratciseCheckpoint* bonus : run.goodCheckpoints) {
      EXPECT_EQ(bonus->outline->IsEnabled(), judgedAs == kScoreLevel);
      EXPECT_EQ(bonus->fill->IsEnabled(), judgedAs == kScoreLevel);
    }
  }
  auto& run = OpenAs<ObstacleRunCareer2>(kPacer, kPacer);
  PratciseCheckpoint& top = *run.gateTopLines.front();
  PratciseCheckpoint& bottom = *run.gateBottomLines.front();
  SetMiddle(*run.gates.front(), top, bottom, 3, ObstacleRunCareer2::kGateHalf, ObstacleRunCareer2::kLinesReach);
  EXPECT_NEAR(top.Position().z, 11, 1e-4f);
  EXPECT_NEAR(top.fill->Size().x, 8, 1e-4f);
  EXPECT_NEAR(bottom.Position().z, -8, 1e-4f);
  EXPECT_NEAR(bottom.fill->Size().x, -14, 1e-4f);
}

// A Score run's allowance of losses is for each attempt: the losses of the one before count nothing in the next.
TEST_F(RunningGame, APacersLossesStartAgainAtEachAttempt) {
  auto& run = OpenAs<ObstacleRunCareer2>(kPacer, kScoreLevel);
  const int allowed = PacersAllowance();
  const std::vector<PratciseCheckpoint*> faults = FaultsOf(run);
  ASSERT_GT(std::ssize(faults), allowed);
  Play();
  for (int i = 0; i < allowed; ++i) run.UpdateProgress(*faults[i], Runner(run, false));
  run.Restart(false);
  driver->RunFor(0.2f);
  for (int i = 0; i < allowed; ++i) run.UpdateProgress(*faults[i], Runner(run, false));
  driver->Step();
  EXPECT_FALSE(host->WaitForTap()) << allowed << " penalties are allowed in each attempt";
  EXPECT_EQ(run.GetReward(), -allowed * ObstacleRunCareer2::kFine);
}

// The race against a rival switches the stick with the game's input: off before the start and after the finish.
TEST_F(RunningGame, TheRaceSwitchesTheStickWithTheGame) {
  auto& race = OpenAs<EnemyRaceCareer>(kHeadToHead, kHeadToHead);
  const JoystickEventHandler& stick = *host->GameControls()->Joystick();
  EXPECT_FALSE(stick.inputEnabled) << "before play";
  Play();
  EXPECT_TRUE(stick.inputEnabled);
  race.UpdateProgress(*race.endCheckpoint, Runner(race, false));
  AwaitResult();
  EXPECT_TRUE(host->IsWon());
  EXPECT_FALSE(stick.inputEnabled) << "after the finish";
}

// The race against a rival judged by points starts at 1000 and loses 50 a hit: down to its first rank's mark it plays
// on, and the hit that takes it below loses.
TEST_F(RunningGame, ARaceByPointsPlaysOnDownToItsFirstRank) {
  auto& race = OpenAs<EnemyRaceCareer>(kHeadToHead, kHeadToHead);
  Play();
  const int mark = static_cast<int>(host->ChallengeDef()->GetRank(0)->Threshold());
  const int allowed = (EnemyRaceCareer::kStartScore - mark) / EnemyRaceCareer::kHitLoss;
  std::vector<PratciseCheckpoint*> mannequins;
  for (const Obstacle* piece : race.obstacles) {
    for (const Target* mannequin : piece->targets) mannequins.push_back(mannequin->checkpoint.Get());
  }
  ASSERT_GT(std::ssize(mannequins), allowed);
  for (int hit = 0; hit <= allowed; ++hit) {
    ASSERT_FALSE(host->IsOver()) << "after " << hit << " hits";
    race.UpdateProgress(*mannequins[hit], Runner(race, false));
  }
  AwaitResult();
  EXPECT_FALSE(host->IsWon());
  EXPECT_EQ(race.GetReward(), mark - EnemyRaceCareer::kHitLoss);
}

// A rival who runs out of his way hands the attempt to the user: off the course of the cross race, over the losing
// line of the race without a ball, and out of the area of the coins.
TEST_F(RunningGame, ARivalWhoLeavesHisWayLosesTheAttempt) {
  struct Case {
    int level, code;
    bool leaving;
  };
  constexpr int kCourseWithRival = 72;
  for (const auto& [own, code, leaving] :
       {Case{kCourseWithRival, MiniGameLevel::kBounds, false}, Case{kHeadToHead, MiniGameLevel::kLosingLine, false},
        Case{kCoins, MiniGameLevel::kBounds, true}}) {
    OpenDailyAs(own, own);
    auto& level = dynamic_cast<MiniGameLevel&>(*host->data);
    Play();
    PratciseCheckpoint& zone = *level.node->AddChild<PratciseCheckpoint>("rival's way out");
    zone.intData = code;
    leaving ? level.UpdateProgressExit(zone, Runner(level, true)) : level.UpdateProgress(zone, Runner(level, true));
    driver->RunFor(0.2f);
    // A level of many objectives counts the success as one of them, and waits for the tap.
    EXPECT_TRUE(host->IsWon() || host->ActualObjectives() == 1) << "level " << own;
  }
}

// A time penalty costs the clock its seconds, and reads over the pitch as the game writes them everywhere: "-5s".
TEST_F(RunningGame, ATimePenaltyReadsInSeconds) {
  const auto penaltyShown = [this](MiniGameLevel& level, Target& mannequin) {
    Play();
    const Node& hero = Runner(level, false);
    mannequin.node->SetPosition(hero.Position() + Vector3(3, mannequin.Position().y, 0));
    level.UpdateProgress(*mannequin.checkpoint, Runner(level, false));
    driver->Step();
    EXPECT_GE(level.GetReward(), 5) << "the clock takes the seconds";
    std::vector<std::string> penalties;
    for (const ScreenReader::Sighting& text : ScreenReader::Texts()) {
      if (text.text.starts_with('-')) penalties.push_back(text.text);
    }
    return penalties;
  };
  auto& field = OpenAs<ObstacleFieldRun>(kField, kField);
  EXPECT_EQ(penaltyShown(field, *field.panaks.front()), std::vector<std::string>{"-5s"});
  auto& race = OpenAs<EnemyRaceCareer>(kHeadToHead, kField);
  EXPECT_EQ(penaltyShown(race, *race.obstacles.front()->targets.front()), std::vector<std::string>{"-5s"});
  constexpr int kTimedCourse = 25;
  auto& course = OpenAs<CrossRaceCareer>(kTimedCourse, kTimedCourse);
  const auto withMannequins = std::ranges::find_if(course.obstacles, [](const Obstacle* piece) {
    return !piece->targets.empty() && piece->targets.front()->checkpoint;
  });
  ASSERT_NE(withMannequins, course.obstacles.end());
  EXPECT_EQ(penaltyShown(course, *(*withMannequins)->targets.front()), std::vector<std::string>{"-5s"});
}

// The two dribbles keep the stick's own input switch in step with the game's: off while the task waits for the first
// tap; on in play; off again once the run is over.
TEST_F(RunningGame, TheDribblesSwitchTheStickWithTheGamesInput) {
  const auto expectStickInStep = [this](MiniGameLevel& level) {
    const JoystickEventHandler& stick = *host->GameControls()->Joystick();
    EXPECT_FALSE(stick.inputEnabled) << "before play";
    Play();
    EXPECT_TRUE(stick.inputEnabled);
    level.Fail();
    EXPECT_FALSE(stick.inputEnabled) << "after it";
  };
  expectStickInStep(OpenAs<ObstacleRunCareer>(kChase, kChase));
  expectStickInStep(OpenAs<ObstacleFieldRun>(kField, kField));
}

// The chaser's task points at its own spot on the screen, and follows it; his stick stays where it is drawn, and the
// marker stays under the dribbler, where the other runs hide it.
TEST_F(RunningGame, TheChaseHangsItsBubbleAtItsPointAndKeepsTheStickInPlace) {
  auto& run = OpenAs<ObstacleRunCareer>(kChase, kChase);
  EXPECT_FALSE(host->GameControls()->Joystick()->snapsToFinger);
  EXPECT_TRUE(host->playerSelector->IsShown());
  ASSERT_TRUE(run.bubbleFocusPoint);
  const auto gap = [&] {
    const Vector2 point = run.bubbleFocusPoint->ScreenRect().Center();
    const Rect bubble = host->bubble->bgRect->ScreenRect();
    return Distance(point, Vector2{Math::Clamp(point.x, bubble.Min().x, bubble.Max().x),
                                   Math::Clamp(point.y, bubble.Min().y, bubble.Max().y)});
  };
  constexpr float kNear = 60;
  EXPECT_LT(gap(), kNear);
  run.bubbleFocusPoint->SetAnchoredPosition(run.bubbleFocusPoint->AnchoredPosition() + Vector2{300, 250});
  driver->RunFor(0.1f);
  EXPECT_LT(gap(), kNear);
}

// The runs that hide the marker under the runner keep it hidden, though their close cameras would show it; the chase
// keeps it. A restart changes neither.
TEST_F(RunningGame, TheMarkerShowsOnlyInTheRunsThatKeepIt) {
  constexpr int kKnockDown = 1;
  for (const auto& [game, shown] :
       {std::pair{kField, false}, {kKnockDown, false}, {kScoreLevel, false}, {kChase, true}}) {
    OpenDailyAs(game, game);
    Play();
    EXPECT_EQ(host->playerSelector->IsShown(), shown) << "level " << game;
    host->data->Fail();
    driver->RunFor(0.4f);
    TapPitch();
    Await("the next attempt", [this] { return !host->WaitForTap(); });
    EXPECT_EQ(host->playerSelector->IsShown(), shown) << "level " << game << ", after a restart";
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
