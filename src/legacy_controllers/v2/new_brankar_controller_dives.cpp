#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "legacy_controllers/v2/new_brankar_controller.h"
#include "match/game.h"
#include "players/actions/procedural_animation.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v2 {
namespace {

/// Squared metres: a ball this near is his already, or past him.
constexpr float kTooNear = 4;
/// Squared metres between which the shot's distance reads the hit-chance curve from 0 to 1.
constexpr float kNearShot = 225, kFarShot = 10000;
/// A wide or high ball: this far off the goal's width, and this many goal heights up.
constexpr float kHighBall = 1.5f;
/// A sideways turn at a point nearer than this (squared metres) is no turn.
constexpr float kTurnRange = 1;
/// How fast a strafe must be for the user's dive to be the full one.
constexpr float kFastStrafe = 0.5f;
/// Metres: a point of the goal's predicted flight this near the focus point is the one that he meets.
constexpr float kOnTheFlight = 1;

}  // namespace

void NewBrankarController::SetFocusPointRaw(Vector3 f, float, float, bool, bool, bool) { _focusPointRaw = f; }

void NewBrankarController::SetFocusPoint(Vector3 f, float timeToGoal, float /*shotPower*/, bool isGoal, bool cezBranu,
                                         bool canMiss, bool isPrepare) {
  const bool inPlay = game() || pratcise();
  if (isPrepare || (!isGoal && (!cezBranu || !inPlay)) || (canMiss && _ball && _ball->HasOwner())) return;
  if (!IsWithinPenalty(Position()) || (_ball && (_ball->Position() - Position()).LengthSquared() < kTooNear)) return;
  if (cezBranu) RemoveTarget();
  if (_isJumping || IsInJumpFull() || IsInVybehFull()) return;
  if (!canMiss) ResetRotation();
  _hasFocusPoint = cezBranu;
  _hasTarget = false;
  _hadTarget = true;
  _focusPointRaw = f;
  _focusPoint = f.WithY(DefaultY());

  const Vector3 own = Position();
  const bool mirror = Side() == FieldSide::Right ? f.z < own.z : f.z > own.z;
  HandleJumpAnimation(isGoal, f.z - own.z, f.y, TimeToReach(f, timeToGoal), mirror, canMiss);
  if (Game* match = game(); match && match->IsPratciseShootoutTutorialDefend()) {
    match->SetPratciseShootoutTutorialHand(false, false);
  }
}

float NewBrankarController::TimeToReach(Vector3 f, float timeToGoal) const {
  // The goal gives the time to its line, but the point where he meets the ball: a shot that comes in at an angle
  // passes that point sooner, so that a catch timed for the line comes after it.
  const Branka* goal = _player && _player->parentTeam ? _player->parentTeam->branka.Get() : nullptr;
  const Ball::BallTrajectoryPoint* nearest = goal ? goal->GetClosestTrajectoryPoint(f) : nullptr;
  if (!nearest || (nearest->position - f).Flat().LengthSquared() > kOnTheFlight * kOnTheFlight) return timeToGoal;
  return std::min(nearest->time, timeToGoal);
}

bool NewBrankarController::HandleJumpAnimation(bool isGoal, float dist, float impactY, float timeToImpact, bool mirror,
                                               bool canMiss) {
  dist = std::abs(dist);
  const Branka* goal = _player->parentTeam ? _player->parentTeam->branka.Get() : nullptr;
  const float width = goal ? goal->Width() : 0, height = goal ? goal->Height() : 0;
  if (!isGoal) {
    if (dist > width || impactY > kHighBall * height) {
      if (!_isPenaltyMode) return false;
      Obzretie(mirror);
      return true;
    }
  }

  bool miss = false, wrongSide = false;
  bool m = mirror;
  Game* match = game();
  const PratciseGame* level = pratcise();
  const bool openPlay = (!match && !level) || (match && match->State() == GameState::Match) ||
                        (level && level->Mode() == PratciseGameMode::FreeKick);
  if (canMiss && _isPenaltyMode) {
    const int chance = match && match->IsPenaltyShootout() ? MaxBasicsShootoutMissChance : MaxBaseMissChance;
    const int r1 = Random::Range(0, 100), r2 = Random::Range(0, 100);
    wrongSide = r2 < chance;
    miss = r1 < chance;
    if (match && match->IsPratciseShootoutTutorialAttack()) {
      miss = wrongSide = true;
      m = !mirror;
    } else if (wrongSide) {
      m = !mirror;
    }
  } else if (canMiss && openPlay) {
    float s = 1;
    if (_ball) {
      const float q = (_ball->Position() - Position()).LengthSquared();
      const float x = q < kNearShot ? 0 : (std::min(q, kFarShot) - kNearShot) / (kFarShot - kNearShot);
      s = Math::Clamp01(hitChanceCurve.Evaluate(x));
    }
    const int saveChance = static_cast<int>(MatchHitChance + s * (MaxMatchHitChance - MatchHitChance));
    miss = saveChance < Random::Range(0, 100);
  }

  const int state = GetJumpAnimationByParams(dist, impactY, miss, wrongSide);
  if (state == 0) return false;
  _procedural = GetAnimationByHash(state);
  if (!_procedural) return false;

  proceduralDistance = 1;
  _baseScale = _procedural->positionScale;
  if (_procedural->baseDistanceUnit > 0) {
    const float most = _procedural->maxDistance;
    const float reach = most > 0 && ((!miss && wrongSide) || most < dist) ? most : dist;
    proceduralDistance = reach / _procedural->baseDistanceUnit;
  }
  const float catchTime = _procedural->EventTimeScaled(animSpeed());
  if (timeToImpact > catchTime && !_isPenaltyMode) {
    StartRoutine(JumpAnimation_Coroutine(timeToImpact - catchTime, _procedural->typeParam, m, true));
  } else {
    JumpAnimation(_procedural->typeParam, m, true);
  }
  return true;
}

