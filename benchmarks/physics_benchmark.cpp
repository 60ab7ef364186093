#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// A busy match: a hundred moving triggers that can each meet the ball, and the ball's own sweep.
void TriggersAroundABall(benchmark::State& state) {
  constexpr int kBall = 1, kReach = 2;
  ManualClock clock;
  World world({.clock = &clock});
  Physics::SeparateAllLayers();
  Physics::SetLayersTouch(kBall, kReach, true);

  std::vector<Node*> nodes;
  for (int i = 0; i <= 100; ++i) {
    Node& node = *nodes.emplace_back(&Node::Create("thing"));
    node.layer = i == 0 ? kBall : kReach;
    node.SetPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
    node.Add<RigidBody>()->SetKinematic(true);
    node.Add<CapsuleCollider>()->isTrigger = true;
  }
  RayHit hits[2];
  for (auto _ : state) {
    for (Node* node : nodes) node->Move({0, 1e-4f, 0});
    benchmark::DoNotOptimize(Physics::SweepSphere({nodes[0]->Position(), Vector3::kRight}, 0.3f, hits, 1, {kReach}));
    clock.Advance();
    world.RunFrame();
  }
}
BENCHMARK(TriggersAroundABall)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
