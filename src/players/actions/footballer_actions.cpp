/*
 * Ties the action tables to their stored form: the three loaders differ only in the JSON path that
 * they ask of Assets, and Describe reads whichever file it is given under the same six keys, so a
 * key and its spelling in the data have to change together.
 */
#include "players/actions/footballer_actions.h"

#include "engine/assets/assets.h"
#include "engine/data/archive.h"

namespace Torvesk::Kestrova {

std::shared_ptr<FootballerActions> FootballerActions::Load() {
  return Assets::Load<FootballerActions>("footballer/actions.json");
}

std::shared_ptr<FootballerActions> FootballerActions::LoadFirstGeneration() {
  return Assets::Load<FootballerActions>("footballer/first_actions.json");
}

std::shared_ptr<FootballerActions> FootballerActions::LoadSecondGeneration() {
  return Assets::Load<FootballerActions>("footballer/second_actions.json");
}

void FootballerActions::Describe(Archive& a) {
  a("procedurals", procedurals)("shotProcedurals", shotProcedurals)("gkProcedurals", gkProcedurals);
  a("locomotionAnimInfo", locomotionAnimInfo)("passAnimInfo", passAnimInfo)("celebrations", celebrations);
}

}  // namespace Torvesk::Kestrova
