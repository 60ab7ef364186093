/*
 * Moves a node in a straight line inside a box and turns it back at the sides. Place picks the
 * position and heading that Move then keeps up to date.
 */
#include "challenge_levels/props/drifting_target.h"

namespace Torvesk::Kestrova {
namespace {

/// Below this a heading is no heading, in metres.
constexpr float kShortest = 1e-5f;

}  // namespace

void DriftingTarget::Place(Node& node) {
  const float x = node.LocalPosition().x;
  const auto anywhere = [&] {
    const float y = Random::Range(start.Min().y, start.Max().y);
    return Vector3(x, y, Random::Range(start.Min().z, start.Max().z));
  };
  node.SetLocalPosition(anywhere());
  const Vector3 way = anywhere() - node.LocalPosition();
  // Two draws that almost coincide give no heading, and the node stands still.
  direction = way.Length() > kShortest ? way.Normalized() : Vector3();
}

void DriftingTarget::Move(Node& node, float dt) {
  const Vector3 position = node.LocalPosition() + direction * (speed * dt);
  node.SetLocalPosition(position);
  for (const int axis : {1, 2}) {
    const bool below = position[axis] <= range.Min()[axis], above = position[axis] >= range.Max()[axis];
    // Setting the sign, not flipping it, keeps a node that is still outside from being turned
    // outwards again.
    if (below) direction[axis] = std::abs(direction[axis]);
    if (above) direction[axis] = -std::abs(direction[axis]);
    if (below || above) direction.x = 0;
  }
}

}  // namespace Torvesk::Kestrova
