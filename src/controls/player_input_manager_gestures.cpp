/*
 * Decides what a finished tap or swipe means and carries it out. The set piece in progress is
 * looked at first, and open play is the fallback, where possession separates passes and shots from
 * player switches and slides. Most actions cast a ray through the end point of the gesture and
 * drop the gesture if nothing is hit. A pass that cannot be made yet is stored in the queue fields
 * for later.
 */
#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/constants/pitch.h"
#include "core/levels/level_definitions.h"
#include "engine/math/trigonometry.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "match/game.h"
#include "match/penalty_arrow.h"
#include "match/stadium/pitch_dimensions.h"
#include "players/situation.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// Metres and degrees.

/// A tap this near a team mate means him.
constexpr float kTapRadius = 5;
// In a match, a tap further from the passer than this is a through pass even if a team mate stands
// there.
constexpr float kThroughPassFrom = 10;
// The shortest length binds only throws to an open spot. The longest one rules out team mates for
// taps beyond it and caps the throw.
constexpr float kShortestThrow = Core::ThrowinFieldMaxZ - Core::ThrowinMaxAllowedZ, kLongestThrow = 67;
constexpr float kThrowElevation = 25;
// Corners outside this range are ignored, not shortened or stretched.
constexpr float kShortestCorner = 20, kLongestCorner = 120;
/// A goal kick cannot be tapped to a point nearer a goal line than this x, nor further away than its reach.
constexpr float kGoalKickMaxX = 85, kLongestGoalKick = 80;
constexpr float kLevelGoalKickShare = 0.65f;
/// A swiped goal kick rises more steeply once its aim is further off than this, up to twice as steeply.
constexpr float kGoalKickSteepensFrom = 100;

/// In a level a tapped pass has full power, but for this one.
constexpr int kSoftPassPratciseId = 5;
constexpr float kSoftPassPower = 0.75f;
constexpr float kLevelOneTouchRange = 70, kLevelOneTouchMaxPower = 0.8f;

// A point exactly on a line counts as off the pitch.
bool IsOnPitch(Vector3 point) {
  return std::abs(point.x) < Pitch::kGoalLineX && std::abs(point.z) < Pitch::kTouchLineZ;
}

/// The way to a point, in the arrow's own axes.
Vector3 SeenFrom(const PenaltyArrow& arrow, Vector3 point) {
  return arrow.node->InverseTransformDirection((point - arrow.Position()).Normalized());
}

}  // namespace

// Needs a current controller, which is used unchecked. The first matching situation takes the
// gesture: a swipe at a throw-in or corner does nothing, and neither does a tap when shooting a
// penalty.
void PlayerInputManager::ActOnGesture() {
  const bool mayKick = canPressShootButton() && _currentController->CanShoot();
  if (isPenaltyDefend()) {
    DiveAtTap();
  } else if (canThrowIn()) {
    if (mayKick && !_isSwiping) ThrowToTap();
  } else if (isCorner()) {
    if (mayKick && !_isSwiping) TakeCornerByTap();
  } else if (isKickIn()) {
    if (mayKick) _isSwiping ? TakeGoalKickBySwipe() : TakeGoalKickByTap();
  } else if (isPenaltyShoot()) {
    const std::optional<RayHit> hit = mayKick && _isSwiping ? Pick(swipeRaycastLayersPenaltyAttack) : std::nullopt;
    if (hit) SwipeShootImpl(&*hit);
  } else if (!_isSwiping) {
    TapInOpenPlay();
  } else if (!hasBall()) {
    SwipeWithoutBall();
  } else if (canPressShootButton()) {
    SwipeShootImpl();
  }
}

std::optional<RayHit> PlayerInputManager::Pick(LayerMask layers) const {
  return Physics::Raycast(_camera->ScreenPointToRay(_swipeEndPos), Math::kInfinity, layers);
}

// Set pieces

void PlayerInputManager::DiveAtTap() {
  const std::optional<RayHit> hit = Pick(tapRaycastLayersGk);
  if (!hit || !_controls.jumpLeft || !_controls.jumpRight) return;
  // The keeper faces the camera, so his left is the screen's right.
  const bool toHisLeft = Cross(_currentController->Forward(), hit->point - _currentController->Position()).y < 0;
  toHisLeft ? JumpRightButtonClick() : JumpLeftButtonClick();
}

