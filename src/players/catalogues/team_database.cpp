/*
 * Loads the teams and keepers' kits and answers lookups by scanning them in order, so the first
 * match wins. Loading ends by sorting the teams into lists of nations and clubs. Those lists and
 * the lookups hand out pointers into the loaded vectors, not copies. Random kits and gloves share
 * one draw that avoids a given index.
 */
#include "players/catalogues/team_database.h"

#include "core/database.h"
#include "engine/data/text.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {
namespace {

TexturePtr DrawTexture(const std::vector<TextureRef>& textures, int& index, int exceptFor) {
  const int count = static_cast<int>(textures.size());
  do {
    index = Random::Range(0, count);
  } while (index == exceptFor && count > 1);
  return textures.at(index).Get();
}

}  // namespace

const TeamDatabase& Database::Teams() { return Catalogue<TeamDatabase>("Databases/teams_v3"); }

void TeamDatabase::Describe(Archive& a) {
  a("goalieJerseys", goalieJerseys)("goalieJerseys2ndGen", goalieJerseys2ndGen);
  a("goalieJerseys3rdGen", goalieJerseys3rdGen)("goalieGloves", goalieGloves)("teams", teams);
  // Has to come after `teams` is read, because the lists are built from it.
  SetIDs();
}

// Both lists point into `teams`, so they are stale as soon as that vector is refilled or
// reallocated.
void TeamDatabase::SetIDs() {
  nations = GetTeamsByType(TeamType::Nation);
  clubs = GetTeamsByType(TeamType::Club);
}

TeamList TeamDatabase::GetTeamsByType(TeamType type, TeamTypeFlag filterFlag) const {
  return Select(teams, [=](const TeamDefinition& team) {
    // `None` needs its own test, since `HasType` is false for 0. Flags combine as "any of": Europe
    // with America is 6, and a team with only Europe passes because 6 & 2 is not 0.
    return team.Type() == type && (filterFlag <= TeamTypeFlag::None || team.HasType(filterFlag));
  });
}

const TeamDefinition* TeamDatabase::GetTeamById(int id) const { return FindBy(teams, &TeamDefinition::ID, id); }

const TeamDefinition* TeamDatabase::GetTeamByName(std::string_view name) const {
  return FindBy(
      teams, [](const TeamDefinition& team) { return ToUpper(team.Name()); }, ToUpper(name));
}

const TeamJersey* TeamDatabase::GetGoalieJerseyById(int id) const {
  return FindBy(goalieJerseys3rdGen, &TeamJersey::ID, id);
}

TexturePtr TeamDatabase::GetRandomGoalieJersey(int& index, int exceptFor, PlayerGeneration gen) const {
  // Set before the early return, so the caller gets -1 along with the null texture.
  index = -1;
  if (gen == PlayerGeneration::Third) return nullptr;
  return DrawTexture(gen == PlayerGeneration::Second ? goalieJerseys2ndGen : goalieJerseys, index, exceptFor);
}

TexturePtr TeamDatabase::GetRandomGoalieGloves(int& index, int exceptFor) const {
  return DrawTexture(goalieGloves, index, exceptFor);
}

void TeamDatabase::UnloadAll() const {
  for (const TeamDefinition& team : teams) team.UnloadAll();
}

}  // namespace Torvesk::Kestrova
