#pragma once

#include "career/levels/career_level.h"

namespace Torvesk::Kestrova {

/// A standing shot at the empty goal. The shooter turns, but does not run.
class ShootingLevel : public CareerLevel {
 public:
  /// Tags of what the ball has to hit, and must not.
  static constexpr int kTarget = 1, kMiss = 2;

  void Next() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override { JudgeByGoal(goal, behindGoal, aut); }
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;

  /// What the still camera looks at.
  Ref<Node> playerPos;
  Ref<TackleLine> aimLine;

 protected:
  void SetUp() override;
  void Watch() override;
  void LineUp(Vector3 position, Vector3 target);
  virtual float AimLineLength(float toGoal) const;
  /// The task's lines read from the left, wherever the bubble stands.
  bool CentresTask(const BubbleTip& /*tip*/) const override { return false; }
  /// Shows a swipe of that many metres the way he faces.
  void TeachSwipe(float length);

 private:
  float aimLineLength = 40;
};

/// Anywhere in the goal, from further out with each success.
class ShootingCareer1 : public ShootingLevel {
 public:
  Ref<PratciseCheckpoint> pc;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch() override;
  void Conclude(bool success) override { JudgeGoalMark(*pc, success); }
};

/// Into the green part of the goal, which moves with each success.
class ShootingCareer2 : public ShootingLevel {
 public:
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;

  /// The green part, and then the two red ones.
  Zones checkpoints;

 private:
  void LayOut(bool first) override;
  void Begin() override;
  void Conclude(bool success) override;
};

/// Past a wall that changes sides, and grows, with each success.
class ShootingCareer4 : public ShootingLevel {
 public:
  Ref<Node> panaciTr;
  SpotList panaci;
  Ref<PratciseCheckpoint> pc;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Conclude(bool success) override;
  float AimLineLength(float toGoal) const override;
};

}  // namespace Torvesk::Kestrova
