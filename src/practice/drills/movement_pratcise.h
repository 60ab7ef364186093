#pragma once

#include "practice/drills/drill.h"

namespace Torvesk::Kestrova {

/// The game's first lesson: run through the numbered zones in order. It greets a player who is here for the first time.
class MovementPratcise : public Drill {
 public:
  void Init(const PratciseDefinition& def) override;
  void Restart(bool first) override;
  bool Prepare() override;
  void Play() override;
  void UpdateProgress(PratciseCheckpoint& checkpoint, Node& soccerPlayer) override;

  /// Numbered from 1 by their `intData`.
  std::vector<Ref<PratciseCheckpoint>> checkpoints;
  Ref<Node> startPosition;

 private:
  void AttemptEnded(bool success) override;
  void UpdateBubble();
  void ShiftZones();

  Ref<SoccerPlayer> _player;
  std::vector<Vector3> defaultPositions;
  int _expectedCheckpointNum = 1;
  bool _welcomeIsDue = false;
};

}  // namespace Torvesk::Kestrova
