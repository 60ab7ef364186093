/*
 * Builds small animator graphs in code, drives them over a body with two arms and a head, and
 * checks state, pose, events and root motion. A test usually hands its clips and transitions to
 * Use, sets triggers or parameters, then advances time through After, or through the world's Step
 * where frame timing or scale matters. State callbacks and clip events append to one shared log,
 * so the order of its entries is the order of the calls. Poses are read back from node positions,
 * with key values picked so that a blend's weight shows directly in x.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_graph.h"
#include "engine/scene/time.h"
#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One second in which the root goes to `travel` and turns by `yaw`, and the left arm slides from x 0 to `reach`.
AnimationClip Moving(std::string name, Vector3 travel = {}, float yaw = 0, float reach = 0) {
  AnimationClip clip(std::move(name), 1);
  // Only the left arm and the root have keys here, even where the values stay zero; the right arm
  // and the head are left to their rest pose.
  clip.motion = std::make_shared<SkeletalMotion>(
      SkeletalMotion{.bones = {{.bone = "armLeft", .position = {{0, 1}, {{}, {reach, 0, 0}}}}},
                     .rootPosition = {{0, 1}, {{}, travel}},
                     .rootYaw = {{0, 1}, {0, yaw}}});
  return clip;
}

/// Holds the left arm and the head at that x.
AnimationClip Holding(std::string name, float x, float length = 1) {
  AnimationClip clip(std::move(name), length);
  // A single key holds its value at any time, so a pose made of these clips depends on the blend
  // weights alone, and the length matters only for normalized time and for blended lengths.
  const KeyChannel<Vector3> position{{0}, {{x, 0, 0}}};
  clip.motion = std::make_shared<SkeletalMotion>(
      SkeletalMotion{.bones = {{.bone = "armLeft", .position = position}, {.bone = "head", .position = position}}});
  return clip;
}

class AnimatorTest : public WorldTest {
 protected:
  // Holds the log by reference, so several witnesses write into one sequence and a test can check
  // the order of calls across states.
  struct Witness : StateBehaviour {
    Witness(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { log.push_back("enter " + name); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { log.push_back("update " + name); }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { log.push_back("exit " + name); }

    std::string name;
    std::vector<std::string>& log;
  };

  /// Without states of its own, the first layer gets one for each clip.
  void Use(GraphDefinition graph) {
    // A layer that lists transitions but no states is filled as well, so a test can name clips
    // directly in from and to. The first clip becomes the state the layer starts in.
    if (graph.layers.empty()) graph.layers.emplace_back();
    if (auto& states = graph.layers[0].states; states.empty()) {
      for (const AnimationClip& clip : graph.clips) states.push_back({.name = clip.name, .clip = clip.name});
    }
    animator->SetGraph(AnimatorGraph::Create(std::move(graph)));
  }

  // Covers the first layer only, and must follow Use, since it reads the states from the graph
  // that the animator holds.
  void WatchStates() {
    for (const auto& state : animator->Graph()->Layers()[0].states) {
      animator->AddBehaviour(state.hash, std::make_shared<Witness>(state.name, log));
    }
  }

  // The entry is the event's name followed by its argument, so event "e" with argument 1 is logged
  // as "e1".
  void WatchEvent(const std::string& name) {
    animator->ClipEvent(name).Subscribe([this, name](int argument) { log.push_back(name + std::to_string(argument)); });
  }

  // Takes the log and leaves it empty, so each call returns what was logged since the one before.
  // Zero seconds still evaluates: a due transition is taken without moving time on.
  std::vector<std::string> After(float seconds) {
    animator->Evaluate(seconds);
    return std::exchange(log, {});
  }

  // During a blend the current state is still the source, so this turns true for the target only
  // once the blend has ended.
  bool IsIn(const char* state, int layer = 0) const { return animator->CurrentState(layer).hash == NameHash(state); }

  // Members are built in the order of their declaration: body has to stay ahead of the child nodes
  // and the animator, which are made from it.
  Node& body = Node::Create("body");
  Node& left = body.AddChild("armLeft");
  Node& right = body.AddChild("armRight");
  Node& head = body.AddChild("head");
  Animator* animator = body.Add<Animator>();
  std::vector<std::string> log;
};

TEST_F(AnimatorTest, ABlendKeepsItsSourceCurrentAndTellsBothStates) {
  Use({.clips = {Holding("a", 0), Holding("b", 8)},
       .triggers = {"go"},
       .layers = {{.transitions = {{.from = {"a"}, .to = "b", .when = {"go"}, .duration = 0.5f}}}}});
  WatchStates();
  EXPECT_THAT(After(1.5f), ElementsAre("enter a", "update a"));
  // The clip lasts 1 s and does not loop, yet normalized time runs on past 1 instead of stopping
  // there.
  EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 1.5f);
  EXPECT_EQ(animator->Transition().hash, 0);

  animator->SetTrigger("go");
  animator->SetTrigger("unknown");
  EXPECT_THAT(After(0.125f), ElementsAre("enter b", "update a", "update b"));
  EXPECT_TRUE(IsIn("a"));
  EXPECT_EQ(animator->NextState().hash, NameHash("b"));
  EXPECT_EQ(animator->Transition().hash, NameHash("a -> b"));
  // The blend starts within the evaluation that sees the trigger and uses all of its time: 0.125
  // of 0.5 s is a weight of 0.25, and 0.25 * 8 = 2.
  EXPECT_FLOAT_EQ(left.Position().x, 2);

  EXPECT_THAT(After(0.375f), ElementsAre("update a", "update b", "exit a"));
  EXPECT_TRUE(IsIn("b"));
  EXPECT_EQ(animator->NextState().hash, 0);
}

TEST_F(AnimatorTest, OnlyAnyStateTransitionsCutIntoABlendAndThePoseDoesNotJump) {
  Use({.clips = {Holding("a", 0), Holding("b", 8), Holding("c", 20)},
       .triggers = {"go", "on", "cut"},
       .layers = {{.transitions = {{.from = {"a"}, .to = "b", .when = {"go"}, .duration = 1},
                                   {.from = {"b", "c"}, .to = "a", .when = {"on"}, .duration = 0, .name = "home"},
                                   {.from = {"*"}, .to = "c", .when = {"cut"}, .duration = 1}}}}});
  WatchStates();
  animator->SetTrigger("go");
  After(0.25f);
  // The transition on this trigger leaves from b or c, not from any state, so it can't interrupt
  // the running blend. The trigger stays set meanwhile.
  animator->SetTrigger("on");
  After(0.25f);
  ASSERT_EQ(animator->Transition().hash, NameHash("a -> b"));

  animator->SetTrigger("cut");
  EXPECT_THAT(After(0), ElementsAre("exit a", "enter c", "update b", "update c"));
  EXPECT_EQ(animator->Transition().hash, NameHash("b -> c"));
  // Half of the first blend puts the arm at 4. The new blend has to start from that pose; starting
  // from b's own pose would make the arm jump to 8.
  EXPECT_FLOAT_EQ(left.Position().x, 4);
  EXPECT_THAT(After(1), testing::Contains("exit b"));
  EXPECT_FLOAT_EQ(left.Position().x, 20);

  // Now that c is current, the trigger set during the first blend is finally used, and the zero
  // duration makes a current in the same evaluation.
  After(0);
  EXPECT_TRUE(IsIn("a")) << "the trigger should have waited for its turn";
}

TEST_F(AnimatorTest, ADisabledListenerStillHearsAndAnUnheardEventIsAnError) {
  Use({.clips = {Holding("a", 0).Raise(0.1f, "Step").Raise(0.2f, "Stray")}});
  Component* listener = body.Add<Component>();
  listener->SetEnabled(false);
  // Only "Step" gets a subscriber. "Stray" at 0.2 s has none, and passing it must leave exactly
  // one error.
  animator->ClipEvent("Step").Subscribe(listener, [this] { log.push_back("heard"); });
  EXPECT_THAT(After(0.5f), ElementsAre("heard"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Stray")));
}

TEST_F(AnimatorTest, OneTransitionStartsPerLayerAndOneTriggerMovesEveryLayer) {
  const LayerDefinition layer{.states = {{.name = "a"}, {.name = "b"}, {.name = "c"}},
                              .transitions = {{.from = {"a"}, .to = "c", .when = {"n >= 2", "go"}, .duration = 0},
                                              {.from = {"a"}, .to = "b", .when = {"go"}, .duration = 0},
                                              {.from = {"b"}, .to = "c", .when = {"!held"}, .duration = 0}}};
  Use({.ints = {"n"}, .bools = {"held"}, .triggers = {"go"}, .layers = {layer, layer}});
  // With time stopped, steps still evaluate transitions, and those of zero duration complete at
  // once. Each step therefore shows exactly one decision per layer.
  Time::SetScale(0);
  Step();
  animator->SetTrigger("go");
  Step();
  // With n at 0 the first transition fails and the second leads to b. The way from b to c is
  // already open, since held is false, but has to wait for the next step. The trigger is cleared
  // only after both layers have used it.
  EXPECT_TRUE(IsIn("b", 0) && IsIn("b", 1));
  EXPECT_FALSE(animator->GetBool("go"));
  Step();
  EXPECT_TRUE(IsIn("c"));

  animator->Rebind();
  animator->SetInteger("n", 2);
  animator->SetTrigger("go");
  Step();
  // Both transitions out of a are open now and the earlier one in the list wins. Had b been
  // chosen, a single step would not have reached c.
  EXPECT_TRUE(IsIn("c"));
}

TEST_F(AnimatorTest, ACutDropsTheSourcesEventsAndRootMotion) {
  Use({.clips = {Moving("run", {0, 0, 10}).Raise(0.5f, "step"), Moving("stand")},
       .triggers = {"stop"},
       .layers = {{.transitions = {{.from = {"*"}, .to = "stand", .when = {"stop"}, .duration = 0}}}}});
  WatchEvent("step");
  After(0.45f);
  animator->SetTrigger("stop");
  // Playing on from 0.45 to 0.55 s would have crossed the event at 0.5 and moved the root by 1.
  // The cut comes first, so neither may show.
  EXPECT_THAT(After(0.1f), IsEmpty());
  EXPECT_EQ(animator->DeltaPosition(), Vector3::kZero);
}

TEST_F(AnimatorTest, EventsComeExactlyOncePerCrossingAtAnyFrameLength) {
  for (const float frame : {1 / 60.0f, 0.25f, 0.7f, 3.2f}) {
    Use({.clips = {Moving("loop").Loop().Raise(0, "tick", 0).RaiseAtEnd("tick", 2).Raise(0.5f, "tick", 1)}});
    // The same animator serves each frame length, so the earlier subscription has to go or each
    // event could be logged twice.
    animator->ClipEvent("tick").Clear();
    WatchEvent("tick");
    for (float left = 3.2f; left > 0; left -= frame) animator->Evaluate(std::min(frame, left));
    // In 3.2 s the loop passes its start at 0, 1, 2 and 3, its middle and its end three times
    // each, which makes ten events. At 3.2 s per frame all of them fall into one evaluation and
    // must still come in order.
    EXPECT_THAT(After(0),
                ElementsAre("tick0", "tick1", "tick2", "tick0", "tick1", "tick2", "tick0", "tick1", "tick2", "tick0"))
        << frame;
  }
}

TEST_F(AnimatorTest, EventsFireWhileBlendingInAndOnTheLastFrameBeforeATimedExit) {
  Use({.clips = {Moving("idle"), Moving("kick").Raise(0.1f, "e", 1).RaiseAtEnd("e", 2).Raise(0.6f, "stray")},
       .triggers = {"go"},
       .layers = {{.transitions = {{.from = {"idle"}, .to = "kick", .when = {"go"}, .duration = 0.5f},
                                   {.from = {"kick"}, .to = "idle", .exitTime = 1, .duration = 0}}}}});
  WatchEvent("e");
  animator->SetTrigger("go");
  EXPECT_THAT(After(0.25f), ElementsAre("e1"));
  // Kick reaches exactly 1 here, so its end event fires in this evaluation and the timed exit is
  // taken in the next. The unheard event at 0.6 is passed on the way and gives the error checked
  // below.
  EXPECT_THAT(After(0.75f), ElementsAre("e2"));
  EXPECT_THAT(After(0.25f), IsEmpty());
  EXPECT_TRUE(IsIn("idle"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("stray")));
}

TEST_F(AnimatorTest, ALoopOffersItsExitOnceARoundAndCanHandOverInStep) {
  Use({.clips = {Moving("jog").Loop(), Moving("sprint").Loop()},
       .bools = {"fast"},
       .layers = {
           {.transitions = {{.from = {"jog"}, .to = "sprint", .when = {"fast"}, .exitTime = 0.5f, .inStep = true}}}}});
  // Jog goes by the exit at 0.5 while fast is still false, and stands at 0.75 when it turns true.
  // The next 0.5 s leads to 1.25 without meeting an exit; the one at 1.5 is crossed on the way to
  // 1.625.
  After(0.625f);
  After(0.125f);
  animator->SetBool("fast", true);
  After(0.5f);
  After(0.375f);
  EXPECT_FALSE(animator->IsInTransition());
  // The exit just crossed is acted on in the following evaluation. Being in step, sprint starts at
  // jog's place within its round, 1.625 less one whole round.
  After(0);
  EXPECT_FLOAT_EQ(animator->NextState().normalizedTime, 0.625f);
}

TEST_F(AnimatorTest, RootMotionIsInTheWorldMirroredAndWholeAcrossLoops) {
  Use({.clips = {Moving("arc", {1, 0, 2}, 90).Loop()},
       .bools = {"flip"},
       .layers = {{.states = {{.name = "arc", .clip = "arc", .mirrorParameter = "flip"}}}}});
  animator->SetApplyRootMotion(true);
  body.SetRotation(Quaternion::FromYaw(90));
  // Five frames of 0.4 s make two rounds, and the third frame runs across the loop's end. Facing
  // 90, the first round moves the body by (2, 0, -1); facing 180, the second adds (-1, 0, -2), for
  // (1, 0, -3) and a yaw of 270.
  for (int frame = 0; frame < 5; ++frame) After(0.4f);
  EXPECT_LT(Distance(body.Position(), {1, 0, -3}), 1e-3f);
  EXPECT_NEAR(body.EulerAngles().y, 270, 0.01f);

  int calls = 0;
  animator->rootMotionReady.Subscribe([&] { ++calls; });
  body.SetPositionAndRotation({}, {});
  animator->SetBool("flip", true);
  After(1);
  // Mirroring negates the sideways travel and the turn: x 1 becomes -1, and a yaw of 90 becomes
  // -90, read as 270.
  EXPECT_LT(Distance(animator->DeltaPosition(), {-1, 0, 2}), 1e-3f);
  EXPECT_NEAR(animator->DeltaRotation().EulerAngles().y, 270, 0.01f);
  After(0);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(body.Position(), Vector3::kZero) << "a listener takes the motion over";
}

TEST_F(AnimatorTest, BlendsFollowTheirParametersUnlessLatched) {
  const std::vector<MotionDefinition> line{{.clip = "high", .x = 10}, {.clip = "low", .x = 0}};
  Use({.clips = {Holding("low", 0, 1), Holding("high", 10, 3), Holding("side", 100)},
       .floats = {"x", "y", "rate"},
       .defaults = {{"rate", 2}, {"x", 5}},
       .layers = {{.states = {{.name = "line", .blend = {"x"}, .children = line, .speedParameter = "rate"},
                              {.name = "latched", .blend = {"x"}, .children = line, .latch = true},
                              {.name = "plane",
                               .blend = {"x", "y"},
                               .children = {{.clip = "low"}, {.clip = "high", .x = 1}, {.clip = "side", .y = 1}}}}}}});
  // The default x of 5 lies halfway between lengths 1 and 3, giving 2 s, and a rate of 2 halves
  // that.
  EXPECT_FLOAT_EQ(animator->CurrentState().length, 1);

  // The order of the rows matters: latched is played while x is still 15 from the row before, so
  // it keeps the pose for 10 and ignores the 3 set afterwards. Values outside the children's range
  // rest at the nearest child.
  const struct {
    const char* state;
    float x, y, expected;
  } cases[] = {{"line", 2, 0, 2},   {"line", -5, 0, 0},     {"line", 15, 0, 10}, {"latched", 3, 0, 10},
               {"plane", 1, 0, 10}, {"plane", 0, 0.5f, 50}, {"plane", 0, 3, 100}};
  for (const auto& c : cases) {
    animator->Play(c.state);
    animator->SetFloat("x", c.x);
    animator->SetFloat("y", c.y);
    After(0.1f);
    EXPECT_NEAR(left.Position().x, c.expected, 1e-3f) << c.state << " " << c.x << " " << c.y;
  }
}

TEST_F(AnimatorTest, AMaskedLayerOverridesOnlyItsBonesAndAnEmptyStateLetsTheBaseThrough) {
  Use({.clips = {Holding("base", 1), Holding("wave", 5)},
       .layers = {{}, {.mask = {"armLeft"}, .states = {{.name = "none"}, {.name = "up", .clip = "wave"}}}}});
  After(0);
  EXPECT_FLOAT_EQ(left.Position().x, 1);
  // The last argument starts the fade a quarter of the way in. Another 0.25 of its 1 s makes the
  // weight 0.5, so the arm is halfway from 1 to 5, while the head, outside the mask, stays at 1.
  animator->CrossFade("up", 1, Animator::kAnyLayer, 0, 0.25f);
  After(0.25f);
  EXPECT_FLOAT_EQ(left.Position().x, 3);
  EXPECT_FLOAT_EQ(head.Position().x, 1);
}

TEST_F(AnimatorTest, APlayedTimeHoldsAtSpeedZeroAndMirroringSwapsSides) {
  Use({.clips = {Moving("reach", {}, 0, -4).Loop()},
       .floats = {"phase"},
       .layers = {{.states = {{.name = "plain", .clip = "reach", .phaseParameter = "phase"},
                              {.name = "mirrored", .clip = "reach", .mirror = true}}}}});
  animator->SetSpeed(0);
  // Time 1 on a looping clip must show the end pose, x -4, and not wrap to the start, x 0.
  animator->Play("plain", 0, 1);
  Step(3);
  EXPECT_FLOAT_EQ(left.Position().x, -4);
  animator->SetFloat("phase", 0.25f);
  Step();
  EXPECT_FLOAT_EQ(left.Position().x, -1);

  animator->Play("mirrored", 0, 0.5f);
  Step();
  // Halfway, the left arm's key is x -2; mirrored, it moves the right arm to 2. The left arm takes
  // the right one's motion, which has no keys, and so returns to 0.
  EXPECT_FLOAT_EQ(right.Position().x, 2);
  EXPECT_FLOAT_EQ(left.Position().x, 0);
}

TEST_F(AnimatorTest, TheHeadLooksAtAPointAsFarAsANeckAllows) {
  Use({.clips = {Holding("still", 0)}});
  // The turn stops at 70 degrees, as the yaw of 150 shows, and the weight scales it: half of 40 is
  // 20.
  const struct { float yaw, weight, expected; } cases[] = {{40, 1, 40}, {40, 0.5f, 20}, {150, 1, 70}, {40, 0, 0}};
  for (const auto& c : cases) {
    animator->SetLookAt(DirectionFromYaw(c.yaw), c.weight);
    Step(2);
    EXPECT_NEAR(Yaw(head.Forward()), c.expected, 0.1f);
  }
}

// Gives property clips a setter to animate and a field to read back; its enabled flag comes from
// Component and can be animated too.
struct Lamp : Component {
  void SetColor(Color value) { color = value; }
  Color color;
};

TEST_F(AnimatorTest, PropertyClipsWriteOnlyWhatTheyKeyAlsoInUnscaledTime) {
  Lamp* lamp = head.Add<Lamp>();
  animator->SetGraph(
      AnimatorGraph::Triggered({AnimationClip("show", 1)
                                    .Animate<&Lamp::SetColor>("head", {{0, Color::kBlack}, {1, Color::kWhite}})
                                    .Animate<&Node::SetLocalPosition>("missing", {{0, Vector3::kOne}}),
                                AnimationClip("hide", 0.2f)
                                    .Animate<&Component::SetEnabled, Lamp>("head", {{0, true}, {0.1f, false}})
                                    .Animate<&Node::SetActive>("armLeft", {{0, false}})}));
  animator->SetUnscaledTime(true);
  Time::SetScale(0);
  animator->SetTrigger("show");
  Step(30);
  // Thirty steps are about half a second of unscaled time, so the colour is halfway from black to
  // white. The track for a node that doesn't exist must not disturb this one.
  EXPECT_NEAR(lamp->color.r, 0.5f, 0.01f);

  animator->SetTrigger("hide");
  // Set after the trigger and before the next step, so any later write by "show" would replace the
  // red; "hide" has no key for the colour.
  lamp->color = Color::kRed;
  Step(3);
  // Three steps stay short of the key at 0.1 s, and a bool keeps its last key's value until the
  // next one is reached.
  EXPECT_TRUE(lamp->IsEnabled());
  Step(30);
  EXPECT_FALSE(lamp->IsEnabled() || left.IsActive());
  EXPECT_EQ(lamp->color, Color::kRed);
}

TEST_F(AnimatorTest, DeactivatedHalfWayAPropertyClipRestsAtItsEndButALoopWhereItIs) {
  Lamp* lamp = head.Add<Lamp>();
  const std::vector<PropertyKey<Color>> shade{{0, Color::kBlack}, {1, Color::kWhite}};
  animator->SetGraph(
      AnimatorGraph::Triggered({AnimationClip("once", 1).Animate<&Lamp::SetColor>("head", shade),
                                AnimationClip("loop", 1).Animate<&Lamp::SetColor>("head", shade).Loop()}));
  for (const char* clip : {"once", "loop"}) {
    animator->SetTrigger(clip);
    // The first evaluation takes the trigger at time 0, and the second brings the clip to 0.25,
    // where the colour is a quarter of the way to white.
    animator->Evaluate(0);
    animator->Evaluate(0.25f);
    body.SetActive(false);
    EXPECT_NEAR(lamp->color.r, std::string(clip) == "once" ? 1 : 0.25f, 0.01f) << clip;
    body.SetActive(true);
  }
}

TEST_F(AnimatorTest, AHandlerMayDeactivateReplaceOrDestroyItsAnimator) {
  // Two events share time 0, so the second is still due when the first one's handler acts. A count
  // of 1 shows that it's dropped after each of the deeds.
  const auto graph = AnimatorGraph::Triggered({Moving("a").Raise(0, "e").Raise(0, "e")}, "a");
  // Destroying the body has to be the last deed, because each pass begins by using body and
  // animator again.
  const std::function<void()> deeds[] = {[&] { body.SetActive(false); }, [&] { animator->SetGraph(nullptr); },
                                         [&] { body.DestroyNow(); }};
  for (const auto& deed : deeds) {
    int calls = 0;
    body.SetActive(true);
    animator->SetGraph(graph);
    animator->ClipEvent("e").Clear();
    animator->ClipEvent("e").Subscribe([&] { ++calls, deed(); });
    Step(2);
    EXPECT_EQ(calls, 1);
  }
}

}  // namespace
}  // namespace Engine
