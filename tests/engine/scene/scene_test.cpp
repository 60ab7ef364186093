/*
 * Runs nodes, components, routines, events and scene loads frame by frame and compares what
 * happened, in order, with an expected text. Probes and routines add words to a trace kept for the
 * world; TakeTrace hands it over and empties it, so an expectation covers only what came since the
 * last take. Some tests take it once and drop the result, to leave their set-up out. Step, Step(n)
 * and RunFor move time on, so nothing that waits for a frame shows before them.
 */
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/scene/time.h"
#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

struct Trace {
  std::string text;
};

// Ends each word with a space, which is why the expected texts end with one too.
void Note(std::string_view word) { PerWorld<Trace>().text += fmt::format("{} ", word); }
std::string TakeTrace() { return std::exchange(PerWorld<Trace>().text, {}); }

/// Notes its life under its node's name.
struct Probe : Component, Singleton<Probe> {
  // Lower runs first, so a node named "early" goes ahead of the others even when it was created
  // after them.
  int ExecutionOrder() const override { return node->name == "early" ? -1 : 0; }
  void OnCreate() override { Say(wired ? "create-wired" : "create"); }
  void OnEnable() override { Say("enable"); }
  void OnFirstFrame() override { Say("first"); }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override { Say("destroy"); }
  void Say(std::string_view what) const { Note(fmt::format("{}.{}", node->name, what)); }

  // Set by a prefab's builder, so that OnCreate can show whether the builder had already run.
  bool wired = false;
};

class Ticker : public Probe {
  void FixedStep() override { Say("fixed"); }
  void Update() override { Say("update"); }
  void LateUpdate() override { Say("late"); }
};

// Has no callbacks of its own, so it can own routines or be searched for without adding to the
// trace.
struct Idle : Component {};

using SceneTest = WorldTest;

// Takes the word by value: the routine outlives the call that started it, and a reference could be
// left dangling.
Routine NoteAfter(Wait wait, std::string word) {
  co_await wait;
  Note(word);
}

TEST_F(SceneTest, RoutinesAndDestructionHaveTheirPlacesInTheFrame) {
  for (const auto& [phase, word] : {std::pair{Phase::Input, "input"},
                                    {Phase::Pointers, "pointers"},
                                    {Phase::Animation, "animation"},
                                    {Phase::Cameras, "cameras"},
                                    {Phase::Draw, "draw"}}) {
    // Copies the word, since the system runs long after the loop's variable is gone.
    world->AddSystem(phase, [word = word] { Note(word); });
  }
  Ticker* ticker = Node::Create("a").Add<Ticker>();
  // Started before the other routine but heard after it: the kind of wait decides the place in the
  // frame, not the order of starting.
  ticker->StartRoutine(NoteAfter(EndOfFrame(), "end"));
  ticker->StartRoutine(NoteAfter(NextFrame(), "routine"));
  // Asked for before the frame begins, yet the node still gets all of that frame, from its first
  // callback to its end-of-frame routine, and only then is disabled and destroyed.
  ticker->node->Destroy();
  TakeTrace();
  Step();
  EXPECT_EQ(TakeTrace(),
            "a.first a.fixed input pointers a.update routine animation a.late cameras draw end a.disable a.destroy ");
}

TEST_F(SceneTest, AFrameRunsInOrderAndTimeScaleZeroStopsOnlyFixedSteps) {
  world->AddSystem(Phase::Physics, [] { Note("physics"); });
  world->AddSystem(Phase::Animation, [] { Note("animation"); });
  Node::Create("a").Add<Ticker>();
  Node::Create("early").Add<Ticker>();
  TakeTrace();
  Step();
  EXPECT_EQ(TakeTrace(),
            "early.first a.first early.fixed a.fixed physics early.update a.update animation early.late a.late ");
  // At scale zero the fixed steps and the physics phase drop out, while updates and animation go
  // on.
  Time::SetScale(0);
  Step();
  EXPECT_EQ(TakeTrace(), "early.update a.update animation early.late a.late ");

  Time::SetScale(1);
  // A five-second hitch reaches the game as no more than kMaxDelta; the unscaled delta still tells
  // the real time.
  clock.Advance(std::chrono::seconds(5));
  Step();
  EXPECT_EQ(Time::Delta(), Time::kMaxDelta);
  EXPECT_GT(Time::UnscaledDelta(), 5);
}

