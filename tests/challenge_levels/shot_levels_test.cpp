// The dead-ball shooting games, in the real practice scene. The table of every mini-game has them won and lost, and
// their arrows point where the ball goes.

#include "challenge_levels/shot_levels.h"

#include <set>

#include "ball/ball_controller.h"
#include "challenge_levels/goal_grid.h"
#include "challenge_levels/knock_out_shooting.h"
#include "challenge_levels/moving_target_shot.h"
#include "challenge_levels/props/target.h"
#include "core/audio/audio_manager.h"
#include "core/core.h"
#include "core/game_info.h"
#include "core/text/loc.h"
#include "engine/ui/ui_text.h"
#include "players/controllers/abstract_controller.h"
#include "players/indicators/tackle_indicators.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/hud/pratcise_feedback.h"
#include "practice/ui/practice_result_ui.h"
#include "tests/support/level_test.h"
#include "tools/bot/bot.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kMiniGoals = 3, kBoxShoot = 6, kClearTheGoal = 8, kBowling = 9, kMovingTarget = 21, kSkittles = 22;

class ShotLevel : public LevelTest {
 protected:
  void OpenDaily(int id, bool swipe) {
    Open(swipe, [id] { GameInfo::Instance()->SetLevelsDebugGame(id); });
  }
  /// The bot takes one kick with buttons and leaves the ball to itself.
  void KickOnce() {
    Bot bot(*driver);
    bot.Play(ControlScheme::Buttons);
    Await(
        "a kick", [this] { return host->ball->IsMoving(); }, 30);
    bot.Stop();
  }
  template <class T>
  T& Level() const {
    T* level = dynamic_cast<T*>(host->data.Get());
    EXPECT_TRUE(level);
    return *level;
  }
};

// Series

/// What the next shot of a series of pins, skittles or boxes faces of the targets that fell in the one before.
enum class Fallen { NotKnockedDown, StoodUp, Cleared };

struct Series {
  /// The daily level whose game is played, and the one whose definition judges it.
  int game, judgedAs;
  /// By points, over five shots.
  bool scored;
  Fallen fallen;
};

// The host counts each kick of a series once, however the game reports it: as a checkpoint that plays on, or as an
// end that waits for a tap. A scored series lasts its five shots and ends with the stars that its points earn; each of
// its shots faces the whole pattern, where one judged by kicks clears what fell before the next.
TEST_F(ShotLevel, EveryShotOfASeriesCountsOnceAndFacesWhatItsGameLeavesStanding) {
  constexpr int kFourTargets = 11;
  constexpr Series kSeries[] = {{kBowling, kBowling, true, Fallen::StoodUp},
                                {kSkittles, kSkittles, true, Fallen::StoodUp},
                                {kBoxShoot, kBoxShoot, true, Fallen::StoodUp},
                                {kBowling, kClearTheGoal, false, Fallen::Cleared},
                                {kSkittles, kClearTheGoal, false, Fallen::Cleared},
                                {kMiniGoals, kMiniGoals, true, Fallen::NotKnockedDown},
                                {kClearTheGoal, kClearTheGoal, false, Fallen::NotKnockedDown},
                                {kFourTargets, kClearTheGoal, false, Fallen::NotKnockedDown}};
  for (const auto& [game, judgedAs, scored, fallen] : kSeries) {
    OpenDailyAs(game, judgedAs);
    const auto& level = Level<DailyChallengePratcise>();
    Bot bot(*driver);
    bot.Play(ControlScheme::Buttons);
    int shots = 0;
    while (!host->IsOver()) {
      Await(
          "a kick", [this] { return host->ball->IsMoving() || host->IsOver(); }, 30);
      if (host->IsOver()) break;
      ++shots;
      Await(
          "the next kick", [this] { return (!host->ball->IsMoving() && host->CanShoot()) || host->IsOver(); }, 30);
      if (host->IsOver() || fallen == Fallen::NotKnockedDown) continue;
      int standing = 0;
      for (const Target* target : Level<KnockDownSeries>().Targets()) {
        const bool stands = target->node->IsActive() && !target->IsMarked();
        standing += stands;
        const bool asItsGameLeavesIt = fallen == Fallen::StoodUp ? stands : stands || !target->node->IsActive();
        EXPECT_TRUE(asItsGameLeavesIt) << "level " << game << " judged as " << judgedAs << ", shot " << shots;
      }
      EXPECT_GT(standing, 0) << "level " << game << " gives a shot at nothing";
    }
    EXPECT_EQ(host->ActualAttempts(), shots) << "level " << game;
    if (!scored) continue;
    EXPECT_EQ(shots, 5) << "level " << game;
    AwaitResult();
    EXPECT_EQ(host->IsWon(), host->GetActualRank(level.GetReward()) > 0) << "level " << game;
  }
}

