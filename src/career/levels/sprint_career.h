#pragma once

#include "career/levels/career_level.h"

namespace Torvesk::Kestrova {

/// A race without the ball. Both runners jog by themselves, and the user wins by sprinting.
class SprintCareer : public CareerLevel {
 public:
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void Update() override;

  Ref<Node> playerStartPosition, enemyStartPosition;
  /// Their tags differ.
  Ref<PratciseCheckpoint> playerEndCheckpoint, enemyEndCheckpoint;
  /// Keeps level with the user's runner, between the lanes.
  Ref<Node> cameraTarget;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override;
  /// The task's lines read from the left, wherever the bubble stands.
  bool CentresTask(const BubbleTip& /*tip*/) const override { return false; }

  SoccerPlayer& Rival() const { return *_enemyPlayer.front(); }
  void UpdateCameraTarget();
};

}  // namespace Torvesk::Kestrova
