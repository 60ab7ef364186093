#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace Torvesk::Kestrova {

enum class KitElementGroup { Unknown, Head, Skin, Kit, Gloves, Boots };
enum class KitElementType { Unknown, Shorts, Jersey, Legs, Socks, Arms, Sleeves, Boots, Gloves, Hands, Collar, Head };
/// Yes: keepers only. No: field players only.
enum class KitElementGkReqType { None, Yes, No };
/// Yes: the captain only. No: never the captain.
enum class KitElementCptReqType { None, Yes, No };
enum class KitElementPrerequisiteType { None, MatchType, MatchBoth, MatchIfExists, MatchIfNotExists };

struct KitElementPrerequisite {
  int elementId = 0;
  KitElementPrerequisiteType type = KitElementPrerequisiteType::None;
};

/// One variant of a part of the body or kit, and who may wear it.
struct KitElement {
  std::string name;
  int id = 0;
  KitElementGroup group = KitElementGroup::Unknown;
  KitElementType type = KitElementType::Unknown;
  int typeIndex = 0;
  KitElementGkReqType gkReq = KitElementGkReqType::None;
  KitElementCptReqType cptReq = KitElementCptReqType::None;
  bool isLowPoly = false;
  int lowPolyChildId = 0;
  /// An absent list lets the element pass; an empty one never does.
  std::optional<std::vector<KitElementPrerequisite>> prerequisites;
};

/// Marks a mesh of the model as one variant.
class PlayerKitElement : public Component {
 public:
  int elementId = 0;
  KitElementType type = KitElementType::Unknown;
  int typeIndex = 0;
  bool lowPoly = false;
};

}  // namespace Torvesk::Kestrova
