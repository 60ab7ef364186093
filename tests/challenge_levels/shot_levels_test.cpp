// The dead-ball shooting games, in the real practice scene.

#include "challenge_levels/shot_levels.h"
#include "ball/ball_controller.h"
#include "challenge_levels/props/target.h"
#include "core/game_info.h"
#include "match/penalty_arrow.h"
#include "tests/support/level_test.h"
#include "tools/bot/bot.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kMiniGoals = 3, kBoxShoot = 6, kBowling = 9, kMovingKeeper = 16, kRealKeeper = 17, kSkittles = 22;
// Seconds.
constexpr float kLongestLevel = 300;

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

class EveryShotLevel : public ShotLevel, public testing::WithParamInterface<int> {};

TEST_P(EveryShotLevel, IsWonByTheBotWithEitherScheme) {
  for (const bool swipe : {false, true}) {
    OpenDaily(GetParam(), swipe);
    Bot bot(*driver);
    bot.Play(swipe ? ControlScheme::Swipe : ControlScheme::Buttons);
    AwaitResult(kLongestLevel);
    EXPECT_TRUE(host->IsWon()) << (swipe ? "swipes: " : "buttons: ")
                               << host->data.As<DailyChallengePratcise>()->GetReward();
    std::printf("level %d %s: reward %.0f, rank %d\n", GetParam(), swipe ? "swipe" : "buttons",
                host->data.As<DailyChallengePratcise>()->GetReward(),
                host->GetActualRank(host->data.As<DailyChallengePratcise>()->GetReward()));
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryShotLevel,
                         testing::Values(kMiniGoals, kBoxShoot, kBowling, kMovingKeeper, kRealKeeper, kSkittles));

}  // namespace
}  // namespace Torvesk::Kestrova
