/*
 * Plays the user's throw-ins, corners, goal kicks and keeper's punts in a real match, from the
 * ball going out to the ball leaving the taker. Start has to come before Win, which has an
 * opponent roll the ball out and then sits through the wipe. The tests then feed taps, swipes or
 * keys and look at the ball's flight, the aim or the markers.
 */
#include "controls/player_input_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "match/hud/horne_ui.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {
namespace {

/// The user's own restarts. He attacks +x.
class UsersRestart : public MatchTest {
 protected:
  void Start() {
    OrderQuickMatch();
    OpenMatch();
    KickOff();
  }

  /// An opponent puts the ball out; returns once the user may take the restart.
  void Win(Vector3 from, Vector3 to) {
    RollBall(*game->teamB->GetPlayer(3), from, to);
    // Waiting for the end alone would succeed at once, because no wipe has begun yet.
    Await("the wipe", [&] { return game->HasTransition(); });
    Await("the wipe's end", [&] { return !game->HasTransition(); });
    RunFor(2);
  }
};

TEST_F(UsersRestart, ATapSendsAThrowACornerAndAGoalKickThatWay) {
  Start();
  const struct {
    const char* what;
    Vector3 from, out, aim;
  } cases[] = {{"throw-in", {20, 0, 64}, {20, 0, 75}, {28, 0, 50}},
               {"corner", {99.5f, 0, 45}, {110, 0, 45}, {82, 0, 5}},
               {"goal kick", {-99.5f, 0, 45}, {-110, 0, 45}, {-40, 0, -12}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Win(c.from, c.out);
    // Taken before the tap, while the ball is still at the restart spot; afterwards it would be
    // measured from a moving ball.
    const Vector3 way = (c.aim - ball->Position()).Flat();
    Tap(Camera::Main()->WorldToViewportPoint(c.aim).XY());
    ASSERT_TRUE(RunUntil([&] { return !ball->HasOwner(); }, 3));
    // Only the direction over the ground counts; the height of the kick is left out.
    EXPECT_LT(Angle(ball->Movement()->Velocity().Flat(), way), 15);
    // The next case should not begin with this ball still in flight.
    Await("somebody to take it", [&] { return ball->HasOwner(); });
  }
}

// A swipe at a throw-in or a corner draws no trail, and the tap that follows takes it.
TEST_F(UsersRestart, ASwipeAtAThrowOrACornerDrawsNoTrail) {
  Start();
  const Ref<LineRenderer> trail = PlayerInputManager::Instance()->swipeTrail;
  const struct {
    const char* what;
    Vector3 from, out, aim;
  } cases[] = {{"throw-in", {20, 0, 64}, {20, 0, 75}, {28, 0, 50}},
               {"corner", {99.5f, 0, 45}, {110, 0, 45}, {82, 0, 5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Win(c.from, c.out);
    bool drawn = false;
    InputFeed::TouchDown(0, Vector2(0.3f, 0.4f) * Screen::Size());
    for (int frame = 1; frame <= 8; ++frame) {
      Step();
      InputFeed::TouchMove(0, Vector2(0.3f + 0.04f * frame, 0.4f) * Screen::Size());
      // Adds up over the frames, so a trail that shows for a single frame and vanishes again still
      // fails the test.
      drawn |= trail->IsEnabled();
    }
    // The finger lifts where its last move left it: 0.3 + 8 * 0.04 = 0.62.
    InputFeed::TouchUp(0, Vector2(0.62f, 0.4f) * Screen::Size());
    Step(2);
    EXPECT_FALSE(drawn || trail->IsEnabled());
    Tap(Camera::Main()->WorldToViewportPoint(c.aim).XY());
    ASSERT_TRUE(RunUntil([&] { return !ball->HasOwner(); }, 3));
    Await("somebody to take it", [&] { return ball->HasOwner(); });
  }
}

// A throw tapped too near, with no team mate there, is not made and leaves no marker; however far off the tap, a
// throw goes no further than 67 metres.
TEST_F(UsersRestart, AThrowTappedTooNearIsIgnoredAndOneTappedFarOffIsCutShort) {
  Start();
  Win({20, 0, 64}, {20, 0, 75});
  const Ref<SoccerPlayer> thrower = ball->Owner().As<SoccerPlayer>();
  ASSERT_TRUE(thrower);
  const Vector3 from = thrower->Position();
  const Ref<Node> marker = PlayerInputManager::Instance()->tapPointer;
  // The throw is from the +z touchline, so -8 in z is a point eight metres infield.
  Tap(Camera::Main()->WorldToViewportPoint(from + Vector3(0, 0, -8)).XY());
  RunFor(1);
  EXPECT_TRUE(thrower->HasBall());
  EXPECT_FALSE(marker->IsActive());

  const Vector3 aim = from + Vector3(0, 0, -70);
  Tap(Camera::Main()->WorldToViewportPoint(aim).XY());
  // The marker shows the point that was tapped, 70 metres off; only the ball's target is cut to
  // 67.
  EXPECT_LT(FlatDistance(marker->Position(), aim), 1);
  ASSERT_TRUE(RunUntil([&] { return !ball->HasOwner(); }, 3));
  EXPECT_NEAR(FlatDistance(from, ball->Target()), 67, 1.5f);
}

TEST_F(UsersRestart, AButtonHeldAsTheBallWentOutDoesNotBarTheAim) {
  UseButtons();
  Start();
  const Vector2 passButton = PlayerInputManager::Instance()->passButton->rect->ScreenRect().Center();
  game->teamB->GetPlayer(3)->GiveBall(ball);
  // This finger stays on the pass button all through Win and lifts only when the corner is ready
  // to be taken. The key press below must still turn the aim.
  InputFeed::TouchDown(0, passButton);
  Step(2);
  Win({99.5f, 0, 45}, {110, 0, 45});
  InputFeed::TouchUp(0, passButton);

  const Vector2 aim = game->ShootingAngle();
  PressKey("Left", 0.5f);
  EXPECT_NE(game->ShootingAngle(), aim);
}

TEST_F(UsersRestart, HisKeeperPuntsByHimselfAfterSixSeconds) {
  Start();
  SoccerPlayer& keeper = *game->teamA->Brankar();
  // With true the ball goes into his hands rather than to his feet.
  keeper.GiveBall(ball, true);
  const Ref<UiText> countdown = game->horneUi->brankarTimerText;
  Step();
  EXPECT_EQ(countdown->Text(), "6") << "whole seconds, rounded up";
  RunFor(5.8f);
  EXPECT_TRUE(keeper.HasBall() && game->horneUi->BrankarTimerActive());
  // After 5.8 of the six seconds less than 0.2 is left, which rounds up to 1.
  EXPECT_EQ(countdown->Text(), "1");
  ASSERT_TRUE(RunUntil([&] { return !keeper.HasBall(); }, 2));
  // Up the pitch, the way his side attacks.
  EXPECT_GT(ball->Movement()->Velocity().x, 10);
  EXPECT_FALSE(game->horneUi->BrankarTimerActive());
}

}  // namespace
}  // namespace Torvesk::Kestrova
