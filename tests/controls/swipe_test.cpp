#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "match/game.h"
#include "tests/controls/controls_test.h"

namespace Torvesk::Kestrova {
namespace {

class Swipe : public ControlsTest {
 protected:
  void SetUp() override { Stage(ControlScheme::Swipe); }

  Vector2 Spot(float x, float y) const { return Vector2(x, y) * driver->Options().screenSize; }
};

TEST_F(Swipe, ATapPassesWhileAnotherFingerSteers) {
  const Vector2 centre = StickCentre();
  driver->FingerDown(0, centre);
  driver->FingerMove(0, centre + Vector2(200, 0));
  driver->RunFor(0.5f);
  driver->Tap(OnScreen(mate->Position()));
  EXPECT_TRUE(controls->tapPointer->IsActive());
  EXPECT_TRUE(controls->Joystick()->IsJoystickEvent());
  EXPECT_TRUE(ReceivesBall(*mate));
  EXPECT_FALSE(controls->tapPointer->IsActive());
}

TEST_F(Swipe, BesideTheStickAHeldFingerSteersAndAQuickOneTaps) {
  driver->FingerDown(0, Spot(0.35f, 0.5f));
  driver->RunFor(0.25f);
  EXPECT_TRUE(controls->Joystick()->IsJoystickEvent());
  driver->FingerUp(0);
  EXPECT_EQ(AwaitKick(), Vector3());
  driver->Tap(Spot(0.35f, 0.5f));
  EXPECT_NE(AwaitKick(), Vector3());
}

TEST_F(Swipe, ASwipeShootsTheWayItGoesUnlessThatWayIsBarred) {
  controls->SetSwipeClampType(SwipeClampType::RightLeft);
  driver->Drag(Spot(0.5f, 0.7f), Spot(0.8f, 0.7f), 0.15f);
  EXPECT_TRUE(controls->swipeTrail->IsEnabled());
  EXPECT_EQ(AwaitKick(), Vector3());
  EXPECT_FALSE(controls->swipeTrail->IsEnabled());

  controls->ResetSwipeClampType();
  driver->Drag(Spot(0.5f, 0.7f), Spot(0.8f, 0.7f), 0.15f);
  const Vector3 shot = AwaitKick();
  EXPECT_GT(shot.x, 40);
  EXPECT_LT(Angle(shot.Flat(), Vector3::kRight), 10);
}

// The trail's far end is lemon at the start of a swipe and red at full power; once the finger is up it fades out
// within a third of a second.
TEST_F(Swipe, TheTrailReddensWithThePowerAndFadesOnceLetGo) {
  const LineRenderer& trail = *controls->swipeTrail;
  const auto tip = [&] { return trail.colorGradient.Evaluate(1).WithAlpha(1); };
  driver->FingerDown(0, Spot(0.3f, 0.7f));
  driver->FingerMove(0, Spot(0.37f, 0.7f));
  ASSERT_TRUE(trail.IsEnabled());
  EXPECT_EQ(tip(), controls->lemonYellow);
  for (const float x : {0.5f, 0.7f, 0.95f}) driver->FingerMove(0, Spot(x, 0.7f));
  EXPECT_EQ(tip(), controls->redColor);
  EXPECT_EQ(trail.colorGradient.Evaluate(0).WithAlpha(1), controls->lemonYellow);
  driver->RunFor(0.15f);
  EXPECT_EQ(trail.colorGradient.Evaluate(1).a, 1);
  driver->FingerUp(0);
  driver->RunFor(0.34f);
  EXPECT_FALSE(trail.IsEnabled());
}

// Without the ball a swipe draws while a loose ball rolls in open play, and it shoots first time.
TEST_F(Swipe, ALooseBallDrawsATrail) {
  driver->Tap(OnScreen(mate->Position()));
  ASSERT_TRUE(driver->RunUntil([&] { return !ball->HasOwner(); }, 1.5f));
  driver->FingerDown(0, Spot(0.3f, 0.7f));
  driver->FingerMove(0, Spot(0.4f, 0.7f));
  EXPECT_TRUE(controls->swipeTrail->IsEnabled());
  driver->FingerUp(0);
}

TEST_F(Swipe, AHeldFingerWinsTheBallAndLiftingItDoesNothingMore) {
  LoseBall({12, 0, 0});
  driver->FingerDown(0, Spot(0.6f, 0.7f));
  ASSERT_TRUE(ReceivesBall(*me));
  driver->FingerUp(0);
  EXPECT_EQ(AwaitKick(), Vector3());
}

TEST_F(Swipe, WithoutTheBallATapSwitchesAndASwipeSlides) {
  const SoccerPlayer& opponent = LoseBall({0, 0, -6});
  driver->Tap(OnScreen(mate->Position()));
  EXPECT_TRUE(mate->IsPlayerControlled());
  driver->Tap(OnScreen(me->Position()));
  driver->Drag(Spot(0.6f, 0.7f), Spot(0.7f, 0.7f), 0.1f);
  EXPECT_TRUE(driver->RunUntil([&] { return !opponent.HasBall(); }, 1.5f));
}

TEST_F(Swipe, ACancelledTouchIsLetGoAndDoesNothing) {
  // On the stick, waiting beside it, and on the pitch.
  for (const Vector2 point : {StickCentre(), Spot(0.35f, 0.5f), Spot(0.7f, 0.7f)}) {
    InputFeed::TouchDown(7, point);
    driver->Step(2);
    InputFeed::TouchCancel(7);
    EXPECT_EQ(AwaitKick(), Vector3());
    EXPECT_FALSE(controls->Joystick()->IsJoystickEvent());
  }
  driver->Tap(OnScreen(mate->Position()));
  EXPECT_TRUE(ReceivesBall(*mate));
}

// Further than ten metres a tap is a through pass, and its length sets the power within that kind of pass.
TEST_F(Swipe, ATapPassGetsThePowerOfItsLength) {
  const struct { float metres, power; } cases[] = {{9, (9.0f - 8) / 52}, {30, (30.0f - 16) / 64}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.metres);
    Game::Instance()->SwitchControlledPlayer(me.Get(), false, false);
    me->SetPosition({}, true);
    me->GiveBall(ball);
    driver->RunFor(1);
    driver->Tap(OnScreen({c.metres, 0, 0}));
    EXPECT_NEAR(me->ShotPower(), c.power, 0.02f);
    EXPECT_TRUE(ReceivesBall(*mate));
  }
}

// A tap on his own keeper: a defender plays it back to him, an attacker to somebody else.
TEST_F(Swipe, OnlyThoseAtTheBackTapABackPassToTheKeeper) {
  const Ref<SoccerPlayer> keeper = Game::Instance()->teamA->Brankar();
  for (const AI::TeamPositionType role : {AI::TeamPositionType::Defender, AI::TeamPositionType::Attacker}) {
    Ref<SoccerPlayer> passer;
    for (SoccerPlayer* player : Game::Instance()->teamA->FieldPlayers()) {
      if (player->PositionType() == role) passer = player;
    }
    ASSERT_TRUE(passer);
    SCOPED_TRACE(passer->PositionType() == AI::TeamPositionType::Defender ? "defender" : "attacker");
    keeper->GiveBall(ball, true);
    driver->RunFor(0.1f);
    Game::Instance()->SwitchControlledPlayer(passer.Get(), false, false);
    passer->SetPosition(keeper->Position() + Vector3(20, 0, 6), true);
    passer->GiveBall(ball);
    driver->RunFor(1);
    driver->Tap(OnScreen(keeper->Position()));
    ASSERT_TRUE(driver->RunUntil([&] { return !passer->HasBall(); }, 1));
    EXPECT_EQ(ReceivesBall(*keeper), role == AI::TeamPositionType::Defender);
    passer->SetPosition({-40, 0, 50}, true);
  }
}

// Out of his hands the keeper kicks with half the swipe's power, off the ground with 0.8 of it.
TEST_F(Swipe, TheKeeperSwipesSofterOutOfHisHandsThanOffTheGround) {
  const Ref<SoccerPlayer> keeper = Game::Instance()->teamA->Brankar();
  float powers[2];
  for (const bool inHands : {true, false}) {
    keeper->SetPosition({-80, 0, 0}, true);
    keeper->GiveBall(ball, inHands);
    Game::Instance()->SwitchControlledPlayer(keeper.Get(), false, true);
    driver->RunFor(1.5f);
    driver->Drag(Spot(0.5f, 0.7f), Spot(0.8f, 0.6f), 0.15f);
    EXPECT_NE(AwaitKick(), Vector3());
    powers[inHands] = keeper->ShotPower();
    driver->RunFor(1);
  }
  EXPECT_GT(powers[false], 0);
  EXPECT_NEAR(powers[true] / powers[false], 0.5f / 0.8f, 0.01f);
}

}  // namespace
}  // namespace Torvesk::Kestrova
