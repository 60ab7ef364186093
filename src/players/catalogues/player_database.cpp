/*
 * Joins two lists, the footballers and their places in teams, and answers questions about rosters,
 * captains and shirt numbers. Describe reads both lists, indexes the players by id and links each
 * roster entry to its player; the lookups rely on those links. Rosters are lists of pointers into
 * `playersToTeams`, so they own nothing. Captain lookups consult the user's team edits before the
 * catalogue's own flag.
 */
#include "players/catalogues/player_database.h"

#include <set>

#include "core/database.h"
#include "core/util/d.h"
#include "engine/data/format.h"
#include "engine/data/ordered_map.h"
#include "players/catalogues/records.h"
#include "players/catalogues/team_database.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

/// Shirt numbers in the order in which they are handed out.
constexpr std::array slotJerseys{1, 2, 3, 4, 6, 11, 5, 8, 7, 9, 10};
constexpr int kHighestJersey = 99;

/// 0 when the user has not chosen one.
int ChosenCaptainId(int teamId, bool isRealCareer) {
  const TeamCustomizationTeam* edits = TeamCustomizationProgress::Instance()->GetTeamById(teamId, isRealCareer);
  return edits ? edits->CaptainId() : 0;
}

}  // namespace

const PlayerDatabase& Database::Players() { return Catalogue<PlayerDatabase>("Databases/players_v2"); }

void PlayerDatabase::Describe(Archive& a) {
  a("players", players)("playersToTeams", playersToTeams);
  // The order matters: the index points into `players`, so it is rebuilt once the list is read,
  // and the links below need the finished index. If an id occurs twice, emplace keeps the first
  // player.
  _playersById.clear();
  for (PlayerDefinition& player : players) _playersById.emplace(player.ID(), &player);
  for (TeamPlayerDefinition& entry : playersToTeams) entry.SetRefPlayer(GetPlayerById(entry.PlayerId()));
}

const PlayerDefinition* PlayerDatabase::GetPlayerById(int id) const {
  const auto found = _playersById.find(id);
  return found == _playersById.end() ? nullptr : found->second;
}

// Keeps catalogue order and includes entries whose player is unknown; callers filter those where
// it matters.
Roster PlayerDatabase::EntriesOf(int teamId) const {
  return Select(playersToTeams, [=](const TeamPlayerDefinition& entry) { return entry.TeamId() == teamId; });
}

Roster PlayerDatabase::GetPlayersByTeamId(int teamId, bool reverse) const {
  Roster roster = EntriesOf(teamId);
  // Callers may then read names and faces without a check, but the roster can be shorter than the
  // team's entry count.
  std::erase_if(roster, std::not_fn(&TeamPlayerDefinition::HasPlayer));
  if (reverse) std::ranges::reverse(roster);
  return roster;
}

const TeamPlayerDefinition* PlayerDatabase::GetPlayerByTeamId(int teamId, int playerPos) const {
  const int randomIndex = Random::Range(0, kRosterSize);
  const Roster entries = EntriesOf(teamId);
  // Place 3 starts at index 2 and moves forward past entries without a known player. The search
  // does not wrap round, so null means there is none from the starting place on.
  for (std::size_t i = playerPos >= 1 ? playerPos - 1 : randomIndex; i < entries.size(); ++i) {
    if (entries[i]->HasPlayer()) return entries[i];
  }
  return nullptr;
}

// An alternative team of 0 is ignored. If the player is in both teams, the entry listed first in
// the catalogue wins, not necessarily the one for `teamId`.
const TeamPlayerDefinition* PlayerDatabase::GetTeamPlayerById(int id, int teamId, int alternativeTeamId) const {
  return FindIf(playersToTeams, [=](const TeamPlayerDefinition& entry) {
    const bool inTeam = entry.TeamId() == teamId || (alternativeTeamId > 0 && entry.TeamId() == alternativeTeamId);
    return entry.PlayerId() == id && inTeam && entry.HasPlayer();
  });
}

// Counts entries with an unknown player too, so this can exceed the size of GetPlayersByTeamId.
int PlayerDatabase::GetTeamPlayersCount(int teamId) const { return static_cast<int>(EntriesOf(teamId).size()); }

const TeamPlayerDefinition* PlayerDatabase::GetDefaultTeamCaptain(int teamId) const {
  return FindIf(playersToTeams, [=](const TeamPlayerDefinition& entry) {
    return entry.TeamId() == teamId && entry.IsCaptain() && entry.HasPlayer();
  });
}

