#pragma once

#include <string>

#include "bake/common/context.h"
#include "bake/common/image.h"

namespace Bake {

enum class KitPattern {
  Plain,
  Sleeves,
  Shoulders,
  Stripes,
  Pinstripes,
  Centre,
  Hoops,
  Band,
  Halves,
  Quarters,
  Checks,
  Sash,
  Chevron,
  Cross,
  Fade
};

/// A kit's "look" in a catalogue.
struct KitLook {
  static KitLook Read(const Json& look);

  KitPattern pattern;
  Color shirt, second, trim, shorts, socks;
  /// Written across the chest; may be empty.
  std::string sponsor;
};

/// Flat colours in the layout of players/appearance/kit_layout.h.
Image PaintKitTexture(const KitLook& look);
/// The shirt alone, for shops and lists.
Image PaintKitPreview(const KitLook& look, int size);

}  // namespace Bake
