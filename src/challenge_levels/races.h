#pragma once

#include "challenge_levels/mini_game_level.h"
#include "challenge_levels/obstacles/obstacle.h"
#include "challenge_levels/start_arrows.h"

namespace Torvesk::Kestrova {

class ObstacleMinigoal;

using Course = std::vector<Ref<Obstacle>>;

/// The way of a computer runner: the waypoints of his pieces in order, and then his finish.
class RivalRoute {
 public:
  void Restart() { _current = nullptr; }
  /// The one after the current; none when there is no piece.
  Node* Next(const Course& pieces, Node* finish);
  Node* Current() const { return _current.Get(); }
  void Advance(const Course& pieces, Node* finish) { _current = Next(pieces, finish); }

 private:
  Ref<Node> _current;
};

/// A run over a course of pieces to a finish, collecting the good zones and keeping off the bad ones; a course may
/// hold a mini goal to shoot the ball into, or a computer runner may race a course of his own beside it. Outside the
/// challenges it is a lesson of the basics career on a course of its own, where any fault loses.
class CrossRaceCareer : public MiniGameLevel, public StartArrows {
 public:
  /// Metres of the rival's look ahead, and seconds that he waits once he is clear.
  static constexpr float kRayDist = 4, kEnemyStartDelay = 0.25f, kPanakDelay = 0.1f;
  static constexpr float kPlayerPace = 0.85f;

  void UpdateProgress(PratciseCheckpoint& checkpoint, Node& object) override;
  void CheckFlags(bool /*goal*/, bool /*behindGoal*/, bool /*aut*/) override {}
  void Update() override;

  bool _canSprint = true;
  Course obstacles;
  Course obstaclesBasics;
  Ref<PratciseCheckpoint> endCheckpoint;
  Ref<Node> startPosition;
  bool enemyPlayerActive = false;
  Ref<Node> enemyStartPosition;
  Ref<PratciseCheckpoint> enemyEndCheckpoint;
  Course enemyObstacles;
  float _enemySpeed = 0.75f;
  int _scoreGain = 100, _scoreLoss = 50, _timeLoss = 5;

  ObstacleMinigoal* Minigoal() const;
  bool BallPickedUp() const { return ballPickedUp; }
  bool HasRival() const { return enemyPlayerActive; }
  int ScoreLost() const { return _scoreLost; }
  int MaxScoreLost() const { return _maxScoreLost; }

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch(float dt) override;
  bool EndsPlainly() const override { return true; }
  void Closed(bool success) override;

 private:
  bool IsRival(const Node& body) const;
  void HeroEntered(PratciseCheckpoint& zone);
  void RivalEntered(PratciseCheckpoint& zone);
  void BallEntered(PratciseCheckpoint& zone);
  /// A bad zone, or a shot that missed: by challenge type.
  void ChargeMiss(Vector3 at, bool withSound = true);
  void BallLost(Obstacle* piece);
  void WatchBall();
  void EnemyWaypoints(float dt);
  Routine DisableCone(Ref<Node> cone);

  bool _isMinigoalObstacle = false;
  int _minigoalObstacleIndex = -1;
  int _maxScore = 0, _maxScoreLost = 0, _scoreLost = 0;
  bool ballPickedUp = false, ballUpdate = false, ballWasGoal = false;
  float _enemyStartTimer = 0;
  CheckpointType _lastObstacleHitType = CheckpointType::None;
  RivalRoute _route;
};

/// A race without the ball against a computer runner in the next lane, who waits for the mannequins in his way.
class EnemyRaceCareer : public MiniGameLevel, public StartArrows {
 public:
  static constexpr int kStartScore = 1000, kHitLoss = 50;
  static constexpr float kHitTime = 5, kPace = 0.85f;
  /// Metres within which he takes the next waypoint.
  static constexpr float kArrived = 3;

  void UpdateProgress(PratciseCheckpoint& checkpoint, Node& object) override;
  void Update() override;

  Ref<Node> startPosition;
  Course obstacles;
  Ref<PratciseCheckpoint> endCheckpoint;
  Ref<Node> enemyStartPosition;
  Ref<PratciseCheckpoint> enemyEndCheckpoint;
  Course enemyObstacles;
  /// The moving mannequins of his course, each with its zone.
  std::vector<Ref<Node>> enemyPanaks;
  /// Degrees either side of where he faces, and metres, within which a mannequin stops him.
  float fov = 80, rayRange = 8;

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch(float dt) override;
  bool EndsPlainly() const override { return true; }
  void Closed(bool success) override;

 private:
  SoccerPlayer& Rival() const { return *_enemyPlayer.front(); }
  bool SeesMannequin() const;

  RivalRoute _route;
};

}  // namespace Torvesk::Kestrova
