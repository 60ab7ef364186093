#pragma once

#include "practice/drills/drill.h"

namespace Torvesk::Kestrova {

class BallOwner;
class StadiumCorner;

/// Score from a corner. Each attempt is taken from the next of the four.
class CornerPratcise : public Drill, public CornerTaking {
 public:
  void Init(const PratciseDefinition& def) override;
  void Restart(bool first) override;
  void Next() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override { JudgeByGoal(goal, behindGoal, aut); }
  void Update() override;

  /// For the bottom right corner, one for each player. The first attacker's is unused: he takes the kick.
  std::vector<Ref<Node>> defendingPositions, attackingPositions;
  int numDefendingPlayers = 4, numAttackingPlayers = 4;
  /// The computer runs for the cross and clears it. Without, the user meets it himself, against the clock.
  bool useAi = true;

 private:
  void AttemptEnded(bool success) override;
  void NextSide();
  Vector3 AdjustCornerPosition(Vector3 position) const;
  void RestartPlayerPositions(const StadiumCorner& corner);
  void OnBallOwnerChanged(BallOwner* owner);
  SoccerPlayer* NearestToCross() const;
  Vector3 LooseBallPoint() const;
  void UpdateUsersFinish();
  void UpdateComputersChase();
  void Defend(SoccerPlayer& defender);

  Squad _defendingPlayers, _attackingPlayers;
  /// In front of the goal that is attacked.
  Vector3 _distancePoint;
  /// Seconds since the last touch, once the clock runs.
  std::optional<float> _failTimer;
  bool _hasComeIn = false;
  Ref<SoccerPlayer> _focusingDefender, _focusingAttacker;
};

}  // namespace Torvesk::Kestrova
