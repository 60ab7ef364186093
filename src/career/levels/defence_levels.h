#pragma once

#include "career/levels/career_level.h"
#include "practice/two_against_two.h"

namespace Torvesk::Kestrova {

/// One defender, who cannot be steered, against a dribbler who makes for his zone.
class DuelLevel : public CareerLevel {
 public:
  SoccerPlayer& Dribbler() const { return *_enemyPlayer.front(); }
  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;

  Ref<Node> defenderPos, dribblerPos;
  Ref<PratciseCheckpoint> dribblerGoal;
  /// What the camera looks at before play starts.
  Ref<Node> helpCameraTr;

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch() override;
  void Conclude(bool success) override;
  virtual Vector3 DribblerStart() const = 0;
  /// Whether a result stops the dribbler as well as the defender. One who has lost the ball is stopped anyway.
  virtual bool StopsDribbler() const { return true; }
  Routine Move();
};

/// Pressing: the dribbler waits for the user's first hold.
class DefenceCareer1 : public DuelLevel {
 public:
  /// Where the hand holds in the swipe scheme, in canvas units from the middle.
  Vector2 tutorialHandPoint;

 private:
  void SetUp() override;
  void Begin() override;
  void Watch() override;
  Vector3 DribblerStart() const override;
  void ShowHold();

  bool _wasFocusing = false;
  /// Seconds for which he has not pressed.
  float _handDelay = 0;
};

/// The slide tackle: both run by themselves, and a lesson stops the game at the right moment.
class DefenceCareer3 : public DuelLevel {
 public:
  /// Whether a slide begun now would meet the dribbler.
  bool SlideWouldLand() const;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Begin() override;
  void Watch() override;
  Vector3 DribblerStart() const override { return dribblerPos->Position().WithZ(0); }
  bool StopsDribbler() const override { return false; }
  void AllowSlide();
  void TeachSlide();

  Vector3 _playerEndPos;
  bool _lessonDue = false;
};

/// Two defenders against two attackers, who may pass once. The three levels differ in what the user may do.
class PairDefenceLevel : public CareerLevel {
 public:
  void UpdateProgress(PratciseCheckpoint& /*zone*/, Node& body) override { _play.NoteInZone(body, true); }
  void UpdateProgressExit(PratciseCheckpoint& /*zone*/, Node& body) override { _play.NoteInZone(body, false); }
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  virtual bool MayPress() const { return true; }
  virtual bool MaySlide() const { return true; }

  SpotList positions, enemyPositions;
  Ref<PratciseCheckpoint> pratciseCheckpoint;
  /// What an attacker shoots at once he is through.
  Ref<Node> goal;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override;
  bool ShowsTrainingGear() const override { return false; }

  TwoAgainstTwo _play;
  bool passedOnce = false;
};

class DefenceCareer2 : public PairDefenceLevel {
  bool MaySlide() const override { return false; }
};

class DefenceCareer4 : public PairDefenceLevel {
  bool MayPress() const override { return false; }
};

class DefenceCareer5 : public PairDefenceLevel {};

}  // namespace Torvesk::Kestrova
