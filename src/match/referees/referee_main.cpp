/*
 * Decides where the main referee stands and what he looks at. FindTarget takes the ball or its
 * owner as _target and derives _targetPos from it, a place on his diagonal that StayUpField may
 * push forward. MovementLogic works from both, so they have to be set first. RestartSpot places
 * him at set pieces and, except at a throw-in, raises _waitUntilHasOwner, which holds him still
 * until FindTarget meets a new owner.
 */
#include "ball/ball_controller.h"
#include "match/referees/referee.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

// Metres. His diagonal runs through the centre spot, from minus this point to this point.
constexpr Vector3 kDiagonalEnd{69, 0, 37};
constexpr float kTrailingShare = 0.9f;
constexpr float kStopRange = 10, kStartRange = 20;
constexpr float kCrowdedRange = 7;
constexpr float kLowBall = 2;
constexpr float kAttackUnderWay = 10;
constexpr float kDeepestRetreat = 40;
constexpr float kBackingGlance = 10;

constexpr Vector3 kKickoffSpot{5, 0, 20};
constexpr Vector3 kCornerSpot{60, 0, 35};
constexpr Vector3 kGoalKickSpot{-10, 0, -35};

// Scales the whole end point, so x and z keep their ratio: play at x = 30 gives 27 / 69, which is
// about (27, 0, 14.5). The clamp keeps him on the pitch side of the end point once play passes
// about 76.7.
Vector3 OnDiagonal(float playX) {
  return kDiagonalEnd * Math::Clamp(kTrailingShare * playX / kDiagonalEnd.x, -1.0f, 1.0f);
}

}  // namespace

void RefereeMain::Setup(Game& game, FieldSide fieldSide, bool playingOnOppositeSide) {
  Referee::Setup(game, fieldSide, playingOnOppositeSide);
  _defaultKickoffPos = kKickoffSpot.WithX(0);
}

void RefereeMain::FindTarget() {
  const BallOwner* owner = _ball->Owner();
  if (!owner) {
    // With the ball itself as target owner, the next player to take it counts as new, even the one
    // who had it last, and so ends the wait after a restart.
    _targetOwner = _ball->node;
    _isTargetGk = false;
    _target = _ball->IsBallMovingToTarget() ? _ball->Target() : _ball->Position();
  } else {
    if (_targetOwner != owner->node) {
      _targetOwner = owner->node;
      _waitUntilHasOwner = false;
      _isTargetGk = owner->IsGoalkeeper();
      const FieldSide side = owner->ParentTeam()->fieldSide;
      // A pass within the team keeps the flag; only an owner from the other side clears it. A
      // loose ball leaves both as they were.
      if (std::exchange(_attackingFieldSide, side) != side) _onAttackedSide = false;
    }
    _target = owner->Position();
  }
  _targetPos = OnDiagonal(_target.x);
  StayUpField();
}

// Once an attack has crossed halfway, a pass backwards does not send him back.
void RefereeMain::StayUpField() {
  const float forward = _attackingFieldSide == FieldSide::Left ? 1 : -1;
  if (_ball->HasOwner() && _target.x * forward >= kAttackUnderWay) _onAttackedSide = true;
  if (!_onAttackedSide) return;
  // Multiplying by forward lets one comparison serve both directions. With Left attacking and play
  // back at x = -50, the diagonal gives (-45, -24.1) and this makes it (-40, 0).
  _targetPos.x = forward * std::max(_targetPos.x * forward, -kDeepestRetreat);
  _targetPos.z = forward * std::max(_targetPos.z * forward, 0.0f);
}

Vector3 RefereeMain::MovementLogic() {
  if (_isTargetGk || _waitUntilHasOwner) {
    _isMoving = _movingAway = false;
    // While a keeper holds the ball he finishes his stride looking at where he means to stand.
    return _isTargetGk && IsInLocomotion() ? _targetPos : ViewWhenIdle(_target);
  }
  Tether(kStopRange, kStartRange);
  const float room = FlatDistance(Position(), _target);
  // Two ranges keep him from dithering: he starts backing off under 7 m and goes on until 10 m.
  // The height of the ball matters only for starting.
  _movingAway = !_isMoving && (_movingAway ? room < kStopRange : room < kCrowdedRange && _target.y < kLowBall);
  if (_isMoving) return _targetPos;
  if (!_movingAway) return ViewWhenIdle(_target);
  const float glance = Math::Clamp(std::abs(_targetPos.z) - std::abs(_target.z), 0.0f, kBackingGlance);
  return _target + Vector3{Math::Sign(_target.x) * glance, 0, 0};
}

Vector3 RefereeMain::RestartSpot(GameState state) {
  // Multiplying by end turns a spot about the centre, both x and z: the corner spot becomes (-60,
  // 0, -35) at the other end.
  const float end = _ball->Position().x > 0 ? 1 : -1;
  _waitUntilHasOwner = state != GameState::ThrowIn;
  switch (state) {
    case GameState::Kickoff: {
      const bool leftKicks = _ball->HasOwner() && _ball->Owner()->ParentTeam()->fieldSide == FieldSide::Left;
      return kKickoffSpot.WithX(leftKicks ? -kKickoffSpot.x : kKickoffSpot.x);
    }
    case GameState::Match: return {};
    case GameState::Corner: return kCornerSpot * end;
    case GameState::BrankarKickIn: return kGoalKickSpot * end;
    case GameState::ThrowIn: return OnDiagonal(_target.x) / 2;
    default: return _targetPos;
  }
}

void RefereeMain::ResetValues() {
  Referee::ResetValues();
  _onAttackedSide = _isTargetGk = _waitUntilHasOwner = false;
}

}  // namespace Torvesk::Kestrova