// A mini goal pays its zone's weight in a Score level, 250 points a unit. A Time level counts a shot once, however many
// scoring zones it goes through, and plays on.
TEST_F(ShotLevel, AMiniGoalPaysItsWeightAndAShotCountsOnce) {
  constexpr int kTimeLevel = 13;
  OpenDailyAs(kMiniGoals, kMiniGoals);
  auto& scored = Level<MiniGoalsCareer>();
  ASSERT_GE(scored.checkpoints.size(), 2u);
  StartPlay();
  PratciseCheckpoint& heavy = *scored.checkpoints.front();
  heavy.intData = 2;
  scored.UpdateProgress(heavy, *host->ball->node);
  EXPECT_EQ(scored.GetReward(), 500);

  OpenDailyAs(kMiniGoals, kTimeLevel);
  auto& timed = Level<MiniGoalsCareer>();
  ASSERT_EQ(host->ChallengeDef()->Type(), LevelChallengeType::Time);
  StartPlay();
  for (PratciseCheckpoint* zone : timed.checkpoints) {
    zone->intData = 1;
    timed.UpdateProgress(*zone, *host->ball->node);
  }
  EXPECT_EQ(host->ActualObjectives(), 1);
  EXPECT_FALSE(host->IsOver());
}

// The mini goals stand in a row down the far half, 10 m apart and up to 5 m short of their marks, on alternate sides of
// the pitch's long axis, the first 10 to 15 m out and the others 5 to 10 m, each facing the ball. A Time level shows
// one at a time; a Score level shows them all, with the last near the middle for the third and fifth shot of a cycle.
TEST_F(ShotLevel, TheMiniGoalsStandApartOnAlternateSidesAndFaceTheBall) {
  constexpr int kTimeLevel = 13;
  for (const int judgedAs : {kTimeLevel, kMiniGoals}) {
    OpenDailyAs(kMiniGoals, judgedAs);
    auto& level = Level<MiniGoalsCareer>();
    const bool scored = host->ChallengeDef()->Type() == LevelChallengeType::Score;
    const auto& goals = level.brankaTr;
    ASSERT_GE(goals.size(), 3u);
    StartPlay();
    for (int shot = 1; shot <= 5; ++shot) {
      const Vector3 spot = host->ball->Position();
      int shown = 0;
      for (int k = 0; k < std::ssize(goals); ++k) {
        const Vector3 at = goals[k]->Position();
        const std::string where = fmt::format("level {}, shot {}, goal {} at ({}, {})", judgedAs, shot, k, at.x, at.z);
        shown += goals[k]->IsActive();
        const float mark = 50 - 10.0f * static_cast<float>(k);
        EXPECT_TRUE(at.x <= mark && at.x >= mark - 5) << where;
        const bool middle = scored && (shot == 3 || shot == 5) && k == std::ssize(goals) - 1;
        const Vector2 out = middle ? Vector2(0, 5) : k == 0 ? Vector2(10, 15) : Vector2(5, 10);
        EXPECT_TRUE(std::abs(at.z) >= out.x && std::abs(at.z) <= out.y) << where;
        if (k > 0 && !middle) {
          EXPECT_NE(at.z < 0, goals[k - 1]->Position().z < 0) << where;
        }
        EXPECT_GT(Dot(goals[k]->Forward(), (spot - at).WithY(0).Normalized()), 0.999f) << where;
      }
      EXPECT_EQ(shown, scored ? std::ssize(goals) : 1) << "level " << judgedAs << ", shot " << shot;
      // A miss back down the pitch, and the goals are laid out for the next shot.
      host->ball->PassTo(spot - Vector3(20, 0, 0), 0.5f);
      driver->RunFor(0.3f);
      if (scored) {
        TapPitch();
        Await("the next shot", [this] { return !host->WaitForTap(); });
      } else {
        Await("the next shot", [&] { return Distance(host->ball->Position(), spot) < 0.1f; });
      }
    }
  }
}

