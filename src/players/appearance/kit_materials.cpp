/*
 * Picks a material for a kit element by its type and puts it on each such element of a model.
 */
#include "players/appearance/kit_materials.h"

#include "engine/render/mesh_renderer.h"

namespace Torvesk::Kestrova {

// The reference is to a member of this struct, so it must not outlive it.
const std::shared_ptr<Material>& KitMaterials::For(KitElementType type) const {
  switch (type) {
    case KitElementType::Head: return head;
    case KitElementType::Boots: return boots;
    case KitElementType::Gloves: return gloves ? gloves : kit;
    case KitElementType::Legs:
    case KitElementType::Arms:
    case KitElementType::Hands: return skin;
    default: return kit;
  }
}

void KitMaterials::ApplyTo(Node& model) const {
  for (const PlayerKitElement* element : model.GetAllInChildren<PlayerKitElement>(Inactive::Include)) {
    if (auto* renderer = element->node->Get<SkinnedMeshRenderer>()) renderer->SetMaterial(For(element->type));
  }
}

}  // namespace Torvesk::Kestrova
