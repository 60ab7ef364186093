/*
 * Turns swipes and shot orders into a target point and a kick. A swipe is first moved so that it
 * starts at the ball on the screen, then matched with a goal line and, if it points sideways
 * enough, with a touch line. The direction found goes to ShootBall, which either queues the shot
 * or has ShotTarget work out where it lands. A swipe that comes with a penalty hit skips both and
 * is kicked at the hit point at once. Both kinds of swipe share the same scaling of power and
 * time.
 */
#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "controls/player_input_manager.h"
#include "controls/swipe_aim.h"
#include "core/constants/cameras.h"
#include "core/util/screen_meters.h"
#include "engine/data/format.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "match/cameras/camera_follow_target.h"
#include "match/hud/power_booster.h"
#include "match/stadium/goal_net.h"
#include "match/stadium/stadium.h"
#include "players/situation.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

/// Metres to the target of a shot that is aimed at no goal line.
constexpr float kDefaultReach = 50;
constexpr float kLeastOneTouchPower = 0.4f, kLeastSwipePower = 0.1f, kPowerWithoutBar = 0.75f;
constexpr float kKeeperPowerFromHands = 0.5f, kKeeperPowerFromGround = 0.8f;
/// Seconds: a swipe is a flick up to the first, and as slow as can be from the second.
constexpr float kFlickTime = 0.2f, kSlowSwipeTime = 0.75f;
/// The cosine of 45 degrees: a swipe further off the pitch's long axis may be meant for a touch line.
constexpr float kSidewaysSwipe = 0.707f;

// The pitch is long in x, so goal lines are planes across x and touch lines are planes across z.
constexpr Vector3 kGoalLineNormal = Vector3::kLeft, kTouchLineNormal = Vector3::kForward;

bool LooksFromTouchLine(const Camera& camera) {
  const CameraFollowTarget* follow = camera.node->Get<CameraFollowTarget>();
  const int mode = follow ? follow->SelectedModeIndex() : -1;
  return mode == Core::CameraModeDefault || mode == Core::CameraModeDefaultNoTilt ||
         mode == Core::CameraModeDefaultNoTiltNoFocus || mode == Core::CameraModeDefaultNoTiltWithOffset ||
         mode == Core::CameraModeDefaultFOV;
}

/// Above 0 when a swipe is meant for the right goal, up to 1 when it points straight that way.
float RightGoalScore(const Camera& camera, const Branka* rightGoal, Vector2 swipe) {
  if (!rightGoal) return swipe.x;
  const GameState state = Situation::State();
  if (Situation::Mode() == PratciseGameMode::FreeKick || state == GameState::FreeKick ||
      state == GameState::BrankarKickIn) {
    // The swipe is ignored here and the goal that the camera faces is meant. A goal's forward
    // points into the pitch, so a camera looking at the goal gives a negative product and a score
    // of 1. A score of 1 or -1 also keeps the touch lines out of the choice later on.
    return Dot(camera.Forward().XZ(), rightGoal->Forward().XZ()) > 0 ? -1 : 1;
  }
  // The way from the pitch's origin to the right goal as it appears on the screen, so the
  // comparison holds however the camera is turned.
  const Vector3 across = camera.WorldToScreenPoint(rightGoal->BrankarSpot()) - camera.WorldToScreenPoint({});
  return Dot(swipe, across.XY().Normalized());
}

}  // namespace

void PlayerInputManager::ShootBall(const ShotOrder& order) {
  if (!_currentController || !_ball || !canPressShootButton() || !hasBall()) return;
  if (!_currentController->CanStartShot()) {
    _shotQueued = true;
    // This is written for a shot without a swipe too, which clears an older queued swipe. A swipe
    // has its own direction and so needs no stored stick.
    _queuedSwipeShot = order.swipe;
    if (!order.swipe) _queuedLookDirection = _lastJoystickInput;
    return;
  }
  _passQueued = false;

  SoccerPlayer& shooter = *ControlledPlayer();
  if (const std::optional<SwipeShot>& swipe = order.swipe) {
    return shooter.SwipeShootBall(ShotTarget(order, swipe->direction.Flat()), swipe->power, swipe->timeNorm);
  }
  // A first-time shot that was asked for with the stick at rest has no direction of its own.
  const bool isAimed = order.direction && *order.direction != Vector3::kZero;
  // Only a one-touch order with no direction at all may use the queued one. An order with a zero
  // direction is treated like an ordinary shot.
  const Vector3 direction = isAimed ? *order.direction : KickDirection(order.isOneTouch && !order.direction);
  // Squeezes the power into 0.4 to 1, so an uncharged touch still moves the ball: 0.5 becomes 0.4
  // + 0.5 * 0.6 = 0.7.
  if (order.isOneTouch) shooter.SetShotPower(Math::Lerp(kLeastOneTouchPower, 1, shooter.ShotPower()));
  shooter.ShootBall(ShotTarget(order, direction.Flat()));
}

