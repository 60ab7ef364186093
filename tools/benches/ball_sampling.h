#pragma once

#include <span>
#include <vector>

#include "core/prelude.h"
#include "engine/math/curve.h"

namespace Torvesk::Kestrova {
class BallController;
class TrajectorySampleData;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Benches {

/// Kicks the ball through a grid of launch angles and powers, and keeps the last flight as curves of distance and
/// height against time. Space between flights starts and stops the sweep; during a flight it does nothing.
class BallSampling : public Component {
 public:
  struct SampleData {
    float time = 0;
    /// Along world x from where the ball stood.
    float x = 0;
    float y = 0;
  };
  struct Curves {
    Curve sampledX, sampledY, fixedX, fixedY;
  };

  static constexpr int kFirstAngle = 5, kLastAngle = 45, kMostPower = 100;
  static constexpr float kStill = 0.0001f;  // metres a step

  bool IsFinished() const { return angle > kLastAngle && shotPowerPerc > kMostPower; }
  bool NextSampleSettings();
  /// Every sample, and the reduced keys of each curve.
  static Curves BuildCurves(std::span<const SampleData> samples);

  void OnFirstFrame() override;
  void Update() override;
  void FixedStep() override;

  Ref<BallController> ball;
  int angle = kFirstAngle;
  int shotPowerPerc = 10;
  int shotPowerDelta = 5;
  int angleDelta = 5;
  /// The table whose last sample the sweep resumes after; may be null.
  TrajectorySampleData* sampleData = nullptr;
  bool resetData = false;
  bool canAutoPlay = true;

  Curve sampledCurveX, sampledCurveY, fixedCurveX, fixedCurveY;
  /// The curves of the last finished flight, which stay while the next one is recorded.
  Curves lastFlight;
  /// Flights recorded since the scene started.
  int flights = 0;

  bool IsMoving() const { return _moving; }
  bool AutoPlay() const { return _autoPlay; }
  /// As a press of Space: between flights it takes effect at the next physics step; during a flight it is dropped.
  void PressSpace() {
    if (!_moving) ++_spacePresses;
  }

 private:
  void AddTimeSample();
  void EndFlight();

  bool _moving = false;
  bool _autoPlay = false;
  /// Read in the frame's update, since a frame may hold no physics step or several: each press made between flights
  /// starts or stops the sweep once, one per physics step. A kick drops the presses still waiting.
  int _spacePresses = 0;
  Vector3 _basePosition;
  float _time = 0;
  std::vector<SampleData> _sampleData;
};

}  // namespace Torvesk::Kestrova::Benches
