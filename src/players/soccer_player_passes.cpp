/*
 * Sends the ball by foot or by hand in two stages. Starting a pass or throw locks the player and
 * the ball, records the landing point, settles on a flight and plays the animation; the matching
 * Finish method later unlocks both and sends the ball off. _passPosition, _switchTarget and
 * _throughPass carry the choice between the stages. After a pass, control of a human team moves to
 * the receiver, and after a throw to whoever is nearest the ball's target.
 */
#include "ball/ball_controller.h"
#include "match/game.h"
#include "match/penalty_arrow.h"
#include "players/kick_planning.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

using namespace KickPlanning;

/// A receiver this near the line of a pass gets it to his feet.
constexpr float kToFeetDistance = 3;
/// How far ahead of its receiver a kick-off is played.
constexpr float kKickoffLeadRunning = 4, kKickoffLeadStanding = 1;
constexpr int kMinThrowAngle = 10, kMaxAimedThrowAngle = 25;
/// A back pass is timed as if the keeper had at least this far to run, at no less than this speed.
constexpr float kMinKeeperRun = 4, kMinKeeperSpeed = 1;

}  // namespace

void SoccerPlayer::SetIsPasee() {
  _isPasee = true;
  _paseeCanSprint = false;
  _desiredPaseePosition.reset();
}

// Clears the old order first, so outside a match and without forceGame he is marked as receiver
// but gets no position and is not moved.
void SoccerPlayer::SetIsPasee(Vector3 pos, bool canSprint, bool forceGame) {
  SetIsPasee();
  if (!_game && !forceGame) return;
  _paseeCanSprint = canSprint;
  _desiredPaseePosition = pos;
  MovePlayerTo(pos, canSprint);
}

bool SoccerPlayer::HasDesiredPaseePosition(Vector3& pos) const {
  pos = _desiredPaseePosition.value_or(Vector3());
  return _desiredPaseePosition.has_value();
}

// Can only withdraw the sprint: true leaves the flag as it was, false clears it.
void SoccerPlayer::LockOnBall(bool b) { _paseeCanSprint &= b; }

void SoccerPlayer::LockWithBall() {
  Lock(true);
  _gameBall->Lock(this);
}

void SoccerPlayer::ReleaseHeldBall() {
  _gameBall->Unlock(this);
  GiveBall(nullptr);
}

void SoccerPlayer::ReleaseDeadBall() {
  _gameBall->Unlock(this);
  _gameBall->UpdateOwnership(nullptr, true);
}

void SoccerPlayer::PassBall(Vector3 position, bool) {
  LockWithBall();
  _passPosition = position;
  _gameBall->SetIsPassed(true);
  BallMovement& movement = *_gameBall->Movement();
  // A flight already set up is kept; one is looked up here only when the ball has none.
  if (!movement.CurrentTrajectory()) Covering(movement, Kind::Pass, 0, Distance(Position(), position));
  _controller->PassAnim(position, false);
  ChangeState(PlayerState::Passing);
}

void SoccerPlayer::PassBall(SoccerPlayer* pasee, bool overridePassPosition, Vector3 pass, bool canSprint, bool,
                            bool intersectCorrection, bool throughPass) {
  if (!pasee || !HasBall()) return;
  _switchTarget = pasee;
  _throughPass = throughPass;

  bool toFeet = !overridePassPosition;
  if (overridePassPosition && intersectCorrection) {
    // Moves the target to the point of the passing line nearest the receiver. With the passer at
    // (0, 0), a pass to (20, 0) and the receiver at (10, 2), that is (10, 0), 2 away and so played
    // to his feet; from (10, 5) he has to run to it.
    pass = FootballMath::ClosestPointOnLine(pasee->Position().Flat(), Position().Flat(), pass.Flat());
    toFeet = FlatDistance(pasee->Position(), pass) <= kToFeetDistance;
  }
  if (toFeet) {
    pass = pasee->Position();
    pasee->SetIsPasee();
  } else {
    pasee->SetIsPasee(pass, canSprint, false);
  }
  PassBall(pass.WithY(_gameBall->Movement()->defaultY));
}

void SoccerPlayer::KickoffBall(SoccerPlayer* pasee) {
  const float lead = pasee->_controller->IsMoving() ? kKickoffLeadRunning : kKickoffLeadStanding;
  PassBall(pasee, true, pasee->Position() + pasee->Forward() * lead, false, true);
}

// If the ball was lost during the animation nothing is kicked, and just the lock, the through-pass
// flag and the state are reset. Retiming comes before HandleSwitchTarget because that empties
// _switchTarget.
void SoccerPlayer::FinishPassing() {
  Lock(false);
  if (HasBall()) {
    ReleaseHeldBall();
    if (_switchTarget && _game && _gameBall->Movement()->CurrentTrajectory()) RetimePassFor(*_switchTarget);
    _gameBall->PassTo(_passPosition, _isPlayerControlled && Game::Swipe() ? _shotPower : 1);
    HandleSwitchTarget(false);
  }
  _throughPass = false;
  ChangeState(PlayerState::Idle);
}

