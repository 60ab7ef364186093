// The bot's aim, in the free-kick drill: the planned kick must fly where the plan says.

#include "tools/bot/levels/aim_solver.h"
#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "tests/support/level_test.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kFreeKickDrill = 57;
/// Metres by which the ball may pass the point: the arrow turns only to within a degree.
constexpr float kNearEnough = 2.5f;

class Aiming : public LevelTest, public Object {
 protected:
  /// Kicks at the point, from the spot, and answers how near the ball came to it.
  float KickAt(Vector3 offset) {
    const Vector3 point = host->ball->Position().WithY(0) + offset;
    float nearest = Math::kInfinity;
    driver->beforeFrame.Subscribe(this, [&] {
      if (!host->ball->IsMoving()) {
        Moves moves(_hands, _random, *PlayerInputManager::Instance());
        _solver.Take(moves, point);
      }
      _hands.Feed();
    });
    Await(
        "the kick", [this] { return host->ball->IsMoving(); }, 10);
    driver->beforeFrame.Unsubscribe(this);
    for (int frame = 0; frame < 300 && host->ball->IsMoving(); ++frame) {
      driver->Step();
      nearest = std::min(nearest, Distance(host->ball->Position(), point));
      if (host->ball->Position().x > point.x + 5) break;
    }
    return nearest;
  }

  Hands _hands;
  RandomGenerator _random;
  AimSolver _solver;
};

TEST_F(Aiming, AKickPassesThroughThePointThatItWasPlannedFor) {
  const Vector3 points[] = {{24, 1.2f, 0}, {32, 3, -7}, {18, 2, 6}};
  for (const bool swipe : {false, true}) {
    for (const Vector3 offset : points) {
      OpenCareerLevel(kFreeKickDrill, swipe);
      StartPlay();
      EXPECT_LT(KickAt(offset), kNearEnough)
          << (swipe ? "swipe" : "arrow") << " at " << offset.x << ", " << offset.y << ", " << offset.z;
    }
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
