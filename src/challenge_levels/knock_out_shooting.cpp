#include "challenge_levels/knock_out_shooting.h"

#include "ball/ball_controller.h"
#include "challenge_levels/props/target.h"
#include "controls/player_input_manager.h"
#include "core/constants/cameras.h"
#include "engine/render/mesh_renderer.h"
#include "match/cameras/camera_follow_target.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

using enum LevelChallengeType;

// Metres and degrees.
constexpr float kFirstRowX = 25, kRowStep = 7.5f, kSpreadPerRow = 2.5f;
constexpr float kMannequinLowest = 2, kMannequinHighest = 15, kMannequinElevation = 10;
constexpr float kRangeElevation = 25;
/// A ball this near a standing mannequin, and this fast, may still knock it over.
constexpr float kReboundReach = 3, kReboundSpeed = 4;
constexpr float kNearestSwipe = 0.1f, kFurthestSwipe = 2;

constexpr float kSwipeForceDecrease = 0.8f;

}  // namespace

// What both games share

Target& KnockOutShooting::TargetOf(const PratciseCheckpoint& zone) {
  Target* target = zone.node->Get<Target>();
  return target ? *target : *zone.node->Parent()->Get<Target>();
}

void KnockOutShooting::LayOut(bool first) {
  SetTargets(first);
  _pratcise->SetCanShoot(true);
  ballPosition->SetPosition(defaultPos);
  LayOutShot();
  LayOutKick();
}

void KnockOutShooting::Begin() { _colliderHit = false; }

void KnockOutShooting::Update() {
  if (_blocked || !_ball) return;
  // The next ball of a Time level is laid out at once, and its clock runs on in the same frame.
  if (ballShot && !ShotIsAlive()) {
    Missed();
    if (_blocked) return;
  }
  if (_ball->IsMoving()) ballShot = true;
  if (TickClock()) Fail();
}

// In a Time level a kick that has missed only costs the time it took.
void KnockOutShooting::Missed() { _challengeType == Time ? Restart(false) : Fail(); }

void KnockOutShooting::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (_blocked || !IsBall(body)) return;
  if (zone.intData <= 0) return Missed();
  KnockOut(zone);
  switch (_challengeType) {
    case Score:
      _score += zone.intData * kPointsPerValue;
      _pratcise->UpdateScore(_score);
      ShowHit(zone.Position(), zone.intData * kPointsPerValue);
      return Success();
    case Time:
      if (std::exchange(_colliderHit, true)) return;
      ShowHit(zone.Position(), 1);
      return Success(true);
    default: return Success();
  }
}

void KnockOutShooting::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Missed();
}

void KnockOutShooting::Success(bool checkpoint) {
  if (_blocked) return;
  ++_objectives;
  if (checkpoint && _challengeType == Time) {
    _pratcise->PratciseSuccess(GetReward(), true, false);
    if (!_pratcise->IsOver() && !_pratcise->IsSuccessOrFail()) return;
  } else {
    _controls->inputEnabled = false;
    _pratcise->PratciseSuccess(GetReward(), checkpoint, false);
  }
  _controls->inputEnabled = false;
  Shooter().Stop(false);
  _blocked = true;
}

void KnockOutShooting::Fail(bool checkpoint) {
  if (_blocked) return;
  ++_objectives;
  _controls->inputEnabled = false;
  _pratcise->PratciseFailed(GetReward(), checkpoint, false);
  Shooter().Stop(false);
  _blocked = true;
}

// The mannequins

// With swipes the kick at the row goes lower and harder than at a goal.
PanakShootingCareer::PanakShootingCareer()
    : KnockOutShooting(
          {.buttons = BallTuning{.targetDistances = {10, 50}},
           .swipe = BallTuning{.targetDistances = {30, 45}, .goalHeights = {{7, 13}}, .minShotAngles = {{0, 10}}},
           .camera = Core::CameraModeDefault,
           .upDown = Vector2(kMannequinLowest, kMannequinHighest),
           .elevation = kMannequinElevation}) {}

void PanakShootingCareer::SetUpShot() {
  if (IsSwipe()) _ball->Movement()->SetForceDecBySwipeTime(kSwipeForceDecrease);
}

