#pragma once

#include <vector>

#include "ball/ball_trajectory.h"
#include "ball/sample_comparers.h"
#include "engine/scene/pool.h"

namespace Torvesk::Kestrova {

/// The stored samples around one angle and power, for debug views.
struct TrajectoryQuery {
  float angle = 0, power = 0;
  /// At most four: by angle, then by power.
  std::vector<SamplePtr> query;
};

/// A table of recorded passes on a grid of angles and powers, and the searches that pick the kick for a distance.
class TrajectorySampleData {
 public:
  static constexpr int AngleStep = 5;
  static constexpr int ShotPowerStep = 20;

  enum class TrajectorySampleReason { Unknown, OK, TooShort, TooLong, TooLow, TooHigh, InvalidType };
  using Candidates = PooledVector<TrajectorySampleWrapped>;
  using Comparer = int (*)(const TrajectorySampleWrapped&, const TrajectorySampleWrapped&);

  /// The ball whose kicks new samples record.
  void SetParent(const Ball::v2::PhysicsBallMovement* ball);
  /// Fills the table from the parent, so that it always matches the ball's tuning.
  void Record();
  void AddData(SamplePtr s);
  void Clear();
  SamplePtr LastData() const { return _data.empty() ? nullptr : _data.back(); }
  /// Marks the table as one that a developer bench is looking into; it changes no answer.
  void SetIsDebug(bool isDebug) { _isDebug = isDebug; }
  bool IsDebug() const { return _isDebug; }
  /// The nearest that any stored pass gets over the players' heads; -1 when none does.
  float LongPassMinDistance() const { return _longPassMinDistance; }

  /// Whether a flight serves a receiver at distance `d`. `t` is when he gets there and `lpd` the distance by which the
  /// ball must be overhead; 0 demands neither. `distTime` is when the ball gets there, or -1.
  static TrajectorySampleReason CheckSample(const TrajectorySample& s, float d, float t, float lpd, bool throwInMode,
                                            float& distTime);

  /// The searches append to `ret` and answer how many they added. This one finds flights that do not come too early.
  int FindByDistanceAndTime(const BallPhysicsProperties& ballProp, float d, float t, float lpd, Candidates& ret,
                            float timeStep, bool pass) const;
  int FindByDistanceAndTime(const BallPhysicsProperties& ballProp, Vector3 from, Vector3 to, float t, float lpd,
                            Candidates& ret, float timeStep, bool pass) const {
    return FindByDistanceAndTime(ballProp, Distance(from, to), t, lpd, ret, timeStep, pass);
  }
  /// One flight for each angle that can cover `d`, found by bisecting the power. It always adds at least one.
  int FindByInterpolation(const BallPhysicsProperties& ballProp, int minAngle, int maxAngle, float d, Candidates& ret,
                          int minResults, bool throwIn, bool corner, Comparer comparer = nullptr) const;
  /// The first stored flight that is still lively at `d`.
  SamplePtr FindByDistance(float d) const;
  SamplePtr FindExact(int angle, int shotPowerPerc) const;
  void QueryData(float angle, float shotPower, TrajectoryQuery& query) const;

  SamplePtr CreateSample(Ball::BallTrajectory& traj, int angle, int power, float timeStep, bool throwIn,
                         bool useCache) const;
  SamplePtr SplitInterval(Ball::BallTrajectory& traj, int angle, int fromPower, int toPower, float timeStep) const;

 private:
  void FindRecusive(int depth, Candidates& stack, Ball::BallTrajectory& traj, float d, int angle, int power,
                    float timeStep, bool throwin) const;

  std::vector<SamplePtr> _data;
  float _longPassMinDistance = -1;
  bool _isDebug = false;
  Ref<const Ball::v2::PhysicsBallMovement> _parent;
};

}  // namespace Torvesk::Kestrova
