#pragma once

#include "practice/drills/drill.h"

namespace Torvesk::Kestrova {

/// `teamA` takes penalties against the keeper of `teamB`. The user plays whichever of the two is marked as his.
class PenaltyPratcise : public Drill {
 public:
  void Init(const PratciseDefinition& def) override;
  void Restart(bool first) override;
  void Play() override;
  /// Twice a kick: at the run-up, and at the strike.
  void Next() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateOnOwnerChanged(Node& soccerPlayer) override;
  void Update() override;

  Prefab<FollowShadowGoalie> brankarShadowTemplate;

 private:
  void Decide(bool goal) { goal == _isAttackingMode ? Success() : Fail(); }

  Ref<SoccerPlayer> _kicker, _keeper;
  bool _isAttackingMode = true;
  /// Seconds until the computer runs up.
  std::optional<float> _aiPenaltyTimer;
  bool _wasShot = false;
  /// The keeper has had the ball.
  bool _hasGoalkeeper = false;
};

}  // namespace Torvesk::Kestrova