// A Time level's clock fails the level in the frame in which the time runs out with the ball at rest; a kick still on
// its way gets two seconds more.
TEST_F(ShotLevel, TheMiniGoalsClockWaitsTwoSecondsForAKickOnItsWay) {
  constexpr int kTimeLevel = 13;
  for (const bool kicked : {false, true}) {
    OpenDailyAs(kMiniGoals, kTimeLevel);
    auto& level = Level<MiniGoalsCareer>();
    const float limit = host->ChallengeDef()->GetRank(0)->Threshold();
    StartPlay();
    while (level.GetReward() < limit - 0.3f) driver->Step();
    if (kicked) {
      const Node& goal = **std::ranges::find_if(level.brankaTr, [](const Node* node) { return node->IsActive(); });
      host->ball->PassTo(goal.Position(), 1);
    }
    while (level.GetReward() < limit) {
      EXPECT_FALSE(host->WaitForTap() || host->IsOver()) << level.GetReward() << " s";
      driver->Step();
    }
    driver->RunFor(0.5f);
    EXPECT_EQ(host->IsOver(), !kicked) << "half a second after the time ran out, kicked " << kicked;
  }
}

// The moving target starts 3 to 4 m up and within 7.4 m of the middle, and then glides about without leaving 2 to 5 m
// up and 8.3 m to either side by more than a frame's travel. It turns back off the top edge and keeps its way sideways.
TEST_F(ShotLevel, TheMovingTargetGlidesInsideItsBox) {
  OpenDaily(kMovingTarget, false);
  auto& level = Level<TargetShootCareer2>();
  Node& target = *level.targetCheckpoint->node;
  const Vector3 start = target.LocalPosition();
  EXPECT_TRUE(start.y >= 3 && start.y <= 4 && std::abs(start.z) <= 7.4f) << start.y << ", " << start.z;
  StartPlay();
  constexpr float kFrame = 0.05f;
  for (int frame = 0; frame < 30 * Driver::kFramesPerSecond; ++frame, driver->Step()) {
    const Vector3 at = target.LocalPosition();
    ASSERT_TRUE(at.y >= 2 - kFrame && at.y <= 5 + kFrame && std::abs(at.z) <= 8.3f + kFrame)
        << at.y << ", " << at.z << " at frame " << frame;
  }
  target.SetLocalPosition({start.x, 4.99f, 0});
  level.drift.direction = Vector3(0, 1, 1).Normalized();
  driver->RunFor(0.1f);
  EXPECT_LT(level.drift.direction.y, 0);
  EXPECT_FLOAT_EQ(level.drift.direction.z, Vector3(0, 1, 1).Normalized().z);
}

// A kick at the moving target is won when the ball reaches the target, and lost when it ends behind the goal or comes
// to rest short of it; only the ball counts.
TEST_F(ShotLevel, AKickAtTheMovingTargetEndsAsTheBallDoes) {
  enum class Way { Target, Miss, KickerInTarget, Rest };
  for (const Way way : {Way::Target, Way::Miss, Way::KickerInTarget, Way::Rest}) {
    OpenDaily(kMovingTarget, false);
    auto& level = Level<TargetShootCareer2>();
    StartPlay();
    PratciseCheckpoint* miss = nullptr;
    for (PratciseCheckpoint* zone : level.node->GetAllInChildren<PratciseCheckpoint>()) {
      if (zone->intData == TargetShootCareer2::kMiss) miss = zone;
    }
    ASSERT_TRUE(miss);
    switch (way) {
      case Way::Target: level.UpdateProgress(*level.targetCheckpoint, *host->ball->node); break;
      case Way::Miss: level.UpdateProgress(*miss, *host->ball->node); break;
      case Way::KickerInTarget: level.UpdateProgress(*level.targetCheckpoint, *host->ControlledPlayer()->node); break;
      case Way::Rest:
        host->ball->PassTo(host->ball->Position() + Vector3(4, 0, 0), 0.2f);
        driver->Step();
        Await("the ball at rest", [this] { return !host->ball->IsMoving(); });
        break;
    }
    driver->RunFor(0.3f);
    const int kind = static_cast<int>(way);
    EXPECT_EQ(host->WaitForTap() || host->IsOver(), way != Way::KickerInTarget) << kind;
    EXPECT_EQ(host->ActualObjectives(), way == Way::Target ? 1 : 0) << kind;
  }
}

