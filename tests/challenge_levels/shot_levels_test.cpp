// The dead-ball shooting games, in the real practice scene. The table of every mini-game has them won and lost, and
// their arrows point where the ball goes.

#include "challenge_levels/shot_levels.h"

#include <set>

#include "ball/ball_controller.h"
#include "challenge_levels/goal_grid.h"
#include "challenge_levels/props/target.h"
#include "core/audio/audio_manager.h"
#include "core/core.h"
#include "core/game_info.h"
#include "core/text/loc.h"
#include "core/widgets/pratcise_bubble.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_text.h"
#include "practice/hud/pratcise_feedback.h"
#include "practice/ui/practice_result_ui.h"
#include "tests/support/level_test.h"
#include "tools/bot/bot.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kMiniGoals = 3, kBoxShoot = 6, kClearTheGoal = 8, kBowling = 9, kSkittles = 22;

class ShotLevel : public LevelTest {
 protected:
  void OpenDaily(int id, bool swipe) {
    Open(swipe, [id] { GameInfo::Instance()->SetLevelsDebugGame(id); });
  }
  template <class T>
  T& Level() const {
    T* level = dynamic_cast<T*>(host->data.Get());
    EXPECT_TRUE(level);
    return *level;
  }
};

// The small goals' task hangs clear of the shooter and the ball, whatever the shape of the screen.
TEST_F(ShotLevel, TheSmallGoalsTaskLeavesTheShooterAndTheBallInSight) {
  for (const bool swipe : {false, true}) {
    for (const Vector2 size : {Vector2{1024, 768}, Vector2{2520, 1080}}) {
      OpenDaily(kMiniGoals, swipe);
      Await("the intro", [this] { return Shows("pratcise_taptostart"); });
      driver->Resize(size);
      driver->RunFor(0.5f);
      ASSERT_FALSE(host->bubble->IsHidden());
      const Rect body = host->bubble->bublinqaBg->ScreenRect();
      ASSERT_TRUE(host->ControlledPlayer());
      const Vector3 feet = host->ControlledPlayer()->node->Position();
      for (const Vector3 point : {feet, feet + Vector3{0, 1.8f, 0}, host->ball->node->Position()}) {
        const Vector3 seen = Camera::Main()->WorldToScreenPoint(point);
        EXPECT_FALSE(body.Contains({seen.x, seen.y})) << size.x << "x" << size.y << (swipe ? " swipe" : " buttons");
      }
    }
  }
}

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

// Only the ball sets a box off: the kicker walking into the stack after his kick blows nothing up.
TEST_F(ShotLevel, OnlyTheBallSetsOffTheBoxes) {
  OpenDaily(kBoxShoot, false);
  auto& level = Level<BoxShootCareer>();
  Bot bot(*driver);
  bot.Play(ControlScheme::Buttons);
  Await(
      "a kick", [this] { return host->ball->IsMoving(); }, 30);
  bot.Stop();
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
