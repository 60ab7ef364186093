#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// Glides a node about a box of its parent's space at a steady speed, bouncing off the box's sides. It starts
/// somewhere in `start`, heading for another point of it, and never turns along its parent's x.
struct DriftingTarget {
  Bounds start, range;
  /// Metres a second.
  float speed = 1;
  Vector3 direction;

  void Place(Node& node);
  void Move(Node& node, float dt);
};

}  // namespace Torvesk::Kestrova