// A skittle that falls is worth 15 points in a Score level. Against the clock a kick that leaves skittles standing
// brings the next kick without a word to the host, the kick after which all are down wins the series, and the next
// series keeps the host's count of series won.
TEST_F(ShotLevel, SkittlesPayFifteenAndATimedSeriesPlaysOnUntilAllAreDown) {
  constexpr int kScored = 2, kTimed = 13;
  OpenDailyAs(kSkittles, kScored);
  auto& scored = Level<KnockDownSeries>();
  StartPlay();
  scored.Targets()[0]->ForceUpdateCounter();
  scored.Targets()[1]->ForceUpdateCounter();
  EXPECT_EQ(scored.GetReward(), 30);

  OpenDailyAs(kSkittles, kTimed);
  auto& timed = Level<KnockDownSeries>();
  StartPlay();
  const auto kickAway = [this] {
    host->ball->PassTo(host->ball->Position() - Vector3(10, 0, 0), 0.5f);
    driver->RunFor(3.5f);
  };
  kickAway();
  EXPECT_FALSE(host->WaitForTap() || host->IsOver());
  EXPECT_TRUE(host->CanShoot()) << "the next kick";
  for (Target* skittle : timed.Targets()) skittle->ForceUpdateCounter();
  kickAway();
  EXPECT_TRUE(host->WaitForTap() || host->IsOver());
  EXPECT_EQ(host->ActualObjectives(), 1) << "a won series";
  driver->RunFor(0.4f);
  TapPitch();
  Await("the next series", [this] { return !host->WaitForTap(); });
  EXPECT_EQ(host->ActualObjectives(), 1) << "the next series";
}

// A restart in the middle of a mega explosion must not leave the level waiting for it for ever.
TEST_F(ShotLevel, ARestartDuringAMegaExplosionLetsTheNextShotBeJudged) {
  OpenDaily(kBoxShoot, false);
  auto& level = Level<BoxShootCareer>();
  Bot bot(*driver);
  bot.Play(ControlScheme::Buttons);
  Await(
      "a mega explosion", [&] { return level.IsMegaExplosion(); }, 30);
  level.Restart(false);
  EXPECT_FALSE(level.IsMegaExplosion());
  const int attempts = host->ActualAttempts();
  Await(
      "the next shot judged", [&] { return host->ActualAttempts() > attempts || host->IsOver(); }, 30);
}

// A box's blast throws the crates near the ball about and fells most of the stack; the glowing box's blows them all
// apart. Neither throws a crate off the pitch, over the stands or through the turf.
TEST_F(ShotLevel, TheBlastsThrowTheCratesAboutOnThePitch) {
  constexpr float kHighest = 30, kFurthest = 30, kFiveBoxes = 10 + 20 + 40 + 80 + 80;
  OpenDaily(kBoxShoot, false);
  auto& level = Level<BoxShootCareer>();
  Bot bot(*driver);
  bot.Play(ControlScheme::Buttons);
  int shot = 0;
  bool mega = false, sawMega = false;
  float before = 0, bestPlainShot = 0;
  const auto judged = [&] {
    if (!mega) bestPlainShot = std::max(bestPlainShot, level.GetReward() - before);
    sawMega = sawMega || mega;
    mega = false;
    before = level.GetReward();
  };
  while (!host->IsOver()) {
    driver->RunFor(0.02f);
    mega = mega || level.IsMegaExplosion();
    if (host->ActualAttempts() != shot) shot = host->ActualAttempts(), judged();
    for (int i = 0; i < std::ssize(level.Targets()); ++i) {
      const Vector3 at = level.Targets()[i]->Position(), home = level.posTransforms[i]->Position();
      ASSERT_LT(at.y, kHighest) << "shot " << shot << ", crate " << i;
      ASSERT_GT(at.y, 0) << "shot " << shot << ", crate " << i;
      ASSERT_LT(Distance(at.WithY(0), home.WithY(0)), kFurthest) << "shot " << shot << ", crate " << i;
    }
  }
  judged();
  EXPECT_TRUE(sawMega);
  EXPECT_GE(bestPlainShot, kFiveBoxes);
}

// Only the ball sets a box off: the kicker walking into the stack after his kick blows nothing up.
TEST_F(ShotLevel, OnlyTheBallSetsOffTheBoxes) {
  OpenDaily(kBoxShoot, false);
  auto& level = Level<BoxShootCareer>();
  KickOnce();
  driver->RunFor(0.02f);
  ASSERT_TRUE(level.SpecialTarget());
  PratciseCheckpoint& glowing = *level.SpecialTarget()->node->GetInChildren<PratciseCheckpoint>(Inactive::Include);
  level.UpdateProgress(glowing, *host->ControlledPlayer()->node);
  EXPECT_FALSE(level.IsMegaExplosion());
  level.UpdateProgress(glowing, *host->ball->node);
  EXPECT_TRUE(level.IsMegaExplosion());
}

