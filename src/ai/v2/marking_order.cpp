/*
 * Ranks players by comparing tuples field by field, so an earlier field settles the order and
 * later ones only break ties. ThreatPlayersComparer orders those to be marked, while the two
 * marking comparers order candidates against one enemy. Both of these rest on MarkingCost, a
 * squared distance scaled by MarkingMultiplier, where less goes first.
 */
#include "ai/v2/marking_order.h"

#include "ai/v2/ai_test_team.h"

namespace Torvesk::Kestrova::AI::v2 {

using enum TeamPositionType;

float MarkingMultiplier(const AiTestPlayer& player, const AiTestPlayer& enemy) {
  const Vector3 outFromGoal = (enemy.Position() - player.AiParentTeam()->BrankaPosition()).Normalized();
  const Vector3 toPlayer = (player.Position() - enemy.Position()).Normalized();
  // The dot product runs from -1 to 1 and is mapped to 0 to 1. A player square to the enemy has 0,
  // which gives 0.5 and a multiplier of 1.75.
  return Math::Lerp(1, 2.5f, (Dot(outFromGoal, toPlayer) + 1) / 2);
}

int ThreatPlayersComparer::operator()(const AiTestPlayer* a, const AiTestPlayer* b) const {
  const auto rank = [&](const AiTestPlayer& player) {
    // False sorts before true, hence the negated HasBall. Threat is negated so that the greatest
    // comes first.
    return std::tuple(!player.HasBall(), player.IsGoalkeeper(), -player.Threat,
                      std::abs(enemyGoalPos.x - player.Position().x));
  };
  return CompareValues(rank(*a), rank(*b));
}

int MarkingPlayersComparer2::operator()(const AiTestPlayer* a, const AiTestPlayer* b) const {
  const auto rank = [&](const AiTestPlayer& player) {
    return std::tuple(!player.MarkingReset, player.MarkingReset && player.PositionType() == Attacker,
                      MarkingCost(player, enemy, enemy.Position()));
  };
  return CompareValues(rank(*a), rank(*b));
}

int MarkingPlayersComparer::operator()(const AiTestPlayer* a, const AiTestPlayer* b) const {
  return CompareValues(std::tuple(!a->MarkingReset, Weight(*a)), std::tuple(!b->MarkingReset, Weight(*b)));
}

float MarkingPlayersComparer::Weight(const AiTestPlayer& player) const {
  const TeamPositionType role = player.PositionType();
  // The factors scale a squared distance: all else equal, an attacker 10 away costs 300, as much
  // as a defender about 17.3 away.
  const float byRole = role == Attacker ? 3 : (role == Midfielder ? 2 : 1);
  const float strayed =
      Math::Lerp(1, 1.5f, Math::InverseLerp(player.engageRange, player.maxEngageRange, player.DistanceFromTarget()));
  const bool busyCentreBack = role == Defender && player.SideType() == TeamPositionSide::Center &&
                              player.MarkedPlayer && player.MarkedPlayer != &enemy;
  return MarkingCost(player, enemy, enemy.Position()) * byRole * strayed *
         (busyCentreBack && enemy.HasBall() ? 1.5f : 1);
}

}  // namespace Torvesk::Kestrova::AI::v2
