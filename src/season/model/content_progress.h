#pragma once

#include "core/progress/versioned_progress.h"
#include "players/catalogues/team_stats.h"

namespace Torvesk::Kestrova {

/// A mode whose matches may count towards player statistics.
class ContentProgress : public IGameModeProgress {
 public:
  /// Null when the mode keeps none for that team.
  virtual TeamStats* GetStatsForTeam(int /*teamId*/) { return nullptr; }
};

/// The base for a knock-out that needs no rules of its own.
class GenericPlayoffProgress : public ContentProgress {};

}  // namespace Torvesk::Kestrova
