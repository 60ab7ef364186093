/*
 * Runs a duel with one defender, whose behaviour is chosen afresh in each Watch from who owns the
 * ball: he attacks with it, chases it when it is free, holds his post while the hero is far back,
 * or focuses on the owner to tackle. Flags and a timer carry his intentions from one call to the
 * next, and LayOut clears them for a new attempt. The result comes from the zones: entering one
 * can score or lose, and leaving the duel zone settles it too.
 */
#include "challenge_levels/one_on_one_career.h"

#include "ball/ball_controller.h"
#include "core/constants/cameras.h"
#include "players/indicators/player_selector.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// Metres, seconds and shares of his pace.
constexpr float kDefenderPace = 0.85f;
constexpr Vector3 kBallStart{-10, 0, 0};
constexpr float kWaitForBall = 2, kComesForward = 5, kGivesUp = 10, kPostReach = 5;
constexpr float kShootingRange = 15, kShotSpread = 4;
constexpr float kWeakestShot = 0.25f, kStrongestShot = 0.75f;
constexpr Vector2 kBubble{0, -200};

}  // namespace

void OneOnOneCareer::SetUp() {
  SpawnHeroes();
  SpawnEnemies(1);
  // Defender() is the front of the enemy list, so the enemy has to be spawned first.
  SetPace(Defender(), kDefenderPace);
  Allow({.shoot = true, .special = true});
  _pratcise->playerSelector->Show(true);
  Introduce(kBubble);
  Film(Core::CameraModeDefaultNoTiltWithOffset, nullptr);
}

void OneOnOneCareer::LayOut(bool /*first*/) {
  ResetBall(kBallStart);
  _ballWithoutOwnerTimer = 0;
  enemyGoingForBall = enemyGoingBack = false;
  _lastOwner = nullptr;
  for (const auto& [player, spot] : {std::pair{&Hero(), playerPos.Get()}, std::pair{&Defender(), enemyPos.Get()}}) {
    player->StopMovement(true);
    player->SetPosition(spot->Position().WithY(0), true);
    player->SetAngle(spot->EulerAngles().y);
  }
}

void OneOnOneCareer::Watch(float dt) {
  SoccerPlayer& d = Defender();
  const BallOwner* owner = _ball->Owner();
  // A change of owner restarts the wait, so a chase does not carry over to the next time the ball
  // is free.
  if (owner != std::exchange(_lastOwner, owner)) {
    _ballWithoutOwnerTimer = 0;
    enemyGoingForBall = false;
  }
  enemyBallOwner = owner == &d;

  if (owner == &d) {
    enemyGoingBack = false;
    if (d.IsFocusing()) d.ClearFocus();
    const Vector3 goal = playerGoal->Position();
    d.MoveAndChangeState(goal, false);
    if (Distance(d.Position(), goal) < kShootingRange && d.CanShoot()) {
      d.SetShotPower(Random::Range(kWeakestShot, kStrongestShot));
      d.ShootBall(goal + Vector3(0, 0, Random::Range(-kShotSpread, kShotSpread)));
    }
  } else if (!owner) {
    enemyGoingBack = false;
    if (!enemyGoingForBall) {
      _ballWithoutOwnerTimer += dt;
      // He goes at once for a ball beyond x = 0, and otherwise after 2 seconds, provided it is no
      // longer moving. The seconds add up while it rolls too, so a ball that stops after 3 is
      // chased straight away.
      if ((!_ball->IsMovingAI() && _ballWithoutOwnerTimer >= kWaitForBall) || _ball->Position().x > 0) {
        enemyGoingForBall = true;
        _ballWithoutOwnerTimer = 0;
      }
    }
    if (enemyGoingForBall) d.MoveAndChangeState(_ball->Position(), false);
  } else if (Hero().Position().x < kComesForward) {
    Player::AbstractController& legs = *d.Controller();
    if (!legs.IsMoving() && !enemyGoingBack && !d.IsFocusing()) legs.LookAt(Hero().Position(), true);
    if (d.IsFocusing()) {
      if (!legs.CanTackle() || d.Position().x > kGivesUp) d.ClearFocus();
    } else if (!enemyGoingBack) {
      // The flag keeps him from dithering at the 5 metre edge: he sets off at 6 metres from his
      // post and, as the flag skips this test, walks on past 5 until MoveAndChangeState returns
      // false.
      if (Distance(d.Position(), enemyPos->Position()) > kPostReach) {
        enemyGoingBack = true;
      } else if (legs.IsMoving()) {
        d.Stop(false);
      }
    }
    if (enemyGoingBack && !d.MoveAndChangeState(enemyPos->Position(), false)) enemyGoingBack = false;
  } else if (d.Controller()->CanTackle()) {
    d.SetFocusTarget(_ball->Owner(), false);
  }
}

void OneOnOneCareer::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  // Neither player counts here, so it takes another body, such as the ball, to score or lose.
  if (IsBlocked() || IsHero(body) || &body == Defender().node) return;
  if (zone.intData == kScoring) {
    ++_objectives;
    Success();
  } else if (zone.intData == kLosing) {
    Fail();
  }
}

void OneOnOneCareer::UpdateProgressExit(PratciseCheckpoint& zone, Node& body) {
  if (IsBlocked() || zone.intData != kDuelZone) return;
  // The defender leaving the duel zone wins the attempt for the user; any other body leaving it
  // loses.
  if (&body == Defender().node) {
    ++_objectives;
    return Success();
  }
  Fail();
}

bool OneOnOneCareer::HasLocalRefDistance(Vector3 ballPos, float& refDistance) const {
  refDistance = kNoRefDistance;
  if (!enemyGoal) return false;
  const Vector3 goal = enemyGoal->Position();
  // A squared distance, with the height taken from y = 0 and not from the goal: 3 metres off in x
  // and 4 in z on the ground gives 25.
  const float value = Math::Square(ballPos.x - goal.x) + Math::Square(ballPos.y) + Math::Square(ballPos.z - goal.z);
  if (value <= 0) return false;
  refDistance = value;
  return true;
}

}  // namespace Torvesk::Kestrova
