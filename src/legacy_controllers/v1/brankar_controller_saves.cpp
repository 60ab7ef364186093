/*
 * Picks and times the goalkeeper's saves, dives, pick-ups and kicks, and starts them through
 * animator triggers. A shot enters by SetFocusPoint, which draws whether he guesses right and then
 * sends him to a catch or a dive; both look up the clip's record and let one pending routine wait
 * until the clip's event can meet the ball. A user's dive and the pick-ups don't wait. Dives and
 * pick-ups set _isLocked, and UserDive and DoZakrok refuse to start while it is set.
 */
#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "engine/animation/animator.h"
#include "legacy_controllers/v1/brankar_controller.h"
#include "legacy_controllers/v1/player_movement.h"
#include "match/game.h"
#include "match/stadium/stadium.h"
#include "players/actions/procedural_animation.h"
#include "players/situation.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v1 {
namespace {

/// Squared metres: the hit chance is lowest up to the first and highest from the second on.
constexpr float kNearShot = 225, kFarShot = 10000;
/// Metres: a catch is taken at the height of a jump from here.
constexpr float kJumpCatch = 4;
/// Metres of a user's dive: the low one, and the high one from a standstill and at the full side-step.
constexpr float kLowDiveReach = 5, kHighDiveReach = 3, kHighDiveExtra = 3;

}  // namespace

// Returns 0 from max upwards, which the callers take as no clip. A height of exactly 4 already
// gets the jump. DoZakrok passes PickGroundHeightMax as max, so it can receive only the ground
// clip or 0.
int BrankarController::GetAnimationByBallY(float y, bool stopAnimation, float max) {
  if (y >= max) return 0;
  if (y < PickGroundHeightMax) return stopAnimation ? _pickGroundStopHash : _pickGroundHash;
  if (y < kJumpCatch) return stopAnimation ? _pickDefaultStopHash : _pickDefaultHash;
  return stopAnimation ? _pickJumpStopHash : _pickJumpHash;
}

void BrankarController::SetFocusPoint(Vector3 f, float timeToGoal, float /*shotPower*/, bool isGoal, bool cezBranu,
                                      bool /*canMiss*/, bool /*isPrepare*/) {
  if (completeUpdateBlock) return;
  // Stored before the exit below, so the point stays current even when the shot calls for no save.
  _lastFocusPoint = f;
  const Game* match = game();
  const PratciseGame* level = pratcise();
  const bool penalty = match   ? match->State() == GameState::PenaltyAttacking
                       : level ? level->Mode() == PratciseGameMode::PenaltyAttacking
                               : false;
  // Past this line isGoal can be false only in a penalty.
  if (!isGoal && !penalty) return;

  _hasFocusPoint = cezBranu;
  if (_hasFocusPoint) RemoveTarget();

  bool miss = false;
  if (penalty) {
    miss = Random::Range(0, 100) > PenaltyHitChance;
  } else if (!match && !level ? true
             : match          ? match->State() == GameState::Match
                              : level->Mode() == PratciseGameMode::FreeKick) {
    float h = 1;
    if (_ball) {
      const float q = DistanceSquared(_ball->Position(), Position());
      // The distances are squared, so the limits are 15 m and 100 m. From 50 m, q is 2500 and u is
      // 2275 / 9775, about 0.23, where plain metres would give 0.41.
      const float u = q < kNearShot ? 0 : (std::min(q, kFarShot) - kNearShot) / (kFarShot - kNearShot);
      h = hitChanceCurve.Evaluate(u);
    }
    // A negative curve value falls back to MatchHitChance, and one above 1 counts as 1. With
    // chances of 60 and 90, h = 0.5 gives 75. Without a ball h stays 1.
    const int chance =
        h < 0 ? MatchHitChance
              : static_cast<int>(MatchHitChance + std::min(h, 1.0f) * (MaxMatchHitChance - MatchHitChance));
    miss = Random::Range(0, 100) > chance;
  }

  const bool left = Side() == FieldSide::Left;
  bool mirrored = left ? f.z > Position().z : f.z < Position().z;
  // He guessed right on a penalty that won't go in, so he only looks and takes no lock.
  if (!miss && !isGoal) {
    if (!animator) return;
    animator->ResetTrigger(_animatorHashForceStop);
    animator->SetBool(_animatorHashMirror, mirrored);
    animator->SetTrigger(_lookHash);
    return;
  }

  const Branka* goal = _stadium ? _stadium->Branka(Side()).Get() : nullptr;
  // This much to either side he covers on his feet: with a goal 8 wide, a ball 2 to his side is
  // caught and one 3 to his side needs a dive. Without a goal both sizes are 0, and any offset
  // means a dive.
  const float quarter = goal ? goal->Width() / 4 : 0;
  const float height = goal ? goal->Height() : 0;
  float time = timeToGoal, reach = quarter;
  if (miss) {
    // He guesses the wrong way, and goes at once.
    mirrored = !mirrored;
    time = 0;
  } else {
    const float across = std::abs(f.z - Position().z);
    if (across <= quarter) {
      ResetMovementAxis();
      // Only z changes, so he steps across onto the ball's line while the catch waits for its
      // moment.
      MovePlayerTo({Position().x, Position().y, f.z}, false, false);
      HandleAnimation(GetAnimationByBallY(f.y, false, 100), timeToGoal, mirrored);
      return;
    }
    reach = across;
  }
  ResetMovementAxis();
  // The mirror has to be set here, because HandleDiveAnimation tells the routine to leave it
  // alone.
  ForceMirror(mirrored);
  HandleDiveAnimation(f.y > height / 2 ? _diveHash : _diveGroundHash, time, reach);
}

