// Who may take a ball that nobody holds, in a match.

#include "players/soccer_player.h"
#include "players/team.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {
namespace {

class LooseBall : public MatchTest {
 protected:
  void SetUp() override {
    OrderQuickMatch();
    OpenMatch();
    KickOff();
  }
};

// A ball that flies at him over his head is let go, and so is one that passes two metres to his side; one at his
// chest he takes.
TEST_F(LooseBall, AFieldPlayerTakesNoFlyingBallAboveHisHeightOrBeyondHisReach) {
  SoccerPlayer& player = *game->teamA->FieldPlayers().back();
  const struct {
    int elevation;
    float aside;
    bool taken;
  } cases[] = {{8, 0, true}, {12, 0, false}, {8, 2, false}};
  for (const auto& [elevation, aside, taken] : cases) {
    SCOPED_TRACE(fmt::format("elevation {}, {} m aside", elevation, aside));
    if (ball->Owner()) ball->Owner()->GiveBall(nullptr);
    player.StopAll(true);
    player.SetPosition({0, 0, 50}, true);
    player.SetAngle(-90);
    ball->SetPosition({-30, 0, 50 + aside}, true);
    ball->AngleShoot(elevation, 0.6f, Vector3(1, 0, 0));
    float highest = 0;
    Await(
        "the ball past him",
        [&] {
          // He stands his ground, and nobody else runs onto it.
          player.SetPosition({0, 0, 50}, true);
          player.SetAngle(-90);
          ball->LockOnBy(nullptr);
          if (ball->Position().x < 1) highest = std::max(highest, ball->Position().y);
          return player.HasBall() || ball->Position().x > 3 || !ball->IsMoving();
        },
        2);
    EXPECT_EQ(player.HasBall(), taken) << "at its highest over him " << highest << " m";
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
