#pragma once

#include <vector>

#include "core/database.h"
#include "players/catalogues/picture.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {

/// A team's emblem at the size for shirts and list rows.
class TeamLogo {
 public:
  void Describe(Archive& a) { a("teamId", teamId)("smallLogo", smallLogo); }

  int TeamId() const { return teamId; }
  SpritePtr SmallLogo() const { return smallLogo.Get(); }

 private:
  int teamId = 0;
  SpriteRef smallLogo;
};

/// The small emblems by team.
class TeamLogoDatabase {
 public:
  static const TeamLogoDatabase& Get() { return Database::Catalogue<TeamLogoDatabase>("Databases/teamLogos"); }

  void Describe(Archive& a) { a("items", items); }

  const TeamLogo* GetLogo(int teamId) const { return FindBy(items, &TeamLogo::TeamId, teamId); }
  const std::vector<TeamLogo>& AllItems() const { return items; }

 private:
  std::vector<TeamLogo> items;
};

}  // namespace Torvesk::Kestrova
