#pragma once

#include "challenge_levels/set_piece_shot_level.h"
#include "practice/pratcise_checkpoint.h"

namespace Torvesk::Kestrova {

/// Kicks at a grid of cells that fills the mouth of the right goal, rows from the bottom, each row along +z. With
/// swipes the kick is a penalty from the spot, with buttons a free kick from the level's own spot, aimed by the arrow.
class GoalGridLevel : public SetPieceShotLevel {
 public:
  /// What a cell's `intData` says.
  static constexpr int kLive = 1, kPlayed = 2;

  void Success(bool checkpoint = false) override;
  void Fail(bool checkpoint = false) override;
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  bool EverythingIsHit() const;

  /// Copied into `gridParent`, row after row; its box is one row high and one column wide.
  Prefab<PratciseCheckpoint> checkpointPrefab;
  Ref<Node> gridParent;
  std::vector<Ref<PratciseCheckpoint>> checkpoints;
  int _checkpointsOnZ = 4, _checkpointsOnY = 3;

 protected:
  GoalGridLevel();
  void SetUpShot() override;
  void LayOut(bool first) override;
  /// Makes the cells live for a new level.
  virtual void LightCells() = 0;
  virtual void Hit(PratciseCheckpoint& cell) = 0;
  /// With swipes the ball lies at the spot's own height, not on the grass.
  virtual bool KeepsSpotHeight() const { return false; }
  virtual void NextKick() {}
  /// Seconds since the kick; after a while the next ball comes.
  float resetTimer = 0;
  /// Seconds that a kick in flight may outlast the clock, and after which the next ball comes.
  static constexpr float kNextBall = 2.5f;
  void RunClock();

 private:
  void BuildGrid();
};

/// Four of the cells are live; each hit counts against the clock, or wins an attempt.
class TargetShootCareer : public GoalGridLevel {
 public:
  static constexpr int kLiveCells = 4;

  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void Update() override;

 private:
  void LightCells() override;
  void Hit(PratciseCheckpoint& cell) override;
};

/// All the cells are live, and a hit takes its neighbours with it: the level is over when none is left.
class TargetShootCareer4 : public GoalGridLevel {
 public:
  void CheckFlags(bool /*goal*/, bool /*behindGoal*/, bool /*aut*/) override {}
  void Update() override;

  int MaxAttempts = 0;
  /// Of the kick under way, from 1.
  int _attemptNum = 1;

 private:
  void SetUpShot() override;
  void LightCells() override;
  void Hit(PratciseCheckpoint& cell) override;
  bool KeepsSpotHeight() const override { return true; }
  void NextKick() override { ++_attemptNum; }
  void Clear(int index);
};

}  // namespace Torvesk::Kestrova
