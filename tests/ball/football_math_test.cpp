/*
 * Checks the geometry and flight helpers on small cases whose answers can be worked out by hand.
 * Results come back through reference arguments, with a bool saying whether there is an answer, so
 * a test looks at both. The two flight helpers are also tested as a pair: one finds a velocity and
 * the other follows it to the ground.
 */
#include "ball/football_math.h"

#include "ball/bezier.h"
#include "tests/engine/support/world_test.h"

namespace Torvesk::Kestrova::FootballMath {
namespace {

using FootballMathTest = WorldTest;

TEST_F(FootballMathTest, ALineMeetsAPlaneWhateverTheLengthOfItsDirection) {
  Vector3 point;
  // The direction is not of unit length: it takes 20 times (0.5, 0, 0.25) to reach x = 10, which
  // leaves y at 1 and brings z to 5.
  ASSERT_TRUE(LinePlaneIntersection(point, {0, 1, 0}, {0.5f, 0, 0.25f}, Vector3::kRight, {10, 0, 0}));
  EXPECT_EQ(point, Vector3(10, 1, 5));
  // Straight up runs alongside the plane x = 10 and never meets it.
  EXPECT_FALSE(LinePlaneIntersection(point, {}, Vector3::kUp, Vector3::kRight, {10, 0, 0}));
}

TEST_F(FootballMathTest, UnequalCirclesMeetOnBoth) {
  Vector2 a, b;
  // Radii 3 and 4 with centres 5 apart make a right-angled triangle at both points. Below, 1 + 2
  // falls short of 5, so the circles do not touch.
  ASSERT_TRUE(CircleCircleIntersection({}, 3, {5, 0}, 4, a, b));
  for (const Vector2 point : {a, b}) {
    EXPECT_NEAR(point.Length(), 3, 1e-4f);
    EXPECT_NEAR(Distance(point, {5, 0}), 4, 1e-4f);
  }
  EXPECT_FALSE(CircleCircleIntersection({}, 1, {5, 0}, 2, a, b));
}

TEST_F(FootballMathTest, ATangentIsNoCrossing) {
  Vector3 a, b;
  EXPECT_FALSE(LineCircleIntersection({}, 1, {-2, 0, 1}, {2, 0, 1}, a, b));
  // The touching point is still written, although the answer is false.
  EXPECT_EQ(a, Vector3(0, 0, 1));
  ASSERT_TRUE(LineCircleIntersection({}, 1, {-2, 0, 0}, {2, 0, 0}, a, b));
  // The first point is the one further along the line, where it leaves the circle.
  EXPECT_EQ(a, Vector3::kRight);
  EXPECT_EQ(b, Vector3::kLeft);
}

TEST_F(FootballMathTest, AnInterceptorRunsAtHisOwnSpeedOrGivesUp) {
  Vector3 course;
  // Of his speed of 5 he spends 3 keeping level and 4 closing in, so he covers the 10 m in 2.5 s.
  // A target crossing at 6 outruns him.
  ASSERT_TRUE(CalculateInterceptCourse({0, 0, 10}, {3, 0, 0}, {}, 5, course));
  EXPECT_EQ(course, Vector3(3, 0, 4));
  EXPECT_FALSE(CalculateInterceptCourse({0, 0, 10}, {6, 0, 0}, {}, 5, course));
}

TEST_F(FootballMathTest, TheFoundVelocityLandsNearItsTarget) {
  for (const Vector3 target : {Vector3(20, 0, 0), Vector3(-30, 0, 25), Vector3(5, 0, -55)}) {
    const Vector3 start(0, 0.25f, 0);
    const Vector3 landing = KamDopadne(start, NajdiVelocity(start, target, {}, 25, 0, 0.25f), 0.25f);
    // Within 3 per cent of the distance, which is 0.6 m for the target 20 m away.
    EXPECT_LT(Distance(landing, target), target.Length() * 0.03f);
  }
  // A target straight below the start leaves no direction to kick in, and the result is zero.
  EXPECT_EQ(NajdiVelocity({0, 2, 0}, {}, {}, 25, 0, 0.25f), Vector3::kZero);
}

TEST_F(FootballMathTest, AKickComesDownWhereItsPathMeetsTheGround) {
  const struct {
    const char* what;
    Vector3 from, velocity;
  } cases[] = {{"a ball in the air", {0, 1, 0}, {10, 0, 0}},
               {"a ball on the ground going down", {0, 0, 0}, {5, -1, 0}},
               {"a ball under the ground", {0, -1, 0}, {5, -1, 0}}};
  for (const auto& [what, from, velocity] : cases) {
    SCOPED_TRACE(what);
    float maxY, time;
    const Vector3 landing = KamDopadne(from, velocity, 0.25f, maxY, time);
    if (from.y > 0) {
      // It falls a metre in about 0.45 s: on the ground, not a step into it.
      EXPECT_NEAR(landing.y, 0, 1e-5f);
      EXPECT_NEAR(landing.x, 4.4f, 0.05f);
      EXPECT_NEAR(time, 0.45f, 0.02f);
    } else if (from.y == 0) {
      // From the ground itself a step is still taken, so it ends a little below; a start under the
      // ground comes back unchanged.
      EXPECT_LT(landing.y, 0);
      EXPECT_GT(landing.x, 0);
    } else {
      EXPECT_EQ(landing, from);
    }
  }
  // One that does not come down in a thousand steps ends where the last of them left it.
  float maxY, time;
  EXPECT_GT(KamDopadne({}, {1, 1000, 0}, 0, maxY, time).y, 1000);
  EXPECT_NEAR(time, 1000 * Time::kFixedDelta, 1e-3f);
}

TEST_F(FootballMathTest, ABezierRunsFromEndToEnd) {
  const Vector3 start(1, 0, 2), end(9, 0, 8);
  Vector3 a, b;
  Bezier::SetBezierControlPoints(start, end, a, b);
  EXPECT_EQ(Bezier::GetPoint(start, a, b, end, 0), start);
  EXPECT_EQ(Bezier::GetPoint(start, a, b, end, 1), end);
}

}  // namespace
}  // namespace Torvesk::Kestrova::FootballMath