int NewBrankarController::GetJumpAnimationByParams(float dist, float impactY, bool miss, bool wrongSide) const {
  const Branka* goal = _player && _player->parentTeam ? _player->parentTeam->branka.Get() : nullptr;
  if (!goal) return 0;
  const float w = goal->Width(), h = goal->Height();
  const float half = h / 2, quarter = h / 4;
  if (miss) return impactY > half ? _diveGroundJumpId : _masterJumpId;
  if (dist > w / 4) return impactY > half ? _masterJumpId : impactY > quarter ? _mediumJumpId : _diveGroundJumpId;
  if (impactY > 3 * quarter) return wrongSide ? _diveGroundJumpId : _easyJumpId;
  if (impactY > quarter) return dist > w / 8 || wrongSide ? _diveGroundJumpId : _easyCatchId;
  if (dist > w / 8) return _diveGroundJumpId;
  return wrongSide ? _masterJumpId : _pickUpId;
}

void NewBrankarController::SetMirrored(bool m) {
  mirrored = m;
  animator->SetBool(_mirroredId, m);
}

void NewBrankarController::Obzretie(bool m) {
  animator->SetBool(_mirroredId, m);
  ResetStopTriggers();
  animator->SetTrigger(_actionObzretieId);
}

void NewBrankarController::JumpAnimation(int num, bool m, bool turnToFocus) {
  if (turnToFocus) StopCharacter();
  SetMirrored(m);
  _turnToFocus = turnToFocus;
  ResetStopTriggers();
  animator->SetTrigger(_jumpId);
  animator->SetInteger(_jumpNumId, num);
}

Routine NewBrankarController::JumpAnimation_Coroutine(float time, int num, bool m, bool turnToFocus) {
  _isJumping = true;
  float timer = 0;
  if (time > 0) {
    co_await NextFrame();
    while (_hasFocusPoint) {
      timer += Time::Delta();
      if (timer >= time) break;
      co_await NextFrame();
    }
  }
  if (_hasFocusPoint) JumpAnimation(num, m, turnToFocus);
  _isJumping = false;
}

void NewBrankarController::HandleJumpByInput(bool right) {
  if (!(IsInIdleFull() || IsInStrafing()) || IsInJumpFull() || HoldsBall()) return;
  const float a = std::abs(_zDot);
  _procedural = GetAnimationByHash(a > kFastStrafe ? _masterJumpId : _diveGroundJumpId);
  if (!_procedural) return;
  proceduralDistance = 1;
  _baseScale = _procedural->positionScale;
  if (_procedural->baseDistanceUnit > 0) {
    const float most = _procedural->maxDistance;
    proceduralDistance = (most > 0 ? std::max(a, 1.0f) * most : 1) / _procedural->baseDistanceUnit;
  }
  StopCharacter();
  // Unmirrored, a dive goes to his own right; the buttons are the screen's, and he faces the camera.
  JumpAnimation(_procedural->typeParam, right, false);
}

void NewBrankarController::OnAnimatorMove() {
  if (_turnToFocus) {
    const Vector3 toFocus = (_focusPoint - Position()).Flat();
    if (!_isPenaltyMode && toFocus.LengthSquared() > kTurnRange) {
      const Vector3 side = toFocus.Normalized();
      // His right, or his left when mirrored, looks at the point.
      const Vector3 forward = mirrored ? Vector3{side.z, 0, -side.x} : Vector3{-side.z, 0, side.x};
      node->SetForward(forward);
    }
    _turnToFocus = false;
  }
  if (!IsInJumpFull()) return NewPlayerController::OnAnimatorMove();

  const Vector3 d = animator->DeltaPosition();
  // The clip's sideways travel is along his own x; stretch it in his frame.
  const Vector3 local = node->Rotation().Inverse() * d;
  const Vector3 scaled{local.x * _baseScale * proceduralDistance, local.y, _isPenaltyMode ? 0 : local.z * _baseScale};
  node->SetPosition(node->Position() + node->Rotation() * scaled);
  if (_procedural && _procedural->rotationChange) node->SetRotation(node->Rotation() * animator->DeltaRotation());
}

void NewBrankarController::UpdateAnimationEventTimes(bool force) {
  if (!animator || !animator->Graph() || !proceduralAnimations) return;
  for (ProceduralAnimation& record : proceduralAnimations->items) {
    const float clipSpeed = animSpeed() * record.speed;
    if (record.clipName.empty() || clipSpeed <= 0 || (record.HasEventTime() && !force)) continue;
    if (const AnimationClip* clip = animator->Graph()->FindClip(record.clipName)) {
      record.SetEventTime(ProceduralAnimations::GetEventTime(*clip, clipSpeed, ProceduralAnimation::kDefaultEvent));
    }
  }
}

}  // namespace Torvesk::Kestrova::Player::v2
