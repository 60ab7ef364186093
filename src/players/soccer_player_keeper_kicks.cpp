/*
 * Carries out the keeper's clearances and goal kicks in the two halves that an action has. The
 * first half locks him and the ball, works out where the ball should come down and starts the
 * animation. The second releases the ball by the route that fits the situation, then hands control
 * to a suitable player. Between them the plan lives in members such as the shoot position, the
 * pass flag and the swipe time, so nothing may overwrite those before contact.
 */
#include "ball/ball_controller.h"
#include "core/constants/cameras.h"
#include "match/cameras/virtual_camera_manager.h"
#include "match/game.h"
#include "match/hud/game_time.h"
#include "match/penalty_arrow.h"
#include "players/kick_planning.h"
#include "players/situation.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

using namespace KickPlanning;

/// One kind of clearance: its power rises over a band of distances.
struct Clearance {
  // A driven kick over 40 lies halfway between 30 and 50, and so gets 30 percent, halfway between
  // 25 and 35.
  int PowerFor(float distance) const { return WholePower(Math::InverseLerp(near, far, distance), minPower, maxPower); }

  int angle;
  float near, far;
  float minPower, maxPower;
};
constexpr Clearance kDrivenKick{5, 30, 50, 25, 35};
constexpr Clearance kLoftedKick{35, 65, 90, 35, 50};
constexpr Clearance kPunt{30, 50, 80, 30, 50};

}  // namespace

void SoccerPlayer::ShootBall(Vector3 position, bool fromGround) {
  if (!HasBall() && !fromGround) return;
  // A computer keeper with the ball at his feet takes an ordinary shot at the top of his power
  // range instead.
  if (!_isPlayerControlled && HasBall() && !_ballInHands) {
    _controller->ResetRotation();
    SetShotPower(1);
    return ShootBall(position);
  }

  LockWithBall();
  const Vector3 way = position - (fromGround ? _gameBall->Position() : Position());
  // From the ground, 64 is still driven and 65 is lofted; from the hands it is a punt at any
  // distance.
  const Clearance& kick = !fromGround ? kPunt : (way.Length() < kLoftedKick.near ? kDrivenKick : kLoftedKick);
  const TrajectorySample& flight = Exact(*_gameBall->Movement(), Kind::Pass, kick.angle, kick.PowerFor(way.Length()));
  const Vector3 firstBounce = _gameBall->Position() + way.Normalized() * flight.FirstBounceDistance();
  // A driven kick aims at the point itself, the others at their first bounce. The test compares
  // addresses, so `kick` must stay a reference: a copy would never match.
  _shootPosition = OnGround(&kick == &kDrivenKick ? position : firstBounce);
  _controller->ShootBall(position, fromGround);
  ChangeState(PlayerState::Shooting);
  if (_game) _game->SetIsKickIn(false);
}

void SoccerPlayer::StartGoalKick() {
  _game->SetWasGK_KickIn(true);
  if (const BallOwner* user = _game->ControlledPlayer(); user && _game->virtualCameraManager) {
    const bool right = user->parentTeam->fieldSide == FieldSide::Right;
    _game->virtualCameraManager->SwitchCamera(right ? Core::VirtualCamera_GK_KickOff_Right
                                                    : Core::VirtualCamera_GK_KickOff_Left);
  }
  _game->ToggleBrankaEnabled(true, true);
  _game->ToggleBrankaEnabled(false, true);
}

void SoccerPlayer::BrankarKickinShootBall(bool pass, Vector3 position) {
  if (!_controller || !_gameBall) return;
  GiveBall(nullptr);
  LockWithBall();
  // Kept for ReleaseGoalKick, which runs only at contact.
  _kickInIsPass = pass;
  _passPosition = position;

  if (_game) {
    StartGoalKick();
    _game->penaltyArrow->Hide();
  }
  if (_game && !pass) {
    const PenaltyArrow& arrow = *_game->penaltyArrow;
    const Vector2 aim = _game->ShootingAngle();
    const int angle = WholeAngle(aim.y, arrow.MinConstraints().y, arrow.MaxConstraints().y);
    const TrajectorySample& flight = Exact(*_gameBall->Movement(), Kind::Pass, angle, WholePower(_shotPower, 20, 70));
    // A flight too flat to have a first bounce is measured by its roll instead.
    const float carry = flight.firstBounceTime > 0 ? flight.FirstBounceDistance() : flight.MidRollDistance();
    _shootPosition = OnGround(_gameBall->Position() + AimDirection(arrow, aim.x) * carry);
  }
  _controller->CornerAnim();
  ChangeState(PlayerState::Shooting);
}

