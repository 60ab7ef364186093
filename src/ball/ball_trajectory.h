#pragma once

#include "ball/ball_physics_properties.h"
#include "ball/football_math.h"
#include "ball/trajectory_sample.h"
#include "core/constants/pitch.h"

namespace Torvesk::Kestrova::Ball {

/// One step of a predicted flight.
struct BallTrajectoryPoint {
  bool IsRolling() const { return !bouncing && !slipping; }

  Vector3 position;
  /// The squared speed before the step.
  float velocityMag = 0;
  float time = 0;
  bool bouncing = false;
  bool slipping = false;
};

/// Plays a kick out on an empty pitch, by the live ball's own law.
class BallTrajectory {
 public:
  explicit BallTrajectory(const BallPhysicsProperties& prop, bool isPass = false) : _prop(prop), _isPass(isPass) {}

  void SetIsPass(bool p) { _isPass = p; }
  void SetIsThrowin(bool t) { _isThrowIn = t; }

  /// Where the ball ends. `report` gets each `BallTrajectoryPoint`; `stop` gets each new position first, and ends the
  /// run by answering true.
  template <class Report, class Stop>
  Vector3 KdeSkonci(Vector3 position, Vector3 velocity, float& totalTime, Report report, Stop stop) const;

  /// Sets how finely the next sample records height and, when above 0, the height that it starts from.
  void SetupSampleDelta(int angle, int shotPower, float startY = -1);
  /// Records a kick along +x. The cache does not tell passes from shots, so only passes may use it.
  SamplePtr CreateSample(const v2::PhysicsBallMovement& ball, int angle, int shotPowerPerc, float sampleInterval,
                         bool useCache) const;
  static void ClearCache();

 private:
  BallPhysicsProperties _prop;
  float _maxDelta = 0.01f;
  float _startY = Core::BallZeroY;
  bool _isPass;
  bool _isThrowIn = false;
};

template <class Report, class Stop>
Vector3 BallTrajectory::KdeSkonci(Vector3 position, Vector3 velocity, float& totalTime, Report report,
                                  Stop stop) const {
  using namespace FootballMath;
  const float g = GravityWithMult(_prop.gravityY, _isPass || _isThrowIn ? _prop.passMult : _prop.shotMult);
  const float fdt = _prop.timeStep;
  bool bouncing = velocity.y != 0;
  totalTime = 0;

  for (int step = 1;; ++step) {
    const float sqrSpeed = velocity.LengthSquared();
    const bool slipping = !bouncing && sqrSpeed > Math::Square(_prop.maxRollingSpeed);
    velocity = bouncing ? PhysicsStep(velocity, g, _prop.drag, fdt, true)
                        : PhysicsStep(velocity, 0, slipping ? _prop.slipDrag : _prop.rollDrag, fdt, false);
    totalTime += fdt;
    Vector3 next = position + velocity * fdt;
    // Written so that a speed that is not a number ends the run too.
    if (stop(next) || !(sqrSpeed >= _prop.stopSqrMag)) return PriesecnikY(position, next, Core::BallZeroY);

    if (bouncing && next.y < Core::BallZeroY) {
      velocity = ApplyRestitution(velocity, Vector3::kUp, _prop.restitutionKoef);
      bouncing = std::abs(velocity.y) > _prop.bounceYThreshold;
      if (!bouncing) velocity.y = 0;
      next = PriesecnikY(position, next, Core::BallZeroY).WithY(Core::BallZeroY);
    }
    if (step == _prop.maxIterations) return PriesecnikY(position, next, Core::BallZeroY);
    report(BallTrajectoryPoint{next, sqrSpeed, totalTime, bouncing, slipping});
    position = next;
  }
}

}  // namespace Torvesk::Kestrova::Ball
