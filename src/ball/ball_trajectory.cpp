/*
 * Plays a kick out once and boils it down to a light sample: sparse curves of distance and height,
 * plus landmarks such as the first bounce. CreateSample looks in the world's cache if asked to,
 * then runs KdeSkonci, which hands its steps in time order to a Recorder. SetupSampleDelta sets
 * the height step and start height for later samples, so it belongs before that call.
 */
#include "ball/ball_trajectory.h"

#include <map>
#include <tuple>

#include "ball/physics_ball_movement.h"

namespace Torvesk::Kestrova::Ball {
namespace {

/// Distance keys lie at least this many metres apart.
constexpr float kMinKeySpacing = 1;

struct SampleCache {
  /// By angle, power, and whether the ball starts off the ground.
  using Kick = std::tuple<int, int, bool>;

  std::map<Kick, SamplePtr, std::less<>, PoolAllocator<std::pair<const Kick, SamplePtr>>> samples;
};

/// Boils the steps of a flight down to a few keys and landmarks.
class Recorder {
 public:
  Recorder(TrajectorySample& sample, float fdt, float sampleInterval, float maxDelta, float midRollingVelocity)
      : _sample(sample),
        _fdt(fdt),
        _sampleInterval(sampleInterval),
        _maxDelta(maxDelta),
        _midSqrSpeed(Math::Square(midRollingVelocity)) {}

  void Take(const BallTrajectoryPoint& point) {
    const float height = std::max(point.position.y - Core::BallZeroY, 0.0f);
    const bool rollStarts = FollowRoll(point);
    FollowHop(point, height);
    // FollowHop keys a low only once the ball rises again. After the last landing it does not, so
    // that low is keyed here, after FollowHop has brought it up to this step.
    if (rollStarts && _hop != Hop::None) _sample.tCurveY.Add(_extreme.time, _extreme.value);
    AddKeys(point, height);
    _lastTime = point.time;
  }

  // The simulation returns from its final step without reporting it, so the end lies one step
  // after the last point taken.
  void Close(Vector3 end) {
    _sample.tCurveX.Add(_lastTime + _fdt, end.x);
    _sample.tCurveY.Add(_lastTime + _fdt, end.y - Core::BallZeroY);
    _sample.distance = end.x;
  }

 private:
  enum class Hop { None, Rising, Falling };

  /// True at the step where the roll starts.
  bool FollowRoll(const BallTrajectoryPoint& point) {
    const bool lively = point.velocityMag > _midSqrSpeed;
    const bool starts = !_rolling && point.IsRolling();
    // While the ball rolls above the middle speed this time keeps moving on, so it ends as the
    // last step that was still that fast.
    if (starts || (_rolling && lively)) _sample.midRollTime = point.time;
    if (starts && lively) SetOnce(_sample.startRollTime, point.time);
    _rolling |= starts;
    return starts;
  }

  void FollowHop(const BallTrajectoryPoint& point, float height) {
    if (_hop == Hop::Falling) {
      // A step no higher than the low returns below, so only a rise gets past. With heights 0.5,
      // 0, 0.3 the low is keyed at its own time, but the bounce is dated to the step at 0.3.
      if (height < _extreme.value) _extreme = {point.time, height};
      if (height <= _extreme.value) return;
      _sample.tCurveY.Add(_extreme.time, _extreme.value);
      SetOnce(_sample.firstBounceTime, point.time);
      Rise(point.time);
    }
    if (_hop == Hop::None && height > 0) Rise(point.time);
    if (_hop != Hop::Rising) return;

    if (height > _extreme.value) {
      _extreme = {point.time, height};
      _sample.maxY = std::max(_sample.maxY, height);
      if (height > Core::LongPassYThreshold) SetOnce(_sample.longPassMinDistance, point.position.x);
    } else if (height < _extreme.value) {
      _sample.tCurveY.Add(_extreme.time, _extreme.value);
      // A hop that stays below the players' heads is as good as a roll.
      if (_extreme.value < Core::LongPassYThreshold) SetOnce(_sample.startRollTime, _lastBounceTime);
      _hop = Hop::Falling;
      _extreme.value = Math::kMaxFloat;
    }
  }

