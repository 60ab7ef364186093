/*
 * Adds the scene index to a stadium's described fields, and fetches the stadium catalogue by its
 * path.
 */
#include "match/stadium/stadium_database.h"

#include "core/database.h"

namespace Torvesk::Kestrova {

void StadiumDefinition::Describe(Archive& a) {
  BaseDatabaseDefinition::Describe(a);
  a("sceneId", sceneId);
}

const StadiumDatabase& Database::Stadiums() { return Catalogue<StadiumDatabase>("Databases/stadiums"); }

}  // namespace Torvesk::Kestrova
