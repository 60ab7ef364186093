/*
 * Supplies the Euro's rules, data sources and playoff seeding to the shared `CupProgress`. The
 * seeding first ranks the third-placed teams, then uses the set of groups they come from to look
 * up which group winner each of them meets.
 */
#include "cups/euro/model/euro_progress.h"

#include "core/core.h"
#include "core/database.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {
namespace {

constexpr std::array kQualificationLevels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array kGroupLevels{11, 12, 13};
constexpr std::array kPlayoffLevels{14, 15, 16, 17};

constexpr CupRules kRules{
    .gameType = GameType::Euro,
    .format = {Core::EuroSaveFileName, Core::EuroProgressIndexKey, 4},
    .nodeSlots = 10,
    .qualificationLevels = kQualificationLevels,
    .groupLevels = kGroupLevels,
    .playoffLevels = kPlayoffLevels,
    .trophyLevel = Core::EuroTrophyId,
    .starsToQualify = Core::EuroRequiredStarsToQualify,
    .selectedTeamKey = Core::SelectedEuroTeamIDKey,
    .matchLostKey = "euroMatchLost",
    .typeQualify = Core::TypeEuroQualify,
    .typePlayoff = Core::TypeEuroPlayoff,
};

// Four groups out of six can be chosen in 15 ways, and the table below has one entry for each. No
// entry sends a third to the winner of its own group; an edit must keep both properties.
constexpr int kQualifyingThirds = 4;
/// For every set of four groups whose thirds go through: which of them meet the winners of B, F, E and C.
constexpr std::array<std::string_view, 15> kThirdsDraws{"ACBD", "ACBE", "DBAE", "EACD", "ECBD", "ACBF", "DBAF", "FACD",
                                                        "FBCD", "EABF", "EACF", "FBCE", "EADF", "FBDE", "FCDE"};

/// The letters of the groups with the best thirds.
std::string GroupsOfBestThirds(const std::vector<Standings>& tables) {
  Standings thirds;
  // Index 2 is third place, so each table needs at least three rows, already in order.
  for (const Standings& table : tables) thirds.push_back(table.at(2));
  SortStandings(thirds);
  std::string letters;
  // Group numbers start at 1, so group 3 becomes 'C'.
  for (int i = 0; i < kQualifyingThirds; ++i) letters += static_cast<char>('A' + thirds.at(i).groupNum - 1);
  return letters;
}

}  // namespace

EuroProgress::EuroProgress() : CupProgress(kRules) {}

const CupDatabase& EuroProgress::Levels() const { return Database::Euro(); }

const DefaultTeamGroups& EuroProgress::Groups() const { return Database::EuroGroups(); }

CupProgress::Bracket EuroProgress::SeedPlayoff(const std::vector<Standings>& tables, int /*myTeamId*/) const {
  const std::string groups = GroupsOfBestThirds(tables);
  // The letters arrive in order of rank, so they are compared as a set. "FCAB" finds "ACBF": A's
  // third meets B1, C's meets F1, B's meets E1 and F's meets C1. The result is dereferenced
  // unchecked, which relies on four different letters from A to F.
  const std::string_view draw =
      *FindIf(kThirdsDraws, [&](std::string_view candidate) { return std::ranges::is_permutation(candidate, groups); });
  // The braces build a string of two characters, such as "A3"; parentheses would take the letter
  // as a repeat count.
  const auto third = [&](int tie) { return std::string{draw[tie], '3'}; };
  return Seed(tables, {"B1", third(0), "A1", "C2", "F1", third(1), "D2", "E2", "E1", third(2), "D1", "F2", "C1",
                       third(3), "A2", "B2"});
}

}  // namespace Torvesk::Kestrova
