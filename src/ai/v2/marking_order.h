#pragma once

#include "ai/v2/ai_test_player.h"

/// Who is marked first, and by whom. A comparer answers below zero when its first argument goes first.
namespace Torvesk::Kestrova::AI::v2 {

inline constexpr int kFramesPerMarkingRound = 10;

/// 1 for a player who stands between the enemy and his own goal, up to 2.5 for one behind the enemy.
float MarkingMultiplier(const AiTestPlayer& player, const AiTestPlayer& enemy);
/// What it costs him to get to a point to mark that enemy.
inline float MarkingCost(const AiTestPlayer& player, const AiTestPlayer& enemy, Vector3 point) {
  return MarkingMultiplier(player, enemy) * DistanceSquared(player.Position(), point);
}

/// The man on the ball first and the keeper last; the others by their threat.
struct ThreatPlayersComparer {
  int operator()(const AiTestPlayer* a, const AiTestPlayer* b) const;

  Vector3 enemyGoalPos;
};

/// Those who have no man yet first, attackers last among them; then the best placed.
struct MarkingPlayersComparer2 {
  int operator()(const AiTestPlayer* a, const AiTestPlayer* b) const;

  const AiTestPlayer& enemy;
};

/// Another order, which also counts roles and how far a player has strayed from his place.
struct MarkingPlayersComparer {
  int operator()(const AiTestPlayer* a, const AiTestPlayer* b) const;
  float Weight(const AiTestPlayer& player) const;

  const AiTestPlayer& enemy;
};

}  // namespace Torvesk::Kestrova::AI::v2
