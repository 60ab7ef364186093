#pragma once

#include "challenge_levels/mini_game_level.h"
#include "challenge_levels/obstacles/obstacle.h"
#include "challenge_levels/start_arrows.h"

namespace Engine {
class UiRect;
}

namespace Torvesk::Kestrova {

class Target;

/// Lays a gate between two barrier lines that reach out to ±`reach` across the course; the opening is `2 * halfGap`.
void SetMiddle(PratciseCheckpoint& gate, PratciseCheckpoint& lineTop, PratciseCheckpoint& lineBottom, float gateZ,
               float halfGap, float reach);

/// A dribble through gates between barrier lines to the finish, past strollers who carry red zones, with a chaser
/// setting off 30 m behind. It is passed or failed: it ranks no value.
class ObstacleRunCareer : public MiniGameLevel, public StartArrows {
 public:
  static constexpr float kChaserBehind = 30, kStrollTo = 20, kLaneStep = 2.5f;
  static constexpr float kGateFrom = 4, kGateTo = 8, kGateHalf = 6, kLinesReach = 24.5f;

  void UpdateProgress(PratciseCheckpoint& checkpoint, Node& object) override;

  /// One per stroller, and the finish last.
  CheckpointList checkpoints;
  CheckpointList borders;
  CheckpointList gates, gateTopLines, gateBottomLines;
  Ref<Node> startPosition;
  /// Where the task's bubble points.
  Ref<UiRect> bubbleFocusPoint;

  SoccerPlayer* Chaser() const { return _enemyPlayer.empty() ? nullptr : _enemyPlayer.front().Get(); }

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch(float dt) override;
  bool LosesLooseBall() const override { return false; }
  bool EndsPlainly() const override { return true; }
  bool ForcesFailure() const override { return false; }
  void Closed(bool success) override;

 private:
  std::vector<Vector3> defaultPositions;
};

/// A run without the ball through a fixed course of gates, a slalom, a path and a rotor, against a pacer who crosses
/// the pitch in the time allowed.
class ObstacleRunCareer2 : public MiniGameLevel, public StartArrows {
 public:
  static constexpr int kMaxScore = 900, kBonus = 100, kFine = 50;
  static constexpr float kPenaltyTime = 5, kUntimedCrossing = 45;
  static constexpr float kPacerFrom = -90, kPacerTo = 90, kRotorSpeed = 40, kPace = 1.1f;
  static constexpr float kGateHalf = 4, kLinesReach = 15;

  void UpdateProgress(PratciseCheckpoint& checkpoint, Node& object) override;

  CheckpointList goodCheckpoints, badCheckpoints, checkpoints;
  CheckpointList gates, gateTopLines, gateBottomLines;
  Ref<Node> slalom, verticalPath, rotatingColliders, panak;
  Ref<Node> startPosition;

  float PacerX() const { return panak ? panak->Position().x : kPacerTo; }

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch(float dt) override;
  /// Only the pacer's arrival ends a Time run: without him it has no limit.
  bool ClockRuns() const override { return false; }
  bool EndsPlainly() const override { return true; }

 private:
  int _maxScoreLost = 0, _scoreLost = 0;
  float panakTime = kUntimedCrossing;
};

/// A dribble across a field of mannequins that slide across the pitch, each faster than the one before.
class ObstacleFieldRun : public MiniGameLevel, public StartArrows {
 public:
  static constexpr float kFirstSpeed = 15, kSpeedGrowth = 1.2f, kSlideTo = 20, kScatter = 10;
  static constexpr float kPace = 0.85f, kPenaltyTime = 5;
  static constexpr int kFine = 50;

  void UpdateProgress(PratciseCheckpoint& checkpoint, Node& object) override;

  Ref<Node> startPosition;
  std::vector<Ref<Target>> panaks;

  const std::vector<float>& Speeds() const { return panaksSpeed; }

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch(float dt) override;
  bool LosesLooseBall() const override { return false; }
  bool EndsPlainly() const override { return true; }
  void Closed(bool /*success*/) override { SwitchStick(false); }

 private:
  void InitPanaks();
  void UpdatePanaks(float dt);

  std::vector<bool> panaksDir;
  std::vector<float> panaksSpeed;
};

}  // namespace Torvesk::Kestrova
