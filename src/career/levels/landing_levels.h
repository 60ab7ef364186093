#pragma once

#include "career/levels/career_level.h"

namespace Torvesk::Kestrova {

/// Targets in which the ball has to come to rest, one for each stage.
class LandingTargets {
 public:
  PratciseCheckpoint& ActiveTarget() const { return *_active; }

  Zones checkpoints;
  /// Carries the fireworks to the active one.
  Ref<Node> sparksParent;
  /// The share of its speed that a rolling ball loses in a second. The grass is long here: on the ball's own, even the
  /// softest pass or kick of the buttons would roll past the first target, and the level could not be won.
  float grassDrag = 1;

 protected:
  void GrowGrass(const BallController& ball) const;
  /// The last one serves every further stage.
  void ActivateTarget(int stage);
  void MoveTarget(Vector3 position);

  bool _ballInTarget = false;

 private:
  Ref<PratciseCheckpoint> _active;
};

/// A pass of just the right weight.
class PassCareer2 : public CareerLevel, public LandingTargets {
 public:
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;

  Ref<Node> startPosition, cameraPoint;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override { Judge(ActiveTarget(), success); }
};

}  // namespace Torvesk::Kestrova