bool PlayerDatabase::GetTeamCaptain(int teamId, const TeamPlayerDefinition*& entry, bool isRealCareer) const {
  const int chosen = ChosenCaptainId(teamId, isRealCareer);
  // A chosen captain who is not in the roster does not fall back to the default captain; the
  // result is then false.
  entry = chosen != 0 ? GetTeamPlayerById(chosen, teamId) : GetDefaultTeamCaptain(teamId);
  if (entry) return true;
  // Place 11 starts at index 10, so `entry` is null for a roster of fewer than eleven entries.
  entry = GetPlayerByTeamId(teamId, kRosterSize);
  return false;
}

int PlayerDatabase::GetTeamCaptainId(int teamId, bool isRealCareer) const {
  // The chosen id is returned without checking that he is in the roster, unlike in GetTeamCaptain.
  if (const int chosen = ChosenCaptainId(teamId, isRealCareer)) return chosen;
  const TeamPlayerDefinition* captain = GetDefaultTeamCaptain(teamId);
  return captain ? captain->PlayerId() : 0;
}

int PlayerDatabase::MaxPlayedID() const {
  return players.empty() ? 0 : std::ranges::max_element(players, {}, &PlayerDefinition::ID)->ID();
}

std::vector<const TeamDefinition*> PlayerDatabase::GetPlayerTeams(int playerId) const {
  std::vector<const TeamDefinition*> teams;
  for (const TeamPlayerDefinition* entry : GetPlayerTeamIDs(playerId, false)) {
    teams.push_back(Database::Teams().GetTeamById(entry->TeamId()));
  }
  return teams;
}

// Entries are not filtered by HasPlayer, so check it before reading a name or face from them.
Roster PlayerDatabase::GetPlayerTeamIDs(int playerId, bool includeEmpty) const {
  return Select(playersToTeams, [=](const TeamPlayerDefinition& entry) {
    return entry.PlayerId() == playerId && (includeEmpty || entry.TeamId() > 0);
  });
}

int PlayerDatabase::GetFreeJersey(int teamId) const {
  std::set<int> taken;
  for (const TeamPlayerDefinition* entry : EntriesOf(teamId)) taken.insert(entry->JerseyNumber());
  // With 1, 2, 3 and 4 taken, the answer is 6, the next in hand-out order.
  if (const int* preferred = FindIf(slotJerseys, [&](int number) { return !taken.contains(number); }))
    return *preferred;
  // The preferred numbers cover 1 to 11, so the search goes on from 12 and ends at 99 at the
  // latest.
  int number = kRosterSize + 1;
  while (number < kHighestJersey && taken.contains(number)) ++number;
  return number;
}

std::vector<int> PlayerDatabase::OrphanedPlayers(int nationality) const {
  // Only teams of the wanted type count: for a nationality, a player with a club but no national
  // team is still an orphan.
  const TeamType wanted = nationality == 0 ? TeamType::Club : TeamType::Nation;
  const auto isWanted = [=](const TeamDefinition* team) { return team && team->Type() == wanted; };
  std::vector<int> orphans;
  for (const PlayerDefinition& player : players) {
    if (nationality != 0 && player.Nationality() != nationality) continue;
    if (std::ranges::none_of(GetPlayerTeams(player.ID()), isWanted)) orphans.push_back(player.ID());
  }
  return orphans;
}

int PlayerDatabase::GetOrphanedPlayer(int nationality) const {
  const std::vector<int> orphans = OrphanedPlayers(nationality);
  const int* first = FindIf(orphans, [](int id) { return id > 0; });
  return first ? *first : 0;
}

int PlayerDatabase::GetRandomOrphanedPlayer(int nationality) const {
  const std::vector<int> orphans = OrphanedPlayers(nationality);
  return orphans.empty() ? 0 : Random::Pick(orphans);
}

bool PlayerDatabase::UpdateExistingPlayer(const PlayerDefinition& player) {
  PlayerDefinition* existing = FindBy(players, &PlayerDefinition::ID, player.ID());
  // Overwriting in place keeps the address, so the index and the roster links stay valid and show
  // the new data.
  if (existing) *existing = player;
  return existing != nullptr;
}

void PlayerDatabase::CheckNumberOfPlayers() const {
  IntMap<int> counts;
  for (const TeamPlayerDefinition& entry : playersToTeams) ++counts[entry.TeamId()];
  // An empty catalogue logs no success. Teams without a single entry never reach the counts and so
  // go unreported.
  bool allComplete = !counts.IsEmpty();
  for (const auto& [teamId, count] : counts) {
    if (count == kRosterSize) continue;
    D::Log(Format("team id:{0}, ma {1} hracov!", teamId, count));
    allComplete = false;
  }
  if (allComplete) D::Log("vsetky teamy maju spravne pocty hracov.. success!");
}

}  // namespace Torvesk::Kestrova
