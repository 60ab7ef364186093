// The dead-ball shooting games, in the real practice scene. The table of every mini-game has them won and lost.

#include "challenge_levels/shot_levels.h"
#include "ball/ball_controller.h"
#include "challenge_levels/props/target.h"
#include "core/core.h"
#include "core/game_info.h"
#include "match/penalty_arrow.h"
#include "practice/hud/pratcise_feedback.h"
#include "tests/support/level_test.h"
#include "tools/bot/bot.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kMiniGoals = 3, kBoxShoot = 6, kBowling = 9, kMovingKeeper = 16, kRealKeeper = 17, kSkittles = 22;
constexpr int kLevels[] = {kMiniGoals, kBoxShoot, kBowling, kMovingKeeper, kRealKeeper, kSkittles};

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
  /// Holds the shoot button as long as that much of the bar takes.
  void Shoot(float seconds) {
    const std::optional<Vector2> button = ScreenReader::FindNode("/controls/content/shoot");
    ASSERT_TRUE(button);
    driver->FingerDown(7, *button);
    driver->RunFor(seconds);
    driver->FingerUp(7);
  }
};

class EveryShotLevel : public ShotLevel, public testing::WithParamInterface<int> {};

// A kick at the arrow's first angle, with nothing in the way, follows the line that the arrow draws, towards +x.
TEST_P(EveryShotLevel, TheArrowPointsWhereTheBallGoes) {
  OpenDaily(GetParam(), false);
  StartPlay();
  const PenaltyArrow& arrow = *host->shootingArrow;
  const Vector3 from = host->ball->Position(), shown = arrow.node->Right().Flat().Normalized();
  EXPECT_GT(shown.x, 0.9f) << "the arrow faces the targets";
  for (Target* target : host->data->node->GetAllInChildren<Target>()) target->node->SetActive(false);
  Shoot(0.3f);
  Await(
      "the kick", [this] { return host->ball->IsMoving(); }, 5);
  driver->RunFor(0.5f);
  const Vector3 way = (host->ball->Position() - from).Flat();
  EXPECT_GT(Dot(way, shown), 5);
  EXPECT_LT((way - shown * Dot(way, shown)).Length(), 3) << "metres off the arrow's line";
}

INSTANTIATE_TEST_SUITE_P(, EveryShotLevel, testing::ValuesIn(kLevels));

// Series

struct Series {
  /// The daily level whose game is played, and the one whose definition judges it.
  int game, judgedAs;
  /// By points, over five shots.
  bool scored;
  /// Pins, skittles or boxes, all of which every shot of a scored series faces standing.
  bool facesWholePattern;
};

// The host counts each kick of a series once, however the game reports it: as a checkpoint that plays on, or as an
// end that waits for a tap. A scored series lasts its five shots and ends with the stars that its points earn.
TEST_F(ShotLevel, EveryShotOfASeriesCountsOnceAndAScoredOneFacesTheWholePattern) {
  constexpr int kFourTargets = 11, kClearTheGoal = 8;
  constexpr Series kSeries[] = {{kBowling, kBowling, true, true},
                                {kSkittles, kSkittles, true, true},
                                {kBoxShoot, kBoxShoot, true, true},
                                {kMiniGoals, kMiniGoals, true, false},
                                {kClearTheGoal, kClearTheGoal, false, false},
                                {kFourTargets, kClearTheGoal, false, false}};
  for (const auto& [game, judgedAs, scored, facesWholePattern] : kSeries) {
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
      if (host->IsOver() || !facesWholePattern) continue;
      for (const Target* target : Level<KnockDownSeries>().Targets()) {
        EXPECT_TRUE(target->node->IsActive() && !target->IsMarked()) << "level " << game << ", shot " << shots;
      }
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

}  // namespace
}  // namespace Torvesk::Kestrova