TEST_F(SceneTest, APrefabIsWiredBeforeItsCallbacksAndInactiveNodesWait) {
  // The callbacks wait until this builder returns, so the trace says "create-wired" although wired
  // is set after the probe was added.
  const Prefab<Probe> prefab = [](Node& parent) {
    Probe* probe = parent.AddChild<Probe>("a");
    probe->wired = true;
    probe->node->AddChild<Probe>("hidden")->node->SetActive(false);
    probe->node->AddChild<Probe>("off")->SetEnabled(false);
    return probe;
  };
  const Ref<Probe> probe = prefab.Instantiate({1, 2, 3});
  // A disabled component on an active node is created but not enabled; one on an inactive node
  // gets neither call until the node is activated.
  EXPECT_EQ(TakeTrace(), "a.create-wired a.enable off.create ");
  EXPECT_EQ(probe->Position(), Vector3(1, 2, 3));
  probe->node->Find("hidden")->SetActive(true);
  EXPECT_EQ(TakeTrace(), "hidden.create hidden.enable ");
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndEmptiesHandles) {
  const Ref<Probe> parent = Node::Create("a").Add<Probe>();
  const Ref<Probe> child = parent->node->AddChild<Probe>("b");
  Probe::SetInstance(child);
  Step();
  TakeTrace();
  parent->node->Destroy();
  // The child already goes with its parent. Asking again must not destroy it twice, as the single
  // "b.destroy" shows.
  child->node->Destroy();
  // The handles and the instance stay good until the frame's end, so code later in the frame can
  // still use them.
  EXPECT_TRUE(parent && Probe::Instance() == child);
  Step();
  EXPECT_EQ(TakeTrace(), "a.disable b.disable a.destroy b.destroy ");
  EXPECT_FALSE(parent || child || Probe::Instance());
  // Using an emptied handle ends the program with a message that names the type.
  EXPECT_DEATH(child->Say(""), "Probe that was destroyed");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Node& parent = Node::Create("parent");
  parent.SetPositionAndRotation({10, 0, 0}, Quaternion::FromYaw(90));
  parent.SetLocalScale({-2, 1, 4});
  Node& child = Node::Create("child");
  child.SetPosition({1, 2, 3});

  child.SetParent(&parent);
  EXPECT_EQ(child.Position(), Vector3(1, 2, 3));
  EXPECT_EQ(child.Forward(), Vector3::kForward);
  EXPECT_EQ(child.WorldScale(), Vector3::kOne);
  // The child's version must change when only its parent moves, or whoever compares versions would
  // miss the new world pose.
  const std::uint32_t version = child.TransformVersion();
  parent.Move({0, 1, 0});
  EXPECT_NE(child.TransformVersion(), version);
  EXPECT_EQ(child.Position(), Vector3(1, 3, 3));

  child.SetLocalPosition({0, 0, 1});
  // The parent's scale makes the local 1 along z into 4, its yaw of 90 turns that to +x, and its
  // place at 10, 1, 0 is added: 14, 1, 0.
  EXPECT_EQ(child.Position(), Vector3(14, 1, 0));
  child.SetParent(nullptr, Keep::Local);
  EXPECT_EQ(child.Position(), Vector3(0, 0, 1));
  EXPECT_EQ(child.Parent(), nullptr);
}