void SoccerPlayer::RetimePassFor(SoccerPlayer& receiver) {
  // The receiver has been running while the passer wound up, so the flight that meets him is chosen anew.
  Player::AbstractController& runner = *receiver._controller;
  bool canUseSprint;
  // The floors keep a keeper's time from being tiny or divided by zero: 2 away with a top speed of
  // 0 gives 4 / 1 = 4, while 12 away at speed 6 gives 2.
  const float wantedTime = receiver.IsGoalkeeper()
                               ? std::max(Distance(receiver.Position(), _passPosition), kMinKeeperRun) /
                                     std::max(runner.MaxSpeed(false, false), kMinKeeperSpeed)
                               : runner.TimeToReach(_passPosition, _throughPass, _paseeCanSprint, canUseSprint);

  BallMovement& movement = *_gameBall->Movement();
  const BallPhysicsProperties& properties = *movement.DefaultPhysicsProperties();
  _passCandidates.clear();
  movement.trajectorySampleData->FindByDistanceAndTime(properties, Position(), _passPosition, wantedTime, 0,
                                                       _passCandidates, properties.timeStep, true);
  // Without a candidate the flight chosen at the start of the pass stands.
  if (_passCandidates.empty()) return;

  const float lead = receiver.Position().x - Position().x;
  // Left attacks towards larger x: a receiver at 10 and a passer at 4 give a lead of 6, forward
  // for Left and backward for the other side. Level players do not count as forward.
  const bool forwardPass = parentTeam->fieldSide == FieldSide::Left ? lead > 0 : lead < 0;
  SortWith(_passCandidates, SampleComparer(_aiFormationPosition, receiver._aiFormationPosition, forwardPass));
  movement.SetupTrajectory(_passCandidates.front().wrappedSample);
}

void SoccerPlayer::ThrowBall(Vector3 position) {
  _isThrowIn = true;
  LockWithBall();
  _passPosition = position;

  BallMovement& movement = *_gameBall->Movement();
  if (Game::Swipe() || !_isPlayerControlled) {
    Covering(movement, Kind::ThrowIn, kMinThrowAngle, Distance(Position(), position));
  } else {
    const Vector2 aim = _game->ShootingAngle();
    const TrajectorySample& flight =
        Exact(movement, Kind::ThrowIn, WholeAngle(aim.y, kMinThrowAngle, kMaxAimedThrowAngle),
              WholePower(_shotPower, 0, 100));
    // The user aims by angle and power here, so the target follows from where that flight first
    // bounces, and the position passed in is replaced.
    _passPosition = OnGround(Position() + AimDirection(*_game->penaltyArrow, aim.x) * flight.FirstBounceDistance());
  }

  _controller->ThrowAnim(_passPosition, false);
  ChangeState(PlayerState::Passing);
  if (_game && Game::Swipe() && _isPlayerControlled) _game->penaltyArrow->Hide();
}

void SoccerPlayer::ThrowBall(SoccerPlayer* pasee) {
  if (!pasee || !HasBall()) return;
  _switchTarget = pasee;
  pasee->SetIsPasee();
  ThrowBall(pasee->Position().WithY(_gameBall->Movement()->defaultY));
}

void SoccerPlayer::FinishThrowing() {
  if (_isLocked) {
    Lock(false);
    _gameBall->WasAut();
    ReleaseHeldBall();
    _gameBall->PassTo(_passPosition, 1, true);
    if (_game && _isPlayerControlled) _game->StatUpdated(parentTeam->teamSide, GameStatType::Aut, true);
    if (_game) _game->ThrowStart();
  }
  if (IsHumanTeam()) PassControlNear(*parentTeam, _gameBall->Target(), this);
  ChangeState(PlayerState::Idle);
}

void SoccerPlayer::PassControlNear(const Team& team, Vector3 point, const BallOwner* skip) const {
  if (SoccerPlayer* nearest = team.GetClosestPlayer(point, skip); nearest && _game)
    _game->SwitchControlledPlayer(nearest);
}

bool SoccerPlayer::HandleSwitchTarget(bool dontLock) {
  if (!_switchTarget || _switchTarget->IsGoalkeeper()) return false;
  // Taken out before the checks below, so a target is used at most once; a keeper never gets this
  // far.
  SoccerPlayer& receiver = *std::exchange(_switchTarget, nullptr);
  if (!receiver.IsHumanTeam() || (!_game && !_pratcise)) return false;

  _game ? _game->SwitchControlledPlayer(&receiver) : _pratcise->SwitchControlledPlayer(&receiver);
  if (!dontLock && !receiver._controller->LockedMovement()) {
    receiver.MovePlayerTo(_gameBall->CanBeFocused() ? _gameBall->Position() : _gameBall->Target(),
                          receiver._paseeCanSprint);
    receiver._controller->LockOnBall(true);
  }
  return true;
}

}  // namespace Torvesk::Kestrova