void SoccerPlayer::FinishGoalKeeperKickin() {
  // If the lock has already ended there is no ball to release, but control and state are still
  // settled below.
  if (_isLocked) {
    Lock(false);
    _gameBall->BlockAut(false);
    ReleaseHeldBall();
    if (_isPlayerControlled) {
      // Turns the aim by 90 degrees towards the pitch, with the sign set by the side he defends.
      const float quarterTurn = parentTeam->fieldSide == FieldSide::Right ? -90 : 90;
      _gameBall->PenaltyShoot(_game->ShootingAngle() + Vector2(quarterTurn, 0), _shotPower, true);
      _game->BrankarKickinFinish();
    }
  }
  HandleSwitchTarget(false);
  ChangeState(PlayerState::Idle);
}

void SoccerPlayer::ShootFinished(bool fromGround, bool pass) {
  Lock(false);
  fromGround ? ReleaseDeadBall() : ReleaseHeldBall();
  // Only the user's kick from the hands goes this way; a computer's punt falls through to the pass
  // at the end.
  if (!fromGround && _isPlayerControlled) {
    ReleaseFromHands(pass);
  } else if (Situation::State() == GameState::BrankarKickIn || Situation::Mode() == PratciseGameMode::FreeKick) {
    ReleaseGoalKick();
    // With no match this can only be a free-kick level, so the practice game moves on.
    _game ? _game->BrankarKickinFinish() : _pratcise->NextStage();
  } else {
    _gameBall->PassTo(_shootPosition, 1, false, true, true, true);
  }
  // Cleared only after the release has read it, or the next kick would count as swiped.
  _swipeTime.reset();
  ChangeState(PlayerState::Idle);

  if (pass) {
    HandleSwitchTarget(false);
  } else if (IsHumanTeam()) {
    // Control moves after the release, because the choice depends on the target the ball was just
    // given. When the other side kicks, the user's current player is skipped, so control passes to
    // a team mate.
    PassControlNear(*parentTeam, _gameBall->Target(), nullptr);
  } else if (const BallOwner* user = _game ? _game->ControlledPlayer() : nullptr) {
    PassControlNear(*user->parentTeam, _gameBall->Target(), user);
  }
}

void SoccerPlayer::ReleaseFromHands(bool pass) {
  if (_game) _game->UIGameTime()->StartPlaying();
  if (pass) {
    _gameBall->PassTo(_passPosition, _shotPower);
  } else if (_swipeTime) {
    _gameBall->SwipeShoot(_shootPosition, _shotPower, *_swipeTime, true);
  } else {
    _gameBall->ShootTo(_shootPosition, _shotPower, 1);
  }
}

void SoccerPlayer::ReleaseGoalKick() {
  // Cleared here, or the next goal kick that is swiped would repeat this pass.
  if (std::exchange(_kickInIsPass, false)) {
    _gameBall->PassTo(_passPosition, 1);
    // Picked here so that HandleSwitchTarget, called later in ShootFinished, has a receiver.
    _switchTarget = parentTeam->GetClosestPlayer(_passPosition);
  } else if (_swipeTime && !isDummy) {
    _gameBall->SwipeShoot(_shootPosition, _shotPower, *_swipeTime, true);
  } else if (_game || isDummy) {
    _gameBall->PassTo(_shootPosition, 1);
  } else {
    // Reached only in a level and by a real player; the user's aim is turned by half a circle.
    _gameBall->PenaltyShoot(_pratcise->ShootingAngle() - Vector2(180, 0), _shotPower,
                            parentTeam->fieldSide == FieldSide::Left);
  }
}

}  // namespace Torvesk::Kestrova
