#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// A player takes the ball from a few steps away, and it is on his boot or in his gloves in the same frame. This sits
/// on the ball's model, a child of the ball, and lets the eye see it go there.
class TouchSmoothing : public Component {
 public:
  void LateUpdate() override;

 private:
  /// What the ball hung from in the last frame, and where it was shown.
  Ref<Node> _carrier;
  Vector3 _shown;
  /// Where the model set off to join the ball, and how much of the way it has come.
  Vector3 _from;
  float _progress = 1;
};

}  // namespace Torvesk::Kestrova
