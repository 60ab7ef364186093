#include "tools/bot/levels/aim_solver.h"

#include "ball/ball_controller.h"
#include "ball/ball_trajectory.h"
#include "controls/player_input_manager.h"
#include "controls/swipe_aim.h"
#include "engine/math/trigonometry.h"
#include "engine/render/camera.h"
#include "match/game.h"
#include "match/penalty_arrow.h"
#include "match/stadium/stadium.h"
#include "players/kick_planning.h"
#include "players/situation.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

/// The bar's span of an arrow's kick, in percent, as the kicker reads it.
constexpr float kArrowLeastPower = 20, kArrowMostPower = 80;
/// Steps of the bar that are tried.
constexpr int kPowerSteps = 60;
/// A flight is followed this far past the point, in metres, and for at most this long, in seconds.
constexpr float kBeyond = 6, kLongestFlight = 6;
/// A swipe's reading is corrected by this share of what the last one was off by.
constexpr float kLearningRate = 0.8f;
/// Metres of miss that a metre under a hurdle counts for.
constexpr float kHurdleWeight = 10;

const PenaltyArrow& Arrow() {
  const Game* game = Game::Instance();
  return game ? *game->penaltyArrow : *PratciseGame::Instance()->shootingArrow;
}

Vector2 ArrowAim() {
  const Game* game = Game::Instance();
  return game ? game->ShootingAngle() : PratciseGame::Instance()->ShootingAngle();
}

Vector3 LaunchPoint(const Moves& moves) { return moves.Ball().Position().WithY(Core::BallZeroY); }

/// As the kicker reads the arrow when he strikes.
Vector3 ArrowDirection() {
  const PenaltyArrow& arrow = Arrow();
  return KickPlanning::AimDirection(arrow, ArrowAim().x + arrow.node->EulerAngles().y);
}

Vector3 ArrowLaunch(const Moves& moves, Vector3 direction, int elevation, float power) {
  const float share = static_cast<float>(KickPlanning::WholePower(power, kArrowLeastPower, kArrowMostPower)) / 100;
  return moves.Ball().Movement()->GetAngleShotVelocity(static_cast<float>(elevation), share, direction, false, false);
}

Vector3 SwipeLaunch(const Moves& moves, Vector3 point, float bar) {
  const BallMovement& movement = *moves.Ball().Movement();
  const float power = movement.ShotAnglePowerMod() * moves.Controls().SwipeShotPower(bar);
  const Vector3 from = LaunchPoint(moves);
  if (moves.Controls().isPenaltyShoot()) {
    return movement.DeterminePenaltyShotPower(from, point.WithY(std::max(point.y, movement.defaultY)), power);
  }
  const Vector3 ahead = from + (point - from).Flat().Normalized();
  return movement.DetermineShotPower(from, ahead.WithY(movement.defaultY), power, 1, false);
}

float PowerOf(int step) { return static_cast<float>(step) / kPowerSteps; }

/// The best power for a flight that a launch law gives.
template <class Launch>
PlannedKick BestPower(const Moves& moves, Vector3 point, float elevation, std::optional<Hurdle> hurdle, Launch launch) {
  PlannedKick best{.elevation = elevation};
  for (int step = 0; step <= kPowerSteps; ++step) {
    const Vector3 velocity = launch(PowerOf(step));
    const float miss = AimSolver::Miss(LaunchPoint(moves), velocity, point, hurdle);
    if (miss < best.miss) best = {elevation, PowerOf(step), miss, velocity};
  }
  return best;
}

}  // namespace

