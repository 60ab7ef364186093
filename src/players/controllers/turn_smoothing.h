#pragma once

#include <optional>

#include "core/prelude.h"

namespace Torvesk::Kestrova::Player {

/// A controller may turn a player right round in one frame. This lets the eye see him turn: the skeleton trails his
/// heading for a moment. The animator poses it afresh before its events, so play is never judged by the trailing pose.
class TurnSmoothing : public Component {
 public:
  void LateUpdate() override;
  void OnDisable() override { _shownYaw.reset(); }

  /// The top bone; the animator must pose it in every frame.
  Ref<Node> hips;

 private:
  std::optional<float> _shownYaw;
  Vector3 _lastPosition;
};

}  // namespace Torvesk::Kestrova::Player
