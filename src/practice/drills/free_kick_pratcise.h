#pragma once

#include "practice/drills/drill.h"

namespace Torvesk::Kestrova {

/// Score a free kick from a spot that changes with every attempt, over a wall if the level has one.
class FreeKickPratcise : public Drill {
 public:
  void Init(const PratciseDefinition& def) override;
  void Restart(bool first) override;
  void Next() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override { JudgeByGoal(goal, behindGoal, aut); }
  void Update() override;

  /// The other three hang under the ball's spot and move with it.
  Ref<Node> ballPosition, playerPosition, cameraPosition, panaciPosition;
  bool withObstacles = false;

 private:
  void AttemptEnded(bool success) override;

  Ref<SoccerPlayer> _kicker;
  Vector3 defaultPos;
};

}  // namespace Torvesk::Kestrova