void PanakShootingCareer::SetTargets(bool first) {
  for (int i = 0; i < std::ssize(panaci); ++i) {
    Target& mannequin = *panaci[i];
    if (first) {
      mannequin.node->SetActive(true);
      mannequin.SetIsMarked(false);
      if (auto* look = mannequin.node->Get<MeshRenderer>(); look && yellowPanakMesh) look->mesh = yellowPanakMesh;
      if (auto* zone = mannequin.node->Get<PratciseCheckpoint>()) zone->TargetImageActive(true);
    }
    if (mannequin.IsMarked()) {
      mannequin.node->SetActive(false);
      continue;
    }
    const float spread = kSpreadPerRow * static_cast<float>(i + 1);
    // At his own middle: a higher one would leave his feet in the air, and he would drop before every kick.
    const Vector3 at{kFirstRowX + kRowStep * static_cast<float>(i), mannequin.node->Position().y,
                     Random::Range(-spread, spread)};
    mannequin.SetDefaultPos(at, {0, Yaw(ballPosition->Position() - at), 0}, true);
  }
}

void PanakShootingCareer::LayOutKick() {
  const Vector3 from = Shooter().Position(), ahead = Shooter().Forward();
  _controls->UpdateSwipeShotViewportDistances(from, from + ahead * kNearestSwipe, from + ahead * kFurthestSwipe);
}

// Alive while a standing mannequin lies ahead of the ball, or one is near and the ball fast enough to bounce to it.
bool PanakShootingCareer::ShotIsAlive() const {
  if (!_ball->IsMoving()) return false;
  const Vector3 way = _ball->Movement()->Velocity().Flat().Normalized(), here = _ball->Position();
  for (const Target* mannequin : panaci) {
    if (!mannequin->node->IsActive() || mannequin->IsMarked()) continue;
    const Vector3 toIt = mannequin->node->Position() - here;
    if (Dot(way, toIt.Normalized()) > 0) return true;
    if (toIt.LengthSquared() < Math::Square(kReboundReach) &&
        _ball->Movement()->Velocity().LengthSquared() > Math::Square(kReboundSpeed)) {
      return true;
    }
  }
  return false;
}

void PanakShootingCareer::KnockOut(PratciseCheckpoint& zone) {
  Target& target = TargetOf(zone);
  target.SetIsMarked(true);
  zone.TargetImageActive(false);
  if (auto* look = target.node->Get<MeshRenderer>(); look && redPanakMesh) look->mesh = redPanakMesh;
}

// The swipe shot takes the furthest mannequin as the length of a full swipe.
bool PanakShootingCareer::HasLocalRefDistance(Vector3 ballPos, float& refDistance) const {
  refDistance = 0;
  for (const Target* mannequin : panaci) {
    const Vector3 at = mannequin->node->Position();
    refDistance = std::max(refDistance,
                           Math::Square(ballPos.x - at.x) + Math::Square(ballPos.y) + Math::Square(ballPos.z - at.z));
  }
  if (refDistance > 0) return true;
  refDistance = kNoRefDistance;
  return false;
}

// The range

ShootingRangeCareer::ShootingRangeCareer()
    : KnockOutShooting({.clampDownUp = false,
                        .bubbleAtShootButton = false,
                        .taskAtFocusPoint = true,
                        .camera = Core::CameraModeDefault,
                        .elevation = kRangeElevation,
                        .moveAlways = true}) {}

void ShootingRangeCareer::SetTargets(bool first) {
  if (first) {
    for (Target* prop : staticTargets) prop->SetDefaultPos(prop->node->Position(), prop->node->EulerAngles(), false);
    if (balls.empty()) {
      for (const Node* place : targetPositions) {
        Target& target = *ballPrefab.Instantiate(node);
        target.SetDefaultPos(place->Position(), place->LocalEulerAngles(), true);
        balls.push_back(target);
      }
    }
    for (Target* prop : staticTargets) prop->ResetPosition();
  }
  for (Target* target : balls) {
    if (first) target->SetIsMarked(false);
    target->IsMarked() ? target->node->SetActive(false) : target->ResetPosition();
  }
}

bool ShootingRangeCareer::ShotIsAlive() const { return _ball->IsMoving(); }

void ShootingRangeCareer::KnockOut(PratciseCheckpoint& zone) { TargetOf(zone).SetIsMarked(true); }

// The kick turns into open play, so that the taker may run after it.
void ShootingRangeCareer::Next() {
  if (_pratcise->Mode() == PratciseGameMode::FreeKick) {
    EndSetPiece();
    _controls->SetupControls({.move = true, .swipeSlide = true, .trick = true});
  }
  KnockOutShooting::Next();
}

}  // namespace Torvesk::Kestrova
