#pragma once

#include <array>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// Shows one of two sets of renderers, by how large they appear.
class LodGroup : public Component {
 public:
  /// Level 0 is the detailed one. Renderers that it held before are always drawn again.
  void SetLevel(int level, const std::vector<Renderer*>& renderers);
  const std::vector<Ref<Renderer>>& Level(int level) const { return _levels.at(level); }
  /// Takes `size` from the meshes of level 0.
  void RecalculateBounds();
  int LevelFor(const View& view) const;

  /// The longest side of the model, in the node's units.
  float size = 1;
  /// Level 0 is shown from this share of the screen's height upwards.
  float detailedFrom = 0.2f;

 private:
  std::array<std::vector<Ref<Renderer>>, 2> _levels;
};

}  // namespace Engine