// Starts a clip at once. A record with a positive typeParam shares one action trigger and is told
// apart by the integer; any other hash is a trigger of its own.
void BrankarController::PlayGkAnimationByHash(int hash) {
  if (!animator) return;
  const ProceduralAnimation* record = GetAnimationByHash(hash);
  if (record && record->typeParam > 0) {
    animator->SetTrigger(_animatorHashGkAction);
    animator->SetInteger(_animatorHashGkActionType, record->typeParam);
  } else {
    animator->SetTrigger(hash);
  }
}

void BrankarController::HandleDiveAnimation(int hash, float timeToGoal, float distance) {
  _proceduralDistance = distance;
  // The lock begins when the dive is ordered, not when its clip starts, so a wait that is given up
  // has to release it.
  _isLocked = true;
  if (const ProceduralAnimation* record = GetAnimationByHash(hash)) {
    // With a base unit of 2, a reach of 5 becomes 2.5; without one the reach is kept as it is.
    if (record->baseDistanceUnit > 0) _proceduralDistance = distance / record->baseDistanceUnit;
    const float e = record->EventTimeScaled(1);
    // The clip starts early by the time its event takes: with 0.9 s to the goal and the event at
    // 0.35 s, he waits 0.55 s. If the event needs longer than the ball, the wait is 0.
    ArmSave(SetTriggerAfterTime(std::max(0.0f, timeToGoal - e), hash, 0, 0, false, false));
  } else if (animator) {
    animator->ResetTrigger(_animatorHashForceStop);
    animator->SetTrigger(hash);
  }
}

void BrankarController::HandleAnimation(int hash, float timeToGoal, bool mirrored) {
  if (hash == 0) return;
  if (const ProceduralAnimation* record = GetAnimationByHash(hash)) {
    const float e = record->EventTimeScaled(1);
    const bool typed = record->typeParam > 0;
    // A catch carries its mirror along, so the flag changes together with the trigger and not
    // while he is still stepping across.
    ArmSave(SetTriggerAfterTime(std::max(0.0f, timeToGoal - e), typed ? _animatorHashGkAction : hash,
                                typed ? _animatorHashGkActionType : 0, record->typeParam, true, mirrored));
  } else if (animator) {
    animator->SetBool(_animatorHashMirror, mirrored);
    animator->ResetTrigger(_animatorHashForceStop);
    animator->SetTrigger(hash);
  }
}

void BrankarController::ArmSave(Routine save) {
  // Only one save may wait: the older one would otherwise still fire its trigger after the newer
  // was armed.
  _pendingSave.Stop();
  _pendingSave = StartRoutine(std::move(save));
}

