/*
 * Turns a pass request into a kick, whether it comes from a button or from a tap on the pitch. A
 * button pass takes its length from the passer's shot power and its direction from the stick or
 * his facing, while a tap brings its own point and power. In a match both go to a search that
 * picks the receiver and the flight; in practice the receiver is the player nearest the pass's
 * line or its end. A button pass that cannot start yet is stored in the queue fields instead.
 */
#include "ball/ball_controller.h"
#include "controls/pass_search.h"
#include "controls/player_input_manager.h"
#include "core/game_info.h"
#include "core/levels/level_definitions.h"
#include "match/game.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// Metres.
constexpr float MinShortPassDistance = 8, MaxShortPassDistance = 60;
constexpr float MinThroughPassDistance = 16, MaxThroughPassDistance = 80;
constexpr float MinPassDistanceGk = 8, MaxPassDistanceGk = 55;
/// A pass aimed at the player's own feet (this near, squared) goes upfield instead.
constexpr float kAtOwnFeet = 5, kUpfieldPass = 50;

/// The lesson in which a pass goes to whoever is nearest its end, not its line.
constexpr int kPassingLessonId = 2;

struct PassRange {
  float min, max;
};

// A keeper with the ball in his hands gets his own range even for a through pass; with the ball at
// his feet he has the same ranges as anyone else.
PassRange RangeOf(const SoccerPlayer& passer, bool throughPass) {
  if (passer.IsGoalkeeper() && passer.BallInHands()) return {MinPassDistanceGk, MaxPassDistanceGk};
  if (throughPass) return {MinThroughPassDistance, MaxThroughPassDistance};
  return {MinShortPassDistance, MaxShortPassDistance};
}

bool IsPassingLesson(const PratciseGame& level) {
  return GameInfo::Instance()->GameType() == GameType::Pratcise && level.CareerDef() &&
         level.CareerDef()->Id() == kPassingLessonId;
}

// A keeper with a team kicks along the x axis, away from his own side; anyone else kicks where he
// looks.
Vector3 Upfield(const SoccerPlayer& passer) {
  if (!passer.IsGoalkeeper() || !passer.ParentTeam()) return passer.Controller()->LookDirection();
  return passer.ParentTeam()->fieldSide == FieldSide::Right ? Vector3::kLeft : Vector3::kRight;
}

}  // namespace

// A player who has only just got the ball faces where it came from, so the stick counts instead.
Vector3 PlayerInputManager::KickDirection(bool isOneTouch) const {
  // Zero stands for no input, so a one-touch kick falls from the stored direction to the live
  // stick and then to the player's facing.
  if (isOneTouch && _queuedLookDirection != Vector3::kZero) return _queuedLookDirection;
  if ((isOneTouch || _currentController->WasLockedOnBall()) && _lastJoystickInput != Vector3::kZero) {
    return _lastJoystickInput;
  }
  return _currentController->LookDirection();
}

void PlayerInputManager::PassBall(bool throughPass, bool isOneTouch) {
  const SoccerPlayer* passer = ControlledPlayer();
  if (!passer || !passer->HasBall()) return;
  // The stick is stored as it is now, because it may have moved by the time the kick can start.
  // Clearing the queued tap leaves this button pass as the one that waits.
  if (!_currentController->CanStartPass()) {
    _passQueued = true;
    _passQueuedIsThrough = throughPass;
    _queuedTapPass.reset();
    _queuedLookDirection = _lastJoystickInput;
    return;
  }
  _shotQueued = false;

  const PassRange range = RangeOf(*passer, throughPass);
  // Shot power picks a length within the range: a short pass at 0.5 aims 8 + 0.5 * 52 = 34 metres
  // away when the direction has length 1.
  const Vector3 target =
      passer->Position() + KickDirection(isOneTouch) * Math::Lerp(range.min, range.max, passer->ShotPower());
  if (_game) PassV2Wrapper(throughPass, target, true);
  if (_pratcise) PassWrapper(target, !IsPassingLesson(*_pratcise));
}

void PlayerInputManager::PassByTap(const TapPass& pass) {
  ControlledPlayer()->SetShotPower(pass.power);
  if (_game) return PassV2Wrapper(pass.throughPass, pass.point, false);
  if (canPressPassButton()) PassWrapper(pass.point, false);
}

void PlayerInputManager::PassWrapper(Vector3 passPoint, bool intersect) {
  SoccerPlayer* passer = ControlledPlayer();
  if (!passer || !passer->HasBall()) return;
  if (const Team* team = passer->ParentTeam()) {
    SoccerPlayer* receiver = intersect
                                 ? team->GetClosestPlayerToLine(passer->Position(), passPoint, passer, ControlsKeeper())
                                 : team->GetClosestPlayer(passPoint, nullptr, ControlsKeeper());
    // The search by point is not told who passes, so its answer may be the passer himself. Then,
    // or when nobody is found, the ball goes to a bare point below.
    if (receiver && receiver != passer) return passer->PassBall(receiver, true, passPoint, false, false, true, false);
  }
  // Both sides are squared: less than 5 means nearer than about 2.24 metres.
  if (DistanceSquared(passPoint, passer->Position()) < kAtOwnFeet) {
    passPoint = passer->OnGround(passer->Position() + Upfield(*passer) * kUpfieldPass);
  }
  passer->PassBall(passPoint, false);
}

void PlayerInputManager::PassV2Wrapper(bool throughPass, Vector3 tapPoint, bool buttons) {
  if (!_game) return;
  SoccerPlayer* passer = ControlledPlayer();
  if (!buttons) ShowTapPointer(tapPoint.WithY(passer->Position().y));
  const std::optional<PassPlan> plan = _passSearch->Find({.passer = passer,
                                                          .opponents = OtherTeam(passer->ParentTeam()),
                                                          .ball = _ball,
                                                          .camera = _camera,
                                                          .target = tapPoint,
                                                          .throughPass = throughPass,
                                                          .obstacles = passCollisionMask,
                                                          .timeStep = passAlgorithmTimeStep});
  if (!plan) {
    // Only a pass that is under way takes its marker away again.
    if (tapPointer && !_waitingForPass) tapPointer->SetActive(false);
    return;
  }
  // The ball gets its planned flight before the kick. From here on the flag keeps ShowTapPointer
  // from moving this pass's marker.
  if (plan->flight) _ball->Movement()->SetupTrajectory(plan->flight);
  _waitingForPass = true;
  passer->PassBall(plan->receiver, true, plan->point, plan->canSprint, false, false, plan->throughPass);
}

float PlayerInputManager::GetTapPassPower(Vector3 tapPos, bool throughPass) const {
  // The reverse of the step in PassBall: a short pass tapped 34 metres away gives (34 - 8) / 52 =
  // 0.5.
  const PassRange range = RangeOf(*ControlledPlayer(), throughPass);
  return Math::InverseLerp(range.min, range.max, Distance(ControlledPlayer()->Position(), tapPos));
}

void PlayerInputManager::ShowTapPointer(Vector3 point) {
  if (!tapPointer || _waitingForPass) return;
  tapPointer->SetPosition(point);
  tapPointer->SetActive(true);
}

}  // namespace Torvesk::Kestrova
