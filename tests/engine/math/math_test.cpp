/*
 * Checks the conventions and the edge cases of rotations, vectors, rounding, curves, random
 * numbers, sorting and trigonometry. Some results are compared with a tolerance. Others are
 * compared exactly, because callers depend on the very bits or on a fixed sequence. Two tests
 * sweep many inputs and compare a function of the engine with a slower or more precise way to the
 * same answer.
 */
#include <gtest/gtest.h>

#include <bit>
#include <numeric>
#include <random>
#include <set>

#include "engine/math/curve.h"
#include "engine/math/random_generator.h"
#include "engine/math/shapes.h"
#include "engine/math/sort.h"
#include "engine/math/trigonometry.h"

namespace Engine {
namespace {

// Also used for Euler angles, which it compares as plain numbers: 0 and 360 would count as far
// apart, so expected angles must be in the range the engine returns.
testing::AssertionResult Near(Vector3 a, Vector3 b) {
  if (Distance(a, b) < 1e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << a.x << ", " << a.y << ", " << a.z;
}

TEST(Rotation, FollowsTheLeftHandedConventions) {
  EXPECT_TRUE(Near(Quaternion::FromYaw(90) * Vector3::kForward, Vector3::kRight));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::kForward, Vector3::kDown));
  // Shows the order, first z, then x, then y: right turns to up, up to forward, and forward back
  // to right. Another order would generally end elsewhere.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::kRight, Vector3::kRight));
  EXPECT_TRUE(Near(Quaternion::LookRotation({-1, -1, 0}).EulerAngles(), {45, 270, 0}));
  // Angles come back from 0 up to 360, so -10 reads as 350.
  EXPECT_TRUE(Near(Quaternion::Euler(-10, -20, -30).EulerAngles(), {350, 340, 330}));
  EXPECT_NEAR(SignedAngle(Vector3::kForward, Vector3::kRight, Vector3::kUp), 90, 1e-3);
}

// The cheap test stands in for the angles wherever it answers, so it must answer as they would, near the limit too.
TEST(Rotation, AnUprightTestAnswersAsTheAnglesWouldOrLeavesItToThem) {
  // The reference answer: upright means that x and z are each at most 50 degrees from zero, on
  // either side, so up to 50 or from 310. The yaw doesn't matter.
  const auto byAngles = [](Quaternion turn) {
    const Vector3 angles = turn.EulerAngles();
    const auto tilted = [](float angle) { return angle > 50 && angle < 310; };
    return !tilted(angles.x) && !tilted(angles.z);
  };
  std::vector<Quaternion> turns;
  for (const float limit : {50.0f, 310.0f}) {
    // Steps closely around both limits, where a wrong answer is most likely.
    for (const float off : {-3.0f, -1.6f, -1.4f, -0.01f, 0.0f, 0.01f, 1.4f, 1.6f, 3.0f}) {
      for (const float yaw : {0.0f, 45.0f, 200.0f}) {
        turns.push_back(Quaternion::Euler(limit + off, yaw, 0));
        turns.push_back(Quaternion::Euler(0, yaw, limit + off));
        turns.push_back(Quaternion::Euler(20, yaw, limit + off));
      }
    }
  }
  // The fixed seed gives the same turns on each run. The parts aren't normalized, so the test must
  // cope with quaternions of different lengths.
  std::mt19937 random(5);
  std::uniform_real_distribution<float> part(-1, 1);
  for (int i = 0; i < 2000; ++i) turns.push_back({part(random), part(random), part(random), part(random)});
  const UprightTest upright(50);
  std::size_t answered = 0;
  for (const Quaternion& turn : turns) {
    // No value means that the test leaves the decision to the angles, so only real answers are
    // compared.
    if (const std::optional<bool> answer = upright.Clearly(turn)) {
      EXPECT_EQ(*answer, byAngles(turn)) << turn.x << ", " << turn.y << ", " << turn.z << ", " << turn.w;
      ++answered;
    }
  }
  // Without this, a test that never answered would pass. There are 162 + 2000 = 2162 turns, so
  // more than 1945 must be answered.
  EXPECT_GT(answered, turns.size() * 9 / 10);
  EXPECT_EQ(upright.Clearly({}), true);
  EXPECT_EQ(upright.Clearly(Quaternion::Euler(0, 90, 60)), false);
  // Exactly at the limit, where rounding could tip the result, so no answer is right. The same
  // goes for a quaternion of zero length and for NaN.
  EXPECT_EQ(upright.Clearly(Quaternion::Euler(-50, 0, 0)), std::nullopt);
  EXPECT_EQ(upright.Clearly({0, 0, 0, 0}), std::nullopt);
  EXPECT_EQ(upright.Clearly({std::nanf(""), 0, 0, 1}), std::nullopt);
}

TEST(Maths, DegenerateInputGivesNoNaN) {
  // A vector this short has no dependable direction and becomes zero.
  EXPECT_EQ(Vector3(1e-5f, 0, 0).Normalized().x, 0);
  EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::kIdentity);
  // Looking straight up is parallel to the default up direction, so a cross product of the two
  // would be zero.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::kUp) * Vector3::kForward, Vector3::kUp));
  // Between opposite directions the plane of the turn is undetermined. Either side is accepted,
  // hence the absolute value.
  EXPECT_NEAR(std::abs(Slerp(Vector3::kForward, Vector3::kBack, 0.5f).x), 1, 1e-4);
  EXPECT_TRUE(Near(Slerp(Vector3{}, Vector3::kUp, 0.5f), {0, 0.5f, 0}));
  Vector3 velocity;
  // Both the smoothing time and the frame time are zero, which would otherwise divide by zero.
  EXPECT_TRUE(SmoothDamp(Vector3::kOne, Vector3::kOne, velocity, 0, 0).IsFinite() && velocity.IsFinite());
  EXPECT_TRUE(Matrix4::Compose({}, {}, {}).Inverse().TransformPoint(Vector3::kOne).IsFinite());
}

