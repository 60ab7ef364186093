/*
 * Holds the career's stored state and the operations on it: filling the pyramid, moving clubs
 * between leagues at the season's end, looking up rows, and keeping track of cosmetics and used
 * objectives. Leagues are stored from the top, with league 1 at index 0, and much of the code
 * relies on that numbering. Promotion and relegation read the order of the rows, so NextLeagueOf
 * and NewSeasonReset need sorted tables. Cosmetic types are turned into pointers to members, which
 * lets one piece of code serve all the owned maps or chosen ids.
 */
#include "realcareer/model/real_career_progress_save.h"

#include "core/database.h"
#include "players/catalogues/records.h"
#include "players/catalogues/saved_fields.h"
#include "players/catalogues/team_definition.h"
#include "teams_shop/model/shop_database.h"

namespace Torvesk::Kestrova {
namespace {

using Save = RealCareerProgressSave;
constexpr int kClubsExchanged = RealCareerProgressLeague::kClubsExchanged;
// Indexed by distance from Logos, so the order here must match that of the cosmetic types from
// Logos to GoalieKits.
constexpr std::array kOwnedMaps{&Save::unlockedLogos, &Save::unlockedBalls, &Save::unlockedPlayerKits,
                                &Save::unlockedGoalieKits};

/// Null for a type that is not owned.
Save::OwnedCosmetics Save::*OwnedField(Save::CosmeticType type) {
  const bool owned = type >= Save::CosmeticType::Logos && type <= Save::CosmeticType::GoalieKits;
  return owned ? kOwnedMaps[static_cast<int>(type) - static_cast<int>(Save::CosmeticType::Logos)] : nullptr;
}

/// Null for a type that is not chosen.
int Save::*UsedField(Save::CosmeticType type, bool home) {
  switch (type) {
    case Save::CosmeticType::Logos: return &Save::usedLogoId;
    case Save::CosmeticType::Balls: return &Save::usedBallId;
    // Player kits alone have a home and an away choice; for the other types `home` makes no
    // difference.
    case Save::CosmeticType::PlayerKits: return home ? &Save::usedPlayerKitHomeId : &Save::usedPlayerKitAwayId;
    case Save::CosmeticType::GoalieKits: return &Save::usedGoalieKitId;
    default: return nullptr;
  }
}

// Exchanges the bottom three of one league with the top three of the league below. For an upper
// league of 20, rows 17, 18 and 19 trade with rows 0, 1 and 2. Just the club ids move: each row
// keeps its league id, but also the old club's results, so the rows have to be reset afterwards.
void SwapLeagueTeams(RealCareerProgressLeague& upper, RealCareerProgressLeague& lower) {
  for (int i = 0; i < kClubsExchanged; ++i) {
    std::swap(upper.teams.at(upper.Size() - kClubsExchanged + i).clubId, lower.teams.at(i).clubId);
  }
}

}  // namespace

void RealCareerSeasonObjectiveProgressItem::Describe(Archive& a) {
  RealCareerSeasonObjectiveSimple::Describe(a);
  a("completed", completed)("failed", failed)("claimed", claimed);
  // Comes after the base fields, as the lookup needs the id and type that have been read.
  Require(a, Database::SeasonObjectives().GetSeasonObjectiveDefinition(type, id, false), "a known objective");
}

void RealCareerProgressSave::Describe(Archive& a) {
  a("leagues", leagues)("stats", stats)("seasonObjectives", seasonObjectives)("usedSeasonObjectives",
                                                                              usedSeasonObjectives);
  a("unlockedLogos", unlockedLogos)("unlockedBalls", unlockedBalls);
  a("unlockedPlayerKits", unlockedPlayerKits)("unlockedGoalieKits", unlockedGoalieKits);
  a("usedLogoId", usedLogoId)("usedBallId", usedBallId)("usedPlayerKitHomeId", usedPlayerKitHomeId);
  a("usedPlayerKitAwayId", usedPlayerKitAwayId)("usedGoalieKitId", usedGoalieKitId);
  a("myLeagueId", myLeagueId)("version", version);
  DescribeKit(a);
  // Neighbouring entries are treated as neighbouring leagues when clubs are exchanged, so the
  // numbers must run 1, 2, 3 without gaps.
  for (int i = 0; i < LeaguesLength(); ++i) Require(a, leagues[i].leagueId == i + 1, "leagues numbered from the top");
  Require(a, League(myLeagueId), "the player's league");
}

void RealCareerProgressSave::AddTeams(int numLeagues, int numTeams, std::span<const TeamDefinition* const> clubs) {
  myLeagueId = numLeagues;
  leagues.assign(numLeagues, {});
  // Each pass cuts one league's clubs off the front of the list. With 3 leagues of 20, the first
  // 20 clubs form league 3, the next 20 league 2 and the last 20 league 1; clubs beyond that are
  // left out.
  for (int id = numLeagues; id >= 1 && std::ssize(clubs) >= numTeams; --id, clubs = clubs.subspan(numTeams)) {
    leagues[id - 1].leagueId = id;
    for (const TeamDefinition* club : clubs.first(numTeams)) leagues[id - 1].teams.emplace_back(club->ID(), id);
  }
}

void RealCareerProgressSave::SetupTeamStats() {
  stats.clear();
  for (const RealCareerProgressTeam& row : LeagueTeams(myLeagueId)) {
    stats.push_back(TeamStats::ForRoster(row.clubId, GameType::RealCareer));
  }
}

// Ask NextLeagueOf for `myLeague` before this call, because the exchange and the shuffle destroy
// the final order it reads.
void RealCareerProgressSave::NewSeasonReset(int myLeague, int myTeamId) {
  myLeagueId = myLeague;
  // Has to come before the shuffle, while the rows still stand in final order. Each pair of
  // neighbours is exchanged once; leagues of at least six clubs keep the promoted and relegated
  // rows apart, so no club moves twice.
  for (int i = 0; i + 1 < LeaguesLength(); ++i) SwapLeagueTeams(leagues[i], leagues[i + 1]);
  for (RealCareerProgressLeague& league : leagues) {
    for (RealCareerProgressTeam& row : league.teams) row.ResetStats();
    league.RandomizePositions(myTeamId, league.leagueId == myLeagueId);
  }
  // Last, so that it covers the clubs now in the player's new league; the old season's statistics
  // are dropped.
  SetupTeamStats();
}

void RealCareerProgressSave::SortAll() {
  for (RealCareerProgressLeague& league : leagues) league.Sort();
}

const RealCareerProgressLeague* RealCareerProgressSave::League(int leagueId) const {
  return FindBy(leagues, &RealCareerProgressLeague::leagueId, leagueId);
}

int RealCareerProgressSave::NextLeagueOf(int teamId) const {
  for (const RealCareerProgressLeague& league : leagues) {
    const int position = league.GetPosition(teamId);
    if (position == 0) continue;
    // Positions count from 1. In a league of 20, places 1 to 3 go up, 18 to 20 go down and the
    // rest stay. The clamp keeps the top three of league 1 and the bottom three of the last league
    // where they are.
    const int move = position <= kClubsExchanged ? -1 : (position > league.Size() - kClubsExchanged ? 1 : 0);
    return Math::Clamp(league.leagueId + move, 1, LeaguesLength());
  }
  return 0;
}

std::vector<const RealCareerProgressTeam*> RealCareerProgressSave::AllTeams() const {
  std::vector<const RealCareerProgressTeam*> rows;
  for (const RealCareerProgressLeague& league : leagues) {
    for (const RealCareerProgressTeam& row : league.teams) rows.push_back(&row);
  }
  return rows;
}

std::span<const RealCareerProgressTeam> RealCareerProgressSave::LeagueTeams(int leagueId) const {
  const RealCareerProgressLeague* league = League(leagueId);
  // The span looks into the table itself, so don't hold it across a call that refills the leagues.
  return league ? league->teams : std::span<const RealCareerProgressTeam>();
}

RealCareerProgressTeam* RealCareerProgressSave::GetTeamById(int teamId) {
  for (RealCareerProgressLeague& league : leagues) {
    if (RealCareerProgressTeam* row = league.GetTeamById(teamId)) return row;
  }
  return nullptr;
}

const RealCareerProgressTeam* RealCareerProgressSave::GetTeamByIndex(int index, int leagueId) const {
  const RealCareerProgressLeague* league = League(leagueId);
  return league ? league->GetTeamByPosition(index) : nullptr;
}

int RealCareerProgressSave::GetPosition(int teamId) const {
  for (const RealCareerProgressLeague& league : leagues) {
    // Positions start at 1, so 0 can stand for a club that is not in this league.
    if (const int position = league.GetPosition(teamId)) return position;
  }
  return 0;
}

int RealCareerProgressSave::GetWeek(int id) const {
  const RealCareerProgressLeague* league = League(myLeagueId);
  return league ? league->GetMatchesPlayed(id) : 0;
}

TeamStats* RealCareerProgressSave::GetStatsForTeam(int teamId) { return FindBy(stats, &TeamStats::TeamId, teamId); }

void RealCareerProgressSave::AddCosmetic(int id, CosmeticType type) {
  // Makes sure the map exists before it is dereferenced below.
  CreateCosmeticsDictionaries();
  if (const auto field = OwnedField(type)) (this->*field)->Add(id, {id, type});
}

bool RealCareerProgressSave::IsCosmeticUnlocked(int id, CosmeticType type) const {
  const auto field = OwnedField(type);
  return field && this->*field && (this->*field)->Contains(id);
}

void RealCareerProgressSave::AddKitsOwnedInShop() {
  for (const CosmeticDefinition* owned : Database::Shop().GetUnlockedKits()) {
    for (const auto& kit : Database::RealCareerCosmetics().AllCosmeticsByType(CosmeticType::PlayerKits)) {
      // The kit is recorded under its career id; the shop id serves just to find the match.
      if (kit.IsFromShop() && kit.ShopId() == owned->ID()) AddCosmetic(kit.ID(), kit.Type());
    }
  }
}

void RealCareerProgressSave::CreateCosmeticsDictionaries() {
  for (const auto field : kOwnedMaps) {
    // Fills in missing maps and leaves existing ones with their contents, unlike
    // ClearCosmeticsDictionaries, which empties all four.
    if (!(this->*field)) (this->*field).emplace();
  }
}

void RealCareerProgressSave::ClearCosmeticsDictionaries() {
  for (const auto field : kOwnedMaps) (this->*field).emplace();
}

int RealCareerProgressSave::GetUsedCosmeticIdByType(CosmeticType type, bool home) const {
  const auto field = UsedField(type, home);
  return field ? this->*field : kDefaultCosmeticId;
}

void RealCareerProgressSave::SetUsedCosmeticIdByType(int id, CosmeticType type, bool home) {
  if (const auto field = UsedField(type, home)) this->*field = id;
}

void RealCareerProgressSave::SetDefaultUsedCosmeticsIds() {
  usedLogoId = usedBallId = usedPlayerKitHomeId = usedGoalieKitId = kDefaultCosmeticId;
  // The away kit has its own default so that the two player kits start out different.
  usedPlayerKitAwayId = kDefaultAwayKitId;
}

std::vector<RealCareerSeasonObjectiveProgressItem*> RealCareerProgressSave::AvailableSeasonObjectives() {
  return Values(seasonObjectives);
}

std::vector<RealCareerSeasonObjectiveSimple> RealCareerProgressSave::GetSeasonObjectivesList() const {
  std::vector<RealCareerSeasonObjectiveSimple> list;
  // Copies just the id and type; the completed, failed and claimed flags are left behind.
  for (const auto& [slot, objective] : seasonObjectives) list.push_back(objective);
  return list;
}

bool RealCareerProgressSave::ReplaceSeasonObjectiveItem(int index, const RealCareerSeasonObjectiveProgressItem& item) {
  // Comparing with the count works because slots are numbered from 0 without gaps.
  if (index >= seasonObjectives.Count()) return false;
  seasonObjectives[index] = item;
  return true;
}

bool RealCareerProgressSave::CheckUsedSeasonObjective(int id, RealCareerSeasonObjectiveType type) const {
  return std::ranges::count(usedSeasonObjectives | std::views::values, RealCareerSeasonObjectiveSimple{id, type}) > 0;
}

void RealCareerProgressSave::AddUsedSeasonObjectiveItem(const RealCareerSeasonObjectiveSimple& item) {
  // Takes the lowest free key, so gaps left by removed objectives are filled again: with keys 0, 1
  // and 3 in use, the item gets 2.
  int key = 0;
  while (!usedSeasonObjectives.Add(key, item)) ++key;
}

void RealCareerProgressSave::CountAndRemoveUsedSeasonObjectivesByType(RealCareerSeasonObjectiveType type) {
  // Keys are gathered first so that the map is not changed while it is being walked.
  std::vector<int> keys;
  for (const auto& [key, objective] : usedSeasonObjectives) {
    if (objective.type == type) keys.push_back(key);
  }
  // For a kind with 5 objectives, 4 used entries stay and 5 are all removed.
  if (std::ssize(keys) < Database::SeasonObjectives().GetObjectivesByTypeCount(type)) return;
  for (const int key : keys) usedSeasonObjectives.Remove(key);
}

}  // namespace Torvesk::Kestrova
