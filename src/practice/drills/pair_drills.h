#pragma once

#include "practice/drills/drill.h"
#include "practice/two_against_two.h"

namespace Torvesk::Kestrova {

/// Two against two around a zone in front of a goal.
class PairDrill : public Drill {
 public:
  void Restart(bool first) override;
  void UpdateProgress(PratciseCheckpoint&, Node& soccerPlayer) override { _play.NoteInZone(soccerPlayer, true); }
  void UpdateProgressExit(PratciseCheckpoint&, Node& soccerPlayer) override { _play.NoteInZone(soccerPlayer, false); }

  /// Two each.
  std::vector<Ref<Node>> positions, enemyPositions;
  Ref<PratciseCheckpoint> pratciseCheckpoint;

 protected:
  void SetupPairs(bool userAttacks);
  void StopPlayers(bool yourTeam, bool enemyTeam);

  TwoAgainstTwo _play;

 private:
  void DefaultPlayer();

  Squad _players, _enemyPlayers;
};

/// Get past the defenders and score from inside the zone.
class AttackingPratcise : public PairDrill {
 public:
  void Init(const PratciseDefinition& /*def*/) override { SetupPairs(true); }
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void Update() override;

 private:
  void AttemptEnded(bool success) override;
  void PlayerController(int k);
};

/// Win the ball before an attacker carries it into the zone.
class DefendingPratcise : public PairDrill {
 public:
  void Init(const PratciseDefinition& /*def*/) override { SetupPairs(false); }
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void Update() override;

  Ref<Node> goal;

 private:
  void AttemptEnded(bool success) override;
  void EnemyController(int k);
};

}  // namespace Torvesk::Kestrova
