/*
 * Sends an agent across a world that holds only its node, then checks its distance left, height,
 * heading and arrival, and that a stop holds it until it is resumed. The tests set a destination
 * and let simulated time run between checks.
 */
#include "engine/physics/navigation_agent.h"

#include "engine/scene/node.h"
#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

class NavigationAgentTest : public WorldTest {
 protected:
  NavigationAgent& Agent(Vector3 at) {
    Node& node = Node::Create("runner");
    node.SetPosition(at);
    return *node.Add<NavigationAgent>();
  }
};

TEST_F(NavigationAgentTest, WalksStraightOverTheGroundAndArrives) {
  NavigationAgent& agent = Agent({0, 1, 0});
  agent.speed = 2;
  EXPECT_EQ(agent.RemainingDistance(), 0);
  agent.SetDestination({6, 0, 8});
  // The distance is measured flat: 6 across and 8 along give 10, and the height difference of 1 is
  // not counted. Two seconds at speed 2 then leave 6.
  EXPECT_FLOAT_EQ(agent.RemainingDistance(), 10);
  RunFor(2);
  EXPECT_NEAR(agent.RemainingDistance(), 6, 0.1f);
  // Its height stays, and it faces the way it goes.
  EXPECT_FLOAT_EQ(agent.node->Position().y, 1);
  EXPECT_NEAR(Yaw(agent.node->Forward()), Yaw({6, 0, 8}), 0.5f);
  ASSERT_TRUE(RunUntil([&] { return !agent.HasPath(); }, 5));
  EXPECT_EQ(agent.RemainingDistance(), 0);
  EXPECT_NEAR(Distance(agent.node->Position(), {6, 1, 8}), 0, 1e-4f);
}

TEST_F(NavigationAgentTest, StoppedItHoldsAndResumedItGoesOn) {
  NavigationAgent& agent = Agent({});
  agent.updateRotation = false;
  agent.SetDestination({0, 0, -10});
  agent.Stop();
  RunFor(1);
  EXPECT_EQ(agent.node->Position(), Vector3());
  EXPECT_FLOAT_EQ(agent.RemainingDistance(), 10);
  agent.Resume();
  RunFor(1);
  EXPECT_LT(agent.node->Position().z, -3);
  // It walked backwards without turning.
  EXPECT_EQ(agent.node->Forward(), Vector3::kForward);
}

}  // namespace
}  // namespace Engine
