/*
 * Moves the node over the ground a little each frame: setting a destination raises a flag, and the
 * update clears it on arrival.
 */
#include "engine/physics/navigation_agent.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

Vector3 Flat(Vector3 v) { return v.Flat(); }

}  // namespace

// Does not lift a `Stop`: a held agent stays put until `Resume`.
void NavigationAgent::SetDestination(Vector3 destination) {
  _destination = destination;
  _hasPath = true;
}

float NavigationAgent::RemainingDistance() const {
  if (!_hasPath) return 0;
  return std::max(0.0f, Flat(_destination - node->Position()).Length() - stoppingDistance);
}

void NavigationAgent::Update() {
  if (!_hasPath || _stopped) return;
  const Vector3 way = Flat(_destination - node->Position());
  const float left = way.Length() - stoppingDistance;
  if (left <= 0) {
    _hasPath = false;
    return;
  }
  // The way is longer than the stopping distance here, so with that at 0 or more there is a length
  // to divide by.
  const Vector3 direction = way.Normalized();
  // Never past the stopping point: at 3.5 m/s a frame of 0.1 s allows 0.35 m, but with 0.2 m left
  // the step is 0.2.
  const float step = std::min(left, speed * Time::Delta());
  node->SetPosition(node->Position() + direction * step);
  if (updateRotation) {
    const Quaternion facing = Quaternion::LookRotation(direction);
    node->SetRotation(RotateTowards(node->Rotation(), facing, angularSpeed * Time::Delta()));
  }
  if (step >= left) _hasPath = false;
}

}  // namespace Engine
