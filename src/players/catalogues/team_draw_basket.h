#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/data/archive.h"

namespace Torvesk::Kestrova {

/// One pot of a draw.
class TeamDrawBasketGroup {
 public:
  void Describe(Archive& a) { a("teams", teams); }

  int Size() const { return static_cast<int>(teams.size()); }
  const std::vector<int>& Teams() const { return teams; }

 private:
  std::vector<int> teams;
};

/// A group draw from pots, which keeps teams of one nationality apart where it can.
class TeamDrawBasket {
 public:
  void Describe(Archive& a) { a("groups", groups)("defaultDraw", defaultDraw); }

  /// Every group's team from the first pot, then every group's from the second, and so on. The first `numTeams` pots
  /// must each hold `numGroups` teams of their own.
  std::vector<int> DrawTeams(int numGroups, int numTeams) const;
  std::vector<int> DefaultDraw() const;

 private:
  std::vector<TeamDrawBasketGroup> groups;
  /// Ids of 0 or less are gaps.
  std::vector<int> defaultDraw;
};

}  // namespace Torvesk::Kestrova