// A fallen box shows what it earns where boxes are counted, by points or by one each; an Attempts series counts none
// and shows nothing.
TEST_F(ShotLevel, AFallenBoxShowsItsWorthOnlyWhereBoxesCount) {
  constexpr int kScored = 2, kTimed = 13, kByAttempts = 8;
  for (const auto& [judgedAs, shown] : {std::pair{kScored, 1}, {kTimed, 1}, {kByAttempts, 0}}) {
    OpenDailyAs(kBoxShoot, judgedAs);
    auto& level = Level<BoxShootCareer>();
    StartPlay();
    const auto texts = [&] { return std::ssize(level.node->GetAllInChildren<PratciseScoreText>()); };
    const auto before = texts();
    level.Targets().front()->ForceUpdateCounter();
    EXPECT_EQ(texts() - before, shown) << "judged as " << judgedAs;
  }
}

// In a scored box shoot each box that falls in a shot is worth twice the one before, up to 80; the next shot starts at
// 10 again.
TEST_F(ShotLevel, EachBoxOfAShotDoublesItsWorthUpToEighty) {
  OpenDaily(kBoxShoot, false);
  auto& level = Level<BoxShootCareer>();
  StartPlay();
  const auto fell = [&](int box) {
    const float before = level.GetReward();
    level.Targets()[box]->ForceUpdateCounter();
    return level.GetReward() - before;
  };
  ASSERT_GE(std::ssize(level.Targets()), 6);
  for (const auto& [box, worth] : {std::pair{0, 10}, {1, 20}, {2, 40}, {3, 80}, {4, 80}}) {
    EXPECT_EQ(fell(box), worth) << "box " << box;
  }
  level.Restart(false);
  EXPECT_EQ(fell(5), 10) << "the next shot";
}

// In a scored mannequin shooting a hit pays 250 points for each unit of the mannequin's value.
TEST_F(ShotLevel, AHitMannequinPaysForItsValue) {
  constexpr int kMannequins = 12;
  for (const int which : {0, 2, 4}) {
    OpenDaily(kMannequins, false);
    auto& level = Level<PanakShootingCareer>();
    StartPlay();
    PratciseCheckpoint& zone = *level.panaci[which]->node->Get<PratciseCheckpoint>();
    level.UpdateProgress(zone, *host->ball->node);
    EXPECT_EQ(level.GetReward(), 250 * zone.intData) << "mannequin " << which << " of value " << zone.intData;
  }
}

// A target that falls once a series has its verdict still sounds, but neither shows nor adds anything: the result and
// the stars keep the score that the verdict was given on.
TEST_F(ShotLevel, WhatFallsAfterTheVerdictCountsForNothing) {
  for (const int game : {kBowling, kSkittles, kBoxShoot}) {
    OpenDaily(game, false);
    auto& level = Level<KnockDownSeries>();
    Bot bot(*driver);
    bot.Play(ControlScheme::Buttons);
    Await(
        "the verdict", [this] { return host->IsOver(); }, 120);
    const float verdict = level.GetReward();
    const int stars = host->GetActualRank(verdict);

    Target& late = *level.Targets().front();
    if (late.IsMarked()) late.ResetPosition();
    const AudioManager& sounds = *AudioManager::Instance();
    Await("quiet", [&] { return !sounds.IsPlaying(); });
    const auto texts = [&] {
      return std::ranges::count_if(level.node->GetAllInChildren<PratciseScoreText>(),
                                   [](const PratciseScoreText* text) { return text->IsShowing(); });
    };
    const auto shown = texts();
    late.ForceUpdateCounter();
    EXPECT_TRUE(sounds.IsPlaying()) << "what falls still sounds, level " << game;
    EXPECT_EQ(texts(), shown) << "level " << game;
    EXPECT_EQ(level.GetReward(), verdict) << "level " << game;
    EXPECT_EQ(host->GetActualRank(level.GetReward()), stars) << "level " << game;

    AwaitResult();
    const auto rows = host->resultUi->resultTexts;
    const auto score = std::ranges::find_if(rows, [](const PracticeResultText& row) {
      return row.canvas->IsEnabled() && row.label->Text() == Loc::Get("challenge_type_score");
    });
    ASSERT_NE(score, rows.end()) << "level " << game;
    EXPECT_EQ(score->value->Text(), std::to_string(Math::ToInt(verdict))) << "level " << game;
  }
}

