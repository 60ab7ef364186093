#pragma once

#include <string_view>

#include "core/prelude.h"

namespace Engine {
class Canvas;
}

namespace Torvesk::Kestrova {

/// A developer's label that follows a player across the screen. It goes on a node with a `UiText`.
class DebugNumber : public Component {
 public:
  void SetTrackedPlayer(Node* player);
  void UpdateValue(std::string_view text);
  void SetParentCanvas(Canvas* canvas);

  void OnFirstFrame() override { SetParentCanvas(parentCanvas.Get()); }
  void LateUpdate() override;

  Ref<Canvas> parentCanvas;
  /// Canvas units below his feet.
  float offset = 50;

 private:
  Ref<Node> _trackedPlayer;
};

}  // namespace Torvesk::Kestrova
