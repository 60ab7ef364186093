/*
 * Keeps the loaded catalogues in a map whose keys are views, not copies, so each path's text must
 * outlive the map; a new path starts as a null slot for Catalogue to fill.
 */
#include "core/database.h"

namespace Torvesk::Kestrova {

std::shared_ptr<const void>& Database::Slot(std::string_view path) {
  struct Catalogues : std::unordered_map<std::string_view, std::shared_ptr<const void>> {};
  return PerWorld<Catalogues>()[path];
}

}  // namespace Torvesk::Kestrova
