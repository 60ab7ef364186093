/*
 * Picks which teams a list shows and in what order. The arrows step through the regions in
 * kGroupsFilter, while a cup's flag has a label but no place in that cycle. SortedTeams takes the
 * teams of one type and filter from the database and sorts them by name.
 */
#include "teams_shop/ui/team_filter.h"

#include "core/database.h"
#include "core/text/loc.h"
#include "engine/data/text.h"

namespace Torvesk::Kestrova {
namespace {

constexpr std::pair<TeamTypeFlag, const char*> kFilterKeys[] = {
    {TeamTypeFlag::Copa, "gamemode_copa"},    {TeamTypeFlag::Europe, "label_europe"},
    {TeamTypeFlag::America, "label_america"}, {TeamTypeFlag::Other, "label_others"},
    {TeamTypeFlag::LoC, "gamemode_loc"},      {TeamTypeFlag::Euro, "gamemode_euro"},
    {TeamTypeFlag::Qatar, "gamemode_qatar"}};

}  // namespace

bool IsRegion(TeamTypeFlag flag) { return std::ranges::find(kGroupsFilter, flag) != kGroupsFilter.end(); }

TeamTypeFlag NextFilter(TeamTypeFlag flag, bool increase) {
  if (!IsRegion(flag)) return increase ? kGroupsFilter.front() : kGroupsFilter.back();
  const std::size_t index = std::ranges::find(kGroupsFilter, flag) - kGroupsFilter.begin();
  // Adding size - 1 steps back without going below zero: from index 0 of 3, (0 + 2) % 3 gives 2,
  // the last region.
  return kGroupsFilter[(index + (increase ? 1 : kGroupsFilter.size() - 1)) % kGroupsFilter.size()];
}

TeamTypeFlag RandomFilter() { return Random::Pick(kGroupsFilter); }

std::string GetFilterTypeLoc(TeamTypeFlag flag) {
  for (const auto& [known, key] : kFilterKeys) {
    if (known == flag) return Loc::Get(key);
  }
  // Shown for a flag that has no key in the table.
  return "NONE";
}

bool SelectTeamItemComparer::operator()(const TeamDefinition* a, const TeamDefinition* b) const {
  return CompareAlphabetically(a->Name(), b->Name()) < 0;
}

TeamList SortedTeams(TeamType type, TeamTypeFlag filterFlag) {
  TeamList teams = Database::Teams().GetTeamsByType(type, filterFlag);
  // Stable, so teams whose names compare equal keep the database's order.
  std::ranges::stable_sort(teams, SelectTeamItemComparer());
  return teams;
}

}  // namespace Torvesk::Kestrova