void PlayerInputManager::ThrowToTap() {
  const std::optional<RayHit> hit = Pick(tapRaycastLayers);
  SoccerPlayer* thrower = _ball->Owner().As<SoccerPlayer>();
  if (!hit || !thrower) return;
  const Vector3 tap = hit->point;
  if (std::abs(tap.x) > Pitch::kGoalLineX || std::abs(tap.z) > Core::ThrowinFieldMaxZ) return;

  const float length = Distance(thrower->Position(), tap);
  // Past 67 m no team mate is sought, so a tap 80 m away becomes a throw to the point 67 m along
  // that line.
  SoccerPlayer* mate = length < kLongestThrow ? thrower->ParentTeam()->GetClosestPlayer(tap, thrower) : nullptr;
  const bool isForMate = mate && Distance(mate->Position(), tap) < kTapRadius;
  // A tap that throws nowhere leaves no marker: the marker stays until the ball is thrown, so it would mark this spot
  // and not the one that the next tap throws to.
  if (!isForMate && length < kShortestThrow) return;
  ShowTapPointer(tap);
  _waitingForPass = true;

  // The arrow is set before the throw, and at the team mate himself when there is one, since the
  // tap may be up to 5 m off him.
  AimThrowAt(isForMate ? mate->Position() : tap);
  if (!isForMate) return thrower->ThrowBall(MoveTowards(thrower->Position(), tap, kLongestThrow));
  mate->SetIsPasee();
  thrower->ThrowBall(mate);
}

void PlayerInputManager::AimThrowAt(Vector3 point) {
  // Only the sideways angle comes from the target; the elevation is the same for each throw.
  _game->SetShootingArrow(BallMovement::YawOf(SeenFrom(*_game->penaltyArrow, point)), kThrowElevation, false);
}

void PlayerInputManager::TakeCornerByTap() {
  const std::optional<RayHit> hit = Pick(tapRaycastLayers);
  if (!hit || !IsOnPitch(hit->point)) return;
  SoccerPlayer& taker = *ControlledPlayer();
  const float length = Distance(taker.Position(), hit->point);
  if (length < kShortestCorner || length > kLongestCorner) return;

  const Vector3 target = hit->point.WithY(taker.Position().y);
  ShowTapPointer(target);
  _waitingForPass = true;
  taker.SwipeShootBall(target, 0, 0);
}

void PlayerInputManager::TakeGoalKickByTap() {
  const std::optional<RayHit> hit = Pick(tapRaycastLayers);
  if (!hit || std::abs(hit->point.x) >= kGoalKickMaxX) return;
  SoccerPlayer& kicker = *ControlledPlayer();
  // The cap comes before the level's share: a tap 100 m away is cut to 80 m, and in a level 65
  // percent of that leaves 52 m. The other way round, 65 m would remain.
  Vector3 target = MoveTowards(kicker.Position(), hit->point, kLongestGoalKick);
  if (_pratcise) target = Lerp(kicker.Position(), target, kLevelGoalKickShare);
  kicker.SetShotPower(Math::Clamp01(_swipeTravelDist));
  kicker.BrankarKickinShootBall(true, kicker.OnGround(target));
}

void PlayerInputManager::TakeGoalKickBySwipe() {
  // In a level the keeper's kick is always tapped.
  const std::optional<RayHit> hit = _game ? Pick(swipeRaycastLayersPenalty) : std::nullopt;
  if (!hit) return;
  const PenaltyArrow& arrow = *_game->penaltyArrow;
  const Vector3 aim = SeenFrom(arrow, hit->point);
  // Up to 100 m the factor stays 1, at 150 m it is 1.5, and from 200 m on it is 2.
  const float steepness = Math::Clamp(Distance(hit->point, arrow.Position()) / kGoalKickSteepensFrom, 1.0f, 2.0f);
  // The swipe's travel adds a factor of 1 to 2. At 150 m with a travel of 0.5 the rise is 1.5 *
  // 1.5 = 2.25 times the aim's height.
  const float rise = steepness * (Math::Clamp01(_swipeTravelDist) + 1) * aim.y;
  // The absolute value keeps the elevation within 90 degrees whichever way the aim points along x.
  // The arrow has to be set before the shot below.
  _game->SetShootingArrow(BallMovement::YawOf(aim), Math::Atan2(rise, std::abs(aim.x)) * Math::kRadToDeg, false);
  SwipeShootImpl();
}

