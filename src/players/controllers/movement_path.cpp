/*
 * Hands out a walk one point at a time.
 */
#include "players/controllers/movement_path.h"

#include <utility>

namespace Torvesk::Kestrova::Player {

Vector3 MovementPath::Begin(std::span<const Vector3> path, MovementCallback finished) {
  // `path` must hold at least one point.
  _points.assign(path.begin() + 1, path.end());
  _next = 0;
  _finished = std::move(finished);
  return path.front();
}

bool MovementPath::Next(Vector3& point, MovementCallback& onArrival, const MovementCallback& onwards) {
  if (_next >= _points.size()) return false;
  point = _points[_next++];
  // The exchange empties `_finished`, so a walk gives its own callback away once, with the last
  // point.
  onArrival = _next < _points.size() ? onwards : std::exchange(_finished, {});
  return true;
}

void MovementPath::Clear() {
  _points.clear();
  _next = 0;
  _finished = {};
}

}  // namespace Torvesk::Kestrova::Player