  void Rise(float time) {
    _hop = Hop::Rising;
    _extreme.value = 0;
    _lastBounceTime = time;
  }

  void AddKeys(const BallTrajectoryPoint& point, float height) {
    _sinceDistanceKey += _fdt;
    // Both limits must be passed. With an interval of 0.1 s, a ball at 20 m/s gets a key about
    // every 2 m, while one at 5 m/s waits about 0.2 s to cover its metre.
    if (std::abs(point.position.x - _lastDistance) > kMinKeySpacing && _sinceDistanceKey > _sampleInterval) {
      _sample.tCurveX.Add(point.time, point.position.x);
      _lastDistance = point.position.x;
      _sinceDistanceKey = 0;
    }
    if (std::abs(height - _lastHeight) > _maxDelta) {
      _sample.tCurveY.Add(point.time, height);
      _lastHeight = height;
    }
  }

  static void SetOnce(float& landmark, float value) {
    if (landmark == 0) landmark = value;
  }

  TrajectorySample& _sample;
  const float _fdt, _sampleInterval, _maxDelta, _midSqrSpeed;
  Hop _hop = Hop::None;
  /// The top of the rise or the bottom of the fall so far.
  TrajectoryKeyframe _extreme;
  bool _rolling = false;
  float _lastBounceTime = 0, _lastTime = 0;
  float _lastDistance = 0, _sinceDistanceKey = 0, _lastHeight = 0;
};

}  // namespace

// An angle of 20 and a power of 50 give 3 * 10.5 * 0.01, a height key for every 0.315 m of change.
// A startY of 0 or less keeps the start height set before.
void BallTrajectory::SetupSampleDelta(int angle, int shotPower, float startY) {
  // Steep, hard kicks cover so much height that coarse keys will do.
  _maxDelta =
      Math::Lerp(1, 5, static_cast<float>(angle) / 40) * Math::Lerp(1, 20, static_cast<float>(shotPower) / 100) * 0.01f;
  if (startY > 0) _startY = std::max(startY, Core::BallZeroY);
}

SamplePtr BallTrajectory::CreateSample(const v2::PhysicsBallMovement& ball, int angle, int shotPowerPerc,
                                       float sampleInterval, bool useCache) const {
  SampleCache& cache = PerWorld<SampleCache>();
  SamplePtr uncached;
  // A miss inserts an empty slot, which the last line fills through this reference. The key holds
  // neither physics constants nor sampling settings, so a hit returns what the first caller
  // recorded.
  SamplePtr& result = useCache ? cache.samples[{angle, shotPowerPerc, _startY > Core::BallZeroY}] : uncached;
  if (result) return result;

  const auto sample = MakePooled<TrajectorySample>();
  sample->angle = angle;
  sample->shotPowerPerc = shotPowerPerc;
  sample->tCurveX.Add(0, 0);
  sample->tCurveY.Add(0, _startY - Core::BallZeroY);

  const Vector3 velocity = ball.GetAngleShotVelocity(
      {0, static_cast<float>(angle)}, static_cast<float>(shotPowerPerc) / 100, 0, _isPass, _isThrowIn, false);
  Recorder recorder(*sample, _prop.timeStep, sampleInterval, _maxDelta, ball.midRollingVelocity);
  float duration;
  recorder.Close(KdeSkonci(
      {0, _startY, 0}, velocity, duration, [&](const BallTrajectoryPoint& point) { recorder.Take(point); },
      [](Vector3) { return false; }));
  return result = sample;
}

void BallTrajectory::ClearCache() { PerWorld<SampleCache>().samples.clear(); }

}  // namespace Torvesk::Kestrova::Ball
