#pragma once

#include "challenge_levels/set_piece_shot_level.h"
#include "practice/pratcise_checkpoint.h"

namespace Engine {
struct Mesh;
}

namespace Torvesk::Kestrova {

/// Free kicks at targets that are out of the level once they are hit. A zone with a value above 0 is a target, one of 0
/// or less a miss. Time: every hit counts against the clock, and a miss brings the next ball at once. Score: 250 a
/// point of value. Attempts: hits.
class KnockOutShooting : public SetPieceShotLevel {
 public:
  void Success(bool checkpoint = false) override;
  void Fail(bool checkpoint = false) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void Update() override;

  static constexpr int kPointsPerValue = 250;

 protected:
  explicit KnockOutShooting(const Shot& shot) : SetPieceShotLevel(shot) {}

  void LayOut(bool first) final;
  void Begin() final;

  /// Stands the targets up for the level, or for the next kick.
  virtual void SetTargets(bool first) = 0;
  /// After the common shot set-up.
  virtual void LayOutKick() {}
  /// Whether the kick may still hit something.
  virtual bool ShotIsAlive() const = 0;
  /// Takes the target of that zone out of play.
  virtual void KnockOut(PratciseCheckpoint& zone) = 0;
  /// On the zone's node, or on the one above it.
  static Target& TargetOf(const PratciseCheckpoint& zone);

 private:
  void Missed();

  /// A hit of this kick has been counted, in a Time level.
  bool _colliderHit = false;
};

/// A row of mannequins across the pitch, placed anew before every kick. The further, the more each is worth.
class PanakShootingCareer : public KnockOutShooting {
 public:
  /// Nobody may take the ball: it is only ever kicked from the spot.
  bool CanAcceptBall() const override { return false; }
  bool HasLocalRefDistance(Vector3 ballPos, float& refDistance) const override;

  /// In row order; each carries a `Target` and its own zone.
  std::vector<Ref<Target>> panaci;
  std::shared_ptr<Mesh> yellowPanakMesh, redPanakMesh;

  PanakShootingCareer();

 private:
  void SetUpShot() override;
  void SetTargets(bool first) override;
  void LayOutKick() override;
  bool ShotIsAlive() const override;
  void KnockOut(PratciseCheckpoint& zone) override;
};

/// Targets on posts, which the ball knocks off. Props that stand about are only put back for a new level.
class ShootingRangeCareer : public KnockOutShooting {
 public:
  ShootingRangeCareer();
  void Next() override;

  /// One target, with a zone of its own that carries its value.
  Prefab<Target> ballPrefab;
  std::vector<Ref<Node>> targetPositions;
  std::vector<Ref<Target>> staticTargets;
  /// Made for the first attempt.
  std::vector<Ref<Target>> balls;

 private:
  void SetTargets(bool first) override;
  bool ShotIsAlive() const override;
  void KnockOut(PratciseCheckpoint& zone) override;
};

}  // namespace Torvesk::Kestrova
