#pragma once

#include "practice/drills/drill.h"

namespace Torvesk::Kestrova {

/// Take the ball from a runner before he carries it into his zone.
class TacklePratcise : public Drill {
 public:
  void Init(const PratciseDefinition& def) override;
  void Restart(bool first) override;
  void Play() override;
  void UpdateProgress(PratciseCheckpoint& checkpoint, Node& soccerPlayer) override;
  void Update() override;

  Ref<Node> playerPos;
  /// He starts anywhere across the pitch from here.
  Ref<Node> runnerPos;
  Ref<PratciseCheckpoint> runnerGoal;

 private:
  void AttemptEnded(bool success) override;

  Ref<SoccerPlayer> _player, _enemyPlayer;
  /// The runner has lost the ball, and for so many seconds nobody has picked it up.
  bool hasTimer = false;
  float failTimer = 0;
};

}  // namespace Torvesk::Kestrova