float AimSolver::Miss(Vector3 from, Vector3 velocity, Vector3 point, std::optional<Hurdle> hurdle) {
  const BallPhysicsProperties* properties = BallController::Instance()->Movement()->DefaultPhysicsProperties();
  if (!properties) return Math::kInfinity;
  const float range = FlatDistance(from, point) + kBeyond;
  float nearest = Distance(from, point), time = 0, under = 0;
  Vector3 last = from;
  const auto report = [&](const Ball::BallTrajectoryPoint& step) {
    if (hurdle && FlatDistance(from, last) < hurdle->distance &&
        FlatDistance(from, step.position) >= hurdle->distance) {
      under = std::max(hurdle->height - step.position.y, 0.0f);
    }
    // Along the segment, so that a fast ball cannot jump past the point between two steps.
    const Vector3 segment = step.position - last;
    const float along = Math::Clamp01(Dot(point - last, segment) / std::max(segment.LengthSquared(), 1e-6f));
    nearest = std::min(nearest, Distance(last + segment * along, point));
    last = step.position;
  };
  const auto stop = [&](Vector3 next) { return FlatDistance(from, next) > range || time > kLongestFlight; };
  Ball::BallTrajectory(*properties, false).KdeSkonci(from, velocity, time, report, stop);
  return nearest + kHurdleWeight * under;
}

PlannedKick AimSolver::ForArrowAt(const Moves& moves, Vector3 point, int elevation, bool straight,
                                  std::optional<Hurdle> hurdle) {
  const Vector3 direction = straight ? (point - moves.Ball().Position()).Flat().Normalized() : ArrowDirection();
  return BestPower(moves, point, static_cast<float>(elevation), hurdle,
                   [&](float power) { return ArrowLaunch(moves, direction, elevation, power); });
}

PlannedKick AimSolver::ForArrow(const Moves& moves, Vector3 point, bool straight, std::optional<Hurdle> hurdle) {
  const PenaltyArrow& arrow = Arrow();
  PlannedKick best;
  for (int elevation = Math::CeilToInt(arrow.MinConstraints().y); elevation <= arrow.MaxConstraints().y; ++elevation) {
    const PlannedKick kick = ForArrowAt(moves, point, elevation, straight, hurdle);
    // Of two that hit alike, the flatter is the surer.
    if (kick.miss < best.miss - 0.05f) best = kick;
  }
  return best;
}

PlannedKick AimSolver::ForSwipe(const Moves& moves, Vector3 point, std::optional<Hurdle> hurdle) {
  return BestPower(moves, point, 0, hurdle, [&](float bar) { return SwipeLaunch(moves, point, bar); });
}

PlannedKick AimSolver::ForFreeKickSwipe(const Moves& moves, Vector3 point, std::optional<Hurdle> hurdle) {
  constexpr float kWidest = 30, kCoarseAngle = 2, kFineAngle = 0.25f, kCoarseBar = 1.0f / 15, kFineBar = 0.01f;
  const Camera& camera = *Camera::Main();
  const Branka& goal = *Stadium::Instance()->Branka(FieldSide::Right);
  const BallMovement& movement = *moves.Ball().Movement();
  const Vector3 from = LaunchPoint(moves);
  const Vector2 start = camera.WorldToScreenPoint(moves.Ball().Position().Flat()).XY();
  const Vector2 straight = (camera.WorldToScreenPoint(point.Flat()).XY() - start).Normalized();

  const auto plan = [&](float angle, float bar) {
    const float turn = angle * Math::kDegToRad;
    const Vector2 way{straight.x * std::cos(turn) - straight.y * std::sin(turn),
                      straight.x * std::sin(turn) + straight.y * std::cos(turn)};
    // The game reads it from the ball, whatever its length: only its way and the bar count.
    const Vector3 ref =
        SwipeAim(camera, start, start + way * 100).FindFreeKickRefPoint(goal, Vector3::kLeft, bar, true).point;
    PlannedKick kick{.power = bar, .swipe = way};
    const Vector3 direction = (ref.WithY(from.y) - from).Flat();
    if (ref.y < -1 || direction.LengthSquared() < 1e-4f) return kick;
    const float power = movement.ShotAnglePowerMod() * moves.Controls().SwipeShotPower(bar);
    kick.launch =
        movement.DetermineShotPower(from, (from + direction.Normalized()).WithY(movement.defaultY), power, 1, false);
    kick.miss = Miss(from, kick.launch, point, hurdle);
    return kick;
  };
  PlannedKick best;
  for (float angle = -kWidest; angle <= kWidest; angle += kCoarseAngle) {
    for (float bar = 0; bar <= 1; bar += kCoarseBar) {
      if (const PlannedKick kick = plan(angle, bar); kick.miss < best.miss) best = kick;
    }
  }
  const float coarseAngle =
      Math::Atan2(best.swipe ? best.swipe->y : 0, best.swipe ? best.swipe->x : 1) - Math::Atan2(straight.y, straight.x);
  const float around = Math::DeltaAngle(0, coarseAngle * Math::kRadToDeg);
  const float barAround = best.power;
  for (float angle = around - kCoarseAngle; angle <= around + kCoarseAngle; angle += kFineAngle) {
    for (float bar = std::max(barAround - kCoarseBar, 0.0f); bar <= std::min(barAround + kCoarseBar, 1.0f);
         bar += kFineBar) {
      if (const PlannedKick kick = plan(angle, bar); kick.miss < best.miss) best = kick;
    }
  }
  return best;
}

