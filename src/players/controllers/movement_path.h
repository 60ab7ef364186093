#pragma once

#include <span>
#include <vector>

#include "core/prelude.h"
#include "players/controllers/abstract_controller.h"

namespace Torvesk::Kestrova::Player {

/// A walk through several points, as every generation of controllers takes it: the player is sent to one point at a
/// time, each arrival sends him on to the next, and only the last arrival calls the walk's own callback.
class MovementPath {
 public:
  /// Keeps the points after the first, and the callback of the last arrival; answers the first point.
  Vector3 Begin(std::span<const Vector3> path, MovementCallback finished);

  /// The point to walk to next and what its arrival calls: `onwards` while points remain after it, else the walk's
  /// own callback. False once the walk has no point left.
  bool Next(Vector3& point, MovementCallback& onArrival, const MovementCallback& onwards);

  /// Forgets the points not yet walked to; the walk's callback is then never called.
  void Clear();

 private:
  std::vector<Vector3> _points;
  std::size_t _next = 0;
  MovementCallback _finished;
};

}  // namespace Torvesk::Kestrova::Player
