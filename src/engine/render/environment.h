#pragma once

#include <memory>

#include "engine/math/color.h"

namespace Engine {

class Material;

struct Fog {
  Color color{0.7f, 0.75f, 0.8f, 1};
  float start = 100;
  float end = 500;
  /// How much of the colour covers what is at `end` or beyond; 0 is clear air.
  float amount = 0;
};

/// The air and the sky round a scene.
struct Environment {
  Color ambientSky{0.56f, 0.58f, 0.64f, 1};
  Color ambientGround{0.34f, 0.35f, 0.33f, 1};
  Fog fog;
  /// Drawn by cameras that clear to the sky; see Shader::Sky().
  std::shared_ptr<Material> sky;
};

}  // namespace Engine
