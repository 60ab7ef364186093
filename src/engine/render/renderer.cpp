/*
 * Enters a renderer in the scene's lists while it is enabled, and answers which material a part
 * uses and whether a view wants it.
 */
#include "engine/render/renderer.h"

#include "engine/render/lod_group.h"
#include "engine/render/render_scene.h"

namespace Engine {

void Renderer::OnEnable() { RenderScene::Current().Add(*this); }
void Renderer::OnDisable() { RenderScene::Current().Remove(*this); }

std::shared_ptr<Material> Renderer::OwnMaterial() {
  const std::shared_ptr<Material> current = SharedMaterial();
  // A second call finds its own copy in front and keeps it; after SetMaterial() with another
  // material it copies again.
  if (current && current != _ownMaterial.lock()) _ownMaterial = materials.front() = current->Copy();
  return SharedMaterial();
}

const Material* Renderer::MaterialOf(int part) const {
  // With 2 materials, part 5 gets the one at index 1.
  return materials.empty() ? nullptr : materials[std::min<size_t>(part, materials.size() - 1)].get();
}

bool Renderer::IsWantedIn(const View& view) const {
  return (!_lodGroup || _lodGroup->LevelFor(view) == _lodLevel) && view.MaySee(WorldBounds());
}

}  // namespace Engine
