/*
 * Tests the animation records and the state behaviours without a footballer. The record tests
 * parse small JSON tables and query them directly, so no animator runs in them. The last test
 * builds a two-clip graph, hangs behaviours on one of its states and steps the world to see what
 * they leave behind.
 */
#include "engine/animation/animation_clip.h"
#include "players/actions/state_behaviours.h"
#include "tests/engine/support/world_test.h"
#include "tests/players/actions/puppet.h"

namespace Torvesk::Kestrova {
namespace {

template <class T>
T Parse(std::string_view json) {
  // A failed parse is reported but does not stop the test, which goes on with the value as
  // FromJson left it.
  T value;
  EXPECT_TRUE(FromJson(json, value));
  return value;
}

TEST(ProceduralAnimations, EventTimesComeFromTheClipOnceUnlessForced) {
  auto table = Parse<ProceduralAnimations>(R"({"items": [
      {"clipName": "dive", "baseLengthSeconds": 2, "speed": 2, "xCurve": [0, 3, 6], "zCurve": [0, 4, 8]},
      {"clipName": "dive", "eventName": "Missing"}, {"clipName": "other"}]})");
  // The first record names no event and takes the time of Dummy, 1 s. The second asks for an event
  // the clip lacks and still counts as having a time, 0. The third is for another clip and stays
  // without one.
  table.UpdateEventTimes(AnimationClip("dive", 2).Raise(1, "Dummy"), 1, false);
  const ProceduralAnimation& dive = table.items[0];
  EXPECT_EQ(Vector2(dive.DeltaX(), dive.DeltaZ()), Vector2(3, 4));
  // 1 s divided by the record's speed of 2 and by the given 2 is 0.25. A given 0 leaves the 1 s
  // undivided.
  EXPECT_EQ(dive.EventTimeScaled(2), 0.25f);
  EXPECT_EQ(dive.EventTimeScaled(0), 1);
  EXPECT_TRUE(table.items[1].HasEventTime());
  EXPECT_EQ(table.items[1].EventTime(), 0);
  EXPECT_FALSE(table.items[2].HasEventTime());

  // The event has moved to 0.5 s, but a time once found stays at 1 until an update is forced.
  table.UpdateEventTimes(AnimationClip("dive", 2).Raise(0.5f, "Dummy"), 1, false);
  EXPECT_EQ(dive.EventTime(), 1);
  table.UpdateEventTimes(AnimationClip("dive", 2).Raise(0.5f, "Dummy"), 1, true);
  float time = 0, distance = 0;
  dive.GetProceduralParams(1, time, distance);
  EXPECT_EQ(time, 0.25f);
  // 5 is the length of the deltas (3, 4) above.
  EXPECT_FLOAT_EQ(distance, 5);
  dive.GetProceduralParams(0, time, distance);
  EXPECT_EQ(time, 0.5f) << "a state at rest has no speed to divide by";

  // Fixed figures win over the clip's and the curves'.
  const auto fixed = Parse<ProceduralAnimation>(
      R"({"speed": 2, "overrideEventTime": 0.6, "maxDistance": 3, "xCurve": [0, 9], "zCurve": [0, 9]})");
  fixed.GetProceduralParams(1, time, distance);
  EXPECT_FLOAT_EQ(time, 0.3f);
  EXPECT_EQ(distance, 3);
}

TEST(ProceduralAnimations, RecordsOfOneStateAreToldApartByTheirParameter) {
  const auto table = Parse<ProceduralAnimations>(
      R"({"items": [{"stateName": "turn", "param": -1}, {"stateName": "turn", "param": -3}]})");
  EXPECT_EQ(table.FindByHash(NameHash("turn"), 0), &table.items[0]);
  EXPECT_EQ(table.FindByHash(NameHash("turn"), -3), &table.items[1]);
  const ProceduralAnimation *left = nullptr, *right = nullptr;
  // -2 lies between the two records, and left is the one with -1 although -3 is smaller. -4 lies
  // beyond both and finds no pair.
  EXPECT_TRUE(table.BlendTree1D(NameHash("turn"), -2, left, right));
  EXPECT_EQ(std::pair(left, right), std::pair(&table.items[0], &table.items[1]));
  EXPECT_FALSE(table.BlendTree1D(NameHash("turn"), -4, left, right));
}

TEST(AnimatorControllerInfo, APathFollowsTheAngleAndEndsOnACycle) {
  auto info = Parse<AnimatorControllerInfo>(R"({"transitions": [
      {"name": "1", "fromState": "A", "toState": "L", "angleComparison": -1}, {"name": "2", "fromState": "A", "toState": "R", "angleComparison": 1},
      {"name": "3", "fromState": "L", "toState": "G", "preferred": true}, {"name": "4", "fromState": "R", "toState": "S", "preferred": true},
      {"name": "5", "fromState": "S", "toState": "R", "preferred": true}]})");
  info.BuildHashes();
  // Letters are states and digits transitions, in the order walked. 0.5 falls short of transition
  // 2's angle of 1, so the path goes by 1. At 1 it goes to R and S, whose way back to R would
  // close a cycle, and it stops there without reaching G.
  const std::tuple<const char*, const char*, float, std::string> cases[] = {
      {"A", "G", 0.5f, "A1L3G"}, {"A", "G", 1, "A2R4S"}, {"R", "G", 0, "R4S"}, {"G", "A", 0, "G"}, {"A", "A", 0, ""}};
  for (const auto& [from, to, angle, expected] : cases) {
    PooledVector<AnimatorStatePath> path;
    info.FindStatePath(NameHash(from), NameHash(to), angle, path, true);
    ASSERT_EQ(path.size(), expected.size()) << expected;
    for (std::size_t i = 0; i < path.size(); ++i) EXPECT_EQ(path[i].hash, NameHash(expected.substr(i, 1))) << expected;
  }
}

using StateBehaviourTest = WorldTest;

TEST_F(StateBehaviourTest, BehavioursActForTheirStateAndNeedNoClient) {
  Animator& animator = *Node::Create("thing").Add<Animator>(
      AnimatorGraph::Triggered({AnimationClip("rest", 1), AnimationClip("spin", 0.5f).Loop()}, "rest"));
  const auto length = std::make_shared<StateLength>();
  animator.AddBehaviour("spin", length);
  animator.AddBehaviour("spin", std::make_shared<UpdatePosition>());
  animator.AddBehaviour("spin", std::make_shared<SimpleAnimatorDispatcher>());
  animator.AddBehaviour("spin", std::make_shared<CameraAnimatorDispatcher>());
  animator.SetTrigger("spin");
  RunFor(2);
  EXPECT_TRUE(animator.ApplyRootMotion());
  // The looped clip runs about four times in the 2 s, yet the behaviour measures one length of it.
  EXPECT_NEAR(length->endTime - length->startTime, 0.5f, 0.04f);
  animator.SetTrigger("rest");
  Step();
  EXPECT_FALSE(animator.ApplyRootMotion());
}

}  // namespace
}  // namespace Torvesk::Kestrova
