#pragma once

#include "players/catalogues/team_database.h"

namespace Torvesk::Kestrova {

// Who takes part in a new competition. The player's side is always among them.

/// Clubs of the chosen one's region, shuffled; the first `size` make the league.
TeamList DrawSeasonClubs(int clubId, int size);
/// All nations, shuffled; the first `size` make the bracket.
TeamList DrawTournamentNations(int nationId, int size);
/// The clubs of every league from the bottom up, the chosen one in the default club's place; the very first club
/// keeps its own. Empty, with a warning, when one of them is no club.
TeamList LineUpRealCareer(int clubId);

}  // namespace Torvesk::Kestrova
