/*
 * Drives the sampler that throws the ball through a grid of angles and powers and records the
 * flights as curves. One test hands made-up samples straight to the curve builder. The others put
 * a sampler on a node of its own, give it the pitch's ball and work it with simulated presses of
 * Space. A flight spans many steps, so the tests wait for the ball to leave and then to rest
 * before they read the counters. A trajectory table passed to the sampler decides where its sweep
 * begins.
 */
#include "tools/benches/ball_sampling.h"

#include "ball/trajectory_sample_data.h"
#include "engine/input/input.h"
#include "tests/support/pitch_test.h"

namespace Torvesk::Kestrova::Benches {
namespace {

using Samples = std::vector<BallSampling::SampleData>;

// The times alone show which samples were picked as keys, so the cases below leave the values out.
std::vector<float> Times(const Curve& curve) {
  std::vector<float> times;
  for (const Curve::Key& key : curve.Keys()) times.push_back(key.time);
  return times;
}

// Sample i has time i and x = min(i, 5), so x stands still from t = 5 to t = 13. The height is 1
// at t = 1 and 2 and 0.2 elsewhere. That hop lies wholly between the samples at 0 and 4, so a step
// of 4 alone would lose it; the y keys at 1 and 3 keep it.
Samples Roll() {
  Samples samples;
  for (int i = 0; i < 14; ++i) {
    samples.push_back({static_cast<float>(i), static_cast<float>(std::min(i, 5)), i == 1 || i == 2 ? 1.0f : 0.2f});
  }
  return samples;
}

TEST(BallSamplingCurves, KeepTheTurnsOfTheFlight) {
  struct Case {
    const char* what;
    Samples samples;
    std::vector<float> fixedX, fixedY;
  };
  const Case cases[] = {
      {"stopped at once: step is 0", {{0, 0, 0.2f}, {1, 0, 0.2f}}, {0, 1}, {0, 1}},
      // Fourteen samples give a step of 4; the ball stops travelling at t = 5, the key before the stop goes in, and
      // then only the last.
      {"a roll that stops", Roll(), {0, 4, 5, 13}, {0, 1, 3, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BallSampling::Curves curves = BallSampling::BuildCurves(c.samples);
    // The sampled curves hold one key per sample; the thinning shows in the fixed ones.
    EXPECT_EQ(curves.sampledX.Keys().size(), c.samples.size());
    EXPECT_EQ(curves.sampledY.Keys().size(), c.samples.size());
    EXPECT_EQ(Times(curves.fixedX), c.fixedX);
    EXPECT_EQ(Times(curves.fixedY), c.fixedY);
  }
}

class BallSamplingTest : public PitchTest {
 protected:
  // The fields are filled before the scope closes, so the sampler has its ball and table by its
  // first step. The table stays the caller's and is worked on in place: with `reset` its rows are
  // gone afterwards.
  BallSampling& AddSampler(TrajectorySampleData* table = nullptr, bool reset = false) {
    const CreationScope scope;
    auto* sampler = Node::Create("ball_sampling").Add<BallSampling>();
    sampler->ball = ball;
    sampler->sampleData = table;
    sampler->resetData = reset;
    return *sampler;
  }
  // One step with the key down and one with it up, so that a second call counts as a new press.
  void PressSpace() {
    InputFeed::Key("Space", true);
    Step();
    InputFeed::Key("Space", false);
    Step();
  }
  // Waiting for the start matters: a ball that has not left yet would pass the second wait at
  // once. A failed ASSERT here leaves this helper but not the test that called it.
  void FinishFlight(BallSampling& sampler) {
    ASSERT_TRUE(RunUntil([&] { return sampler.IsMoving(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return !sampler.IsMoving(); }, 60));
  }

  static SamplePtr Sample(int angle, int power) {
    auto sample = std::make_shared<TrajectorySample>();
    sample->angle = angle;
    sample->shotPowerPerc = power;
    return sample;
  }
};

TEST_F(BallSamplingTest, SweepsNineAnglesAtNineteenPowers) {
  BallSampling& sampler = AddSampler();
  // The starting point needs no call, hence the 1. Angles 5 to 45 and powers 10 to 100, both in
  // fives, give 9 * 19 = 171 flights, and the values end one step past the grid, at 50 and 105.
  int flights = 1;
  while (sampler.NextSampleSettings()) ++flights;
  EXPECT_EQ(flights, 171);
  EXPECT_TRUE(sampler.IsFinished());
  EXPECT_EQ(sampler.angle, 50);
  EXPECT_EQ(sampler.shotPowerPerc, 105);
}

TEST_F(BallSamplingTest, WithoutAutoPlayEachPressGivesOneFlightAtTheSamePoint) {
  BallSampling& sampler = AddSampler();
  sampler.canAutoPlay = false;
  const Vector3 start = ball->Position();
  for (int press = 1; press <= 2; ++press) {
    PressSpace();
    FinishFlight(sampler);
    EXPECT_EQ(sampler.flights, press);
    EXPECT_FALSE(sampler.AutoPlay());
    EXPECT_EQ(sampler.angle, 5);
    EXPECT_EQ(sampler.shotPowerPerc, 10);
    EXPECT_EQ(ball->Position(), start);
    EXPECT_GT(sampler.lastFlight.sampledX.Keys().back().value, 1);
  }
  // A second without a press must not bring a third flight.
  RunFor(1);
  EXPECT_EQ(sampler.flights, 2);

  // The flight kept is the throw-in's, which carries otherwise than a pass of the same angle and power.
  const auto carry = [&](bool throwIn) {
    ball->SetPosition(start);
    ball->AnglePass(5, 10, Vector3(1, 0, 0), throwIn);
    EXPECT_TRUE(RunUntil([&] { return !ball->IsMoving(); }, 60));
    return std::abs(ball->Position().x - start.x);
  };
  const float recorded = sampler.lastFlight.sampledX.Keys().back().value;
  // The two checks belong together: the second shows that the kinds of pass differ by more than
  // 0.1, so the first cannot be met by the wrong one.
  EXPECT_NEAR(recorded, carry(true), 0.01f);
  EXPECT_GT(std::abs(recorded - carry(false)), 0.1f);
}

TEST_F(BallSamplingTest, SpaceStartsOrStopsTheSweepOnlyBetweenFlights) {
  BallSampling& sampler = AddSampler();
  PressSpace();
  FinishFlight(sampler);
  // When the flight reads as over, the sweep has already moved on from 5.
  EXPECT_EQ(sampler.angle, 10);
  // A press while the ball is in the air is not kept for its landing: the sweep goes on.
  ASSERT_TRUE(RunUntil([&] { return sampler.IsMoving(); }, 1));
  PressSpace();
  EXPECT_TRUE(sampler.IsMoving());
  ASSERT_TRUE(RunUntil([&] { return !sampler.IsMoving(); }, 60));
  ASSERT_TRUE(RunUntil([&] { return sampler.IsMoving(); }, 1));
  EXPECT_TRUE(sampler.AutoPlay());
  // The third flight is in the air, so the angle is already its own, while the count holds the two
  // that have ended.
  EXPECT_EQ(sampler.angle, 15);
  EXPECT_EQ(sampler.flights, 2);

  // Without auto-play the sweep stops after the flight in the air, and a press during it changes nothing.
  sampler.canAutoPlay = false;
  PressSpace();
  ASSERT_TRUE(RunUntil([&] { return !sampler.IsMoving(); }, 60));
  RunFor(1);
  EXPECT_FALSE(sampler.AutoPlay());
  EXPECT_FALSE(sampler.IsMoving());
  EXPECT_EQ(sampler.flights, 3);
  // Between flights a press starts it again.
  PressSpace();
  ASSERT_TRUE(RunUntil([&] { return sampler.IsMoving(); }, 1));
  // With auto-play off the point stayed where it was, so 15 is flown again.
  EXPECT_EQ(sampler.angle, 15);
}

TEST_F(BallSamplingTest, ResumesAfterTheTableOrClearsIt) {
  TrajectorySampleData table;
  // 45 at 100 is the last point of the grid, which leaves nothing to sweep and makes Space do
  // nothing.
  table.AddData(Sample(45, 100));
  BallSampling& finished = AddSampler(&table);
  Step(2);
  EXPECT_TRUE(finished.IsFinished());
  PressSpace();
  RunFor(0.5f);
  EXPECT_FALSE(finished.AutoPlay());
  EXPECT_FALSE(finished.IsMoving());
  EXPECT_EQ(finished.flights, 0);

  // The row at full power is still swept.
  TrajectorySampleData lastRow;
  lastRow.AddData(Sample(45, 95));
  BallSampling& intoLastRow = AddSampler(&lastRow);
  table.AddData(Sample(20, 30));
  // These two share one table, and the one that resumes is made first: it has to read the row at
  // 20 and 30, which leads to 25 and 30, before the other clears it.
  BallSampling& resumed = AddSampler(&table);
  BallSampling& fresh = AddSampler(&table, true);
  Step(2);
  // After 45 the angle wraps to 5 and the power rises by 5, from 95 to 100.
  EXPECT_EQ(intoLastRow.angle, 5);
  EXPECT_EQ(intoLastRow.shotPowerPerc, 100);
  EXPECT_FALSE(intoLastRow.IsFinished());
  EXPECT_EQ(resumed.angle, 25);
  EXPECT_EQ(resumed.shotPowerPerc, 30);
  EXPECT_EQ(fresh.angle, 5);
  EXPECT_EQ(fresh.shotPowerPerc, 10);
  EXPECT_EQ(table.LastData(), nullptr);
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
