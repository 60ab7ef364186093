#include <benchmark/benchmark.h>

#include "benchmarks/counting/allocation_count.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr int kSkeletons = 25;
/// A root bone and three chains, which are deeper than a human's.
constexpr int kBones = 22, kChainLength = 7;
constexpr int kKeys = 31;
constexpr int kWarmUpFrames = 600;

std::string BoneName(int bone) { return "bone" + std::to_string(bone); }

/// A second's loop that swings every bone and runs in a circle.
AnimationClip Gait(std::string name, float speed) {
  auto motion = std::make_shared<SkeletalMotion>();
  motion->rootPosition = {{0, 1}, {{}, {0, 0, speed}}};
  motion->rootYaw = {{0, 1}, {0, 90}};
  for (int bone = 0; bone < kBones; ++bone) {
    KeyChannel<Quaternion>& rotation = motion->bones.emplace_back(BoneTrack{.bone = BoneName(bone)}).rotation;
    for (int key = 0; key < kKeys; ++key) {
      const float time = key / (kKeys - 1.0f);
      rotation.times.push_back(time);
      rotation.values.push_back(Quaternion::Euler(speed * std::sin(2 * Math::kPi * time + bone), 0, 0));
    }
  }
  AnimationClip clip(std::move(name), 1);
  clip.motion = std::move(motion);
  return clip.Loop().Raise(0.5f, "Step");
}

/// Two gaits that hand over to each other without rest, so that a blend is always running.
std::shared_ptr<const AnimatorGraph> RestlessGraph() {
  return AnimatorGraph::Create({.clips = {Gait("jog", 9), Gait("sprint", 13)},
                                .layers = {{.states = {{"jog", "jog"}, {"sprint", "sprint"}},
                                            .transitions = {{.from = {"jog"}, .to = "sprint", .duration = 2},
                                                            {.from = {"sprint"}, .to = "jog", .duration = 2}}}}});
}

/// Gives its bones, parents first.
std::vector<Node*> AddRunner(Vector3 position, const std::shared_ptr<const AnimatorGraph>& graph) {
  Node& runner = Node::Create("runner");
  runner.SetPosition(position);
  std::vector<Node*> bones{&runner.AddChild(BoneName(0), {0, 2, 0})};
  for (int bone = 1; bone < kBones; ++bone) {
    Node* parent = bone % kChainLength == 1 ? bones.front() : bones.back();
    bones.push_back(&parent->AddChild(BoneName(bone), {0, 0.3f, 0}));
  }
  // On the last bone of a chain, so that every step has to pose all the bones above it.
  runner.Add<RigidBody>()->SetKinematic(true);
  bones.back()->Add<SphereCollider>()->isTrigger = true;
  Animator* animator = runner.Add<Animator>(graph);
  animator->SetApplyRootMotion(true);
  animator->ClipEvent("Step").Subscribe([] {});
  return bones;
}

/// A whole frame of the world without drawing; the budget is 0.12 ms. With `readEveryBone`, all bones are posed as
/// they would be for drawing.
void AnimatedSkeletons(benchmark::State& state, bool readEveryBone) {
  ManualClock clock;
  World world({.clock = &clock});
  const auto graph = RestlessGraph();
  std::vector<Node*> bones;
  for (int i = 0; i < kSkeletons; ++i) {
    std::ranges::copy(AddRunner({i % 5 * 6.0f, 0, i / 5 * 6.0f}, graph), std::back_inserter(bones));
  }
  const auto runFrame = [&] {
    clock.Advance();
    world.RunFrame();
    if (!readEveryBone) return;
    for (const Node* bone : bones) benchmark::DoNotOptimize(bone->WorldMatrix());
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) runFrame();

  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    runFrame();
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations > 0) state.SkipWithError("a frame allocated memory");
}

BENCHMARK_CAPTURE(AnimatedSkeletons, Undrawn, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnimatedSkeletons, EveryBoneRead, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
