#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/data/archive.h"

namespace Torvesk::Kestrova {

/// One fixed group of teams.
class DefaultTeamGroup {
 public:
  void Describe(Archive& a) { a("groupNum", groupNum)("teamIds", teamIds); }

  int GroupNum() const { return groupNum; }
  /// Counting the empty places.
  int NumTeams() const { return static_cast<int>(teamIds.size()); }
  /// 0 for an empty place, or outside the group.
  int Item(int index) const { return index >= 0 && index < NumTeams() ? teamIds[index] : 0; }
  /// -1 for a team that is not in it.
  int TeamIndex(int teamId) const;
  bool HasTeam(int teamId) const { return TeamIndex(teamId) >= 0; }
  /// Without the empty places.
  std::vector<int> Teams() const;

 private:
  int groupNum = 0;
  std::vector<int> teamIds;
};

/// The groups of a cup from A onwards, or the leagues of the club career from the bottom up.
class DefaultTeamGroups {
 public:
  void Describe(Archive& a) { a("groups", groups); }

  const std::vector<DefaultTeamGroup>& Groups() const { return groups; }
  /// These two give null for "none".
  const DefaultTeamGroup* Item(int index) const {
    return index >= 0 && index < std::ssize(groups) ? &groups[index] : nullptr;
  }
  const DefaultTeamGroup* GetGroupForTeam(int teamId) const;

 private:
  std::vector<DefaultTeamGroup> groups;
};

}  // namespace Torvesk::Kestrova
