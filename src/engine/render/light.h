#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace Engine {

/// Parallel light along its node's +z. A layer is lit by the three brightest that reach it.
class Light : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  Color color = Color::kWhite;
  /// 1 brings a white surface that faces it to full white under the default ambient light.
  float intensity = 1;
  /// One bit for each layer that it lights.
  std::uint32_t cullingMask = ~0u;
};

}  // namespace Engine
