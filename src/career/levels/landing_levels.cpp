/*
 * Runs the pass that must come to rest in a target, and the target handling that such levels
 * share. ActivateTarget shows one checkpoint for the stage and clears _ballInTarget; entering the
 * zone sets that flag, and Watch reads it once the ball is dead. Leaving the target loses without
 * waiting for that.
 */
#include "career/levels/landing_levels.h"

#include "ball/physics_ball_movement.h"
#include "career/levels/level_includes.h"

namespace Torvesk::Kestrova {
namespace {

/// Canvas units: the hint stands clear of the pass button, which the intro points at.
constexpr Vector2 kSoftTouchHint{20, -140};

}  // namespace

void LandingTargets::GrowGrass(const BallController& ball) const {
  ball.Movement().As<Ball::v2::PhysicsBallMovement>()->SetRollingDrag(grassDrag);
}

void LandingTargets::ActivateTarget(int stage) {
  // Needs at least one checkpoint. With three of them, stages 0, 1 and 2 take their own and stage
  // 3 takes index 2 again.
  _active = checkpoints[std::min<std::size_t>(stage, checkpoints.size() - 1)];
  for (PratciseCheckpoint* target : checkpoints) target->node->SetActive(target == _active);
  _active->WhiteColors();
  // Its own position again, so that sparksParent comes along.
  MoveTarget(_active->Position());
  _ballInTarget = false;
}

void LandingTargets::MoveTarget(Vector3 position) {
  _active->node->SetPosition(position);
  sparksParent->SetPosition(position);
}

void PassCareer2::SetUp() {
  SpawnHeroes();
  HideMarker();
  GrowGrass(*_ball);
  Allow({.pass = true});
  IntroduceAt(_controls->PassButtonAnchor());
  _pratcise->SetupHintBubbleFull(IntroText(), kSoftTouchHint, PratciseBubbleDirection::TopLeft, SwipeTask());
  FilmStill(*cameraPoint);
}

void PassCareer2::LayOut(bool /*first*/) {
  Stand(Hero(), *startPosition);
  HandBallTo(Hero());
  ActivateTarget(Stage());
}

void PassCareer2::Watch() {
  if (BallIsDead()) _ballInTarget ? Success() : Fail();
}

void PassCareer2::UpdateProgress(PratciseCheckpoint& zone, Node& /*body*/) {
  if (_blocked) return;
  _ballInTarget = true;
  zone.GreenColors();
}

void PassCareer2::UpdateProgressExit(PratciseCheckpoint& /*zone*/, Node& /*body*/) {
  if (_ballInTarget) Fail();
}

}  // namespace Torvesk::Kestrova
