#pragma once

#include <vector>

#include "ball/sample_comparers.h"
#include "ball/trajectory_sample_data.h"
#include "core/prelude.h"
#include "engine/physics/layer_mask.h"

namespace Engine {
class Camera;
}

namespace Torvesk::Kestrova {
class BallController;
struct BallPhysicsProperties;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Benches {

/// A tap on the ground sends the ball to that point with the flight that the table proposes for the distance, after
/// drawing where the flight is expected to land.
class TrajectoryShotTest : public Component {
 public:
  static constexpr int kMinAngle = 20, kMaxAngle = 40;
  static constexpr float kLineSeconds = 5;

  void OnFirstFrame() override;
  void Update() override;
  /// The tap's work, from a point on the ground: whether the ball was kicked.
  bool ShootAt(Vector3 hit);

  Ref<BallController> ball;
  const BallPhysicsProperties* _ballProp = nullptr;
  TrajectorySampleData* tsd = nullptr;
  Ref<Camera> _camera;
  std::vector<TrajectorySampleWrapped> samples;
  LayerMask testLayer;
  Ref<Node> tapPointer;
  /// The last kick, for the panel.
  int lastAngle = 0, lastPower = 0;
  Vector3 predictedEnd;
  int kicks = 0;
};

/// What `TrajectoryTest` asks the table.
struct TrajectoryTestParams {
  float testDistance = 1;
  float timeToReach = 1;
  float longPassMinDistance = 1;
};

/// A key or a tap runs each of its distance-and-time queries against the table, and shows nothing itself.
class TrajectoryTest : public Component {
 public:
  void OnFirstFrame() override;
  void Update() override;
  /// The queries: how many flights each found.
  std::vector<int> RunQueries();

  Ref<BallController> ball;
  const BallPhysicsProperties* _ballProp = nullptr;
  TrajectorySampleData* tsd = nullptr;
  std::vector<TrajectoryTestParams> testParams;
  std::vector<TrajectorySampleWrapped> samples;
  /// What the last run found, query by query.
  std::vector<int> found;
};

/// A key asks the table for the stored flights around an angle and a power. Drawing them and kicking the ball need the
/// query's ordering and its lookups by time, which the table does not have, so it goes no further.
class TrajectorySamples : public Component {
 public:
  void OnFirstFrame() override;
  void Update() override;

  bool IsMoving() const { return _isMoving; }
  /// Space's work: the stored flights around `angle` and `shotPower`, between flights and with a table.
  void Query();

  Ref<BallController> ball;
  Ref<Node> _t;
  TrajectorySampleData* sampleData = nullptr;
  float angle = 25;
  float shotPower = 0.5f;
  TrajectoryQuery query;
  /// Queries asked, for the panel.
  int queries = 0;

 private:
  bool _isMoving = false;
  Vector3 _basePosition;
};

}  // namespace Torvesk::Kestrova::Benches
