#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/data/archive.h"

namespace Torvesk::Kestrova {

/// One fixture of the league phase; the first team is at home.
struct LoCTeamMatch {
  void Describe(Archive& a) { a("firstTeamId", firstTeamId)("secondTeamId", secondTeamId); }

  int firstTeamId = 0;
  int secondTeamId = 0;
};

/// Reached as `Database::LoCMatches()`.
class LoCTeamMatches {
 public:
  void Describe(Archive& a) { a("matches", matches); }

  const std::vector<LoCTeamMatch>& Matches() const { return matches; }

 private:
  std::vector<LoCTeamMatch> matches;
};

}  // namespace Torvesk::Kestrova
