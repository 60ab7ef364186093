#include "engine/render/particle_system.h"

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

class ParticleSystemTest : public WorldTest {
 protected:
  ParticleSystemTest() {
    system->rate = 4;
    system->stopped.Subscribe([this] { ++stops; });
  }

  ParticleSystem* system = Node::Create("effect").Add<ParticleSystem>();
  int stops = 0;
};

TEST_F(ParticleSystemTest, IsLiveAFrameAfterPlayAndReportsItsEndOnce) {
  RandomGenerator untouched = Random::Generator();
  system->Play();
  Step();
  EXPECT_GT(system->ParticleCount(), 0);
  RunFor(1.5f);
  EXPECT_TRUE(system->IsPlaying());
  RunFor(2);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(Random::Generator().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, StoppedInItsDelayItNeverEmits) {
  system->startDelay = 1;
  system->burst = 5;
  system->Play();
  RunFor(0.5f);
  system->Stop();
  EXPECT_FALSE(RunUntil([&] { return system->ParticleCount() > 0; }, 2));
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ALoopRunsWithinItsLimitUntilStoppedAndTakesItsChildrenAlong) {
  ParticleSystem* child = system->node->AddChild<ParticleSystem>("sparks");
  child->loop = true;
  child->rate = 100;
  child->maxParticles = 10;
  system->Play();
  RunFor(5);
  EXPECT_THAT(child->ParticleCount(), testing::AllOf(testing::Gt(7), testing::Le(10)));

  system->Stop();
  Time::SetScale(0);
  RunFor(2);
  EXPECT_GT(child->ParticleCount(), 0);
  system->Clear();
  EXPECT_EQ(child->ParticleCount(), 0);
}

// Without gravity or drag a particle's place follows from its age; gravity coming on mid-flight takes it on from there.
// One that dies before an older one leaves the older where it is.
TEST_F(ParticleSystemTest, AParticleIsWhereItsFlightHasTakenItWhateverDiesBesideIt) {
  system->rate = 0;
  system->worldSpace = true;
  system->startLifetime = 5;
  system->Emit({0, 10, 0}, {2, 0, 0}, 0.1f);
  system->startLifetime = 0.5f;
  system->Emit({50, 10, 0}, {0, 0, 0}, 0.1f);
  RunFor(1);
  ASSERT_EQ(system->ParticleCount(), 1);
  EXPECT_NEAR(system->WorldBounds().center.x, 2, 0.05f);
  EXPECT_NEAR(system->WorldBounds().center.y, 10, 1e-4f);

  system->gravityModifier = 1;
  Step();
  const Vector3 after = system->WorldBounds().center;
  EXPECT_NEAR(after.x, 2, 0.1f);
  EXPECT_LT(after.y, 10);
  EXPECT_GT(after.y, 9.9f);
}

// A coasting loop ages its particles by a clock of its own, which it folds into them now and then: over a long run they
// still die on time and stay where their speed can have taken them.
TEST_F(ParticleSystemTest, ALongCoastingLoopKeepsItsCountAndItsReach) {
  system->loop = true;
  system->worldSpace = true;
  system->rate = 20;
  system->maxParticles = 1000;
  system->startLifetime = 2;
  system->startSpeed = 3;
  system->Play();
  RunFor(2.5f);
  int fewest = system->ParticleCount(), most = fewest;
  RunUntil(
      [&] {
        fewest = std::min(fewest, system->ParticleCount());
        most = std::max(most, system->ParticleCount());
        return false;
      },
      70);
  EXPECT_GE(fewest, 38);
  EXPECT_LE(most, 42);
  const Bounds reach = system->WorldBounds();
  EXPECT_LT(reach.extents.Length(), 3 * 2 * 2);
  EXPECT_GT(reach.extents.Length(), 3);
}

}  // namespace
}  // namespace Engine