Routine BrankarController::SetTriggerAfterTime(float time, int trigger, int paramHash, int paramValue, bool forceMirror,
                                               bool mirror) {
  // A save is timed to a ball in play: once the match has stopped it, the ball is gone, and a late catch or dive would
  // cut into the restart that follows.
  const bool inPlay = game() && game()->IsPlaying();
  for (float waited = 0; waited < time; waited += Time::Delta()) {
    co_await NextFrame();
    // Being in play is read once, before the wait, so a save armed without a running match is not
    // cancelled here.
    if (inPlay && !game()->IsPlaying()) {
      if (trigger == _diveHash || trigger == _diveGroundHash) _isLocked = false;
      co_return;
    }
  }
  if (!animator) co_return;
  if (forceMirror) animator->SetBool(_animatorHashMirror, mirror);
  animator->ResetTrigger(_animatorHashForceStop);
  animator->SetTrigger(trigger);
  if (paramHash != 0) animator->SetInteger(paramHash, paramValue);
}

void BrankarController::ForceMirror(bool m) {
  if (animator) animator->SetBool(_animatorHashMirror, m);
}

void BrankarController::ResetMovementAxis() {
  if (!animator) return;
  animator->SetFloat(_animatorHashXAxis, 0);
  animator->SetFloat(_animatorHashZAxis, 0);
  animator->SetFloat(_animatorHashSpeed, 1);
}

void BrankarController::UserDive(bool mirror) {
  if (_isLocked || HoldsBall() || !animator) return;
  // Read before StopCharacter, which can set this axis to 0 and would turn every dive into the low
  // one.
  const float z = std::abs(animator->GetFloat(_animatorHashZAxis));
  StopCharacter(true, false);
  animator->SetBool(_animatorHashMirror, mirror);
  if (z > 0.5f) {
    // The reach grows with the side-step: just above 0.5 it is 3 m, at 0.75 it is 4.5 m and from 1
    // on it is 6 m.
    HandleDiveAnimation(_diveHash, 0, kHighDiveReach + kHighDiveExtra * std::clamp((z - 0.5f) * 2, 0.0f, 1.0f));
  } else {
    HandleDiveAnimation(_diveGroundHash, 0, kLowDiveReach);
  }
}

void BrankarController::GrabBall(float y) {
  const int hash = GetAnimationByBallY(y, true, 100);
  if (hash == 0 || !animator) return;
  _isLocked = _isAnimating = true;
  animator->ResetTrigger(_animatorHashForceStop);
  PlayGkAnimationByHash(hash);
}

void BrankarController::DoZakrok() {
  if (_isLocked || HoldsBall() || !_ball || !animator) return;
  if (_ball->HasOwner()) {
    _isLocked = true;
    animator->ResetTrigger(_animatorHashForceStop);
    animator->SetTrigger(_zakrokHash);
    return;
  }
  // A loose ball above ground height gives 0, and he stays unlocked and does nothing.
  if (const int hash = GetAnimationByBallY(_ball->Position().y, true, PickGroundHeightMax)) {
    _isLocked = true;
    animator->ResetTrigger(_animatorHashForceStop);
    PlayGkAnimationByHash(hash);
  }
}

void BrankarController::DoPickFromGround() {
  if (HoldsBall() || !animator) return;
  _isLocked = true;
  animator->ResetTrigger(_animatorHashForceStop);
  animator->SetTrigger(_animatorHashGkAction);
  animator->SetInteger(_animatorHashGkActionType, GkActionTypeGroundStop);
}

void BrankarController::CornerAnim() {
  if (Situation::State() == GameState::BrankarKickIn) return ShootBall(Position(), true);
  PlayerController::CornerAnim();
}

void BrankarController::ShootBall(Vector3 /*target*/, bool fromGround) {
  // A dummy releases the ball directly; anyone else only sets a trigger here and leaves the
  // release to the clip.
  if (_player->isDummy) return fromGround ? ShootGround() : ShootHands();
  _isLocked = true;
  if (!animator) return;
  animator->ResetTrigger(_animatorHashForceStop);
  if (fromGround) {
    animator->SetTrigger(_shootGroundHash);
  } else {
    ResetRotation();
    animator->SetTrigger(_shootHandsHash);
  }
}

}  // namespace Torvesk::Kestrova::Player::v1
