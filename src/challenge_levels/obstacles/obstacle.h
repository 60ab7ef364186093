#pragma once

#include <memory>
#include <vector>

#include "core/levels/level_definitions.h"
#include "practice/pratcise_checkpoint.h"

namespace Engine {
struct Mesh;
}

namespace Torvesk::Kestrova {

class Gate;
class PratciseData;
class Target;

enum class ObstacleType { None, Wall, Dummies, Cones, Slalom, Lava, Rotators, Coins, Minigoal, Gate };

using CheckpointList = std::vector<Ref<PratciseCheckpoint>>;

/// A fault that the level has counted: it reports nothing more, and fades to show that it was hit.
void SpendFault(PratciseCheckpoint& zone);

/// One piece of an obstacle course. Its zones and props report to the level, which judges; the level then calls the
/// piece back, and the piece moves, counts and clears itself.
class Obstacle : public Component {
 public:
  /// Points that a piece gives for each good zone.
  static constexpr int kPointsPerZone = 100;
  /// The push that a runner gives a mannequin that he runs into.
  static constexpr float kPanakPush = 100;

  virtual void SetMaxScore();
  /// Once, while the level sets up; `player` is the runner whom the piece serves.
  virtual void Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player);
  virtual void SetParent(PratciseData& pratcise);
  /// Before every attempt.
  virtual void ResetAll();
  /// Every frame of play.
  virtual void UpdateAll();
  virtual void PanakHit(Node& targetTr, Node* playerTr);
  /// Cleared (false) or lost (true).
  virtual void ObstacleState(bool /*fail*/) {}
  /// The level has counted a pass (false) or a hit (true) on one of the piece's zones.
  virtual void UpdateObstacle(bool /*fail*/) {}

  ObstacleType type = ObstacleType::None;
  /// Of a slalom: a touched bad line loses the level its points for good.
  bool permaLostPoints = false;
  /// Where a computer runner goes, in order; empty entries are skipped.
  std::vector<Ref<Node>> waypoints;
  CheckpointList goodCheckpoints;
  /// Where the piece blocks the way until it is cleared, the first is the blocking zone.
  CheckpointList badCheckpoints;
  std::vector<Ref<Target>> targets;
  Ref<Gate> gate;
  std::shared_ptr<Mesh> redPanakMesh, yellowPanakMesh;

  int MaxScore() const { return _maxScore; }
  Node* PlayerTransform() const { return playerTransform.Get(); }

 protected:
  /// A target has been knocked out of its pose, or its zone has been counted.
  static bool IsHit(const Target& target);
  /// Lifts every target that has sunk under the grass.
  void LiftTargets() const;
  /// Deactivates the bad zones from the second on that stand by cones.
  void RemoveConeZones() const;

  LevelChallengeType _challengeType = LevelChallengeType::Unknown;
  Ref<Node> playerTransform;
  int _maxScore = 0;
};

}  // namespace Torvesk::Kestrova
