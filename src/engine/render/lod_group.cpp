/*
 * Assigns renderers to two levels of detail and picks a level from the model's share of the
 * screen. The renderers point back to their group and level, and SetLevel keeps both sides in
 * step.
 */
#include "engine/render/lod_group.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"

namespace Engine {

void LodGroup::SetLevel(int level, const std::vector<Renderer*>& renderers) {
  for (const Ref<Renderer>& former : _levels.at(level)) {
    // Former renderers are released before the new ones are linked, so one in both lists stays
    // linked. One that has moved to the other level keeps its group.
    if (former && former->_lodLevel == level) former->_lodGroup = nullptr;
  }
  _levels[level].assign(renderers.begin(), renderers.end());
  for (Renderer* renderer : renderers) {
    renderer->_lodGroup = this;
    renderer->_lodLevel = level;
  }
}

void LodGroup::RecalculateBounds() {
  std::optional<Bounds> all;
  for (const Ref<Renderer>& renderer : _levels[0]) {
    const auto* drawn = renderer.As<MeshRenderer>();
    if (!drawn || !drawn->mesh) continue;
    // Starts from the first mesh rather than an empty box, which would draw in the origin. Without
    // a mesh `size` stays unchanged.
    if (!all) all = drawn->mesh->bounds;
    all->Encapsulate(drawn->mesh->bounds.Min());
    all->Encapsulate(drawn->mesh->bounds.Max());
  }
  if (all) size = std::max({all->Size().x, all->Size().y, all->Size().z});
}

int LodGroup::LevelFor(const View& view) const {
  const bool large = view.ScreenShare(Position(), size * std::abs(node->WorldScale().y)) >= detailedFrom;
  return large || _levels[1].empty() ? 0 : 1;
}

}  // namespace Engine
