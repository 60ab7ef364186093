/*
 * Gives random orders to players crowded into one area, so that passes, shots, tackles, tricks and
 * runs cut into one another, then stops them all and demands that each becomes free again.
 * GiveAnyOrder asks the body first whether it can pass, shoot, tackle or do a trick.
 */
#include "tests/support/pitch_test.h"

namespace Torvesk::Kestrova {
namespace {

/// Six players and a keeper in one penalty area, given any order that they would accept at any moment.
class ScrambleTest : public PitchTest {
 protected:
  static Vector3 Somewhere() { return {Random::Range(72.0f, 94.0f), 0, Random::Range(-12.0f, 12.0f)}; }

  void GiveAnyOrder(SoccerPlayer& player) {
    Player::AbstractController& body = *player.Controller();
    SoccerPlayer* rival = ball->Owner().As<SoccerPlayer>();
    const bool mayTackle = body.CanTackle() && rival && !player.IsTeamMateOf(rival);
    // A roll whose condition fails falls through to the later branches. A field player without the
    // ball and with nobody to tackle runs to a random spot on 0 to 6, stops on 9 and otherwise
    // goes for the ball. With a rival to tackle, 0 tackles at once and 1 to 4 chase.
    const int order = Random::Range(0, 10);
    if (player.HasBall() && order < 2 && body.CanPass()) {
      player.PassBall(Somewhere());
    } else if (player.HasBall() && order == 2 && body.CanShoot()) {
      player.SetShotPower(Random::Value());
      player.ShootBall(Vector3(100, 0, Random::Range(-8.0f, 8.0f)));
    } else if (player.IsGoalkeeper()) {
      return;
    } else if (player.HasBall() && order == 3 && body.CanSpecialMove()) {
      player.SpecialMove();
    } else if (mayTackle && order < 5) {
      order == 0 ? player.TacklePlayer(true, 0) : player.SetFocusTarget(rival, false);
    } else if (order == 9) {
      player.StopAll(Random::Value() < 0.5f);
    } else {
      player.MovePlayerTo(order < 7 ? Somewhere() : ball->Position(), true);
    }
  }
};

TEST_F(ScrambleTest, NobodyIsLeftLockedStaggeredOrOutOfReachOfOrders) {
  std::vector<SoccerPlayer*> players{&AddKeeper(away)};
  for (int i = 0; i < 6; ++i) players.push_back(&AddPlayer(i % 2 ? home : away, Somewhere()));

  for (int round = 0; round < 40; ++round) {
    PlaceBall(Somewhere());
    for (int frame = 0; frame < 400; ++frame) {
      if (frame % 3 == 0) GiveAnyOrder(*Random::Pick(players));
      Step();
    }
    // With the ball far away nobody has a reason to act, so whoever is still busy after the wait
    // is stuck.
    PlaceBall({0, 0, 60});
    for (SoccerPlayer* player : players) player->StopAll(false);
    RunFor(1);
    for (const SoccerPlayer* player : players) {
      const Player::AbstractController& body = *player->Controller();
      const auto isFree = [&] { return body.IsIdleFull() && body.CanTackle() && !body.IsSpecialMove(); };
      ASSERT_TRUE(RunUntil(isFree, 8) && player->Position().IsFinite())
          << "round " << round << ": number " << player->PlayerNumber() << " in " << StateOf(*player) << ", locked "
          << player->IsLocked();
    }
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
