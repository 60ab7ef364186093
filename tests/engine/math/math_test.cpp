#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "engine/math/curve.h"
#include "engine/math/random_generator.h"
#include "engine/math/shapes.h"
#include "engine/math/sort.h"

namespace Engine {
namespace {

testing::AssertionResult Near(Vector3 a, Vector3 b) {
  if (Distance(a, b) < 1e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << a.x << ", " << a.y << ", " << a.z;
}

TEST(Rotation, FollowsTheLeftHandedConventions) {
  EXPECT_TRUE(Near(Quaternion::FromYaw(90) * Vector3::kForward, Vector3::kRight));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::kForward, Vector3::kDown));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::kRight, Vector3::kRight));
  EXPECT_TRUE(Near(Quaternion::LookRotation({-1, -1, 0}).EulerAngles(), {45, 270, 0}));
  EXPECT_TRUE(Near(Quaternion::Euler(-10, -20, -30).EulerAngles(), {350, 340, 330}));
  EXPECT_NEAR(SignedAngle(Vector3::kForward, Vector3::kRight, Vector3::kUp), 90, 1e-3);
}

TEST(Maths, DegenerateInputGivesNoNaN) {
  EXPECT_EQ(Vector3(1e-5f, 0, 0).Normalized().x, 0);
  EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::kIdentity);
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::kUp) * Vector3::kForward, Vector3::kUp));
  EXPECT_NEAR(std::abs(Slerp(Vector3::kForward, Vector3::kBack, 0.5f).x), 1, 1e-4);
  EXPECT_TRUE(Near(Slerp(Vector3{}, Vector3::kUp, 0.5f), {0, 0.5f, 0}));
  Vector3 velocity;
  EXPECT_TRUE(SmoothDamp(Vector3::kOne, Vector3::kOne, velocity, 0, 0).IsFinite() && velocity.IsFinite());
  EXPECT_TRUE(Matrix4::Compose({}, {}, {}).Inverse().TransformPoint(Vector3::kOne).IsFinite());
}

TEST(Maths, RoundsHalvesToEvenAndConvertsAnything) {
  EXPECT_EQ(Math::RoundToInt(2.5f), 2);
  EXPECT_EQ(Math::RoundToInt(3.5f), 4);
  EXPECT_EQ(Math::ToInt(-1.9f), -1);
  for (const float wild : {Math::kInfinity, -Math::kInfinity, std::nanf(""), 3e9f})
    EXPECT_EQ(Math::ToInt(wild), INT_MIN);
}

TEST(Maths, SmoothDampArrivesWithoutOvershoot) {
  float value = 0, velocity = 0;
  for (int frame = 0; frame < 200; ++frame) {
    value = Math::SmoothDamp(value, 10, velocity, 0.3f, 1 / 60.0f);
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Curve, AddedKeysOnALineStayOnIt) {
  Curve curve;
  for (const float time : {0.0f, 3.0f, 1.0f}) curve.AddKey(time, 2 * time);
  EXPECT_EQ(curve.AddKey(1, 7), -1);
  EXPECT_NEAR(curve.Evaluate(2.25f), 4.5f, 1e-5);
  EXPECT_EQ(curve.Evaluate(9), 6);
}

TEST(RandomGenerator, IntegersExcludeTheTopAndTheSequenceIsFixed) {
  RandomGenerator random(0);
  EXPECT_EQ(random.Next(), 0xE220A839);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(SortWith, KeepsTiesInOrderAndSurvivesAnInconsistentComparer) {
  std::vector items{21, 12, 25, 11};
  SortWith(items, [](int a, int b) { return a / 10 - b / 10; });
  EXPECT_EQ(items, (std::vector{12, 11, 21, 25}));
  SortWith(items, [](int, int) { return 1; });
  EXPECT_EQ(std::accumulate(items.begin(), items.end(), 0), 69);
}

}  // namespace
}  // namespace Engine