// The ring that marks the user's man stays under the free-kick taker and the moving target's kicker at every kick;
// the other dead-ball kickers lose it.
TEST_F(ShotLevel, OnlyTheFreeKickTakersKeepTheirRing) {
  constexpr int kFreeKick = 16;
  for (const auto& [game, ring] :
       {std::pair{kFreeKick, true}, {kMovingTarget, true}, {kBowling, false}, {kMiniGoals, false}}) {
    OpenDaily(game, false);
    StartPlay();
    const auto marked = [this] { return host->ControlledPlayer()->Controller()->Indicators()->IsTackler(); };
    EXPECT_EQ(marked(), ring) << "level " << game;
    host->data->Fail();
    driver->RunFor(0.4f);
    TapPitch();
    Await("the next kick", [this] { return !host->WaitForTap(); });
    EXPECT_EQ(marked(), ring) << "level " << game << ", second kick";
  }
}

// A free kick's ball flags judge it: a goal wins the attempt, a ball behind the goal line or over the side line loses
// it, and no flag leaves it in play.
TEST_F(ShotLevel, AFreeKickIsJudgedByItsBallFlags) {
  constexpr int kSentry = 16;
  struct Flags {
    bool goal, behindGoal, aut, ends;
  };
  constexpr Flags kFlags[] = {
      {true, false, false, true}, {false, true, false, true}, {false, false, true, true}, {false, false, false, false}};
  for (const auto& [goal, behindGoal, aut, ends] : kFlags) {
    OpenDaily(kSentry, false);
    StartPlay();
    host->data->CheckFlags(goal, behindGoal, aut);
    driver->RunFor(0.3f);
    EXPECT_EQ(host->WaitForTap() || host->IsOver(), ends) << goal << behindGoal << aut;
    EXPECT_EQ(host->ActualObjectives(), goal ? 1 : 0) << goal << behindGoal << aut;
  }
}

// A real keeper who holds the kick ends the attempt at once as a failure: the ball in his hands is no shot still on
// its way.
TEST_F(ShotLevel, AFreeKickThatTheKeeperHoldsIsLost) {
  constexpr int kRealKeeper = 17;
  OpenDaily(kRealKeeper, false);
  StartPlay();
  KickOnce();
  SoccerPlayer& keeper = *host->data->teamB->Players().front();
  keeper.GiveBall(host->ball, true);
  driver->RunFor(0.05f);
  EXPECT_TRUE(host->WaitForTap());
  EXPECT_FALSE(host->IsWon());
}

// On the full grid judged by kicks every kick but the last allowed one that leaves live cells brings the next ball at
// once; the last one ends the attempt as lost.
TEST_F(ShotLevel, TheLastAllowedKickAtTheFullGridLosesTheAttempt) {
  for (const bool last : {false, true}) {
    OpenDaily(kClearTheGoal, false);
    StartPlay();
    auto& level = Level<TargetShootCareer4>();
    ASSERT_GT(level.MaxAttempts, 1);
    for (int kick = 1; kick < level.MaxAttempts - (last ? 0 : 1); ++kick) level.Restart(false);
    KickOnce();
    driver->RunFor(3);
    ASSERT_FALSE(level.EverythingIsHit());
    EXPECT_EQ(host->WaitForTap() || host->IsOver(), last) << "the last kick: " << last;
    EXPECT_FALSE(host->IsWon());
  }
}

// On the full grid (four columns, three rows, cell 0 at the bottom left) a hit takes along the cells above, below and
// beside it, but never one of the row before or after across the grid's side.
TEST_F(ShotLevel, AHitOnTheFullGridClearsItsNeighboursInsideTheGrid) {
  const std::pair<int, std::set<int>> kHits[] = {
      {5, {1, 4, 5, 6, 9}}, {4, {0, 4, 5, 8}}, {7, {3, 6, 7, 11}}, {0, {0, 1, 4}}, {11, {7, 10, 11}}};
  for (const auto& [hit, cleared] : kHits) {
    OpenDaily(kClearTheGoal, false);
    StartPlay();
    auto& level = Level<TargetShootCareer4>();
    ASSERT_EQ(std::ssize(level.checkpoints), 12);
    level.UpdateProgress(*level.checkpoints[hit], *host->ball->node);
    std::set<int> played;
    for (int cell = 0; cell < 12; ++cell) {
      if (level.checkpoints[cell]->intData == GoalGridLevel::kPlayed) played.insert(cell);
    }
    EXPECT_EQ(played, cleared) << "a hit on cell " << hit;
    EXPECT_FALSE(host->IsOver());
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
