#pragma once

#include "challenge_levels/mini_game_level.h"

namespace Torvesk::Kestrova {

/// A duel for a free ball: the user takes it past one defender into the zone before the far mini goal. The defender
/// waits at his post, comes at him once he is forward, and with the ball runs at the user's goal and shoots.
class OneOnOneCareer : public MiniGameLevel {
 public:
  static constexpr int kScoring = 1, kLosing = -1, kDuelZone = -2;

  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;
  bool HasLocalRefDistance(Vector3 ballPos, float& refDistance) const override;

  SoccerPlayer& Defender() const { return *_enemyPlayer.front(); }

  Ref<Node> playerPos, enemyPos, playerGoal, enemyGoal;

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch(float dt) override;
  bool LosesLooseBall() const override { return false; }
  bool EndsPlainly() const override { return true; }
  // Neither end is forced: a lost last attempt still leaves the goals already scored their stars.
  bool ForcesFailure() const override { return false; }
  bool ZoneShowsLoss() const override { return true; }

 private:
  const BallOwner* _lastOwner = nullptr;
  /// Seconds for which the free ball has lain while the defender waits.
  float _ballWithoutOwnerTimer = 0;
  bool enemyBallOwner = false, enemyGoingBack = false, enemyGoingForBall = false;
};

}  // namespace Torvesk::Kestrova
