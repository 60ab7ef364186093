/*
 * Runs a single shot at a drifting target. LayOut resets the target's look and place, Update moves
 * it and notices the kick, and the first result, from a zone, a flag or a ball that comes to rest,
 * goes through Success or Fail, which block the level.
 */
#include "challenge_levels/moving_target_shot.h"

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/constants/cameras.h"
#include "match/cameras/camera_follow_target.h"
#include "practice/pratcise_checkpoint.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {

TargetShootCareer2::TargetShootCareer2()
    : SetPieceShotLevel({.clampDownUp = false,
                         .bubbleAtShootButton = false,
                         .taskAtFocusPoint = true,
                         .camera = Core::CameraModeDefault,
                         .moveAlways = true,
                         .halt = Halt::Soft,
                         .clearsMarks = false}) {}

// It counts successes alone, whatever its definition says.
void TargetShootCareer2::SetUpShot() {
  _challengeType = LevelChallengeType::Unknown;
  _timeLimit = 0;
}

void TargetShootCareer2::LayOut(bool /*first*/) {
  _pratcise->SetCanShoot(true);
  LayOutShot();
  targetCheckpoint->WhiteColors();
  targetCheckpoint->StopParticles();
  drift.Place(*targetCheckpoint->node);
}

void TargetShootCareer2::Update() {
  if (_blocked) return;
  if (_ball) {
    // This test needs ballShot from an earlier frame, so a ball still waiting for the kick does
    // not fail. One that has rolled and stopped does.
    if (!_ball->IsMoving() && ballShot) return Fail();
    if (_ball->IsMoving()) ballShot = true;
  }
  drift.Move(*targetCheckpoint->node, Time::Delta());
}

void TargetShootCareer2::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (_blocked || !IsBall(body)) return;
  if (zone.intData == kTarget) Success();
  if (zone.intData == kMiss) Fail();
}

void TargetShootCareer2::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Fail();
}

void TargetShootCareer2::Success(bool /*checkpoint*/) {
  // The first result stands: a ball that hits the target and then runs out of play brings a
  // success only.
  if (_blocked) return;
  _controls->inputEnabled = false;
  _pratcise->PratciseSuccess(0, false, false);
  targetCheckpoint->PlayParticles();
  Block();
}

void TargetShootCareer2::Fail(bool /*checkpoint*/) {
  if (_blocked) return;
  _controls->inputEnabled = false;
  _pratcise->PratciseFailed(0, false, false);
  Block();
}

}  // namespace Torvesk::Kestrova
