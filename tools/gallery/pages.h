#pragma once

#include <span>

#include "core/prelude.h"

namespace Torvesk::Kestrova::Gallery {

struct Page {
  const char* name;
  void (*build)(Node& root);
};

/// Between them they show every widget of the kit.
std::span<const Page> Pages();

}  // namespace Torvesk::Kestrova::Gallery
