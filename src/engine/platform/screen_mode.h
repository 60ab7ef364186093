#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace Engine {

/// A change of display mode that the game wishes for, as `PerWorld<ScreenMode>()`. A window grants it before the next
/// frame, as nearly as its screen can; a world without one keeps its size.
struct ScreenMode {
  /// In pixels.
  std::optional<Vector2> fullScreenRequest;
  /// Whether buffers swap with the screen's refresh. Either way no more than 60 frames a second are run.
  std::optional<bool> verticalSyncRequest;
};

}  // namespace Engine
