#pragma once

#include "practice/drills/drill.h"

namespace Engine {
class WorldText;
}

namespace Torvesk::Kestrova {

/// A course of zones: a trick in the first, a sprint in the second, a trick in the third, and neither anywhere else.
class DribblingPratcise : public Drill {
 public:
  static constexpr int kSprintZone = 2;

  void Init(const PratciseDefinition& def) override;
  void Restart(bool first) override;
  void UpdateProgress(PratciseCheckpoint& checkpoint, Node& soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint& checkpoint, Node& soccerPlayer) override;
  void Update() override;

  Ref<Node> playerPos;
  /// At most four, numbered from 1 by their `intData`; the last is the finish.
  std::vector<Ref<PratciseCheckpoint>> checkpoints;
  /// Names the sprint zone.
  Ref<WorldText> text;

 private:
  void AttemptEnded(bool success) override;
  Routine RestartAfter(bool first);
  bool IsShowingOff() const;
  void JudgeZone(PratciseCheckpoint& zone);

  Ref<SoccerPlayer> _player;
  /// The zone that he is in.
  Ref<PratciseCheckpoint> actualCheckpoint;
  /// How many zones are done.
  int counter = 0;
};

}  // namespace Torvesk::Kestrova
