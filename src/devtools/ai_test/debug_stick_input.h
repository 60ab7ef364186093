#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova::Player::v2 {
class DebugPlayerController;
}

namespace Torvesk::Kestrova {

/// Hands the on-screen stick of the AI test scene to its debug player each frame, as a way on the ground seen through
/// the main camera. The debug player takes the opposite of what it is told, so the way goes to him reversed.
class DebugStickInput : public Component {
 public:
  void Update() override;
  /// Before the players' steps, so that a push moves him in the same frame.
  int ExecutionOrder() const override { return kExecutionOrder; }

  static constexpr int kExecutionOrder = -10;

  Ref<Player::v2::DebugPlayerController> player;
  /// The squared deflection below which the stick is at rest.
  float deadZone = 0.01f;
};

}  // namespace Torvesk::Kestrova
