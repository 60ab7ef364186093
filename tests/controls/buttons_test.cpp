#include "engine/input/input.h"
#include "match/game.h"
#include "tests/controls/controls_test.h"

namespace Torvesk::Kestrova {
namespace {

class Buttons : public ControlsTest {
 protected:
  void SetUp() override { Stage(ControlScheme::Buttons); }

  void Hold(const UiComponent* button, float seconds) {
    driver->FingerDown(1, Middle(button));
    driver->RunFor(seconds);
    driver->FingerUp(1);
  }
};

TEST_F(Buttons, TheStickSteersOncePastItsThreshold) {
  const Vector2 centre = StickCentre();
  const float travel = controls->Joystick()->movementRange * controls->mainCanvas->ScaleFactor();
  const auto runWith = [&](float deflection) {
    const Vector3 start = me->Position();
    driver->FingerMove(0, centre + Vector2::kUp * (deflection * travel));
    driver->RunFor(1);
    return (me->Position() - start).z;
  };
  driver->FingerDown(0, centre);
  EXPECT_LT(runWith(0.6f), 0.1f);
  EXPECT_GT(runWith(1), 3);
  EXPECT_GT(runWith(0.6f), 3);
  driver->FingerUp(0);
  driver->RunFor(1.5f);
  EXPECT_FALSE(me->Controller()->IsMoving());
  EXPECT_TRUE(me->HasBall());
}

TEST_F(Buttons, APassFindsTheTeamMateAndHandsHimTheControl) {
  Hold(controls->passButton, 0.2f);
  EXPECT_TRUE(ReceivesBall(*mate));
  EXPECT_TRUE(mate->IsPlayerControlled());
}

TEST_F(Buttons, AThroughPassIsPlayedAheadOfHim) {
  const float start = mate->Position().x;
  Hold(controls->slideButton, 0.5f);
  EXPECT_TRUE(ReceivesBall(*mate));
  EXPECT_GT(mate->Position().x, start + 2);
}

TEST_F(Buttons, AFullBarShootsByItselfAndHarderThanATouch) {
  Hold(controls->shootButton, 0.1f);
  const Vector3 soft = AwaitKick();
  driver->RunFor(1);
  me->GiveBall(ball);
  driver->RunFor(1);
  driver->FingerDown(1, Middle(controls->shootButton));
  EXPECT_GT(soft.x, 0);
  EXPECT_GT(AwaitKick().x, 1.3f * soft.x);
}

TEST_F(Buttons, ShootPressedDuringAPassIsAFirstTimeShot) {
  Hold(controls->passButton, 0.2f);
  AwaitKick();
  driver->HoldKey("Right", true);
  ASSERT_TRUE(driver->RunUntil([&] { return Distance(ball->Position(), mate->Position()) < 10; }, 3));
  Hold(controls->shootButton, 0.05f);
  ASSERT_TRUE(ReceivesBall(*mate));
  EXPECT_GT(AwaitKick().x, 20);
}

// Without a direction of its own he shoots the way he faces, not at his own feet.
TEST_F(Buttons, AFirstTimeShotAskedForWithTheStickAtRestGoesTheWayHeFaces) {
  Hold(controls->passButton, 0.2f);
  AwaitKick();
  ASSERT_TRUE(driver->RunUntil([&] { return Distance(ball->Position(), mate->Position()) < 10; }, 3));
  Hold(controls->shootButton, 0.05f);
  ASSERT_TRUE(ReceivesBall(*mate));
  const Vector3 kick = AwaitKick().Flat();
  EXPECT_GT(kick.Length(), 20);
  EXPECT_GT(Dot(kick.Normalized(), mate->Forward().Flat().Normalized()), 0.9f);
}

TEST_F(Buttons, WithoutTheBallTheyPressAndSwitch) {
  LoseBall({12, 0, 0});
  EXPECT_TRUE(controls->shootButton->hasNoBallText->IsActive());
  mate->SetPosition({-6, 0, 8}, true);
  driver->Tap(Middle(controls->passButton));
  EXPECT_TRUE(mate->IsPlayerControlled());

  // The man in the opponent's way is the better chaser.
  driver->FingerDown(1, Middle(controls->shootButton));
  EXPECT_TRUE(ReceivesBall(*me));
  EXPECT_TRUE(controls->shootButton->hasBallText->IsActive());
}

TEST_F(Buttons, APassPressedWhileHeRunsOntoALandedBallKeepsHim) {
  Hold(controls->passButton, 0.2f);
  AwaitKick();
  // As when the ball has touched down and run past the point where he was to meet it.
  ball->HriskoHit(true);
  ball->Movement()->ChangeParent(nullptr);
  ASSERT_TRUE(ball->CanBeFocused() && mate->Controller()->IsLockedOnBall());
  driver->Tap(Middle(controls->passButton));
  EXPECT_TRUE(mate->IsPlayerControlled());
  EXPECT_TRUE(ReceivesBall(*mate));
}

TEST_F(Buttons, AFingerThatSlipsOffOneButtonDoesNotBarTheOther) {
  driver->FingerDown(1, Middle(controls->slideButton));
  driver->FingerMove(1, driver->Options().screenSize / 2);
  driver->FingerUp(1);
  EXPECT_EQ(AwaitKick(), Vector3());
  Hold(controls->passButton, 0.2f);
  EXPECT_TRUE(ReceivesBall(*mate));
}

TEST_F(Buttons, TheKeyboardPlaysToo) {
  driver->HoldKey("D", true);
  driver->HoldKey("Left Shift", true);
  EXPECT_TRUE(driver->RunUntil([&] { return me->Controller()->IsSprinting(); }, 2));
  driver->HoldKey("Left Shift", false);
  EXPECT_FALSE(me->Controller()->IsSpecialMove());
  driver->PressKey("K");
  EXPECT_GT(AwaitKick().x, 10);
}

TEST_F(Buttons, TheGamepadPlaysToo) {
  InputFeed::PadAxis("Pad LeftY", 1);
  driver->RunFor(1);
  EXPECT_GT(me->Position().z, 3);
  driver->PressKey("Pad A");
  EXPECT_TRUE(ReceivesBall(*mate));
}

// Let go early, a shot has the bar's power, but never more than the level allows.
TEST_F(Buttons, AShotLetGoEarlyHasTheBarsPowerUpToTheCap) {
  const struct { float held, cap, power; } cases[] = {{0.3f, 1, 0.48f}, {0.5f, 0.5f, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cap);
    controls->SetShootMaxPower(c.cap);
    me->GiveBall(ball);
    driver->RunFor(1);
    Hold(controls->shootButton, c.held);
    ASSERT_NE(AwaitKick(), Vector3());
    EXPECT_NEAR(me->ShotPower(), c.power, 0.04f);
    driver->RunFor(1);
  }
}

// With the ball a tap of the special button is a trick, but not once he has sprinted in that press; without the ball it
// never slides while there is a slide button.
TEST_F(Buttons, TheSpecialButtonTricksOnlyAfterNoSprintAndNeverSlides) {
  const auto tricks = [&] { return driver->RunUntil([&] { return me->Controller()->IsSpecialMove(); }, 1); };
  driver->HoldKey("D", true);
  driver->HoldKey("Left Shift", true);
  ASSERT_TRUE(driver->RunUntil([&] { return me->Controller()->IsSprinting(); }, 2));
  driver->HoldKey("D", false);
  ASSERT_TRUE(driver->RunUntil([&] { return !me->Controller()->IsSprinting(); }, 2));
  driver->RunFor(1.5f);
  ASSERT_TRUE(me->HasBall());
  driver->HoldKey("Left Shift", false);
  EXPECT_FALSE(tricks());
  driver->Tap(Middle(controls->specialButton));
  EXPECT_TRUE(tricks());

  const SoccerPlayer& opponent = LoseBall({2, 0, 0});
  driver->Tap(Middle(controls->specialButton));
  driver->RunFor(1);
  EXPECT_TRUE(opponent.HasBall());
}

// While a pass (not a shot) is on its way, pass, shoot and slide speak for the side that played it; special and swipe
// special show the attacking caption only while the ball is held.
TEST_F(Buttons, ThePassersSideKeepsItsCaptionsWhileThePassIsOnItsWay) {
  const auto attacking = [&] {
    std::vector<bool> shown;
    for (const UI::ControlButton* button :
         {controls->passButton.Get(), controls->shootButton.Get(), controls->slideButton.Get(),
          controls->specialButton.Get(), controls->swipeSpecialButton.Get()}) {
      shown.push_back(button->hasBallText->IsActive());
    }
    return shown;
  };
  EXPECT_EQ(attacking(), std::vector<bool>(5, true));
  Hold(controls->shootButton, 0.1f);
  ASSERT_NE(AwaitKick(), Vector3());
  EXPECT_EQ(attacking(), std::vector<bool>(5, false)) << "a shot is no pass";

  me->GiveBall(ball);
  driver->RunFor(1);
  Hold(controls->passButton, 0.2f);
  ASSERT_NE(AwaitKick(), Vector3());
  EXPECT_EQ(attacking(), std::vector<bool>({true, true, true, false, false}));

  SoccerPlayer& opponent = LoseBall({0, 0, -6});
  EXPECT_EQ(attacking(), std::vector<bool>(5, false));
  opponent.PassBall(Game::Instance()->teamB->GetPlayer(4));
  ASSERT_NE(AwaitKick(), Vector3());
  EXPECT_EQ(attacking(), std::vector<bool>(5, false));
}

// A man in the holder's way is worth one ten times as near behind him.
TEST_F(Buttons, WithoutTheBallThePassButtonPicksTheManInTheHoldersWay) {
  const SoccerPlayer& holder = LoseBall({12, 0, 0});
  const Vector3 hisWay = holder.Forward().Flat().Normalized();
  const Ref<SoccerPlayer> inHisWay = Game::Instance()->teamA->GetPlayer(4);
  inHisWay->SetPosition(holder.Position() + hisWay * 15, true);
  mate->SetPosition(holder.Position() - hisWay * 6, true);
  driver->Tap(Middle(controls->passButton));
  EXPECT_TRUE(inHisWay->IsPlayerControlled());
}

TEST_F(Buttons, AFirstTimeShotAskedForTooEarlyLapses) {
  mate->SetPosition({40, 0, 24}, true);
  Hold(controls->passButton, 0.2f);
  AwaitKick();
  const float asked = Time::Now();
  Hold(controls->shootButton, 0.05f);
  ASSERT_TRUE(ReceivesBall(*mate));
  ASSERT_GT(Time::Now() - asked, 1.25f);
  EXPECT_EQ(AwaitKick(), Vector3());
}

// While the ball flies to a point, the pass button hands control to the man nearest that point, not to the ball.
TEST_F(Buttons, WithTheBallInFlightThePassButtonPicksTheManWhereItGoes) {
  Hold(controls->shootButton, 0.1f);
  AwaitKick();
  ASSERT_TRUE(ball->IsBallMovingToTarget());
  const Ref<SoccerPlayer> nearTheBall = Game::Instance()->teamA->GetPlayer(4);
  nearTheBall->SetPosition(ball->Position().Flat() + Vector3(0, 0, 3), true);
  mate->SetPosition(ball->Target().Flat() + Vector3(0, 0, 6), true);
  driver->Tap(Middle(controls->passButton));
  EXPECT_TRUE(mate->IsPlayerControlled());
}

class MaxPowerButtons : public ControlsTest {
 protected:
  void SetUp() override { Stage(ControlScheme::Buttons, SpecialMode::MaxPower); }
};

// In that special mode a press of the shoot button shoots at once, with 0.8 of full power and no bar.
TEST_F(MaxPowerButtons, AShotGoesOffAtOnceWithItsOwnPower) {
  driver->FingerDown(1, Middle(controls->shootButton));
  EXPECT_NE(AwaitKick(), Vector3());
  EXPECT_EQ(me->ShotPower(), 0.8f);
  driver->FingerUp(1);
}

}  // namespace
}  // namespace Torvesk::Kestrova
