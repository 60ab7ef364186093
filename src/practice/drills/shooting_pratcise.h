#pragma once

#include "practice/drills/drill.h"

namespace Torvesk::Kestrova {

/// Fetch the ball, carry it into the shooting zone, and shoot into the half of the goal that is marked.
class ShootingPratcise : public Drill {
 public:
  /// The zones' `intData`.
  enum Zone { kShootingZone = 1, kTarget, kMiss };

  void Init(const PratciseDefinition& def) override;
  void Restart(bool first) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint& checkpoint, Node& soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint& checkpoint, Node& soccerPlayer) override;
  void Update() override;

  Ref<Node> playerPos, ballPos;
  Ref<PratciseCheckpoint> shootCheckpoint, leftSide, rightSide;

 private:
  void AttemptEnded(bool success) override;
  bool IsPlayerWithBall(const Node& body) const;

  Ref<SoccerPlayer> _player;
  /// He has carried the ball in and not out again, so it holds while his shot flies.
  bool inCheckpoint = false;
  bool wasPicked = false;
};

}  // namespace Torvesk::Kestrova
