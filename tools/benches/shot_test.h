#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/physics/layer_mask.h"

namespace Engine {
class Camera;
}

namespace Torvesk::Kestrova {
class BallController;
class CameraFollowTarget;
class SoccerPlayer;
struct ShotDataSO;
namespace AI::v2 {
class AiTestPlayer;
}
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Benches {

/// A computer player kicks the ball at a point ahead and the flight is measured: a click on the pitch plays one
/// pass 20 m ahead with a runner chasing it; a sweep kicks at 3 to 101 m and adds each measured kick to `shotData`.
class ShotTest : public Component {
 public:
  static constexpr float kClickDistance = 20;
  static constexpr float kSweepStart = 3, kSweepStep = 1, kSweepLast = 101;  // metres
  /// Above this average speed the runner is no longer accelerating, in m/s.
  static constexpr float kRunnerTopSpeed = 12;
  /// A sweep kick whose ball does not settle in this long is given up, in seconds.
  static constexpr float kLongestFlight = 30;

  void SingleShot(Vector3 target, bool running);
  void ResetBall();
  void ResetPlayer(Vector3 pos, Quaternion rot);
  /// Starts the sweep, unless one runs.
  void StartSweep();
  bool IsRunning() const { return _running; }
  /// The distance of the sweep's current kick, 0 between sweeps.
  float SweepDistance() const { return _sweepDistance; }
  /// Sweep distances whose kick could not be measured.
  const std::vector<float>& Skipped() const { return _skipped; }

  void OnFirstFrame() override;
  void Update() override;

  std::vector<Ref<AI::v2::AiTestPlayer>> players;
  Ref<Node> ballTargetMarker;
  Ref<BallController> ball;
  Ref<CameraFollowTarget> gameCamera;
  LayerMask hriskoLayer;
  ShotDataSO* shotData = nullptr;

 private:
  Routine SampleShots();

  Ref<Camera> _camera;
  Ref<AI::v2::AiTestPlayer> _shooter, _runner;
  float _shotStartTime = 0;
  bool _reachedTarget = false;
  Vector3 _shotStartPos, _runStartPos;
  bool _accelerating = false;
  bool _running = false;
  float _maxY = 0;
  float _sweepDistance = 0;
  std::vector<float> _skipped;
};

}  // namespace Torvesk::Kestrova::Benches
