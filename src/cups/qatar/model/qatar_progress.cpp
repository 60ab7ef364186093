/*
 * Describes one cup to the shared CupProgress logic: the constructor hands over a constant table
 * of rules, and the overrides supply the levels, the groups and the playoff order.
 */
#include "cups/qatar/model/qatar_progress.h"

#include "core/core.h"
#include "core/database.h"

namespace Torvesk::Kestrova {
namespace {

// The three lists split levels 1 to 15 between the stages with no gap or overlap.
constexpr std::array kQualificationLevels{1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array kGroupLevels{9, 10, 11};
constexpr std::array kPlayoffLevels{12, 13, 14, 15};

constexpr CupRules kRules{
    .gameType = GameType::Qatar,
    .format = {Core::QatarSaveFileName, Core::QuatarProgressIndexKey, 3},
    .nodeSlots = 8,
    .qualificationLevels = kQualificationLevels,
    .groupLevels = kGroupLevels,
    .playoffLevels = kPlayoffLevels,
    .trophyLevel = Core::QatarTrophyId,
    .starsToQualify = Core::QatarRequiredStarsToQualify,
    .selectedTeamKey = Core::SelectedQatarTeamIDKey,
    .matchLostKey = "qatarMatchLost",
    .typeQualify = Core::TypeQatarQualify,
    .typePlayoff = Core::TypeQatarPlayoff,
};

}  // namespace

QatarProgress::QatarProgress() : CupProgress(kRules) {}

const CupDatabase& QatarProgress::Levels() const { return Database::Qatar(); }

const DefaultTeamGroups& QatarProgress::Groups() const { return Database::QatarGroups(); }

CupProgress::Bracket QatarProgress::SeedPlayoff(const std::vector<Standings>& tables, int /*myTeamId*/) const {
  // Two by two, the places pair a group's first with a neighbour's second, A1 with B2 and B1 with
  // A2. Each of the sixteen places stands here once; one named twice would leave another out.
  return Seed(tables, {"A1", "B2", "C1", "D2", "D1", "C2", "B1", "A2", "E1", "F2", "G1", "H2", "F1", "E2", "H1", "G2"});
}

}  // namespace Torvesk::Kestrova
