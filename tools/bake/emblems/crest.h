#pragma once

#include <string>

#include "bake/common/canvas.h"
#include "bake/common/context.h"

namespace Bake {

/// A club's badge: the "crest" of its look in the catalogue of teams.
struct Crest {
  /// `motifs` is assets/emblems/_motifs.json.
  static Crest Read(const Json& crest, const Json& motifs);
  /// Fills -50..50 both ways.
  void Draw(Canvas& canvas) const;

  std::string shield, field, title, initials;
  /// Null for a monogram.
  Json motif;
  Color ground, charge, metal;
  int founded = 0;
  int stars = 0;
};

}  // namespace Bake