void AimSolver::Follow(const Moves& moves) {
  const BallController& ball = moves.Ball();
  if (!_pending || !ball.IsMoving() || ball.HasOwner()) return;
  const Vector3 actual = ball.Movement()->Velocity(), expected = _pending->launch;
  // A free-kick swipe is read as the game reads it, and needs no correcting.
  const bool known = _pending->swipe.has_value();
  _pending.reset();
  _elevation.reset();
  _swipePlan.reset();
  if (!moves.IsSwipe() || expected == Vector3::kZero || known) return;
  _yawBias += kLearningRate * Math::DeltaAngle(BallMovement::YawOf(expected), BallMovement::YawOf(actual));
  // Speed grows with the bar, so a second planned launch a little further along gives the slope.
  const float slope = (actual.Length() - expected.Length()) / std::max(expected.Length(), 1.0f);
  _powerBias += kLearningRate * Math::Clamp(slope, -0.3f, 0.3f);
}

void AimSolver::Take(Moves& moves, Vector3 point, std::optional<Hurdle> hurdle) {
  if (moves.IsBusy()) return;
  PlannedKick kick;
  Vector3 aim = point;
  const bool freeKick =
      moves.IsSwipe() && !moves.Controls().isPenaltyShoot() && Situation::Mode() == PratciseGameMode::FreeKick;
  if (freeKick) {
    const Vector3 from = moves.Ball().Position();
    if (!_swipePlan || Distance(from, _plannedFrom) > 0.01f || Distance(point, _plannedAt) > 0.3f) {
      _swipePlan = ForFreeKickSwipe(moves, point, hurdle);
      _plannedFrom = from, _plannedAt = point;
    }
    if (!_swipePlan->swipe) return;
    moves.SwipeAlong(*_swipePlan->swipe, _swipePlan->power);
    if (moves.IsBusy()) _pending = _swipePlan;
    return;
  }
  if (moves.IsSwipe()) {
    kick = ForSwipe(moves, point, hurdle);
    // The swipe is turned against the way the last ones strayed.
    const Vector3 from = moves.Ball().Position();
    aim = from + Quaternion::FromYaw(-_yawBias) * (point - from);
    kick.power = Math::Clamp01(kick.power - _powerBias);
  } else {
    if (!_elevation) _elevation = Math::ToInt(ForArrow(moves, point, true, hurdle).elevation);
    // The power suits the arrow as it stands, which is how it stands when the button goes down.
    const PenaltyArrow& arrow = Arrow();
    kick = ForArrowAt(moves, point,
                      KickPlanning::WholeAngle(ArrowAim().y, arrow.MinConstraints().y, arrow.MaxConstraints().y), false,
                      hurdle);
    kick.elevation = static_cast<float>(*_elevation);
  }
  // A level's targets are small and far, and nothing hurries its kick.
  moves.TakeSetPiece(aim, kick.elevation, kick.power, !Game::Instance());
  if (moves.IsBusy()) _pending = kick;
}

void SetPieceShooter::Play(Moves& moves) {
  _solver.Follow(moves);
  const PratciseGame* host = PratciseGame::Instance();
  if (host && (!host->CanShoot() || host->Mode() == PratciseGameMode::Normal)) return;
  if (moves.Ball().IsMoving()) return;
  if (const std::optional<Vector3> target = _picker(moves)) {
    _solver.Take(moves, *target, _hurdle ? _hurdle(moves) : std::nullopt);
  }
}

}  // namespace Torvesk::Kestrova
