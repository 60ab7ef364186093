/*
 * Flies the ball once for each setting of a sweep and turns the recorded positions into curves. A
 * press is counted in the frame's update and used in the physics step, which kicks and then
 * samples until the ball rests. EndFlight then builds the curves, puts the ball back and moves the
 * settings on. With the defaults, 9 angles at 19 powers make 171 flights.
 */
#include "tools/benches/ball_sampling.h"

#include <cmath>

#include "ball/ball_controller.h"
#include "ball/trajectory_sample_data.h"
#include "engine/input/input.h"

namespace Torvesk::Kestrova::Benches {

constexpr int kSamplesCapacity = 600;

bool BallSampling::NextSampleSettings() {
  // From angle 45 at power 10 this goes to angle 5 at power 15. After 45 at 100 both stay past
  // their limits, which is what IsFinished looks for.
  angle += angleDelta;
  if (angle <= kLastAngle) return true;
  shotPowerPerc += shotPowerDelta;
  if (shotPowerPerc > kMostPower) return false;
  angle = kFirstAngle;
  return true;
}

BallSampling::Curves BallSampling::BuildCurves(std::span<const SampleData> samples) {
  Curves curves;
  if (samples.empty()) return curves;
  const SampleData& first = samples.front();
  curves.sampledY.AddKey(first.time, first.y);
  curves.sampledX.AddKey(first.time, first.x);
  curves.fixedX.AddKey(first.time, first.x);
  curves.fixedY.AddKey(first.time, first.y);

  const int count = static_cast<int>(samples.size());
  // Quarter marks: 100 samples give fixedX keys at 0, 25, 50, 75 and 99 if x keeps changing.
  const int step = Math::RoundToInt(static_cast<float>(count) * 0.25f);
  int lastFixedX = -1;
  bool stopped = false;
  SampleData previous = first;
  for (int i = 1; i < count; ++i) {
    const SampleData& s = samples[i];
    if (i == count - 1) {
      curves.fixedX.AddKey(s.time, s.x);
      curves.fixedY.AddKey(s.time, s.y);
    } else {
      // A stop is sought after the first quarter mark, and not right after a key, since the
      // previous sample would then get a second key.
      if (!stopped) {
        if (step != 0 && i % step == 0) {
          curves.fixedX.AddKey(s.time, s.x);
          lastFixedX = i;
        } else if (i - 1 != lastFixedX && lastFixedX != -1 && std::abs(s.x - previous.x) <= kStill) {
          curves.fixedX.AddKey(previous.time, previous.x);
          lastFixedX = i;
          stopped = true;
        }
      }
      // Measured against the sample before and not the last key, so a level roll adds nothing.
      if (std::abs(s.y - previous.y) > kStill) curves.fixedY.AddKey(s.time, s.y);
    }
    curves.sampledY.AddKey(s.time, s.y);
    curves.sampledX.AddKey(s.time, s.x);
    previous = s;
  }
  return curves;
}

void BallSampling::OnFirstFrame() {
  _basePosition = ball->Position();
  _sampleData.reserve(kSamplesCapacity);
  if (!sampleData) return;
  if (resetData) {
    sampleData->Clear();
    return;
  }
  const auto last = sampleData->LastData();
  if (!last) return;
  angle = last->angle + angleDelta;
  shotPowerPerc = last->shotPowerPerc;
  if (angle > kLastAngle) {
    shotPowerPerc += shotPowerDelta;
    if (shotPowerPerc <= kMostPower) angle = kFirstAngle;
  }
}

void BallSampling::Update() {
  if (Input::KeyDown("Space")) PressSpace();
}

void BallSampling::FixedStep() {
  if (!_moving) {
    if (_spacePresses > 0) {
      --_spacePresses;
      _autoPlay = !_autoPlay;
    }
    if (!_autoPlay) return;
    if (IsFinished()) {
      _autoPlay = false;
      return;
    }
    ball->SetParent(nullptr);
    ball->AnglePass(angle, shotPowerPerc, Vector3(1, 0, 0), true);
    _sampleData.clear();
    _time = 0;
    sampledCurveX = sampledCurveY = fixedCurveX = fixedCurveY = Curve();
    AddTimeSample();
    _moving = true;
    _spacePresses = 0;
    return;
  }
  _spacePresses = 0;
  _time += Time::kFixedDelta;
  // Sampled before the check, so the resting place ends the record.
  AddTimeSample();
  if (!ball->IsMoving()) EndFlight();
}

void BallSampling::AddTimeSample() {
  const Vector3 position = ball->Position();
  _sampleData.push_back({_time, std::abs(position.x - _basePosition.x), position.y});
}

void BallSampling::EndFlight() {
  _moving = false;
  ++flights;
  ball->SetPosition(_basePosition);
  lastFlight = BuildCurves(_sampleData);
  // A copy is moved from, since lastFlight must outlive the next kick, which empties the four
  // curves below.
  Curves curves = lastFlight;
  sampledCurveX = std::move(curves.sampledX);
  sampledCurveY = std::move(curves.sampledY);
  fixedCurveX = std::move(curves.fixedX);
  fixedCurveY = std::move(curves.fixedY);
  if (!canAutoPlay) {
    // The settings stay, so the next press repeats this flight.
    _autoPlay = false;
  } else {
    angle += angleDelta;
    if (angle > kLastAngle) {
      shotPowerPerc += shotPowerDelta;
      if (shotPowerPerc <= kMostPower) {
        angle = kFirstAngle;
      } else {
        _autoPlay = false;
      }
    }
  }
}

}  // namespace Torvesk::Kestrova::Benches
