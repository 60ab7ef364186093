#pragma once

#include <memory>
#include <span>
#include "engine/scene/pool.h"

namespace Torvesk::Kestrova {

namespace Ball {

struct TrajectoryKeyframe {
  /// Seconds from the kick.
  float time = 0;
  float value = 0;
};

/// A value over time, straight between its keys and level beyond them.
class TrajectoryCurve {
 public:
  /// A key that is not later than the one offered before it is dropped.
  void Add(float time, float value);

  float Evaluate(float time) const;
  /// The largest value up to that time; never below 0.
  float MaxValueFrom(float time) const;
  std::span<const TrajectoryKeyframe> Keys() const { return _keyframes; }

 private:
  Engine::PooledVector<TrajectoryKeyframe> _keyframes;
  float _lastTime = -1;
};

}  // namespace Ball

/// One kick, recorded from the boot until the ball lies still. A landmark that the flight does not have is 0.
struct TrajectorySample {
  float Duration() const { return tCurveY.Keys().empty() ? 0 : tCurveY.Keys().back().time; }
  /// The time of the last key that has not passed `d`; 0 beyond the ball's reach.
  float GetTimeByDistance(float d) const;
  float FirstBounceDistance() const { return tCurveX.Evaluate(firstBounceTime); }
  /// How far it gets before it slows to a trickle.
  float MidRollDistance() const { return tCurveX.Evaluate(midRollTime); }
  /// Whether it flies over the players' heads.
  bool IsHigh() const;

  /// Degrees above the ground.
  int angle = 0;
  int shotPowerPerc = 0;
  /// Where it comes to rest.
  float distance = 0;
  /// Where it first rises over the players' heads.
  float longPassMinDistance = 0;
  float startRollTime = 0;
  float midRollTime = 0;
  float firstBounceTime = 0;
  float maxY = 0;
  /// Distance along the ground, and height above the resting height.
  Ball::TrajectoryCurve tCurveX, tCurveY;
};

using SamplePtr = std::shared_ptr<const TrajectorySample>;

}  // namespace Torvesk::Kestrova
