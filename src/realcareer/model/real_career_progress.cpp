/*
 * Runs the career between saves: it sets up the record, counts results into the league tables,
 * invents statistics for simulated matches, prices rewards and draws the season's objectives.
 * AutoPlayGame simulates a fixture, sends it through ApplyGameResult into both clubs' rows, then
 * has AddRandomStatsToTeam spread the score over each roster. Tables, statistics and objectives
 * all live in `save`, which Create makes anew. Results can be applied without sorting, so whoever
 * applies a batch has to sort before asking who leads.
 */
#include "realcareer/model/real_career_progress.h"

#include "core/core.h"
#include "core/database.h"
#include "players/catalogues/player_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr ProgressFormat kFormat{Core::RealCareerSaveFileName, Core::RealCareerProgressIndexKey, 4,
                                 Core::RealCareerVersionKey};

/// Coins in the bottom league, and how many more in each league above it.
struct Reward {
  // The multiplier counts leagues above the bottom one: a win with multiplier 3 pays 10 + 3 * 2 =
  // 16, an objective 200 + 3 * 50 = 350.
  constexpr int At(int multiplier) const { return base + multiplier * increment; }

  int base;
  int increment;
};

constexpr Reward kGoalReward{4, 1};
constexpr Reward kCleanSheetReward{3, 1};
constexpr Reward kHomeStadiumReward{20, 2};
constexpr Reward kWinReward{10, 2};
constexpr Reward kDrawReward{4, 2};
constexpr Reward kLossReward{2, 2};
constexpr Reward kManOfTheMatchReward{10, 2};
constexpr Reward kMinimumReward{20, 10};
constexpr Reward kObjectiveReward{200, 50};

// The statistics of a simulated match.
constexpr float kFewestAssistsPerGoal = 0.5f;
constexpr float kMostAssistsPerGoal = 1.5f;
constexpr float kFewestSavesPerGoal = 1.5f;
constexpr float kMostSavesPerGoal = 3;
constexpr float kScorers = 4;
constexpr float kAssisters = 6;

constexpr int kMaxObjectiveDraws = 1000;

/// Hands a total out in equal portions, of at least one, until it is used up.
class Portions {
 public:
  // The floor of one keeps small totals from rounding to an empty portion. A total of 7 for 4
  // takers gives portions of 2, handed out as 2, 2, 2, 1 and then 0; a total of 1 goes whole to
  // the first taker.
  Portions(int total, float takers) : _left(total), _portion(std::max(1, Math::RoundToInt(total / takers))) {}

  int Take() {
    const int taken = std::min(_portion, _left);
    _left -= taken;
    return taken;
  }

 private:
  int _left;
  int _portion;
};

}  // namespace

RealCareerProgress::RealCareerProgress() : ProgressWithKit(kFormat) {}

void RealCareerProgress::Create(int maxLeagues, int teamsPerLeague, std::span<const TeamDefinition* const> clubs) {
  save = std::make_unique<RealCareerProgressSave>();
  UpdateVersion();
  save->AddKitsOwnedInShop();
  save->AddTeams(maxLeagues, teamsPerLeague, clubs);
  // Needs the tables and the player's league id that AddTeams has just set, since statistics are
  // made for the clubs of that league.
  save->SetupTeamStats();
  CreateSeasonObjectives();
}

bool RealCareerProgress::SeasonWon(int id) const {
  // Reads the first row as it stands, so the answer is right only after the table has been sorted.
  const RealCareerProgressTeam* leader = save ? save->GetTeamByIndex(0, save->myLeagueId) : nullptr;
  return leader && leader->clubId == id;
}

int RealCareerProgress::LeagueRewardsMultiplier(int leagueId) const {
  // In a pyramid of 5, league 5 gives 0, league 2 gives 3 and league 1 gives 4. Ids outside the
  // pyramid count as its nearest end.
  return save ? save->LeaguesLength() - Math::Clamp(leagueId, 1, save->LeaguesLength()) : 0;
}

int RealCareerProgress::GoalsScoredCoins(int multiplier) { return kGoalReward.At(multiplier); }
int RealCareerProgress::CleanSheetCoins(int multiplier) { return kCleanSheetReward.At(multiplier); }
int RealCareerProgress::HomeStadiumBonusCoins(int multiplier) { return kHomeStadiumReward.At(multiplier); }
int RealCareerProgress::MatchWinCoins(int multiplier) { return kWinReward.At(multiplier); }
int RealCareerProgress::MatchDrawCoins(int multiplier) { return kDrawReward.At(multiplier); }
int RealCareerProgress::MatchLossCoins(int multiplier) { return kLossReward.At(multiplier); }
int RealCareerProgress::MotmCoins(int multiplier) { return kManOfTheMatchReward.At(multiplier); }
int RealCareerProgress::MinimumAdCoins(int multiplier) { return kMinimumReward.At(multiplier); }
int RealCareerProgress::SeasonObjectivesCoins(int multiplier) { return kObjectiveReward.At(multiplier); }

void RealCareerProgress::AutoPlayGame(RealCareerScheduleGame& game) {
  game.Simulate();
  // Leaves the tables unsorted because fixtures are played in batches; the caller sorts once at
  // the end.
  ApplyGameResult(game, false);
  AddRandomStatsToTeam(game.homeTeamId, game.homeScore, game.awayScore);
  AddRandomStatsToTeam(game.awayTeamId, game.awayScore, game.homeScore);
}

bool RealCareerProgress::ApplyGameResult(const RealCareerScheduleGame& game, bool sort) {
  RealCareerProgressTeam* home = GetTeamById(game.homeTeamId);
  RealCareerProgressTeam* away = GetTeamById(game.awayTeamId);
  // Both clubs are checked before either row changes, so a match is never counted for one side
  // alone.
  if (!home || !away) return false;
  home->ApplyGame(game);
  away->ApplyGame(game);
  if (sort) save->SortAll();
  return true;
}

