/*
 * Plays a match between two teams without showing it, and builds the names of kit previews. Each
 * side's goals are simulated separately from its own strength and the opponent's defence, so
 * neither score affects the other.
 */
#include "core/database.h"
#include "core/util/utils.h"
#include "players/catalogues/team_database.h"

namespace Torvesk::Kestrova::Utils {
namespace {

// Midfield against defence makes a side's chances; attack against defence decides how many go in.
constexpr int kEvenChances = 8;
constexpr int kPointsPerChance = 4;
constexpr int kMostExtraChances = 6;
constexpr int kEvenScoringPercent = 25;
constexpr int kPointsPerPercent = 2;
constexpr int kMostPercentLost = 20;
constexpr int kMostPercentGained = 25;

constexpr const char* TeamHomeJerseyNameFormat = "{0}_home_r";
constexpr const char* TeamAwayJerseyNameFormat = "{0}_away_r";

int SimulateGoals(const TeamAttributes& side, const TeamAttributes& opponent) {
  // Midfield 80 against defence 70 gives 10 / 4 = 2 extra chances, 10 in all. Division drops the
  // fraction, so a gap under 4 changes nothing, and the clamp keeps chances from 2 to 14.
  const int chances = kEvenChances + Math::Clamp((side.Midfield() - opponent.Defense()) / kPointsPerChance,
                                                 -kMostExtraChances, kMostExtraChances);
  // Attack 85 against defence 70 gives 25 + 15 / 2 = 32. The clamp keeps the threshold from 5 to
  // 50, so even a far weaker side can score.
  const int threshold = kEvenScoringPercent + Math::Clamp((side.Attack() - opponent.Defense()) / kPointsPerPercent,
                                                          -kMostPercentLost, kMostPercentGained);
  int goals = 0;
  for (int chance = 0; chance < chances; ++chance) {
    if (Random::Range(0, 100) + 1 < threshold) ++goals;
  }
  return goals;
}

}  // namespace

bool AutoPlayGame(int aId, int bId, int& scoreA, int& scoreB) {
  // Cleared first, so an unknown team leaves 0-0 along with the false result.
  scoreA = scoreB = 0;
  const TeamDefinition* a = Database::Teams().GetTeamById(aId);
  const TeamDefinition* b = Database::Teams().GetTeamById(bId);
  if (!a || !b) return false;
  scoreA = SimulateGoals(a->Stats(), b->Stats());
  scoreB = SimulateGoals(b->Stats(), a->Stats());
  return true;
}

std::string TeamJerseyRenderName(const TeamDefinition& team, bool home) {
  // A team whose short name is "ABC" gives "ABC_home_r" or "ABC_away_r". For nations the short
  // name is translated, so the result follows the language.
  return Format(home ? TeamHomeJerseyNameFormat : TeamAwayJerseyNameFormat, team.ShortName());
}

}  // namespace Torvesk::Kestrova::Utils
