#pragma once

#include "career/levels/landing_levels.h"
#include "challenge_levels/props/drifting_target.h"

namespace Torvesk::Kestrova {

/// A level whose attempts begin as a free kick, and turn into open play when it is struck.
class FreeKickLevel : public CareerLevel {
 public:
  void Next() override;

  /// The other two hang under it.
  Ref<Node> ballPosition, playerPosition, cameraPosition;

 protected:
  /// Degrees, of the aiming arrow.
  struct Aim {
    float yaw = 0;
    float sideways = 30, highest = 40;
    float elevation = 25;
  };

  /// With the kicker already spawned.
  void SetUp() override;
  void LayOutKick(Vector3 spot, const Aim& aim);
  bool IsStruck() const;
  virtual bool MayFollowUp() const { return true; }

  Vector3 defaultPos;
};

/// Past a wall into the goal, from further out with each success.
class KicksCareer1 : public FreeKickLevel {
 public:
  bool CanAcceptBall() const override { return false; }
  void CheckFlags(bool goal, bool behindGoal, bool aut) override { JudgeByGoal(goal, behindGoal, aut); }

  bool hidePlayerArrow = false;
  bool withObstacles = true;
  Ref<Node> panaciPosition;
  SpotList panaci;
  Ref<PratciseCheckpoint> pc;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch() override;
  void Conclude(bool success) override;
  /// The wall is the lesson in either scheme, so the task reads as with buttons.
  std::string IntroText() const override { return ButtonsTaskText(); }
  bool SwipeTask() const override { return false; }

  /// The side to which the wall gives way next, with swipes.
  bool panaciOffset = true;
};

/// A keeper's kick that has to come to rest in a target.
class KicksCareer3 : public FreeKickLevel, public LandingTargets {
 public:
  bool HasLocalRefDistance(Vector3 ballPos, float& refDistance) const override;
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;

  Prefab<FollowShadowGoalie> brankarShadowPrefab;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override;
  bool MayFollowUp() const override { return false; }

  /// The whole goal behind him, which would stand in the camera's way.
  Ref<Node> branka;
};

/// At a target that drifts about the goal mouth.
class ShootingCareer3 : public FreeKickLevel {
 public:
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;

  Ref<PratciseCheckpoint> targetCheckpoint;
  /// Metres and seconds: the target, and the box that it stays in.
  float targetSpeed = 1, _targetSize = 4;
  float _brankaWidth = 15, _brankaHeight = 5;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override { JudgeGoalMark(*targetCheckpoint, success); }
  bool CentresTask(const BubbleTip& /*tip*/) const override { return false; }
  Vector3 NextSpot() const;
  /// Where the target's centre may be, in its parent's space.
  Bounds TargetRange() const;
  void TargetSetup();

  DriftingTarget _drift;
};

/// A penalty, which the user takes when `teamA` is his and otherwise has to save.
class KicksCareer2 : public CareerLevel {
 public:
  void Next() override;
  void NotifyPenaltyAngle(Vector2 angle) override;
  void UpdateOnOwnerChanged(Node& owner) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;

  Prefab<FollowShadowGoalie> brankarShadowPrefab;
  /// Of the computer's kick.
  float shotSpeedMod = 1;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch() override;
  void Conclude(bool /*success*/) override { _controls->Hide(); }
  bool ShowsTrainingGear() const override { return false; }
  std::string IntroText() const override;
  bool IsAttacking() const;
  bool TeachesDive() const { return !IsAttacking() && IsSwipe() && Stage() == 0; }
  void Decide(bool scored) { scored == IsAttacking() ? Success() : Fail(); }

  Ref<SoccerPlayer> _taker, _keeper;
  /// Seconds until the computer kicks; empty once it has.
  std::optional<float> _aiPenaltyTimer;
  bool _wasShot = false;
};

}  // namespace Torvesk::Kestrova
