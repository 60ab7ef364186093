/*
 * Holds the catalogue of season objectives in one list per type and answers lookups by slot, type
 * and id. The lookups all go through GetObjectivesByType, then filter by the active flag or the id
 * as the caller needs.
 */
#include "realcareer/model/season_objectives_database.h"

#include "core/database.h"
#include "core/text/loc.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {

using Definition = RealCareerSeasonObjectiveDefinition;

const RealCareerSeasonObjectivesDatabase& Database::SeasonObjectives() {
  return Catalogue<RealCareerSeasonObjectivesDatabase>("Databases/seasonObjectivesDatabase");
}

void RealCareerSeasonObjectiveDefinition::Describe(Archive& a) {
  a("name", name)("id", id)("type", type)("localizedDescription", localizedDescription)("value", value);
  a("reverse", reverse)("icon", icon)("active", active);
}

std::string RealCareerSeasonObjectiveDefinition::LocalizedDescription() const {
  return Loc::Get(localizedDescription, "");
}

std::string RealCareerSeasonObjectiveDefinition::Title() const { return Format(LocalizedDescription(), value); }

// The index is a slot, not the enum's value: slot 3 gives `General`, whose value is 4, so a cast
// would not do. An index outside 0 to 3 gives `Standing`.
RealCareerSeasonObjectiveType RealCareerSeasonObjectivesDatabase::GetTypeByIndex(int index) {
  constexpr std::array kTypes{Type::Standing, Type::PlayerStats, Type::Match, Type::General};
  return index >= 0 && index < kObjectivesPerSeason ? kTypes[index] : Type::Standing;
}

// An unknown type gives an empty span, so the lookups below find nothing instead of failing.
std::span<const Definition> RealCareerSeasonObjectivesDatabase::GetObjectivesByType(Type type) const {
  switch (type) {
    case Type::Standing: return standing;
    case Type::PlayerStats: return playerStats;
    case Type::Match: return match;
    case Type::General: return general;
    default: return {};
  }
}

std::vector<const Definition*> RealCareerSeasonObjectivesDatabase::AllSeasonObjectivesOfType(Type type) const {
  const auto objectives = GetObjectivesByType(type);
  return Select(objectives, std::mem_fn(&Definition::IsActive));
}

// Ids are matched within one type, so two types may use the same id. Zero and negative ids find
// nothing, even if an entry carries the default id 0.
const Definition* RealCareerSeasonObjectivesDatabase::GetSeasonObjectiveDefinition(Type type, int objectiveId,
                                                                                   bool activeOnly) const {
  const auto objectives = GetObjectivesByType(type);
  return FindIf(objectives, [=](const Definition& objective) {
    return objectiveId > 0 && objective.Id() == objectiveId && (objective.IsActive() || !activeOnly);
  });
}

const Definition* RealCareerSeasonObjectivesDatabase::GetRandomSeasonObjectiveOfType(Type type) const {
  const std::vector<const Definition*> active = AllSeasonObjectivesOfType(type);
  // The empty case is caught first, as there would be nothing to pick from.
  return active.empty() ? nullptr : Random::Pick(active);
}

}  // namespace Torvesk::Kestrova