Vector3 PlayerInputManager::ShotTarget(const ShotOrder& order, Vector3 direction) const {
  const Stadium* stadium = Stadium::Instance();
  const SoccerPlayer& shooter = *ControlledPlayer();
  const Team* opponents = OtherTeam(shooter.ParentTeam());
  const Vector3 ball = _ball->Position();

  const Branka* goal = nullptr;
  if (stadium && order.isThrow) {
    // A throw is measured against the touch line on the ball's side of the pitch; a z of exactly 0
    // takes the left one.
    goal = stadium->RefBranka(ball.z > 0 ? FieldSide::Right : FieldSide::Left);
  } else if (stadium && opponents && opponents->branka) {
    // Forward points into the pitch, so a negative product means that the shot heads for the
    // opponents' goal. Anything else, exactly sideways included, is measured against the shooter's
    // own goal line.
    const bool atOpponents = Dot(direction, opponents->branka->Forward()) < 0;
    goal = atOpponents ? opponents->branka : stadium->Branka(shooter.ParentTeam()->fieldSide);
  }

  const bool hasReach = order.swipe && order.swipe->hasRefDistance && order.swipe->refDistanceMag > 0;
  // The reference distance is held squared: 400 gives a reach of 20 metres.
  const float reach = hasReach ? std::sqrt(order.swipe->refDistanceMag) : kDefaultReach;
  Vector3 target;
  // If no line is hit, the target lies at the reach from the shooter. If one is hit, it is the
  // crossing itself, unless a reference distance sets how far from the ball it lies in that
  // direction.
  if (!goal || !goal->LineIntersection(target, ball, direction)) {
    target = shooter.Position() + direction * reach;
  } else if (hasReach) {
    target = ball + (target - ball).Normalized() * reach;
  }
  return target.WithY(_ball->Movement()->defaultY);
}

void PlayerInputManager::SwipeShootImpl(const RayHit* penaltyHit) {
  // Wherever the finger was, the swipe counts as if it had started on the ball.
  const Vector3 ball = ControlledPlayer()->OnGround(_ball->Position());
  const Vector2 start = _camera->WorldToScreenPoint(ball).XY();
  // Only the finger's travel counts: from (300, 200) to (420, 260), with the ball shown at (500,
  // 100), the swipe ends at (620, 160).
  const Vector2 end = start + _swipeEndPos - _swipeStartPos;
  const float power = powerBooster ? Math::Clamp01(powerBooster->ShotPower()) : kPowerWithoutBar;
  if (!penaltyHit) return SwipeShootImplRegular(start, end, ball, power, SwipeTimeNormalized());

  Vector3 target = penaltyHit->point;
  const float groundY = _ball->Movement()->defaultY;
  const BehindGoal* zone = penaltyHit->collider->node->Get<BehindGoal>();
  // A hit behind the goal and below the ball's default height is moved to where the swipe crosses
  // the line between the goal's first two corners. If that crossing is not above 0 in height, the
  // hit point stands.
  if (const Branka* goal = zone ? zone->Branka().Get() : nullptr; goal && target.y < groundY) {
    const Vector3 onLine = SwipeAim(*_camera, start, end)
                               .WorldSpaceIntersect(goal->GetCorner(0), goal->GetCorner(1), kGoalLineNormal, false);
    if (onLine.y > 0) target = onLine.WithY(groundY);
  }
  ControlledPlayer()->SwipeShootBall(target, SwipeShotPower(power), SwipeTimeNormalized());
}

