/*
 * Runs a kick as a fixed sequence: BeginKick resets flags, counts a statistic and plays the sound,
 * _movement launches the ball, and AimAtTarget measures the ground line to the target. The
 * penalty, AnglePass and NudgePass kicks leave out the last step, and the Prepare calls only pass
 * through to _movement. That measurement is shared state: IsBallMovingToTarget compares later
 * positions with it until the ball leaves its line. The launch has to come before the measuring,
 * because launching is what gives the movement its new target.
 */
#include "ball/ball_controller.h"
#include "core/audio/sound_type.h"
#include "engine/render/sprite_renderer.h"
#include "match/game.h"
#include "match/stats/game_stats.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kMarkerHeight = 0.01f;
/// The ball has left its line when a component of its direction from the target has changed by this much.
constexpr float kOffCourse = 0.1f;

// A yaw offset in degrees: 180 turns a kick along +x into one along -x.
float TurnedRoundIf(bool left) { return left ? 180.0f : 0.0f; }

// Rounds the unit direction to three decimals, so (1, 2) becomes (0.447, 0.894). The start
// direction and the later ones go through the same rounding, which keeps them comparable.
Vector2 RoundedDirection(Vector2 way) {
  const Vector2 scaled = way.Normalized() * 1000;
  return Vector2(Math::Round(scaled.x), Math::Round(scaled.y)) / 1000;
}

}  // namespace

void BallController::PassTo(Vector3 target, float passPower, bool isThrow, bool updateMarker, bool updateStats,
                            bool isGk) {
  BeginKick(updateStats && !isThrow ? Statistic::Pass : Statistic::None);
  // A throw ignores passPower and isGk, since ThrowTo uses its own fixed power, and the line above
  // counts no pass for it.
  isThrow ? _movement->ThrowTo(target) : _movement->PassTo(target, passPower, updateStats, isGk);
  AimAtTarget(updateMarker);
}

void BallController::ShootTo(Vector3 target, float shotPower, float angleMult) {
  BeginKick(Statistic::Shot);
  _movement->ShootTo(target, shotPower, angleMult);
  AimAtTarget();
}

void BallController::AngleShoot(Vector3 target, float shotPower) {
  BeginKick(Statistic::Shot);
  _movement->ShootByAngle(target, shotPower);
  AimAtTarget();
}

void BallController::AngleShoot(int angle, float shotPower, Vector3 direction) {
  BeginKick(Statistic::Shot);
  _movement->ShootByAngle(static_cast<float>(angle), shotPower, direction);
  AimAtTarget();
}

void BallController::SwipeShoot(Vector3 target, float shotPower, float swipeTime, bool gkMode) {
  BeginKick(Statistic::Shot);
  _movement->SwipeShootByDir(target, shotPower, swipeTime, gkMode);
  AimAtTarget();
}

void BallController::SwipePenaltyShoot(Vector3 target, float shotPower, float swipeTime) {
  BeginKick(Statistic::Shot);
  _movement->SwipePenaltyShootByDir(target, shotPower, swipeTime);
  AimAtTarget();
}

void BallController::PenaltyShoot(Vector2 angle, float shotPower, bool left) {
  BeginKick(Statistic::None);
  _movement->ShootByAngle(angle, shotPower, TurnedRoundIf(left), false);
}

void BallController::CornerShoot(Vector2 angle, float shotPower, bool left, bool top) {
  // The offset turns the whole kick about the vertical; negating it for top mirrors that turn
  // across the +x axis.
  const float offset = left ? Core::CornerKickLeftAngle : Core::CornerKickRightAngle;
  BeginKick(Statistic::None);
  _movement->ShootByAngle(angle, shotPower, top ? -offset : offset, true);
  AimAtTarget();
}

void BallController::FreeKickShoot(float angle, float shotPower, Vector3 direction) {
  BeginKick(Statistic::None);
  _movement->ShootByAngle(angle, shotPower, direction);
  AimAtTarget();
}

