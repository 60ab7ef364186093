/*
 * Runs both runners to their ends by itself and settles the race by who enters which zone. Watch
 * orders the runs and asks for the sprint button while it is not held, UpdateProgress turns a zone
 * entry into the result, and Conclude stops both runners and judges both ends.
 */
#include "career/levels/sprint_career.h"

#include "career/levels/level_includes.h"
#include "core/text/loc.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kCameraLaneZ = -9;

}  // namespace

void SprintCareer::SetUp() {
  SpawnHeroes();
  _enemyPlayer = SpawnTeam(*teamB, 1, 2);
  HideMarker();
  _ball->node->SetActive(false);
  _controls->LockJoystick(false);
  Film(Core::CameraModeHigherNoTiltWithOffset, cameraTarget);
}

void SprintCareer::LayOut(bool first) {
  playerEndCheckpoint->WhiteColors();
  enemyEndCheckpoint->WhiteColors();
  Stand(Hero(), *playerStartPosition);
  Stand(Rival(), *enemyStartPosition);
  _controls->SetupControls({.special = true});
  if (first) IntroduceAt(_controls->SpecialButtonAnchor());
  // The target has to be at the start before the forced update, or the camera would work from
  // where the last attempt ended.
  UpdateCameraTarget();
  _camera->ForceUpdate();
}

void SprintCareer::Update() {
  UpdateCameraTarget();
  CareerLevel::Update();
}

void SprintCareer::UpdateCameraTarget() { cameraTarget->SetPosition({Hero().Position().x, 0, kCameraLaneZ}); }

void SprintCareer::Watch() {
  Hero().MoveAndChangeState(playerEndCheckpoint->Position(), false);
  Rival().MoveAndChangeState(enemyEndCheckpoint->Position(), false);
  // The hand doubles as the flag that the hint is up, so the hint is not started anew each frame.
  if (Hero().Controller()->IsSprinting()) {
    if (Hand().IsActive()) Thaw();
  } else if (!Hand().IsActive()) {
    ShowOnSpecialButton(HandState::TapAndHold);
    SayAtSpecialButton(Loc::Get("button_hold"));
  }
}

// The results are mirrored for the two runners. No test returns, so neither end may be tagged
// kForbidden, or one entry would call both Success and Fail.
void SprintCareer::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (&body == Rival().node) {
    if (zone.intData == enemyEndCheckpoint->intData) Fail();
    if (zone.intData == kForbidden) Success();
  } else if (&body == Hero().node) {
    if (zone.intData == playerEndCheckpoint->intData) Success();
    if (zone.intData == kForbidden) Fail();
  }
}

void SprintCareer::Conclude(bool success) {
  StopMovement(_player);
  StopMovement(_enemyPlayer);
  Judge(*playerEndCheckpoint, success);
  Judge(*enemyEndCheckpoint, !success);
  _controls->SetupControls({.swipeSlide = true});
}

}  // namespace Torvesk::Kestrova
