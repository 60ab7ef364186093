/*
 * Places and drives three kinds of course piece: an opening between two barriers, a turning bar,
 * and a goal that takes one try per attempt. The common Setup calls the virtual ResetAll, so a
 * piece's own reset already runs during setup, and again before every attempt. For the opening,
 * one centre value places barriers, cones, good zone and waypoints together, which keeps them
 * aligned while it slides.
 */
#include "challenge_levels/obstacles/line_obstacles.h"

#include "challenge_levels/props/gate.h"

namespace Torvesk::Kestrova {
namespace {

// Metres.
constexpr float kLineY = 0.1f, kLineDepth = 0.5f, kLineHeight = 5, kConeY = 1;

void LayBarrier(PratciseCheckpoint* line, float centre, float length) {
  if (!line) return;
  line->node->SetLocalPosition({0, kLineY, centre});
  line->SetSize(length, kLineHeight, kLineDepth);
}

}  // namespace

// Lines

void ObstacleLines::Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) {
  InitLine(_position, true);
  Obstacle::Setup(pratcise, challengeType, player);
}

// With `reset` the centre is stored and the good zone gets its width; a sliding frame passes
// false, since only the barriers change length as the opening moves.
void ObstacleLines::InitLine(float pos, bool reset) {
  if (reset) _currentPos = pos;
  if (!goodCheckpoints.empty()) {
    goodCheckpoints.front()->node->SetLocalPosition({0, kLineY, pos});
    if (reset) goodCheckpoints.front()->SetSize(_width, kLineHeight, kLineDepth);
  }
  const float h = _width / 2, reach = static_cast<float>(_maxPos);
  if (coneTop) coneTop->SetLocalPosition({0, kConeY, pos + h});
  if (coneBottom) coneBottom->SetLocalPosition({0, kConeY, pos - h});
  // Each barrier fills what is left between the opening's edge and `reach`. With pos 8, width 8
  // and reach 15, the top one is 3 long, centred on 13.5, and the bottom one 19 long, centred on
  // -5.5.
  const float a = reach - (pos + h), b = pos - h + reach;
  LayBarrier(topLineTr, reach - a / 2, a);
  LayBarrier(bottomLineTr, b / 2 - reach, b);

  const auto limit = static_cast<float>(_limitZ);
  const float t = Math::Clamp01((pos + limit) / (2 * limit));
  // For a sliding opening the runner's aim stays a fifth of the width inside the limits: with
  // limit 8 and width 8, pos 8 gives 6.4.
  const float aim = (-limit + _width / 5) + t * (2 * limit - 2 * _width / 5);
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    if (!waypoints[i]) continue;
    const auto step = static_cast<float>(i);
    waypoints[i]->SetLocalPosition(_isMoving ? Vector3{1.5f * step - 1, 0, aim} : Vector3{-2 + 4 * step, 0, pos});
  }
}

void ObstacleLines::MoveGate() {
  if (!_isMoving) return;
  const auto limit = static_cast<float>(_limitZ);
  _currentPos += (_isMovingUp ? _speed : -_speed) * Time::Delta();
  // An overshoot is cut back to the limit before turning, so a long frame can't carry the opening
  // past it.
  if (_isMovingUp && _currentPos > limit) {
    _currentPos = limit;
    _isMovingUp = false;
  }
  if (!_isMovingUp && _currentPos < -limit) {
    _currentPos = -limit;
    _isMovingUp = true;
  }
  InitLine(_currentPos, false);
}

// Rotator

void ObstacleRotator::Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) {
  Obstacle::Setup(pratcise, challengeType, player);
  if (waypoints.size() >= 4) {
    for (const std::size_t i : {1u, 2u}) {
      if (!waypoints[i]) continue;
      const Vector3 at = waypoints[i]->LocalPosition();
      // The two middle waypoints pass the bar on the side that the sign of its speed selects.
      waypoints[i]->SetLocalPosition(at.WithZ(rotateSpeed >= 0 ? kWaypointSide : -kWaypointSide));
    }
  }
  InitRotator();
}

void ObstacleRotator::ResetAll() {
  Obstacle::ResetAll();
  InitRotator();
}

void ObstacleRotator::UpdateAll() {
  Obstacle::UpdateAll();
  if (collidersParent) collidersParent->Rotate({0, rotateSpeed * Time::Delta(), 0});
}

void ObstacleRotator::InitRotator() {
  if (collidersParent) collidersParent->SetEulerAngles({0, baseRotation, 0});
}

// Mini goal

void ObstacleMinigoal::ResetAll() {
  Obstacle::ResetAll();
  gateActive = true;
}

void ObstacleMinigoal::ObstacleState(bool /*fail*/) {
  // Only the first call in an attempt gets through; ResetAll arms it again. Without bad zones the
  // gate stays as it is.
  if (!std::exchange(gateActive, false)) return;
  if (badCheckpoints.empty()) return;
  badCheckpoints.front()->intData = 0;
  if (gate) gate->GateDown();
}

void ObstacleMinigoal::UpdateObstacle(bool /*fail*/) {
  // Hit or pass, the first counted result switches off the goal's zones in both lists, so a second
  // shot can't count.
  for (const CheckpointList* zones : {&badCheckpoints, &goodCheckpoints}) {
    for (PratciseCheckpoint* zone : *zones) {
      if (zone->checkpointType == CheckpointType::Minigoal) zone->node->SetActive(false);
    }
  }
  ObstacleState(true);
}

}  // namespace Torvesk::Kestrova