void RealCareerProgress::AddRandomStatsToTeam(int teamId, int gf, int ga) {
  TeamStats* team = GetStatsForTeam(teamId);
  // Statistics exist for the player's league, so simulated matches elsewhere change the tables and
  // stop here.
  if (!team) return;
  const int teamAssists =
      Random::Range(Math::RoundToInt(kFewestAssistsPerGoal * gf), Math::RoundToInt(kMostAssistsPerGoal * gf) + 1);
  // With 2 goals conceded the saves fall between 3 and 6; with none conceded there are none.
  const int saves = Math::RoundToInt(Random::Range(kFewestSavesPerGoal * ga, kMostSavesPerGoal * ga));
  Portions goalsLeft(gf, kScorers);
  Portions assistsLeft(teamAssists, kAssisters);

  const Roster roster = Database::Players().GetPlayersByTeamId(teamId, true);
  // The index picks both the player and his role, so the roster has to come with the attackers
  // first. They also take their portions first, and later players get 0 once a total is used up. A
  // player without statistics is passed over and leaves his portion to the next.
  for (int i = 0; i < std::ssize(roster); ++i) {
    PlayerStats* player = team->GetStatsForPlayer(roster[i]->PlayerId());
    if (!player) continue;
    const int goals = goalsLeft.Take();
    const int assists = assistsLeft.Take();
    player->AddMatchStats(goals, assists, 0, true);
    player->AddRating(GetRoleByIndex(i), PlayerStats::ResultOf(gf, ga), ga, gf, assists, goals, saves);
  }
}

AI::TeamPositionType RealCareerProgress::GetRoleByIndex(int index) {
  using enum AI::TeamPositionType;
  // The table has 11 entries, so kRosterSize must not exceed 11.
  constexpr std::array kFromTheFront{Attacker, Attacker, Midfielder, Midfielder, Midfielder, Midfielder,
                                     Defender, Defender, Defender,   Defender,   Goalkeeper};
  return kFromTheFront[Math::Clamp(index, 0, PlayerDatabase::kRosterSize - 1)];
}

const TeamPlayerDefinition* RealCareerProgress::GetBestPlayer(bool goals, bool assists, bool hattricks, int& score,
                                                              bool myTeamOnly, int myTeamID) {
  score = 0;
  if (!save || !(goals || assists || hattricks)) return nullptr;
  // Goals go before assists, and assists before hat-tricks, when several flags are set.
  const auto statistic = goals ? &PlayerStats::Goals : (assists ? &PlayerStats::Assists : &PlayerStats::Hattricks);
  const TeamPlayerDefinition* best = nullptr;
  for (const RealCareerProgressTeam& row : save->LeagueTeams(save->myLeagueId)) {
    const TeamStats* team = GetStatsForTeam(row.clubId);
    if (!team || (myTeamOnly && row.clubId != myTeamID)) continue;
    for (const TeamPlayerDefinition* entry : Database::Players().GetPlayersByTeamId(row.clubId)) {
      const PlayerStats* player = team->GetStatsForPlayer(entry->PlayerId());
      // `score` is the running best as well as the result. Once it is above 0, a tie keeps the
      // player found earlier.
      if (!player || (score > 0 && (player->*statistic)() <= score)) continue;
      best = entry;
      score = (player->*statistic)();
    }
  }
  return best;
}

void RealCareerProgress::CreateSeasonObjectives() {
  if (!save) return;
  const RealCareerSeasonObjectivesDatabase& catalogue = Database::SeasonObjectives();
  // A copy, because the season's list is cleared below while the draw still has to compare with
  // it.
  const std::vector<RealCareerSeasonObjectiveSimple> lastSeason = save->GetSeasonObjectivesList();
  for (const RealCareerSeasonObjectiveSimple& objective : lastSeason) save->AddUsedSeasonObjectiveItem(objective);
  save->seasonObjectives.Clear();

  for (int slot = 0; slot < catalogue.kObjectivesPerSeason; ++slot) {
    RealCareerSeasonObjectiveSimple drawn{0, catalogue.GetTypeByIndex(slot)};
    // May free the whole kind for reuse. Last season's objectives are still refused by the draw
    // below, so a kind of 3 that has just been freed offers the other 2.
    save->CountAndRemoveUsedSeasonObjectivesByType(drawn.type);
    // The limit ends the search when no draw can pass, as for a kind with a single objective that
    // was set last season; the last one drawn is then kept.
    for (int draw = 0; draw < kMaxObjectiveDraws; ++draw) {
      const RealCareerSeasonObjectiveDefinition* definition = catalogue.GetRandomSeasonObjectiveOfType(drawn.type);
      if (!definition) return;
      drawn.id = definition->Id();
      if (!save->CheckUsedSeasonObjective(drawn.id, drawn.type) && std::ranges::count(lastSeason, drawn) == 0) break;
    }
    save->seasonObjectives[slot] = {drawn};
  }
}

bool RealCareerProgress::AllSeasonObjectivesClaimed() const {
  // Also true without a save or with no objectives, as nothing is left to claim.
  return !save ||
         std::ranges::all_of(save->AvailableSeasonObjectives(), &RealCareerSeasonObjectiveProgressItem::claimed);
}

RealCareerSeasonObjectiveProgressItem* RealCareerProgress::GetSeasonObjectiveByIndex(int index) const {
  return save && index >= 0 && index < save->GetSeasonObjectivesCount() ? save->AvailableSeasonObjectives()[index]
                                                                        : nullptr;
}

}  // namespace Torvesk::Kestrova