TEST(Maths, RoundsHalvesToEvenAndConvertsAnything) {
  EXPECT_EQ(Math::RoundToInt(2.5f), 2);
  EXPECT_EQ(Math::RoundToInt(3.5f), 4);
  EXPECT_EQ(Math::ToInt(-1.9f), -1);
  // Converting such values with a plain cast is undefined in C++, so ToInt has to give them one
  // fixed result itself.
  for (const float wild : {Math::kInfinity, -Math::kInfinity, std::nanf(""), 3e9f})
    EXPECT_EQ(Math::ToInt(wild), INT_MIN);
}

TEST(Maths, SmoothDampArrivesWithoutOvershoot) {
  float value = 0, velocity = 0;
  // 200 frames are about 3.3 seconds, more than ten times the smoothing time of 0.3.
  for (int frame = 0; frame < 200; ++frame) {
    value = Math::SmoothDamp(value, 10, velocity, 0.3f, 1 / 60.0f);
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Curve, AddedKeysOnALineStayOnIt) {
  Curve curve;
  // The keys are added out of order, so the curve must sort them by time.
  for (const float time : {0.0f, 3.0f, 1.0f}) curve.AddKey(time, 2 * time);
  // There is already a key at time 1, so nothing is added and its value stays 2.
  EXPECT_EQ(curve.AddKey(1, 7), -1);
  EXPECT_NEAR(curve.Evaluate(2.25f), 4.5f, 1e-5);
  // Beyond the last key its value holds: 2 * 3 = 6.
  EXPECT_EQ(curve.Evaluate(9), 6);
}

TEST(RandomGenerator, IntegersExcludeTheTopAndTheSequenceIsFixed) {
  RandomGenerator random(0);
  // Fixes the sequence that a seed gives, so that a change to the generator is noticed.
  EXPECT_EQ(random.Next(), 0xE220A839);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range gives its lower end.
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(SortWith, KeepsTiesInOrderAndSurvivesAnInconsistentComparer) {
  std::vector items{21, 12, 25, 11};
  // Compares tens only, so 12 and 11 are equal and must stay in that order, as must 21 and 25.
  SortWith(items, [](int a, int b) { return a / 10 - b / 10; });
  EXPECT_EQ(items, (std::vector{12, 11, 21, 25}));
  // Claims that every element comes after every other, which is undefined behaviour for std::sort.
  // The order doesn't matter here; the sum of 69 shows that no number was lost or doubled.
  SortWith(items, [](int, int) { return 1; });
  EXPECT_EQ(std::accumulate(items.begin(), items.end(), 0), 69);
}

// The same bits on every processor: the hash of a sweep is fixed, each result is within a float's rounding of the
// double function's, and on x86-64 each is the C library's float result (the tangent's within a quarter turn).
TEST(Trigonometry, EveryProcessorGetsTheSameBitsCloseToTheTrueValues) {
  // All functions take two arguments so that one loop can run them; those of one variable ignore
  // the second.
  struct Function {
    const char* name;
    float (*ours)(float, float);
    double (*exact)(double, double);
    float (*library)(float, float);
    float from, to;
    std::uint64_t hash;
  };
  const Function functions[] = {
      {"acos", [](float x, float) { return Math::Acos(x); }, [](double x, double) { return std::acos(x); },
       [](float x, float) { return std::acos(x); }, -1, 1, 0x3320c1185db576be},
      {"atan", [](float x, float) { return Math::Atan(x); }, [](double x, double) { return std::atan(x); },
       [](float x, float) { return std::atan(x); }, -40, 40, 0xfc6e2a489e6dae4d},
      {"atan2", [](float y, float x) { return Math::Atan2(y, x); }, [](double y, double x) { return std::atan2(y, x); },
       [](float y, float x) { return std::atan2(y, x); }, -20, 20, 0x6ca906cb33541207},
      {"tan", [](float x, float) { return Math::Tan(x); }, [](double x, double) { return std::tan(x); },
       [](float x, float) { return std::abs(x) <= Math::kPi / 4 ? std::tan(x) : Math::Tan(x); }, -2.35f, 2.35f,
       0xf48b5c50ee5f8cfa},
  };
  constexpr int kSteps = 200'000;
  for (const Function& function : functions) {
    std::uint64_t hash = 14695981039346656037u;
    double worstUlps = 0;
    int unlikeTheLibrary = 0;
    for (int step = 0; step <= kSteps; ++step) {
      const float x = Math::LerpUnclamped(function.from, function.to, static_cast<float>(step) / kSteps);
      // Runs backwards and seven times as fast as x, wrapping round, so that atan2 sees many
      // different pairs and not just one line.
      const float y = Math::LerpUnclamped(function.to, function.from, static_cast<float>(step * 7 % kSteps) / kSteps);
      const float ours = function.ours(x, y);
      // Each result goes in by its bits and in order, so a single different bit should change the
      // final hash.
      hash = (hash ^ std::bit_cast<std::uint32_t>(ours)) * 1099511628211u;
      const double exact = function.exact(x, y);
      // The distance from the exact value to the float above its rounded one, which is roughly one
      // step between floats. The lower bound in the next line keeps the division away from zero.
      const double ulp = std::nextafter(static_cast<float>(std::abs(exact)), Math::kInfinity) - std::abs(exact);
      worstUlps = std::max(worstUlps, std::abs(ours - exact) / std::max(ulp, 1e-45));
      unlikeTheLibrary += std::bit_cast<std::uint32_t>(function.library(x, y)) != std::bit_cast<std::uint32_t>(ours);
    }
#if defined(__x86_64__)
    EXPECT_EQ(unlikeTheLibrary, 0) << function.name;
#endif
    // Prints the hash it got, in the form used in the table above.
    EXPECT_EQ(hash, function.hash) << function.name << ": 0x" << std::hex << hash;
    EXPECT_LT(worstUlps, 2) << function.name;
  }
}

TEST(Trigonometry, EdgesFollowTheCLibrary) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), pi = Math::kPi;
  EXPECT_EQ(Math::Acos(1), 0);
  EXPECT_FLOAT_EQ(Math::Acos(-1), pi);
  EXPECT_TRUE(std::isnan(Math::Acos(1.5f)) && std::isnan(Math::Acos(nan)));
  EXPECT_FLOAT_EQ(Math::Atan(Math::kInfinity), pi / 2);
  EXPECT_FLOAT_EQ(Math::Atan(-1e30f), -pi / 2);
  // Zero and minus zero compare equal, so the sign has to be checked by its bit.
  EXPECT_TRUE(std::signbit(Math::Atan(-0.0f)));
  struct Case {
    float y, x, angle;
  };
  // The sign of a zero y chooses the side: with x at -1 the angle is pi for 0 and -pi for -0.
  // Infinities count as equally large, which gives the diagonals.
  for (const Case& c :
       {Case{0, -1, pi}, Case{-0.0f, -1, -pi}, Case{1, 0, pi / 2}, Case{-1, 0, -pi / 2},
        Case{Math::kInfinity, Math::kInfinity, pi / 4}, Case{-Math::kInfinity, -Math::kInfinity, -3 * pi / 4},
        Case{1, -Math::kInfinity, pi}, Case{1e30f, 1e-10f, pi / 2}, Case{-1e-10f, -1e30f, -pi}}) {
    EXPECT_FLOAT_EQ(Math::Atan2(c.y, c.x), c.angle) << c.y << ", " << c.x;
  }
  EXPECT_TRUE(std::signbit(Math::Atan2(-0.0f, 1)) && !std::signbit(Math::Atan2(0.0f, 1)));
  EXPECT_TRUE(std::isnan(Math::Atan2(nan, 1)) && std::isnan(Math::Tan(Math::kInfinity)));
  // Far from zero the tangent is reduced in double, and still repeats every half turn.
  const float far = 1000 * pi + 0.5f;
  // Compared with the tangent of the float itself, not of 0.5: near 3142 floats are about 0.00024
  // apart, so rounding alone could use up the tolerance.
  EXPECT_NEAR(Math::Tan(far), std::tan(static_cast<double>(far)), 1e-4);
  EXPECT_TRUE(std::signbit(Math::Tan(-0.0f)));
}

}  // namespace
}  // namespace Engine
