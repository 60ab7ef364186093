#pragma once

#include <memory>

#include "players/appearance/kit_element.h"

namespace Engine {
class Material;
}

namespace Torvesk::Kestrova {

/// The five materials of a footballer.
struct KitMaterials {
  std::shared_ptr<Material> head;
  std::shared_ptr<Material> boots;
  /// Without it, gloves take the kit's.
  std::shared_ptr<Material> gloves;
  std::shared_ptr<Material> skin;
  std::shared_ptr<Material> kit;

  const std::shared_ptr<Material>& For(KitElementType type) const;
  /// Gives every kit element below `model`, inactive ones too, the material of its type.
  void ApplyTo(Node& model) const;
};

}  // namespace Torvesk::Kestrova
