#pragma once

#include "challenge_levels/set_piece_shot_level.h"

namespace Engine {
class Material;
struct Mesh;
}  // namespace Engine

namespace Torvesk::Kestrova {

class FollowShadowGoalie;
class PratciseCheckpoint;

using Zones = std::vector<Ref<PratciseCheckpoint>>;

/// Small goals stand about one half of the pitch, and each is worth the weight of its zone.
class MiniGoalsCareer : public SetPieceShotLevel {
 public:
  /// Points a unit of a zone's weight, in a Score level.
  static constexpr int kWeightPoints = 250;

  MiniGoalsCareer();
  void Success(bool checkpoint = false) override;
  void Fail(bool checkpoint = false) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint& checkpoint, Node& obj) override;
  bool HasLocalRefDistance(Vector3 ballPos, float& refDistance) const override;
  void Update() override;

  /// In order from the furthest; each has its zone in `checkpoints`, whose code is its weight.
  std::vector<Ref<Node>> brankaTr;
  Zones checkpoints;
  /// Never shown.
  Ref<Node> krabica, smallKrabica;

 private:
  void SetUpShot() override;
  void LayOut(bool first) override;
  void Begin() override;
  void LayOutGoals();
  void FaceBall(Node& goal) const;
  /// A goal that is shown is still in the ball's way.
  bool BallCheck() const;
  /// A shot of a Score level ends the cycle of five after its last.
  void CloseCycle();
  void Miss();

  Ref<Node> branka;
  Vector3 cornerRelPos;
  bool _ballStop = false;
  int numOfShots = 0;
  /// Seconds: before a Time level lays out the next shot.
  float _restartDelayLimit = 0.5f, _restartDelay = 0;
  bool _colliderHit = false;
};

/// A free kick from a spot that wanders about, past a wall that slides to and fro. Every kick is one attempt.
class FreeKickChallenge : public SetPieceShotLevel {
 public:
  void Next() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void Success(bool checkpoint = false) override;
  void Fail(bool checkpoint = false) override;
  void Update() override;

  bool hidePlayerArrow = false;
  bool withObstacles = true;
  /// The wall, which hangs under the ball's spot, and the mark on the grass under it.
  Ref<Node> panaciPosition, panaciLine;
  /// Lights up the goal.
  Ref<PratciseCheckpoint> pc;

  /// Metres a second, and metres either way of its middle: how the wall slides.
  static constexpr float kWallSpeed = 3, kWallSlide = 5;

  Vector3 WallMiddle() const { return panaciMoveDefault; }
  bool WallMovesTowardsPlusZ() const { return panaciDirection; }

 protected:
  FreeKickChallenge();
  void SetUpShot() override;
  void LayOut(bool first) override;
  /// What the keeper does before each kick, and when a kick has failed.
  virtual void ResetKeeper() {}
  virtual bool KeeperHolds() const { return false; }

 private:
  Vector3 panaciDefaultPos, panaciMoveDefault;
  bool panaciDirection = false;
};

/// The keeper is a mannequin that runs along the goal line.
class FreeKickMovingGK : public FreeKickChallenge {
 public:
  void Update() override;

  /// Runs along its own z.
  Ref<Node> gkPanak;
  /// Metres a second, and metres from the middle of the goal.
  static constexpr float kKeeperSpeed = 10, kKeeperReach = 9.5f;

  bool MovesTowardsPlusZ() const { return gkPanakDirection; }

 private:
  void ResetKeeper() override;

  bool gkPanakDirection = false;
};

/// The keeper is a real one.
class FreeKickRealGK : public FreeKickChallenge {
 public:
  Prefab<FollowShadowGoalie> brankarShadowPrefab;

 private:
  void SetUpShot() override;
  void ResetKeeper() override;
  bool KeeperHolds() const override;
};

/// Football bowling: a pattern of pins at the end of a lane, which moves to a new place with every series.
class BowlingCareer : public KnockDownSeries {
 public:
  BowlingCareer();
  void UpdateObject(Node& obj) override;
  bool HasLocalRefDistance(Vector3 ballPos, float& refDistance) const override;

  Prefab<Target> panakTemplate;
  Ref<Node> patternParent;
  std::vector<Ref<Node>> pattern;
  std::shared_ptr<Mesh> yellowPanakMesh, redPanakMesh;

 private:
  void SetUpShot() override;
  void ResetTargets() override;
};

/// Skittles in a fixed pattern in front of the kicker.
class TargetShootCareer3 : public KnockDownSeries {
 public:
  TargetShootCareer3();

  Prefab<Target> kuzelPrefab;
  /// The first holds the skittles.
  std::vector<Ref<Node>> patternParents;
  std::vector<Ref<Node>> pattern1;

 private:
  void SetUpShot() override;
  void ResetTargets() override;
  void LayOutTargets() override;

  Ref<Node> patternParent;
};

/// A stack of boxes behind sliding mannequins. The first box that the ball reaches blows those near it about; the
/// glowing one, reached first, charges and then blows the whole stack apart.
class BoxShootCareer : public KnockDownSeries {
 public:
  BoxShootCareer();
  void UpdateProgress(PratciseCheckpoint& checkpoint, Node& obj) override;
  void OnDestroy() override;

  Prefab<Target> boxTemplate;
  Ref<Node> boxParent;
  std::vector<Ref<Node>> posTransforms;
  /// Each slides along its own z.
  std::vector<Ref<Node>> panaksTr;
  std::shared_ptr<Material> defaultMat, glowMat;

  bool IsMegaExplosion() const { return megaExplosion; }
  const Target* SpecialTarget() const { return specialTarget; }

 private:
  void SetUpShot() override;
  void BeforeShot(bool first) override;
  void ResetTargets() override;
  void LayOutTargets() override;
  void LayOutShot(std::optional<Vector3> stand) override;
  int Points() override;
  bool HoldsJudging() const override { return megaExplosion; }
  void Animate() override;
  void InitPanaks();
  void UpdatePanaks();
  void SetMaterials();
  void Explode(Vector3 centre, float strength, float radius);
  Routine MegaExplosion(Ref<Target> box);

  std::vector<bool> panaksDir;
  /// Metres a second, and metres.
  float _panakSpeed = 3, _panakMaxX = 5.5f;
  int scoreMultiplier = 1;
  bool firstExplosion = false, megaExplosion = false, wasMegaExplosion = false, glowActive = false;
  Ref<Target> specialTarget;
};

}  // namespace Torvesk::Kestrova