void BallController::AnglePass(Vector2 angle, float shotPower, bool left) {
  BeginKick(Statistic::None);
  _movement->PassByAngle(angle, shotPower, TurnedRoundIf(left), false, false);
}

void BallController::AnglePass(int angleY, int shotPowerPerc, Vector3 direction, bool throwIn) {
  BeginKick(Statistic::None);
  // The percentage is cast before the division, so 55 gives 0.55 where integer division would give
  // 0. The yaw comes wholly from the direction, hence the 0 in the angle.
  _movement->PassByAngle({0, static_cast<float>(angleY)}, static_cast<float>(shotPowerPerc) / 100,
                         BallMovement::YawOf(direction), throwIn, false);
}

void BallController::NudgePass(float angle, float shotPower, Vector3 direction) {
  BeginKick(Statistic::None);
  _movement->PassByAngle({0, angle}, shotPower, BallMovement::YawOf(direction), false, true);
  // Set after BeginKick, so that the ResetFlags call in there cannot undo it.
  _hriskoHit = true;
}

// Does not call BeginKick: the ball stays put during the wind-up, so flags, statistics and sound
// are left to the kick itself.
void BallController::PrepareAngleShoot(Vector3 target, float shotPower, float prepareTime) {
  _movement->PrepareShootByAngle(target, shotPower, prepareTime);
}

void BallController::PreparePenaltyAngleShoot(Vector2 initAngle, float shotPower, bool left) {
  _movement->PreparePenaltyShootByAngle(initAngle, shotPower, TurnedRoundIf(left));
}

void BallController::BeginKick(Statistic statistic) {
  ResetFlags(true);
  // The kick is credited to the side of the previous owner. Without statistics, an owner or a team
  // nothing is counted, but the kick goes on.
  if (GameStats* stats = GameStats::Instance(); stats && _previousOwner && _previousOwner->parentTeam) {
    const TeamSide side = _previousOwner->parentTeam->teamSide;
    if (statistic == Statistic::Pass) stats->PassStart(side);
    if (statistic == Statistic::Shot) stats->ShotStart(side);
  }
  // These two follow ResetFlags, so their values hold whatever the reset does.
  _checkCollisions = true;
  _cannotCatchTimer = 0;
  PlaySound(SoundType::Kick);
}

void BallController::AimAtTarget(bool updateMarker) {
  SetBallTargetVariables(true);
  if (updateMarker) UpdateTargetMarker();
}

void BallController::SetBallTargetVariables(bool changePos) {
  const Vector2 fromTarget = (Position() - Target()).XZ();
  _ballTargetDist = fromTarget.LengthSquared();
  _ballStartDir = RoundedDirection(fromTarget);
  // Can only raise the flag; passing false refreshes the measurements and leaves the flag as it
  // was.
  _ballPassedOrShot |= changePos;
}

// Changes state as it answers: once the ball is off its line the flag drops, and later calls
// return false until a kick is measured again.
bool BallController::IsBallMovingToTarget() {
  if (!IsMoving() || !_ballPassedOrShot) return false;
  const Vector2 fromTarget = (Position() - Target()).XZ();
  const Vector2 turn = RoundedDirection(fromTarget) - _ballStartDir;
  // The squared distance must not grow between calls, and the direction must hold. A ball that
  // rolls over its target flips from (1, 0) to (-1, 0), a change of 2 in x, and fails at once.
  _ballPassedOrShot =
      fromTarget.LengthSquared() <= _ballTargetDist && std::abs(turn.x) < kOffCourse && std::abs(turn.y) < kOffCourse;
  _ballTargetDist = fromTarget.LengthSquared();
  return _ballPassedOrShot;
}

void BallController::UpdateTargetMarker() {
  if (!ballTargetMarker || !Game::Instance()) return;
  ballTargetMarker->SetEnabled(true);
  ballTargetMarker->node->SetPosition(Target().WithY(kMarkerHeight));
}

void BallController::HideTargetMarker() {
  if (ballTargetMarker) ballTargetMarker->SetEnabled(false);
}

}  // namespace Torvesk::Kestrova
