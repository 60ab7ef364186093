/*
 * Turns one player's view of the grid into a target cell. `Setup` must come first, since
 * `SetSettings` reads the role through the player it stores. `DoWeights` then clears the grid,
 * lets a `WeightPass` fill it and has `Choose` pick among the best cells, and `DoUsingWeights`
 * hands the pick to the player. The pick stays in `_bestRegion` between the two calls, so the
 * team's AI can compare the picks of several players before anyone moves.
 */
#include "ai/v1/ai_controller.h"

#include "ai/v1/team_ai.h"
#include "ai/v1/weight_pass.h"
#include "ball/ball_controller.h"
#include "match/game.h"
#include "players/catalogues/formation_so.h"
#include "players/team.h"

namespace Torvesk::Kestrova::AI::v1 {
namespace {

using enum RegionFlags;

/// He draws lots among at most this many cells of equal weight.
constexpr int kMaxTied = 3;

int NeighbourWeight(const AISettings& settings, PositionRelationship where) {
  if (where == PositionRelationship::Front) return settings.enemyFrontNeighbouringRegionWeight;
  if (where == PositionRelationship::Back) return settings.enemyBackNeighbouringRegionWeight;
  return settings.enemySideNeighbouringRegionWeight;
}

}  // namespace

void AIController::Setup(SoccerPlayer* parent) {
  _parentPlayer = parent;
  _regions = parent->GetRegions();
  // A value of -1 lies below any frame number, so `nextUpdate` does not hold back his first turn.
  nextUpdate = lastUpdate = -1;
}

void AIController::SetSettings(const AI* ai) {
  if (!ai) return;
  const PlayerRole& role = _parentPlayer->GetFormationPosition()->Role();
  _aiSettings = ai->GetSettingsForPosition(role.Position(), role.Side());
  // `Choose` looks at up to `kMaxTied` entries without checking the size, so the list must never
  // be shorter than that.
  _bestRegions.assign(std::max(ai->numBestRegions, kMaxTied), nullptr);
}

void AIController::DoWeights(const Marks* marks) {
  const Game* game = Game::Instance();
  // Leaving here keeps the previous grid and pick; from the next line on, both are gone even if no
  // new pick is found.
  if (!game || !game->IsPlaying() || _parentPlayer->IsGoalkeeper()) return;
  _regions->ClearAll();
  _bestRegion = nullptr;
  if (!_aiSettings) return;

  WeightPass pass(*_parentPlayer, *_aiSettings, marks);
  pass.Run();
  Choose(*_parentPlayer->RegionByPos(), pass.IsAttacking());
}

void AIController::Choose(Cell here, bool attacking) {
  const FieldSide side = _parentPlayer->parentTeam->fieldSide;
  const Region& goal =
      *_regions->IndexToRegion(_regions->regionFactory->GoalRefPoint(attacking ? Opposite(side) : side));
  // The reference cell joins the column of the goal he plays towards, or of his own when
  // defending, with his own row. If nothing is found, `_bestRegion` stays null as `DoWeights` left
  // it.
  if (!_regions->GetBestRegions({goal.x, here.y}, _parentPlayer->HasBall(), attacking, side, _bestRegions)) return;

  // Counts the leading cells that weigh as much as the first; a null entry ends the run. Weights
  // of 90, 90 and 75 give 2, and the draw is then between indexes 0 and 1.
  int tied = 1;
  while (tied < kMaxTied && _bestRegions[tied] && _bestRegions[tied]->Weight == _bestRegions.front()->Weight) ++tied;
  _bestRegion = _bestRegions[tied > 1 ? Random::Range(0, tied) : 0];
}

void AIController::DoUsingWeights() {
  if (_bestRegion) _parentPlayer->GiveNextRegion(_bestRegion);
}

int AIController::DistanceToBall() const {
  if (_parentPlayer->HasBall()) return 0;
  const Region& ball = *_regions->WorldPosToRegion(BallController::Instance()->Position());
  const Region& here = *_parentPlayer->RegionByPos();
  return ball.IsValid() && here.IsValid() ? Manhattan(ball, here) : INT_MAX;
}

// Reads `_aiSettings` without a check, so `SetSettings` must have found settings for the role
// beforehand.
void AIController::HandleEnemyAIWeights(const SoccerPlayer* opponent, bool hasBall, bool teamHasBall,
                                        const Marks* marks, bool ballHasOwner, bool isLeftTeam) {
  if (!opponent || opponent->type != FieldObjectType::FieldPlayer) return;
  Regions& grid = *_regions;
  Region& cell = *grid.WorldPosToRegion(opponent->Position());
  if (!cell.IsValid()) return;

  const AISettings& s = *_aiSettings;
  const bool carrier = !hasBall && opponent->HasBall();
  // An opponent who stands in a team mate's path matters twice as much to the man on the ball.
  const int menace = hasBall && grid.CheckFlag(cell, TEAMFOV_FLAG) ? 2 : 1;
  const Cell view{s.enemyFovRange, s.enemyFovRange};
  // Locked cells get no weight through this helper, though their flags may still be set.
  const auto add = [&](Region& region, int weight) {
    if (!marks || !marks->RegionIsLocked(region.Index)) region.Weight += weight;
  };

  if (s.useEnemyActualRegion) {
    const int defending = carrier ? s.enemyActualRegionWeightDefendingWBall : s.enemyActualRegionWeightDefending;
    grid.Mark(cell, ENEMYON_FLAG, teamHasBall ? s.enemyActualRegionWeightAttacking * menace : defending);
    if (carrier && !teamHasBall) grid.SetFlag(cell, ENEMYWITHBALL_FLAG);
  }
  for (int ring = 1; s.useEnemyNeighbouringRegions && ring <= s.enemyNeighbourRange; ++ring) {
    for (Region* near : grid.GetNeighbouringRegionsRing(cell, ring)) {
      const int weight = NeighbourWeight(s, Regions::GetRegionsRelationship(cell, *near, opponent->RotationHeading()));
      // The same setting draws him while defending and repels him while his team has the ball. The
      // last term grows with the ring: a defending front weight of 15 stays 15 in ring 1 and
      // becomes 5 in ring 2.
      add(*near, weight * (teamHasBall ? -menace : 1) - 5 * ring * (ring - 1));
    }
  }
  if (s.useEnemyRotationRegions) {
    const int defending = carrier ? s.enemyRotationRegionWeightDefendingWBall : s.enemyRotationRegionWeightDefending;
    for (Region* seen : grid.GetRegionsInDirection(cell, opponent->RotationHeading(), view)) {
      grid.SetFlag(*seen, ENEMYFOV_FLAG);
      add(*seen, teamHasBall ? s.enemyRotationRegionWeightAttacking * menace : defending);
    }
  }
  if (s.useEnemyToBallDirectionRegions && !teamHasBall && ballHasOwner && !opponent->HasBall()) {
    // This needs a team that plays by this AI, after `SetupPlayers` has worked out the goal
    // positions.
    const TeamAI& team = *_parentPlayer->parentTeam->TeamAI().As<TeamAI>();
    const float toGoal =
        AngleBetweenPositions(opponent->Position(), isLeftTeam ? team.HomeGoalPos() : team.AwayGoalPos());
    for (Region* ahead : grid.GetRegionsInDirection(cell, Regions::AngleToHeading(toGoal), view))
      add(*ahead, s.useEnemyToBallDirectionWeight);
  }
}

}  // namespace Torvesk::Kestrova::AI::v1
