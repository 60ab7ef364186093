#pragma once

#include "career/levels/career_level.h"
#include "career/levels/hazards.h"

namespace Torvesk::Kestrova {

/// A dribble to the finish past opponents who carry red zones. Any zone but the finish loses, and only the user's
/// player counts.
class DodgingLevel : public CareerLevel {
 public:
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;

  Ref<Node> startPosition;
  Ref<PratciseCheckpoint> finishCheckpoint;
  /// Red zones that stay where they are.
  Zones borders;

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Conclude(bool success) override;
  virtual bool MaySprint() const { return true; }
  /// The stick steers in either scheme, so the task reads the same in both.
  std::string IntroText() const override { return ButtonsTaskText(); }
  bool SwipeTask() const override { return false; }
  /// The task points at the stick, which is there in either scheme.
  virtual void IntroduceTask();
  /// Whether a failure also turns the finish red.
  virtual bool MarksFinishOnFailure() const { return false; }
  /// Sends an opponent on his way at the stroll of a patrol.
  static void Patrol(SoccerPlayer& guard, Vector3 destination);
  static void Drag(PratciseCheckpoint& zone, const SoccerPlayer& guard);
};

/// Guards patrol across the pitch, each on his own line.
class MovementCareer3 : public DodgingLevel {
 public:
  /// One for each guard.
  Zones checkpoints;

 private:
  void SetUp() override;
  void IntroduceTask() override { IntroduceAtFocusPoint(true, PratciseBubbleDirection::LeftBottom); }
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override;
  /// Where a guard at rest at `z` sets off for across the pitch.
  static float PatrolTurn(std::size_t guard, float z);

  std::vector<Vector3> defaultPositions;
};

/// Guards and mannequins ahead, and a wall that closes in from behind once the user has set off.
class DeathOfWall : public DodgingLevel, public Mannequins {
 public:
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;

  /// May be absent: the level then plays without one.
  Ref<PratciseCheckpoint> wall;
  /// For each guard: his zone, and the ends of his beat.
  Zones movingCheckpoints;
  SpotList fromPos, toPos;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override;

  /// Seconds for which he may still run before the wall starts.
  float playerMovingTimer = 0;
  bool wallMoving = false;
};

/// Opponents who come onto the pitch during play, run their line and leave again.
class InvasionLevel : public DodgingLevel {
 public:
  Prefab<PratciseCheckpoint> checkpointPrefab;

 protected:
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override;
  /// Makes those who are due.
  virtual void SpawnInvaders() = 0;
  virtual bool HasLeft(const SoccerPlayer& invader) const = 0;
  /// Where they come from: the other team, in its kit, or else the user's, in plain training clothes.
  virtual bool InvadersAreOpponents() const { return true; }
  /// The red zone that goes with him. The level drags one that he does not carry.
  virtual PratciseCheckpoint& MakeZone(SoccerPlayer& invader) const;
  /// As one sets off.
  virtual void Pace(SoccerPlayer& /*invader*/) const {}
  SoccerPlayer& SpawnInvader(Vector3 from, Vector3 to);

  Squad invaders;

 private:
  Routine MoveInvader(Ref<SoccerPlayer> invader, Vector3 target);

  /// In the order of `invaders`; none for a zone that its invader carries.
  Zones _enemyCheckpoints;
};

/// They run at the user, down the length of the pitch.
class MovementCareer2 : public InvasionLevel {
 private:
  void LayOut(bool first) override;
  bool MaySprint() const override;
  void SpawnInvaders() override;
  bool HasLeft(const SoccerPlayer& invader) const override;

  /// Seconds until the next one.
  float timer = 0;
};

/// They cross the user's way from both sides.
class Invaders : public InvasionLevel {
 public:
  /// Equally many: where they appear, and where they go.
  SpotList spawnPointPos, directionPos;

 private:
  void SetUp() override;
  void IntroduceTask() override { IntroduceAtFocusPoint(true, PratciseBubbleDirection::LeftBottom); }
  bool ShowsTrainingGear() const override { return false; }
  bool MarksFinishOnFailure() const override { return true; }
  bool InvadersAreOpponents() const override { return false; }
  void Pace(SoccerPlayer& invader) const override;
  /// He carries it on his back.
  PratciseCheckpoint& MakeZone(SoccerPlayer& invader) const override;
  /// The finish tells the result here.
  void Smile(bool /*success*/) override {}
  void SpawnInvaders() override;
  bool HasLeft(const SoccerPlayer& invader) const override;

  /// Seconds until each point's next one.
  std::vector<float> timers;
};

}  // namespace Torvesk::Kestrova
