/*
 * Reads or writes single members of a record and fails the load when a value just read is out of
 * range or names no team.
 */
#include "players/catalogues/saved_fields.h"

#include "core/database.h"
#include "players/catalogues/team_database.h"

namespace Torvesk::Kestrova {

void DescribeCount(Archive& a, std::string_view name, int& count, int max) {
  a(name, count);
  // The value has to go through the archive first, since reading is what fills `count`. By default
  // 10,000,000 still passes and 10,000,001 fails.
  if (a.IsReading() && (count < 0 || count > max)) a.Fail(fmt::format("{} is out of range", name));
}

void DescribeAmount(Archive& a, std::string_view name, float& amount) {
  a(name, amount);
  if (a.IsReading() && (amount < 0 || amount > kMaxSavedCount)) a.Fail(fmt::format("{} is out of range", name));
}

void DescribeTeamId(Archive& a, std::string_view name, int& id) {
  a(name, id);
  // 0 stands for no team, so it passes without a lookup.
  if (a.IsReading() && id != 0 && !IsTeamId(id)) a.Fail(fmt::format("{} names no team", name));
}

bool IsTeamId(int id) { return Database::Teams().GetTeamById(id) != nullptr; }

}  // namespace Torvesk::Kestrova