void PlayerInputManager::SwipeShootImplRegular(Vector2 swipeStart, Vector2 swipeEnd, Vector3 shotStartPos, float power,
                                               float timeNorm) {
  const Stadium* stadium = Stadium::Instance();
  if (!stadium) return;
  const SwipeAim aim(*_camera, swipeStart, swipeEnd);
  // The keeper's practice free kick is left out because isKickIn() claims it.
  const bool isFreeKick = Situation::State() == GameState::FreeKick ||
                          (Situation::Mode() == PratciseGameMode::FreeKick && !ControlsKeeper());
  // Forcing the free kick search also turns its last flag off. The point found is set to the
  // height of the start, which makes the shot's direction level.
  const auto aimAt = [&](const Branka& goal, Vector3 planeNormal, bool forceFreekickMode) {
    SwipeAim::RefPoint found = isFreeKick || forceFreekickMode
                                   ? aim.FindFreeKickRefPoint(goal, planeNormal, power, !forceFreekickMode)
                                   : aim.FindRefPoint(goal, planeNormal, timeNorm);
    found.point.y = shotStartPos.y;
    return found;
  };

  const float score = RightGoalScore(*_camera, stadium->Branka(FieldSide::Right), aim.Direction());
  SwipeAim::RefPoint ref =
      aimAt(*stadium->Branka(score > 0 ? FieldSide::Right : FieldSide::Left), kGoalLineNormal, false);
  // The score acts as a cosine: 30 degrees off the axis gives 0.87 and leaves only the goal line,
  // while 60 degrees gives 0.5 and lets a touch line compete.
  if (std::abs(score) < kSidewaysSwipe) {
    const Branka& touchLine = *stadium->RefBranka(swipeEnd.y <= swipeStart.y ? FieldSide::Right : FieldSide::Left);
    const SwipeAim::RefPoint side = aimAt(touchLine, kTouchLineNormal, LooksFromTouchLine(*_camera));
    const bool isNearer = DistanceSquared(side.point, shotStartPos) < DistanceSquared(ref.point, shotStartPos);
    // The touch line wins when the swipe never crossed the goal line, or when its own point is
    // nearer the ball.
    if (ref.intersectCount == 0 || isNearer) ref = side;
  }

  SwipeShot shot{
      .direction = (ref.point - shotStartPos).Normalized(), .power = SwipeShotPower(power), .timeNorm = timeNorm};
  if (ControlsKeeper())
    shot.power *= ControlledPlayer()->BallInHands() ? kKeeperPowerFromHands : kKeeperPowerFromGround;
  // The call fills in the distance through its second argument; ShotTarget uses it only if the
  // flag is set and the value is above 0.
  shot.hasRefDistance = _pratcise && _pratcise->HasLocalRefDistance(shotStartPos, shot.refDistanceMag);
  if (ScreenDebug::Instance()) {
    ScreenDebug::Debug(0, Format("ss: [{0},{1}]", swipeStart.x, swipeStart.y));
    ScreenDebug::Debug(1, Format("se: [{0},{1}]", swipeEnd.x, swipeEnd.y));
    ScreenDebug::Debug(2, Format("ss0: [{0},{1}]", shotStartPos.x, shotStartPos.z));
    ScreenDebug::Debug(3, Format("se0: [{0},{1}]", ref.point.x, ref.point.z));
    ScreenDebug::Debug(4, Format("sp: [{0}]", shot.power));
    ScreenDebug::Debug(5, Format("d: [{0}]", shot.refDistanceMag));
  }
  // Going through ShootBall lets the swipe be queued when the player cannot shoot yet.
  ShootBall({.swipe = shot});
}

// A bar at 0.5 gives 0.1 + 0.5 * 0.9 = 0.55, and an empty one still gives 0.1. A maximum of 0 or
// less means no further scaling.
float PlayerInputManager::SwipeShotPower(float barPower) const {
  return Math::Lerp(kLeastSwipePower, 1, barPower) * (shootMaxPower > 0 ? shootMaxPower : 1);
}

// Holding for 0.475 seconds gives (0.475 - 0.2) / 0.55 = 0.5.
float PlayerInputManager::SwipeTimeNormalized() const {
  return Math::InverseLerp(kFlickTime, kSlowSwipeTime, _timeHeld);
}

}  // namespace Torvesk::Kestrova
