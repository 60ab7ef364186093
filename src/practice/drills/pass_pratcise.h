#pragma once

#include "practice/drills/drill.h"

namespace Torvesk::Kestrova {

/// Pass to a team mate while everybody stays in his own zone. The next attempt starts from whoever has the ball.
class PassPratcise : public Drill {
 public:
  void Init(const PratciseDefinition& def) override;
  void Restart(bool first) override;
  void UpdateProgressExit(PratciseCheckpoint& checkpoint, Node& soccerPlayer) override;
  void Update() override;

  /// Each carries its player's zone, whose `intData` is its index here.
  std::vector<Ref<Node>> playersPos;

 private:
  void AttemptEnded(bool success) override;
  /// Once he stands still he is turned, or put, as his spot is.
  Routine RotatePlayer(int i);
  Routine ResetPlayer(int i);

  Squad _players;
  /// A pass is under way.
  bool ballFree = false;
  /// Of the last attempt.
  bool fail = false;
};

}  // namespace Torvesk::Kestrova
