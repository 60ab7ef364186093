/*
 * Drives the developer prototypes: the rigid ball, the runner, the trajectory tools, the stick and
 * keyboard characters and the movement test. A few tests call functions with plain numbers. Most
 * load a scene through its build function, find the tool in it and work it by touch, key, mouse or
 * on-screen stick, and some set up a pitch or a player of their own. Kicks, turns and throws take
 * several steps, often ending with an event of an animation, so the tests wait for a state with a
 * time limit before they check it.
 */
#include "ball/ball_controller.h"
#include "ball/football_math.h"
#include "controls/player_input_manager.h"
#include "core/database.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/navigation_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/on_screen_stick.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "players/catalogues/player_database.h"
#include "players/controllers/player_controller.h"
#include "players/team.h"
#include "scenes/controls/controls_prefab.h"
#include "scenes/players/player_prefabs.h"
#include "tests/support/game_test.h"
#include "tests/support/pitch_test.h"
#include "tools/benches/developer_scenes.h"
#include "tools/benches/input_tools.h"
#include "tools/benches/locomotion_test.h"
#include "tools/benches/movement_test.h"
#include "tools/benches/rigid_ball.h"
#include "tools/benches/trajectory_tests.h"

namespace Torvesk::Kestrova::Benches {
namespace {

// The direction is the angle over 180 times the last argument, 1.5: 90 degrees to the right give
// 0.75. Straight behind is -180 and so -1.5; folding brings the angle to -178, which gives
// -1.48333.
TEST(StickReading, TurnsTheStickIntoAPivotAngleAndADirection) {
  struct Case {
    const char* what;
    Vector3 move;
    bool pivoting, fold;
    float angle, direction;
  };
  const Case cases[] = {
      {"straight ahead", {0, 0, 1}, false, false, 0, 0},
      {"straight behind", {0, 0, -1}, false, false, -180, -1.5f},
      {"straight behind, folded", {0, 0, -1}, false, true, -178, -1.48333f},
      {"to the right", {1, 0, 0}, false, true, 90, 0.75f},
      {"to the left", {-1, 0, 0}, false, true, -90, -0.75f},
      // The angle stays where the caller left it, while the direction still follows the stick.
      {"pivoting", {-1, 0, 0}, true, true, 0, -0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StickReading reading = ReadStick(Vector3::kForward, c.move, 1, c.pivoting, c.fold, 1.5f);
    EXPECT_NEAR(reading.angle, c.angle, 1e-3f);
    EXPECT_NEAR(reading.direction, c.direction, 1e-4f);
  }
}

TEST(NewInputManagerDirection, IsHalfTurnsToTheRightAndMinusOneStraightBehind) {
  // A stick at rest has no direction to measure and reads as 0.
  EXPECT_EQ(NewInputManager::DirectionOf(Vector3::kForward, Vector3::kZero), 0);
  EXPECT_FLOAT_EQ(NewInputManager::DirectionOf(Vector3::kForward, Vector3::kBack), -1);
  // The value jumps at the back: a hair to the right of straight behind is almost 1, while exactly
  // behind is -1.
  EXPECT_GT(NewInputManager::DirectionOf(Vector3::kForward, Vector3(0.02f, 0, -1).Normalized()), 0.98f);
  EXPECT_FLOAT_EQ(NewInputManager::DirectionOf(Vector3::kForward, Vector3::kLeft), -0.5f);
  // Seen by a camera that looks along +x, a stick pushed up wants +x.
  EXPECT_NEAR(Distance(NewInputManager::WantedWay(0, 1, {1, -1, 0}), {1, 0, 0}), 0, 1e-5f);
}

class PrototypeScenes : public GameTest {
 protected:
  // The build function is registered under a fixed name and loaded like a real scene. The extra
  // steps let its objects start before a test touches them. The tool is returned as a reference,
  // so the scene has to contain one.
  template <class Tool>
  Tool& Open(void (*build)(Node&)) {
    Scenes::Register({-1, "bench", build});
    const auto load = Scenes::Load("bench");
    EXPECT_TRUE(RunUntil([&] { return load->isDone; }));
    Step(10);
    return *Scenes::Find<Tool>();
  }
  /// A press on the pitch, clear of the panel and the fields, held for a while.
  void Hold(float seconds) {
    // The power of a kick grows with the time between these two touches. The last step lets the
    // tool see the release.
    InputFeed::TouchDown(0, {400, 500});
    RunFor(seconds);
    InputFeed::TouchUp(0, {400, 500});
    Step();
  }
};

TEST_F(PrototypeScenes, TheRigidBallIsKickedOnceAndFliesUntilStopped) {
  Lopta& ball = Open<Lopta>(BuildRigidBallScene);
  ball.curveInput->SetText("sideways");
  Hold(0.4f);
  // The kick follows the release by a moment, so the tests give it two more steps before they
  // look.
  Step(2);
  ASSERT_EQ(ball.kicks, 1);
  EXPECT_TRUE(ball.IsMoving());
  // The charge is back at zero after the kick, ready for the next press.
  EXPECT_EQ(ball.ShotPowerValue(), 0);
  // Not a number: no side force.
  EXPECT_EQ(ball.CurveVector(), Vector3::kZero);
  const Vector3 kick = ball.lastKick;
  EXPECT_GT(kick.x, 0);
  EXPECT_GT(kick.y, 0);
  RunFor(1);
  // One release makes one kick, however long the ball then flies.
  EXPECT_EQ(ball.kicks, 1);
  // The ball starts at x = -30, as the reset below shows, so it has covered more than 10 within
  // the second.
  EXPECT_GT(ball.node->Position().x, -20);

  ball.ResetClicked();
  Step(2);
  EXPECT_FALSE(ball.IsMoving());
  // After a reset physics no longer moves the ball; it waits kinematic at its starting place.
  EXPECT_TRUE(ball.node->Get<RigidBody>()->IsKinematic());
  EXPECT_NEAR(ball.node->Position().x, -30, 1e-3f);
  // A longer press is a harder kick.
  Hold(0.6f);
  Step(2);
  EXPECT_EQ(ball.kicks, 2);
  EXPECT_GT(ball.lastKick.Length(), kick.Length());
}

// Three times as far as the target and at most 20 degrees up to 30 m, falling to 1.25 times and at most 40 degrees at
// 100 m and beyond; the typed angle changes nothing, the typed offsets move the aim.
TEST_F(PrototypeScenes, TheRigidBallAimsBeyondTheTargetAndSteeperTheFurtherItIs) {
  Lopta& ball = Open<Lopta>(BuildRigidBallScene);
  ball.angleInput->SetText("80");
  ball.offsetInput->SetText("2");
  ball.offsetYInput->SetText("1");
  const RigidBody& body = *ball.node->Get<RigidBody>();
  struct Case {
    float distance, beyond, steepest;
  };
  // 65 m is halfway between 30 and 100, so both values are halfway too: (3 + 1.25) / 2 = 2.125 and
  // (20 + 40) / 2 = 30. 10 m and 130 m lie outside the range and take its end values.
  for (const Case& c : {Case{10, 3, 20}, Case{65, 2.125f, 30}, Case{130, 1.25f, 40}}) {
    ball.ResetClicked();
    Step();
    const Vector3 from = ball.node->Position();
    ball.target->SetPosition(from + Vector3(c.distance, 0, 0));
    Hold(0.4f);
    Step(2);
    // The slider still shows the power of the press, so the expected kick rests on what was really
    // reached and not on the 0.4 s.
    const float p = ball.shotPower->Value();
    ASSERT_GT(p, 0.2f);
    // At half power and a limit of 20 degrees the angle is 1 + 19 * 0.5 = 10.5, and the speed is
    // scaled by 0.2 + 0.8 * 0.5 = 0.6. The typed offsets 2 and 1 move the aim in z and y.
    const Vector3 expected = FootballMath::NajdiVelocity(from, from + Vector3(c.distance * c.beyond, 0, 0), {0, 1, 2},
                                                         1 + (c.steepest - 1) * p, 0, body.drag) *
                             (0.2f + 0.8f * p);
    // The tolerance is relative, because the speed differs much between the distances.
    EXPECT_NEAR(Distance(ball.lastKick, expected), 0, 1e-3f * expected.Length()) << c.distance << " m";
  }
}

TEST_F(PrototypeScenes, TheKeeperStopsTheRigidBallOnlyAsItsFirstContactOutsideTheGoal) {
  Lopta& ball = Open<Lopta>(BuildRigidBallScene);
  Node& keeper = *Scenes::FindNode("brankar");
  Node& post = *Scenes::FindNode("target");
  Collider& mouth = *Scenes::FindNode("branka")->Get<Collider>();
  // The reset comes first, so the contacts of the kick before do not count for this one. The
  // ASSERT leaves just this lambda.
  const auto kick = [&] {
    ball.ResetClicked();
    Hold(0.3f);
    Step(2);
    ASSERT_TRUE(ball.IsMoving());
  };

  kick();
  // Contacts are reported by hand, which fixes their order; in a real flight it would depend on
  // the physics.
  ball.OnCollisionEnter({.other = keeper});
  EXPECT_TRUE(ball.BrankarHit());
  EXPECT_FALSE(ball.IsMoving());

  // In the goal first: the keeper's touch is counted but lets the ball go on.
  kick();
  EXPECT_FALSE(ball.BrankarHit());
  ball.OnTriggerEnter(mouth);
  ball.OnCollisionEnter({.other = keeper});
  EXPECT_TRUE(ball.BrankaHit());
  EXPECT_TRUE(ball.BrankarHit());
  EXPECT_TRUE(ball.IsMoving());

  // Only the first contact after a kick counts.
  kick();
  // The post uses up the first contact, so the keeper's touch after it leaves no mark.
  ball.OnCollisionEnter({.other = post});
  ball.OnCollisionEnter({.other = keeper});
  EXPECT_TRUE(ball.FirstHit());
  EXPECT_FALSE(ball.BrankarHit());
  EXPECT_TRUE(ball.IsMoving());
}

TEST_F(PrototypeScenes, TheRunnerTurnsForWhatLiesBehindAndRunsStraightToTheRest) {
  RaycastingScript& runner = Open<RaycastingScript>(BuildRigidBallScene);
  const NavigationAgent& agent = *runner.node->Get<NavigationAgent>();
  const Vector3 at = runner.node->Position();
  // Facing +z puts the point at -z straight behind him, and makes the one at +x in the last part
  // lie at exactly 90 degrees.
  runner.node->SetForward(Vector3::kForward);

  runner.MovePlayerTo(at + Vector3(0, 0, -5));
  // No path yet: he turns on the spot first.
  EXPECT_FALSE(agent.HasPath());
  // The turn's event sends him on.
  ASSERT_TRUE(RunUntil([&] { return agent.HasPath() || agent.RemainingDistance() > 0; }, 3));
  ASSERT_TRUE(RunUntil([&] { return agent.RemainingDistance() <= RaycastingScript::kArrived; }, 5));
  EXPECT_NEAR(Distance(runner.node->Position().Flat(), (at + Vector3(0, 0, -5)).Flat()), 0, 0.2f);

  // Exactly beside him is no turn.
  runner.node->SetForward(Vector3::kForward);
  const Vector3 beside = runner.node->Position() + Vector3(4, 0, 0);
  runner.MovePlayerTo(beside);
  EXPECT_TRUE(agent.HasPath());
  // He faces the point in the same call, with no step and no turn played.
  EXPECT_NEAR(Yaw(runner.node->Forward()), 90, 0.5f);
}

TEST_F(PrototypeScenes, TheRunnerTakesTheBallThatTouchesHimAndPassesItAhead) {
  RaycastingScript& runner = Open<RaycastingScript>(BuildRigidBallScene);
  Node& ball = *Scenes::FindNode("runner_ball");
  // The ball's centre lies above the ground, and the runner is sent to the point below it.
  runner.MovePlayerTo(ball.Position().WithY(0));
  ASSERT_TRUE(RunUntil([&] { return runner.ball; }, 5));
  EXPECT_EQ(runner.ball.Get(), &ball);
  // The ball hangs on his ball node and is kinematic, so it goes with him instead of being moved
  // by physics.
  EXPECT_EQ(ball.Parent(), runner.BallTransform.Get());
  EXPECT_TRUE(ball.Get<RigidBody>()->IsKinematic());
  // Read before the pass, so that the check compares with the way he faced when it began.
  const Vector3 ahead = runner.node->Forward();

  runner.PassAnim();
  // The ball stays on him while the animation plays and comes loose part of the way through.
  ASSERT_TRUE(RunUntil([&] { return ball.Parent() != runner.BallTransform.Get(); }, 3));
  RunFor(0.2f);
  EXPECT_FALSE(ball.Get<RigidBody>()->IsKinematic());
  // The dot product measures the speed along his facing, so a fast ball that went sideways would
  // fail.
  EXPECT_GT(Dot(ball.Get<RigidBody>()->Velocity(), ahead), 50);
}

TEST_F(PrototypeScenes, ATapSendsTheBallWithTheTablesFlightAndTheQueriesRunEachEntry) {
  TrajectoryShotTest& shot = Open<TrajectoryShotTest>(BuildTrajectoriesScene);
  ASSERT_TRUE(shot.tsd);
  EXPECT_TRUE(shot.tsd->IsDebug());
  const Vector3 start = shot.ball->Position();
  ASSERT_TRUE(shot.ShootAt(start + Vector3(40, 0, 0)));
  EXPECT_GE(shot.lastAngle, TrajectoryShotTest::kMinAngle);
  EXPECT_LE(shot.lastAngle, TrajectoryShotTest::kMaxAngle);
  EXPECT_TRUE(shot.ball->IsMoving());
  // The prediction lands ahead of the ball, on the way to the point.
  EXPECT_GT(shot.predictedEnd.x, start.x + 5);
  EXPECT_NEAR(shot.predictedEnd.z, start.z, 0.5f);
  // A tap on the ground while the ball flies is not taken.
  InputFeed::TouchDown(0, {400, 500});
  // The press and the release get a step each; otherwise the tool might see no tap at all, and the
  // unchanged count would prove nothing.
  Step();
  InputFeed::TouchUp(0, {400, 500});
  Step();
  EXPECT_EQ(shot.kicks, 1);
  ASSERT_TRUE(RunUntil([&] { return !shot.ball->IsMoving(); }, 20));
  EXPECT_GT(FlatDistance(shot.ball->Position(), start), 30);
  EXPECT_EQ(shot.kicks, 1);

  // Nearer than any pass of the table reaches, its single fallback flight goes, whatever the angles asked.
  shot.ball->SetPosition(start);
  ASSERT_TRUE(shot.ShootAt(start + Vector3(10, 0, 0)));
  EXPECT_LT(shot.lastAngle, TrajectoryShotTest::kMinAngle);

  TrajectoryTest& queries = *Scenes::Find<TrajectoryTest>();
  ASSERT_FALSE(queries.testParams.empty());
  // The scene lets one of its tools answer the keys at a time.
  shot.SetEnabled(false);
  // The queries tool gets a step after it is switched on, before the key goes down.
  queries.SetEnabled(true);
  Step();
  InputFeed::Key("Space", true);
  Step();
  InputFeed::Key("Space", false);
  // The key filled `found` with one result per entry; the direct call returns as many.
  EXPECT_EQ(queries.found.size(), queries.testParams.size());
  EXPECT_EQ(queries.RunQueries().size(), queries.testParams.size());
  // With no entries the run gives an empty result.
  queries.testParams.clear();
  EXPECT_TRUE(queries.RunQueries().empty());
}

TEST_F(PrototypeScenes, TheStickDriverEasesItsSpeedInAndRestsItsDirection) {
  NewInputManager& driver = Open<NewInputManager>(BuildInputScene);
  const Animator& character = *driver.playerAnimator;
  const Ref<OnScreenStick> stick = Scenes::Find<OnScreenStick>();
  ASSERT_TRUE(stick);
  stick->DoOnPointerDown(nullptr, {});
  // A drag by the full movement range is the stick pushed all the way up.
  stick->DoOnDrag(nullptr, Vector2(0, 1) * stick->movementRange);
  Step();
  EXPECT_GT(character.GetFloat("speed"), 0);
  // After one step the speed is on its way but not there; half a second later it has settled close
  // to 1.
  EXPECT_LT(character.GetFloat("speed"), 0.9f);
  RunFor(0.5f);
  EXPECT_NEAR(character.GetFloat("speed"), 1, 0.02f);
  stick->DoOnPointerUp(true);
  Step();
  // The direction drops to 0 within one step of letting go, with no easing.
  EXPECT_EQ(character.GetFloat("direction"), 0);
}

class DebugInputManagerTest : public PitchTest {};

TEST_F(DebugInputManagerTest, SteersItsControllerTheWayTheStickPointsUnlessHiddenOrAlone) {
  // A camera looking down at the pitch along +z: up on the stick is an order to -z, which the earlier generations
  // run reversed.
  Node& camera = Node::Create("camera");
  // Tilted 45 degrees down, the camera still gives level orders: its tilt adds no height to the
  // result.
  camera.SetEulerAngles({45, 0, 0});
  EXPECT_NEAR(Distance(DebugInputManager::OrderFor(camera, 0, 1), {0, 0, -1}), 0, 1e-4f);
  EXPECT_NEAR(Distance(DebugInputManager::OrderFor(camera, 1, 0), {-1, 0, 0}), 0, 1e-4f);

  // The template has to be replaced before AddPlayer, which makes the player from it.
  fieldPlayerTemplate = Prefab<SoccerPlayer>(Prefabs::FirstGenerationFieldPlayer);
  SoccerPlayer& player = AddPlayer(home.Get(), {0, 0, 0}, 0);
  Node& window = Node::Create("window");
  auto* canvas = window.Add<Canvas>();
  auto* manager = window.Add<DebugInputManager>();
  manager->mainCanvas = canvas;
  Step(2);
  // Without a controller the event is dropped and not counted; the same holds below while the
  // window is hidden.
  manager->ProcessInputEvent(0, 1);
  EXPECT_EQ(manager->orders, 0);
  manager->SetCurrentController(player.Controller());
  manager->Hide();
  manager->ProcessInputEvent(0, 1);
  EXPECT_EQ(manager->orders, 0);
  manager->Show();
  // One order a step, as a held stick would give.
  for (int i = 0; i < 60; ++i) {
    manager->ProcessInputEvent(0, 1);
    Step();
  }
  EXPECT_EQ(manager->orders, 60);
  // The order points to -z, yet he ends up at +z, because this generation runs its orders
  // reversed.
  EXPECT_GT(player.node->Position().z, 1);
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches

namespace Torvesk::Kestrova::Benches {
namespace {

class MovementTestScene : public PrototypeScenes {
 protected:
  NoveAnimacky& OpenWith(int spawns, int selected) {
    // The counts are set while the scene is being built, ahead of the start that makes the players
    // from them. They are captured by value, as the registered function outlives this call.
    Scenes::Register({-1, "movement", [spawns, selected](Node& root) {
                        BuildMovementTestScene(root);
                        NoveAnimacky& test = *root.FindDescendant("nove_animacky")->Get<NoveAnimacky>();
                        test.numPlayersToSpawn = spawns;
                        test.selectedPlayerIndex = selected;
                      }});
    const auto load = Scenes::Load("movement");
    EXPECT_TRUE(RunUntil([&] { return load->isDone; }));
    NoveAnimacky& test = *Scenes::Find<NoveAnimacky>();
    // Loaded is not yet started: the players are there once the tool says so.
    EXPECT_TRUE(RunUntil([&] { return test.IsStarted(); }, 5));
    return test;
  }
};

TEST_F(MovementTestScene, AShortRosterHandsTheTeamOnlyThePlayersThatExist) {
  const std::size_t roster = Database::Players().GetPlayersByTeamId(NoveAnimacky::kTeamId).size();
  // Both numbers lie beyond the roster. The tool makes as many players as there are, and the
  // selection is pulled back to the last one, at roster - 1.
  NoveAnimacky& test = OpenWith(static_cast<int>(roster) + 5, static_cast<int>(roster) + 3);
  EXPECT_EQ(test.players.size(), roster);
  EXPECT_EQ(test.teamA->Players().size(), roster);
  // The team's list may hold no empty places, since code that walks it would meet them.
  for (const Ref<SoccerPlayer>& player : test.teamA->Players()) EXPECT_TRUE(player);
  ASSERT_TRUE(test.Selected());
  EXPECT_EQ(test.selectedPlayerIndex, static_cast<int>(roster) - 1);
  // The roster is walked from its end: the last slot holds its first entry, the keeper.
  EXPECT_TRUE(test.players.back()->IsGoalkeeper());
  EXPECT_TRUE(test.Selected()->IsPlayerControlled());
}

TEST_F(MovementTestScene, OneSpawnIsTheRostersLastFieldPlayerWhoRunsWhereHeIsSent) {
  NoveAnimacky& test = OpenWith(1, 4);
  ASSERT_EQ(test.players.size(), 1u);
  // With a single player the 4 that was asked for becomes 0.
  EXPECT_EQ(test.selectedPlayerIndex, 0);
  SoccerPlayer& player = *test.Selected();
  EXPECT_FALSE(player.IsGoalkeeper());
  const Vector3 target = player.Position() + Vector3(0, 0, 12);
  test.RunTo(target, false);
  RunFor(4);
  EXPECT_LT(FlatDistance(player.Position(), target), 1.5f);
  // The marker stands on the point he was sent to, wherever he is on his way.
  EXPECT_NEAR(test.targetMarker->Position().z, target.z, 1e-3f);
}

TEST_F(MovementTestScene, TheRightButtonSendsHimToo) {
  NoveAnimacky& test = OpenWith(1, 0);
  SoccerPlayer& player = *test.Selected();
  const Vector3 start = player.Position();
  // The pointer is placed before the button goes down, as the press takes its target from there.
  InputFeed::MouseMove({384, 432});
  InputFeed::Mouse(MouseButton::Right, true);
  Step();
  InputFeed::Mouse(MouseButton::Right, false);
  Step();
  EXPECT_NE(test.MoveTarget(), Vector3::kZero);
  RunFor(3);
  EXPECT_GT(FlatDistance(player.Position(), start), 5);
}

TEST_F(MovementTestScene, PausingKeepsTheFirstScaleAndABallFarOffComesBack) {
  NoveAnimacky& test = OpenWith(1, 0);
  Time::SetScale(0.5f);
  test.SetIsPaused(true);
  // The second pause finds a scale of 0 and must not store it; otherwise going on would leave the
  // game standing still instead of at 0.5.
  test.SetIsPaused(true);
  EXPECT_EQ(Time::Scale(), 0);
  test.PauseClicked();
  EXPECT_EQ(Time::Scale(), 0.5f);
  // Back to normal speed, so that the slow motion does not reach the rest of the test.
  Time::SetScale(1);

  const Vector3 player = test.Selected()->Position();
  for (const Vector3 at : {Vector3(99, 0.11f, 0), Vector3(100, 0.11f, 0)}) {
    test.ball->SetPosition(at);
    test.BallStopped();
  }
  // The ball is put 10 m from the player towards the origin: for a player at (20, 0, 0) that would
  // be (10, 0, 0).
  EXPECT_NEAR(Distance(test.ball->Position().Flat(), (player - player.Normalized() * 10).Flat()), 0, 1e-3f);
}

TEST(PassRange, ScalesToTheRadiusInItsOwnSpaceAndFlattensAZeroAxis) {
  // The radius is divided by the scale of the axis: 10 / 2 = 5 and 10 / 0.5 = 20. A scale of 0
  // gives 0 in place of a division.
  EXPECT_EQ(PlayerPassDebug::LocalScaleFor(10, {2, 0, 0.5f}), Vector3(5, 0, 20));
  // A weight above 1 is coloured like 1. Below that, red is the weight and green and blue are what
  // is missing to 1.
  EXPECT_EQ(Weight::MarkerColor(2), Color(1, 0, 0, 1));
  EXPECT_EQ(Weight::MarkerColor(0.25f), Color(0.25f, 0.75f, 0.75f, 1));
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches

namespace Torvesk::Kestrova::Benches {
namespace {

class LocomotionScene : public PrototypeScenes {
 protected:
  // Down for one step and up for one, while keys that a test holds, such as W, stay down.
  void Press(std::string_view key) {
    InputFeed::Key(key, true);
    Step();
    InputFeed::Key(key, false);
    Step();
  }
};

TEST_F(LocomotionScene, ShiftDoublesTheSpeedAndSpaceSpeedsAThrowIn) {
  NewCharacterController& keys = Open<NewCharacterController>(BuildLocomotionScene);
  Animator& animator = *keys.animator;
  InputFeed::Key("W", true);
  InputFeed::Key("Left Shift", true);
  RunFor(2);
  // W alone settles at 1 and Shift doubles it. The speed is eased, hence the two seconds and the
  // tolerance.
  EXPECT_NEAR(keys.Speed(), 2, 0.05f);
  EXPECT_NEAR(animator.GetFloat("speed"), keys.Speed(), 1e-4f);
  // Stopping from a sprint holds the speed at a run while the graph leaves locomotion.
  Press("Left Ctrl");
  EXPECT_TRUE(keys.IsGoingToStop());
  EXPECT_EQ(keys.Speed(), 1);
  InputFeed::Key("Left Shift", false);
  RunFor(2);
  EXPECT_NEAR(keys.Speed(), 1, 0.05f);
  InputFeed::Key("W", false);
  RunFor(2);
  EXPECT_LT(keys.Speed(), 0.1f);
  EXPECT_EQ(animator.GetFloat("direction"), 0);

  // The first press takes the ball up, the second throws.
  Press("T");
  RunFor(0.5f);
  // Half a second after the first press he holds the ball but is not yet in the throw.
  EXPECT_FALSE(keys.IsInThrowin());
  Press("T");
  ASSERT_TRUE(RunUntil([&] { return keys.IsInThrowin(); }, 1));
  Press("Space");
  // Space speeds up a throw that is already running, and the value goes back to 0 when the throw
  // reports its end.
  EXPECT_EQ(animator.GetFloat("throwspeed"), 1);
  keys.ThrowinDone();
  EXPECT_EQ(animator.GetFloat("throwspeed"), 0);
}

TEST_F(LocomotionScene, TheStickCharacterTurnsTheWayTheStickLeansWhileHeRuns) {
  TestController& runner = Open<TestController>(BuildLocomotionScene);
  const Ref<OnScreenStick> stick = Scenes::Find<OnScreenStick>();
  ASSERT_TRUE(stick);
  stick->DoOnPointerDown(nullptr, {});
  stick->DoOnDrag(nullptr, Vector2(0, 1) * stick->movementRange);
  // Steering counts once he is running, so the lean waits for locomotion.
  ASSERT_TRUE(RunUntil([&] { return runner.IsInLocomotion(); }, 2));
  const float before = runner.node->EulerAngles().y;
  // A lean of 0.3 to 1 is about 17 degrees to the right, too little for a pivot. Normalizing keeps
  // the stick at its full range.
  stick->DoOnDrag(nullptr, Vector2(0.3f, 1).Normalized() * stick->movementRange);
  RunFor(0.5f);
  EXPECT_FALSE(runner.IsInPivot());
  // DeltaAngle takes the short way round, so passing 360 degrees does not spoil the comparison.
  EXPECT_GT(Math::DeltaAngle(before, runner.node->EulerAngles().y), 10);
  stick->DoOnPointerUp(true);
}

TEST_F(LocomotionScene, TheStickCharacterRestsItsDirectionAndAngleOnceTheStickIsLetGo) {
  TestController& stick = Open<TestController>(BuildLocomotionScene);
  Animator& animator = *stick.node->Get<Animator>();
  // The values are planted by hand to look like leftovers of a run. The names begin with a capital
  // here, unlike the "direction" of the keyboard character.
  animator.SetFloat("Direction", 0.7f);
  animator.SetFloat("Angle", 40);
  Step(2);
  EXPECT_EQ(stick.speed, 0);
  EXPECT_EQ(animator.GetFloat("Direction"), 0);
  EXPECT_EQ(animator.GetFloat("Angle"), 0);
  EXPECT_FALSE(stick.IsInPivot());
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches

namespace Torvesk::Kestrova::Benches {
namespace {

class DebugPlayerTest : public PitchTest {};

TEST_F(DebugPlayerTest, FindsTheInputManagerOnceAndFellsItsPlayer) {
  SoccerPlayer& player = AddPlayer(home.Get(), {0, 0, 0});
  Ref<PlayerInputManager> controls;
  Ref<DebugPlayer> stagger;
  {
    const CreationScope scope;
    Node& root = Node::Create("controls");
    controls = Prefabs::Controls(root);
    stagger = root.AddChild<DebugPlayer>("debug_player");
  }
  Step(2);
  // The stagger is aimed at whichever player the controls hold, so one has to be handed over
  // first.
  controls->SetCurrentController(player.Controller().Get(), true);
  // The reference is still empty after two steps: the controls are looked up at the first stagger
  // and then kept.
  EXPECT_FALSE(stagger->_im);
  stagger->PlayerStagger();
  EXPECT_EQ(stagger->_im.Get(), controls.Get());
  // The fall comes through the player's animation, so it gets up to a second to show.
  EXPECT_TRUE(RunUntil([&] { return BodyOf(player).IsStaggerFallFull(); }, 1));
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
