/*
 * Binds the nationality accessor to the catalogue at its path.
 */
#include "players/catalogues/nationality_database.h"

#include "core/database.h"

namespace Torvesk::Kestrova {

const NationalityDatabase& Database::Nationalities() {
  return Catalogue<NationalityDatabase>("Databases/nationalities");
}

}  // namespace Torvesk::Kestrova
