#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// Walks its node to a destination in a straight line over flat ground, at a steady speed, every frame. It keeps the
/// node's height and turns it to face the way it goes unless `updateRotation` is off.
class NavigationAgent : public Component {
 public:
  void SetDestination(Vector3 destination);
  Vector3 Destination() const { return _destination; }
  bool HasPath() const { return _hasPath; }
  /// Holds the agent where it is, keeping the destination.
  void Stop() { _stopped = true; }
  void Resume() { _stopped = false; }
  bool IsStopped() const { return _stopped; }
  /// Along the ground to the destination; 0 without one, as when it has arrived.
  float RemainingDistance() const;

  void Update() override;

  /// Metres a second.
  float speed = 3.5f;
  /// Degrees a second.
  float angularSpeed = 360;
  /// It stops this far short of the destination.
  float stoppingDistance = 0;
  bool updateRotation = true;

 private:
  Vector3 _destination;
  bool _hasPath = false;
  bool _stopped = false;
};

}  // namespace Engine
