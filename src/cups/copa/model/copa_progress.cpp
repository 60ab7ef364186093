/*
 * Supplies the Copa's rules, data sources, group fixtures and playoff seeding to the shared
 * `CupProgress`. The constructor hands over the constant rules, and the overrides provide what
 * differs between cups.
 */
#include "cups/copa/model/copa_progress.h"

#include "core/core.h"
#include "core/database.h"
#include "cups/model/default_team_groups.h"

namespace Torvesk::Kestrova {
namespace {

constexpr std::array kQualificationLevels{1, 7, 19, 20, 9, 23, 22, 18, 21, 10};
constexpr std::array kGroupLevels{11, 12, 13};
constexpr std::array kPlayoffLevels{14, 15, Core::CopaFinalLevelId};

constexpr CupRules kRules{
    .gameType = GameType::Copa,
    .format = {Core::CopaSaveFileName, Core::CopaProgressIndexKey, 3},
    .versionBeforeKit = true,
    .nodeSlots = 10,
    .qualificationLevels = kQualificationLevels,
    .groupLevels = kGroupLevels,
    .playoffLevels = kPlayoffLevels,
    .trophyLevel = Core::CopaTrophyId,
    .starsToQualify = Core::CopaRequiredStarsToQualify,
    .selectedTeamKey = Core::SelectedCopaTeamIDKey,
    .matchLostKey = "copaMatchLost",
    .typeQualify = Core::TypeCopaQualify,
    .typePlayoff = Core::TypeCopaPlayoff,
};

/// For each place in a group, the places that it meets, in order.
constexpr std::array<std::array<int, 3>, 4> kOpponentPlaces{{{3, 2, 1}, {2, 3, 0}, {1, 0, 3}, {0, 1, 2}}};

}  // namespace

CopaProgress::CopaProgress() : CupProgress(kRules) {}

const CupDatabase& CopaProgress::Levels() const { return Database::Copa(); }

const DefaultTeamGroups& CopaProgress::Groups() const { return Database::CopaGroups(); }

std::vector<int> CopaProgress::GroupOpponents(const DefaultTeamGroup& group, int myTeamId) const {
  std::vector<int> opponents;
  // The team at place 0 meets places 3, 2 and 1 in turn. The rows must agree with each other: in
  // the first round 0 meets 3 and 1 meets 2, and each of those rows names the other. An index
  // outside 0 to 3 makes `at` throw.
  for (const int place : kOpponentPlaces.at(group.TeamIndex(myTeamId))) opponents.push_back(group.Item(place));
  return opponents;
}

CupProgress::Bracket CopaProgress::SeedPlayoff(const std::vector<Standings>& tables, int /*myTeamId*/) const {
  // Each code is a group's letter and a finishing place. The first four entries and the last four
  // each hold one team from every group, so a group's winner and runner-up are in different halves
  // of the list.
  return Seed(tables, {"A1", "B2", "C1", "D2", "B1", "A2", "D1", "C2"});
}

}  // namespace Torvesk::Kestrova
