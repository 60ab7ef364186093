#pragma once

#include "challenge_levels/obstacles/obstacle.h"

namespace Torvesk::Kestrova {

/// Two barriers across the course that leave an opening between two cones, which may slide.
class ObstacleLines : public Obstacle {
 public:
  void Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) override;
  void ResetAll() override { Obstacle::ResetAll(); }
  void UpdateAll() override { MoveGate(); }
  /// Lays out the opening round that centre, along the piece's z.
  void InitLine(float pos, bool reset);

  /// The barriers are zones of their own, standing across the course on either side of the opening.
  Ref<PratciseCheckpoint> topLineTr, bottomLineTr;
  Ref<Node> coneTop, coneBottom;
  float _position = 0;
  float _width = 8;
  bool _isMoving = false;
  bool _isMovingUp = true;
  float _speed = 15;
  int _maxPos = 15;
  int _limitZ = 8;

  float CurrentPos() const { return _currentPos; }

 private:
  void MoveGate();

  float _currentPos = 0;
};

/// A bar that turns about the vertical all the time.
class ObstacleRotator : public Obstacle {
 public:
  /// Metres across the course at which a computer runner passes the bar.
  static constexpr float kWaypointSide = 7;

  void Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) override;
  void ResetAll() override;
  void UpdateAll() override;

  Ref<Node> collidersParent;
  /// Degrees a second; the sign gives the sense.
  float rotateSpeed = 40;
  float baseRotation = 0;

 private:
  void InitRotator();
};

/// A mini goal at which the runner shoots the ball that waits at `ballPosition`.
class ObstacleMinigoal : public Obstacle {
 public:
  void ResetAll() override;
  void ObstacleState(bool fail) override;
  void UpdateObstacle(bool fail) override;

  Ref<Node> ballPosition;
  bool IsOpen() const { return gateActive; }

 private:
  bool gateActive = true;
};

}  // namespace Torvesk::Kestrova