// Under groups that only shift, the undoing of their turn and scale is skipped where it cannot change a bit: the
// point must come out as the full undoing of every level has it, zeros and their signs included.
TEST_F(SceneTest, APointBroughtUnderShiftingGroupsHasEveryBitOfTheFullUndoing) {
  Node& top = Node::Create("top");
  Node& group = top.AddChild("group", {-15, 0, 15});
  Node& spot = group.AddChild("spot", {6, 0, 0});
  Node& turned = spot.AddChild("turned", {1, 0.5f, 0});
  // A level that does turn and scale, below two that only shift, with another plain one under it.
  turned.SetLocalRotation(Quaternion::FromYaw(30));
  turned.SetLocalScale({2, 1, 0.5f});
  Node& stand = turned.AddChild("stand");
  // Undoes one level in full: takes off the shift, then the turn, then the scale, the reverse of
  // how they are applied.
  const auto undo = [](Vector3 point, const Node& level) {
    Vector3 local = level.LocalRotation().Inverse() * (point - level.LocalPosition());
    for (int axis = 0; axis < 3; ++axis) local[axis] /= level.LocalScale()[axis];
    return local;
  };
  // Bit for bit, but for a NaN's sign, which processors make differently: ARM64's new NaN is positive, x86-64's not.
  const auto bits = [](Vector3 v) {
    for (int axis = 0; axis < 3; ++axis) {
      if (std::isnan(v[axis])) v[axis] = std::numeric_limits<float>::quiet_NaN();
    }
    // Compares bits because == takes 0 and -0 for equal and a NaN for different from itself.
    return std::bit_cast<std::array<std::uint32_t, 3>>(v);
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The groups add up to -9, 0, 15, so the second and third points fall exactly on the spot and
  // leave zeros, the third starting from -0 in y. The infinite one can make NaNs, as infinity
  // times zero does.
  for (const Vector3 world : {Vector3{-7.5f, 2, 3}, {-9, 0, 15}, {-9, -0.0f, 15}, {-8, 0.5f, 15}, {inf, 1, 2}}) {
    SCOPED_TRACE(testing::Message() << world.x << ", " << world.y << ", " << world.z);
    const Vector3 inSpot = undo(undo(undo(world, top), group), spot);
    EXPECT_EQ(bits(spot.InverseTransformPoint(world)), bits(inSpot));
    EXPECT_EQ(bits(stand.InverseTransformPoint(world)), bits(undo(undo(inSpot, turned), stand)));
  }
}

// Not a component, so a search for it has to find it through the component that also derives from
// it.
struct Listener {
  virtual ~Listener() = default;
};
struct Ear : Component, Listener {};

TEST_F(SceneTest, SearchesReachInactiveChildrenParentsAndInterfaces) {
  Node& top = Node::Create("top");
  Node& hidden = top.AddChild("hidden");
  hidden.SetActive(false);
  Ear* ear = hidden.AddChild<Ear>("ear");
  EXPECT_EQ(top.GetInChildren<Listener>(), nullptr);
  EXPECT_EQ(top.GetInChildren<Listener>(Inactive::Include), ear);
  EXPECT_THAT(top.GetAllInChildren<Ear>(Inactive::Include), testing::ElementsAre(ear));
  Idle* idle = top.Add<Idle>();
  EXPECT_EQ(ear->node->GetInParent<Idle>(), idle);
  // The search upward begins at the node itself, and the line before shows that it passes through
  // an inactive parent.
  EXPECT_EQ(ear->node->GetInParent<Listener>(), ear);
}

Routine Inner(std::string word) {
  Note(word);
  co_await Seconds(1);
}

// Goes through waits on different clocks. It takes a pointer so that the wait reads the flag as it
// is at the time, not as it was at the start.
Routine Outer(const bool* go) {
  co_await Inner("inner");
  Note("second");
  co_await Until([&] { return *go; });
  co_await RealSeconds(0.5f);
  co_await EndOfFrame();
  Note("done");
}

Routine StopsItself(Component* owner) {
  co_await NextFrame();
  // Stopping does not cut the routine off where it stands: it runs on to its next wait and is not
  // resumed, so "ran-on" is noted and "never" is not.
  owner->StopAllRoutines();
  Note("ran-on");
  co_await NextFrame();
  Note("never");
}

TEST_F(SceneTest, RoutinesWaitOnTheRightClocksAndSurviveDisabling) {
  bool go = false;
  Idle* owner = Node::Create("a").Add<Idle>();
  const RoutineHandle handle = owner->StartRoutine(Outer(&go));
  // Starting a routine runs it at once up to its first wait, before any frame.
  EXPECT_EQ(TakeTrace(), "inner ");
  owner->SetEnabled(false);
  Time::SetScale(0);
  // Two real seconds at scale zero do not move the scaled second that Inner waits for.
  RunFor(2);
  EXPECT_EQ(TakeTrace(), "");
  Time::SetScale(1);
  RunFor(2);
  EXPECT_EQ(TakeTrace(), "second ");
  Time::SetScale(0);
  go = true;
  // The scale is zero again, but RealSeconds(0.5) counts real time, so 0.6 is enough.
  RunFor(0.6f);
  EXPECT_EQ(TakeTrace(), "done ");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SceneTest, RoutinesEndWhenStoppedOrDeactivated) {
  Idle* owner = Node::Create("a").Add<Idle>();
  owner->StartRoutine(StopsItself(owner));
  Step(3);
  owner->RunAfter(0.1f, [] { Note("never"); });
  // Deactivating the node ends its routines for good; activating it again does not bring back the
  // delayed call.
  owner->node->SetActive(false);
  owner->node->SetActive(true);
  RunFor(1);
  EXPECT_EQ(TakeTrace(), "ran-on ");
}

TEST_F(SceneTest, EventHandlersMaySubscribeUnsubscribeAndDestroy) {
  Event<std::string_view> event;
  const Ref<Probe> a = Node::Create("a").Add<Probe>(), b = Node::Create("b").Add<Probe>();
  Probe* c = Node::Create("c").Add<Probe>();
  // Changes the list while it is being raised. For "one", b is destroyed before its turn and c is
  // added too late, so neither hears it; for "two" only c is left.
  event.Subscribe(a, [&] {
    event.Unsubscribe(a);
    event.Subscribe(c, &Probe::Say);
    b->node->DestroyNow();
  });
  event.Subscribe(b, &Probe::Say);
  TakeTrace();
  event.Raise("one");
  event.Raise("two");
  EXPECT_EQ(TakeTrace(), "b.disable b.destroy c.two ");
  event.Unsubscribe(c, &Probe::Say);
  // Nobody unsubscribed b, so this also shows that its subscription went with it.
  EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(SceneTest, LoadsCanBeHeldKeepKeptNodesAndFinishAfterFirstFrames) {
  Scenes::Register({0, "one", [](Node& root) {
                      root.AddChild<Probe>("a");
                      root.AddChild<Probe>("b");
                    }});
  Scenes::Register({1, "two", [](Node& root) { root.AddChild<Probe>("c"); }});
  const Ref<Node> kept = Node::Create("kept"), lost = Node::Create("lost");
  Scenes::KeepAcrossLoads(*kept);

  const auto load = Scenes::Load(0);
  // Holds the load at 0.9: the new scene is not built and the old nodes stay until this is set
  // again.
  load->allowActivation = false;
  Step(3);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(lost);
  load->allowActivation = true;
  Step(2);
  EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable a.first b.first ");
  EXPECT_TRUE(load->isDone && kept && !lost);

  Scenes::Load("two", LoadMode::Additive)->completed.Subscribe([] { Note("loaded"); });
  Step(2);
  Scenes::Unload("two");
  Step();
  // The load reports its end only after the new scene's first-frame callbacks, and unloading takes
  // away that scene's nodes alone. An additive load does not become the active scene.
  EXPECT_EQ(TakeTrace(), "c.create c.enable c.first loaded c.disable c.destroy ");
  EXPECT_EQ(Scenes::Active().name, "one");

  const auto missing = Scenes::Load("three");
  Step(2);
  // A load that cannot succeed still finishes, so code waiting for it is not held up forever.
  EXPECT_TRUE(missing->isDone);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("there is no scene three"));
}

TEST_F(SceneTest, EveryLoggedMessageIsHeardOnceAndAHandlersOwnIsNot) {
  std::vector<std::string> heard;
  Node& listener = Node::Create("listener");
  Log::Written().Subscribe(&listener, [&](LogLevel level, std::string_view message) {
    heard.push_back(fmt::format("{}:{}", static_cast<int>(level), message));
    // Logs from inside the handler. If this were heard as well, the handler would call itself
    // without end.
    Log::Info("heard {}", message);
  });
  Log::Info("one");
  Log::Warning("two");
  Log::Error("three");
  EXPECT_THAT(heard, testing::ElementsAre("0:one", "1:two", "2:three"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("three"));

  // The subscription belongs to the node, so it ends when the node is destroyed and "four" goes
  // unheard.
  listener.Destroy();
  Step();
  Log::Info("four");
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace Engine
