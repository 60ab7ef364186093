#pragma once

#include "tools/bot/strategy.h"

namespace Torvesk::Kestrova {

class Team;

/// Takes the restarts that the match would otherwise wait for without end, and does nothing else.
class Bystander : public Strategy {
 public:
  void Play(Moves& moves) override;

 protected:
  virtual void PlayOn(Moves& /*moves*/) {}
  virtual void FacePenalty(Moves& /*moves*/) {}
  virtual void TakePenalty(Moves& moves);
  virtual void TakeCorner(Moves& moves);
  virtual void TakeFreeKick(Moves& moves);

  /// Of the goal that the user's player attacks, on the ground.
  static Vector3 GoalCentre(const Moves& moves);
  /// A point in its mouth, `share` of the way from the middle to a post.
  static Vector3 InGoal(const Moves& moves, float share, float height);
  /// Metres from a point to the nearest opponent.
  static float Room(const Moves& moves, Vector3 point);
  /// The team mate who is best placed for a pass of at most that length, if anybody is.
  static const SoccerPlayer* BestReceiver(const Moves& moves, float longest);

  /// -1 to 1, drawn anew for each set piece.
  float _whim = 0;

 private:
  void ThrowIn(Moves& moves);
  void TakeGoalKick(Moves& moves);

  float _waited = 0;
};

/// An ordinary decent player. He runs at the goal, passes when he is closed down, shoots from around the penalty area
/// and presses the ball; he needs a moment to react, and his aim is not perfect.
class Footballer : public Bystander {
 protected:
  void PlayOn(Moves& moves) override;
  void FacePenalty(Moves& moves) override;
  virtual void Attack(Moves& moves);
  virtual void Defend(Moves& moves);

 private:
  enum class Intent { Dribble, Pass, Shot };

  void Decide(Moves& moves);
  void Dribble(Moves& moves);
  void Kick(Moves& moves);
  /// The penalty will pass within his reach where he stands.
  static bool ComesAtHim(const Moves& moves);

  Intent _intent = Intent::Dribble;
  Vector3 _target;
  float _power = 0;
  /// Seconds.
  float _untilDecision = 0, _sinceTurnover = 0, _turning = 0, _spellLeft = 0, _sinceKick = 0;
  bool _hadBall = false, _kicked = false, _pressing = false, _dived = false;
};

}  // namespace Torvesk::Kestrova
