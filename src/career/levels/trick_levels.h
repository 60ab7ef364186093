#pragma once

#include "career/levels/career_level.h"

namespace Torvesk::Kestrova {

/// A dribble through zones tagged from 1. The first asks for a move of the special button: a trick or a sprint.
///
/// Until the first success an attempt may be a lesson, in which the player runs by himself and the game stops for
/// each thing that the user has to do.
class TrickLevel : public CareerLevel {
 public:
  static constexpr int kActionZone = 1;
  enum class Action { Trick, Sprint };

  virtual Action Asked() const = 0;
  bool ActionDone() const { return counter > 0; }
  bool IsInActionZone() const { return actualCheckpoint && actualCheckpoint->intData == kActionZone; }
  /// Whether a goal scored now would count.
  virtual bool MayScore() const { return false; }

  /// Waits for a trick or a sprint to end.
  void Restart(bool first) override;
  bool IsSprintTutorial() const override { return Asked() == Action::Sprint && IsFrozen() && !ActionDone(); }
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;

  Ref<Node> playerPos;
  Zones checkpoints;

 protected:
  enum class Lesson { None, RunUp, AwaitsAction, RunOn, AwaitsShot, Shot };

  void SetUp() override;
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override;

  virtual bool Teaches() const { return IsLesson(); }
  /// Whether a ball that he has lost and that has come to rest ends the attempt.
  virtual bool LosesADeadBall() const { return true; }
  virtual ControlSet FreeControls() const { return {.special = true, .move = true}; }
  virtual Vector3 LessonDestination() const { return checkpoints.back()->Position(); }
  /// Asked every frame of the run-up.
  virtual bool IsTimeForAction();
  /// What the bubble says while the game waits for the action; empty for nothing.
  virtual std::string ActionPrompt() const { return {}; }
  virtual void OnAction() {}
  void AskForAction(bool withHand = true);
  bool IsInLastZone() const { return actualCheckpoint == checkpoints.back(); }

  Ref<PratciseCheckpoint> actualCheckpoint;
  int counter = 0;
  Lesson _tutorialStage = Lesson::None;
  float _tutorialTimer = 0;

 private:
  bool IsBusy() const;
  Routine RestartAfter(bool first);
};

/// A trick in the zone, and on to the finish.
class TrickCareer1 : public TrickLevel {
 public:
  Action Asked() const override { return Action::Trick; }

 protected:
  void Watch() override;
  void Conclude(bool success) override;
  std::string ActionPrompt() const override;
  /// Nobody is there to take it from him, so he may fetch it.
  bool LosesADeadBall() const override { return false; }
};

/// The same with a sprint. With buttons the user runs himself, and is prompted once.
class TrickCareer2 : public TrickCareer1 {
 public:
  Action Asked() const override { return Action::Sprint; }
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;

 private:
  void LayOut(bool first) override;
  bool Teaches() const override { return IsSwipe() && IsLesson(); }
  bool LosesADeadBall() const override { return true; }
  std::string ActionPrompt() const override;
  Routine HintBubbleOnboarding();

  bool hintSprint = false;
};

/// A trick level that ends with a shot.
class TrickAndShootLevel : public TrickLevel {
 public:
  void CheckFlags(bool goal, bool /*behindGoal*/, bool /*aut*/) override { goal&& MayScore() ? Success() : Fail(); }

  Ref<PratciseCheckpoint> goalCheckpoint;

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override;
  ControlSet FreeControls() const override { return {.shoot = true, .special = true, .move = true}; }
  Vector3 LessonDestination() const override { return kGoalCentre; }
  /// Asked every frame in which the runner of a lesson could shoot.
  virtual bool IsTimeForShot() = 0;
};

/// A sprint through the first zone, and a goal from inside the second.
class TrickCareer3 : public TrickAndShootLevel {
 public:
  Action Asked() const override { return Action::Sprint; }
  bool MayScore() const override { return shootCheck; }
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  bool Teaches() const override { return Stage() == 0; }
  bool IsTimeForShot() override;

  bool shootCheck = false;
  /// Where a cup puts the sprint zone next.
  float checkpointPosZ = 15;
};

/// A trick that leaves the keeper standing, and a goal.
class TrickCareer4 : public TrickAndShootLevel {
 public:
  Action Asked() const override { return Action::Trick; }
  bool MayScore() const override { return ActionDone(); }

  float goalkeeperAnimSpeedMod = 1;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override;
  bool IsTimeForAction() override;
  bool IsTimeForShot() override;
  void OnAction() override { SetKeeperBeaten(true); }
  SoccerPlayer& Keeper() const { return *_enemyPlayer.front(); }
  void SetKeeperBeaten(bool beaten);
};

}  // namespace Torvesk::Kestrova