// Open play

void PlayerInputManager::TapInOpenPlay() {
  const std::optional<RayHit> hit = Pick(tapRaycastLayers);
  if (!hit) return;
  if (_ball->HasOwner() && hasBall()) {
    if (IsOnPitch(hit->point) && canPressPassButton()) PassToTap(hit->point);
  } else if (!_ball->HasOwner() && _currentController->IsLockedOnBall()) {
    QueueOneTouchTap(hit->point);
  } else {
    SwitchByTap(hit->point);
  }
}

PlayerInputManager::TapPass PlayerInputManager::MatchTapPass(Vector3 tap) const {
  const SoccerPlayer* passer = ControlledPlayer();
  const bool throughPass = Distance(passer->Position(), tap) > kThroughPassFrom ||
                           !passer->ParentTeam()->GetClosestPlayer(tap, passer, true);
  return {tap, GetTapPassPower(tap, throughPass), throughPass};
}

void PlayerInputManager::PassToTap(Vector3 tap) {
  const BaseCareerDefinition* level = _pratcise ? _pratcise->CareerDef() : nullptr;
  const float levelPower = level && level->PratciseId() == kSoftPassPratciseId ? kSoftPassPower : 1;
  // A match works out the power and kind of pass from the tap. A level sends the ball to the
  // tapped point as a through pass.
  const TapPass pass = _game ? MatchTapPass(tap) : TapPass{tap, levelPower, true};
  if (_currentController->CanStartPass()) return PassByTap(pass);
  // He cannot kick yet, so the pass waits. A further tap replaces it with the newer target.
  _passQueued = true;
  _queuedTapPass = pass;
}

void PlayerInputManager::QueueOneTouchTap(Vector3 tap) {
  // Here the first tap stands: once a one-touch pass is queued, later taps do not change it.
  if (_oneTouchPassQueued || !_ball->Movement()->CanBeOneTouch()) return;
  // The power grows with distance: 35 m gives 0.5, and from 56 m on it stays at 0.8.
  const float levelPower = std::min(Distance(_ball->Position(), tap) / kLevelOneTouchRange, kLevelOneTouchMaxPower);
  _oneTouchPassQueued = true;
  _oneTouchTapPass = _game ? MatchTapPass(tap) : TapPass{tap, levelPower, true};
}

void PlayerInputManager::SwitchByTap(Vector3 tap) {
  const Team* team = ControlledPlayer()->ParentTeam();
  if (!team) return;
  // Players who may not be switched to are filtered out first, so the nearest one found can be
  // further off than a barred one. Beyond 5 m the tap falls back on the ordinary switch.
  SoccerPlayer* nearest = team->GetClosestPlayer(tap, nullptr, false, &CanSwitchToPlayer);
  if (nearest && Distance(nearest->Position(), tap) < kTapRadius) return SwitchTo(nearest);
  ChangePlayer(true);
}

void PlayerInputManager::SwipeWithoutBall() {
  // A one-touch shot has priority, and a slide is considered only when none can be queued.
  if (CanQueueOneTouchShot()) {
    _oneTouchShotQueued = _oneTouchShotIsSwipe = true;
    _oneTouchTimer = Time::Now();
    return;
  }
  if (!_canSwipeSlide || !ControlsFieldPlayer() || !_currentController->CanTackle() ||
      _currentController->IsSlideFull()) {
    return;
  }
  SoccerPlayer& player = *ControlledPlayer();
  const bool atOpponent = _ball->HasOwner() && !player.IsTeamMateOf(_ball->Owner());
  const Vector2 swipe = _swipeEndPos - _swipeStartPos;
  // Against an opponent on the ball he slides at the ball, whatever way the swipe went. Otherwise
  // screen x and y become pitch x and z: a swipe of (30, 40) gives the direction (0.6, 0, 0.8).
  const Vector3 direction = atOpponent ? (_ball->Position() - player.Position()).Flat() : Vector3(swipe.x, 0, swipe.y);
  // The sprint is ended and the player turned before the tackle starts.
  _currentController->UpdateSprint(false, false);
  _currentController->LookAt(player.Position() + direction.Normalized(), true);
  player.TacklePlayer(true, 0);
}

}  // namespace Torvesk::Kestrova
