/*
 * Keeps players' tallies and average ratings for a team. A roster starts with one empty record per
 * player, found by player id. After a match, the match must be counted before its rating is added,
 * because the average divides by the matches played. Loaded tallies are range-checked as they are
 * read.
 */
#include "players/catalogues/team_stats.h"

#include "core/database.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/saved_fields.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kGoalsInHattrick = 3;
constexpr float kLowestRating = 1;
constexpr float kHighestRating = 10;
constexpr float kRatingForWin = 6;
constexpr float kRatingForDraw = 4;
constexpr float kRatingForLoss = 2;

/// What each event of a match adds to a player's rating.
struct RatingWeights {
  float cleanSheet = 0, conceded = 0, teamGoal = 0, assist = 0, goal = 0, save = 0;
};

// A clean sheet counts once, the other weights once per event. For a goalkeeper, conceding one
// goal instead of none swings the rating by 1.5: the 1.0 is lost and 0.5 is taken off.
constexpr RatingWeights WeightsFor(AI::TeamPositionType role) {
  switch (role) {
    case AI::TeamPositionType::Goalkeeper: return {1.0f, -0.5f, 0.15f, 1.0f, 1.0f, 0.1f};
    case AI::TeamPositionType::Defender: return {0.75f, -0.4f, 0.25f, 0.25f, 0.5f, 0};
    case AI::TeamPositionType::Midfielder: return {0.5f, -0.3f, 0.35f, 0.5f, 0.4f, 0};
    case AI::TeamPositionType::Attacker: return {0.25f, -0.2f, 0.4f, 0.5f, 0.75f, 0};
    // A role without weights is rated on the match result alone.
    default: return {};
  }
}

float RoundToThousandths(float value) { return Math::Round(value * 1000) / 1000; }

}  // namespace

void PlayerStats::Describe(Archive& a) {
  a("playerId", playerId);
  DescribeCount(a, "matchesPlayed", matchesPlayed);
  DescribeCount(a, "goals", goals);
  DescribeCount(a, "assists", assists);
  DescribeCount(a, "hattricks", hattricks);
  DescribeAmount(a, "avgRating", avgRating);
  DescribeCount(a, "ownGoals", ownGoals);
}

void PlayerStats::AddMatchStats(int matchGoals, int matchAssists, int matchOwnGoals, bool addMatchesPlayed) {
  if (addMatchesPlayed) AddMatchPlayed();
  goals += matchGoals;
  assists += matchAssists;
  ownGoals += matchOwnGoals;
  // Whole division, so 7 goals make 2 hat-tricks and 2 make none. Pass a match's goals in one
  // call, as 2 and then 1 would add no hat-trick.
  hattricks += matchGoals / kGoalsInHattrick;
}

void PlayerStats::ResetStats() {
  matchesPlayed = goals = assists = hattricks = 0;
  avgRating = 0;
}

float PlayerStats::AddRating(AI::TeamPositionType role, int matchResult, int teamGA, int teamGF, int playerAssists,
                             int playerGoals, int gkSaves) {
  // Avoids dividing by zero below, and leaves the average as it was.
  if (matchesPlayed == 0) return kLowestRating;
  const float base = matchResult == kWin ? kRatingForWin : (matchResult == kLoss ? kRatingForLoss : kRatingForDraw);
  const RatingWeights weight = WeightsFor(role);
  // A defender who scores once in a 2-0 win gets 6 + 0.75 + 0.25 * 2 + 0.5 * 1 = 7.75.
  const float raw = base + (teamGA == 0 ? weight.cleanSheet : 0) + weight.conceded * teamGA + weight.teamGoal * teamGF +
                    weight.assist * playerAssists + weight.goal * playerGoals + weight.save * gkSaves;
  const float rating = RoundToThousandths(Math::Clamp(raw, kLowestRating, kHighestRating));
  // `matchesPlayed` already includes this match, so the old average weighs one less. With 4
  // played, an average of 6 and a rating of 8, it becomes (8 + 6 * 3) / 4 = 6.5.
  avgRating = RoundToThousandths((rating + avgRating * (matchesPlayed - 1)) / matchesPlayed);
  return rating;
}

TeamStats TeamStats::ForRoster(int teamId, GameType type) {
  TeamStats stats(teamId, type);
  for (const TeamPlayerDefinition* entry : Database::Players().GetPlayersByTeamId(teamId)) {
    stats.AddPlayer(entry->PlayerId());
  }
  return stats;
}

void TeamStats::AddMatchPlayedFor(std::span<const int> playerIds) {
  for (const int id : playerIds) {
    // Ids without a record in this team are skipped, and no record is made for them.
    if (PlayerStats* stats = GetStatsForPlayer(id)) stats->AddMatchPlayed();
  }
}

}  // namespace Torvesk::Kestrova
