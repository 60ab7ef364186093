#include "engine/physics/island_world.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
namespace {

constexpr btScalar kStep = 1.0f / 60;

/// Ground, a block of crates close enough to be one island of a few hundred contacts, crates apart that fall asleep at
/// their own times, a fast ball, and an obstacle that later slides through the sleeping block and wakes it.
class Scene {
 public:
  explicit Scene(bool ownIslands) {
    if (ownIslands) {
      world = std::make_unique<IslandWorld>(&dispatcher, &broadphase, &solver, &configuration, 64, 512);
    } else {
      world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &configuration);
    }
    // As the engine's: a batch of islands stops being solved once it has settled, so that how the islands are batched
    // shows in the bits.
    world->getSolverInfo().m_leastSquaresResidualThreshold = 1e-3f;
    Add(Box({30, 0.5f, 30}), {0, -0.5f, 0}, 0);
    for (int x = 0; x < 7; ++x) {
      for (int z = 0; z < 7; ++z) {
        for (int y = 0; y < 2; ++y) Add(Box({0.5f, 0.5f, 0.5f}), {1.02f * x, 0.5f + y, 1.02f * z}, 1);
      }
    }
    for (int i = 0; i < 5; ++i) Add(Box({0.4f, 0.4f, 0.4f}), {-12.0f + 3 * i, 2.0f + i, -8}, 1);
    shapes.push_back(std::make_unique<btSphereShape>(0.3f));
    Add(*shapes.back(), {12, 0.3f, 3.1f}, 2).setLinearVelocity({-8, 0, 0});
    paddle = &Add(Box({0.2f, 1, 5}), {-3, 1, 3}, 0);
    paddle->setCollisionFlags(paddle->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    paddle->setActivationState(DISABLE_DEACTIVATION);
  }
  ~Scene() {
    for (const auto& body : bodies) world->removeRigidBody(body.get());
  }

  /// The paddle waits while the block settles and sleeps, then slides through it at 3 m/s.
  void Step(int frame) {
    btTransform at = paddle->getWorldTransform();
    paddle->setInterpolationWorldTransform(at);
    if (frame > kPaddleWaits) at.getOrigin() += btVector3(3 * kStep, 0, 0);
    paddle->setWorldTransform(at);
    world->stepSimulation(kStep, 0);
  }

  /// Every body's place, turn, speeds and sleep, to the bit.
  std::vector<std::uint32_t> Bits() const {
    std::vector<std::uint32_t> bits;
    for (const auto& body : bodies) {
      const btTransform& frame = body->getWorldTransform();
      for (int i = 0; i < 3; ++i) {
        for (const btScalar value :
             {frame.getOrigin()[i], frame.getBasis()[i].x(), frame.getBasis()[i].y(), frame.getBasis()[i].z(),
              body->getLinearVelocity()[i], body->getAngularVelocity()[i]})
          bits.push_back(std::bit_cast<std::uint32_t>(value));
      }
      bits.push_back(static_cast<std::uint32_t>(body->getActivationState()));
    }
    return bits;
  }

  static constexpr int kPaddleWaits = 420;

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  btRigidBody* paddle = nullptr;

 private:
  btCollisionShape& Box(btVector3 half) {
    shapes.push_back(std::make_unique<btBoxShape>(half));
    return *shapes.back();
  }
  btRigidBody& Add(btCollisionShape& shape, btVector3 at, btScalar mass) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform.setOrigin(at);
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world->addRigidBody(bodies.back().get());
    return *bodies.back();
  }
};

// The world's own pass over the islands hands the solver the same islands in the same batches as Bullet's: through a
// pile of more contacts than one batch holds, islands falling asleep and an obstacle waking them, every body moves to
// the same bits in every step.
TEST(IslandWorldTest, MovesEveryBodyAsBulletsOwnPassDoes) {
  Scene bullets(false), own(true);
  int mostContacts = 0;
  bool slept = false, woken = false;
  for (int frame = 0; frame < 720; ++frame) {
    bullets.Step(frame);
    own.Step(frame);
    ASSERT_TRUE(bullets.Bits() == own.Bits()) << "at step " << frame;

    mostContacts = std::max(mostContacts, bullets.dispatcher.getNumManifolds());
    const int block = bullets.bodies[1]->getActivationState();
    slept = slept || (frame < Scene::kPaddleWaits && block == ISLAND_SLEEPING);
    woken = woken || (slept && frame > Scene::kPaddleWaits && block == ACTIVE_TAG);
  }
  EXPECT_GT(mostContacts, 128) << "one batch of the solver's";
  EXPECT_TRUE(slept) << "the block fell asleep";
  EXPECT_TRUE(woken) << "the paddle woke it";
}

}  // namespace
}  // namespace Engine
