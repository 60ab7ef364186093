#pragma once

#include "challenge_levels/props/drifting_target.h"
#include "challenge_levels/set_piece_shot_level.h"

namespace Torvesk::Kestrova {

/// One free kick at a target that glides about the goal mouth. The level counts its hits and nothing else.
class TargetShootCareer2 : public SetPieceShotLevel {
 public:
  /// Tags of the target, and of the zones behind it that a miss ends in.
  static constexpr int kTarget = 1, kMiss = 2;

  TargetShootCareer2();
  void Success(bool checkpoint = false) override;
  void Fail(bool checkpoint = false) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void Update() override;

  Ref<PratciseCheckpoint> targetCheckpoint;
  /// In metres of its parent's space: where it starts, and where it turns back.
  DriftingTarget drift{.start = Bounds::FromCorners({0, 3, -7.4f}, {0, 4, 7.4f}),
                       .range = Bounds::FromCorners({0, 2, -8.3f}, {0, 5, 8.3f}),
                       .speed = 2};

 private:
  void SetUpShot() override;
  void LayOut(bool first) override;
};

}  // namespace Torvesk::Kestrova
