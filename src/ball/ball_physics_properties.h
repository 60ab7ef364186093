#pragma once

namespace Torvesk::Kestrova {

namespace Ball::v2 {
class PhysicsBallMovement;
}

/// The constants that a flight is simulated with. Speeds are m/s, ground drags are dampings per second.
struct BallPhysicsProperties {
  static BallPhysicsProperties FromBall(const Ball::v2::PhysicsBallMovement& ball);

  /// A landing that leaves more vertical speed than this is a bounce; otherwise the ball stays down.
  float bounceYThreshold = 0;
  float drag = 0;
  float slipDrag = 0;
  float rollDrag = 0;
  /// Faster than this, a ball on the ground slides.
  float maxRollingSpeed = 0;
  float restitutionKoef = 0;
  float stopSqrMag = 0;
  /// 0 for no limit.
  int maxIterations = 0;
  float timeStep = 0;
  float gravityY = 0;
  /// A kick is this much faster, and its gravity greater by the square, so that it keeps its shape.
  float shotMult = 1;
  float passMult = 1;
};

}  // namespace Torvesk::Kestrova
