#include "ai/v2/ai_test_team.h"
#include "ball/ball_controller.h"
#include "players/team.h"

namespace Torvesk::Kestrova::AI::v2 {
namespace {

using enum RegionFlags;

constexpr int kCarrierWeight = -15;
constexpr int kBlockedShotWeight = -20;
/// On the goal line the goal gains this for each column of `enemyGoalDistance`.
constexpr float kGoalGainPerColumn = 6;
/// Added for a loose ball: a pass of its own, a ball that the others have lost, and the place where it rests.
constexpr int kOwnPassBonus = 50, kLostBallBonus = 25, kRestingPlaceBonus = 25;
/// Rows and columns at the edges that nobody is led into.
constexpr int kEdgeRows = 3, kEdgeColumns = 1;
/// A team mate in the box and fewer cells than this from the carrier gets the ball nearer his feet.
constexpr int kCloseInBox = 7;

/// What a weight keeps at each ring out to `radius`: it loses an equal share at every step, the last share beyond.
struct Falloff {
  Falloff(int weight, int radius) : weight(weight), perRing(weight / (radius + 1)) {}
  int At(int ring) const { return weight - perRing * ring; }

  int weight, perRing;
};

/// Everything about a team mate that the cells around him are weighed by; it is the same for each of them.
struct Support {
  /// Raises a cell near him, unless another man has already raised it more.
  void Weigh(Regions& grid, Region& neighbour) const;

  Cell cell;
  int weight;
  Falloff falloff;
  /// Null without a team mate on the ball.
  const Region* carrier;
  bool inBox;
  /// Steps from him to the carrier, and to the cell in front of the goal that the team attacks.
  int passLength;
  Cell goal;
  int toGoal;
  /// Columns from his cell to that goal line, which is on the side of the opponents.
  int depth;
  FieldSide opponents;
  /// He is outside the box and so far from the carrier that a ball played ahead of him is worth as much as one
  /// towards the passer.
  bool leadAhead;
};

void Support::Weigh(Regions& grid, Region& neighbour) const {
  const int ring = RingDistance(cell, neighbour);
  const int faded = falloff.At(ring);

  // In the box he wants the ball towards the goal; elsewhere towards the passer or, from far off, ahead of him.
  const bool closer =
      carrier && (inBox ? Manhattan(neighbour, goal) < toGoal - 1 : Manhattan(neighbour, *carrier) < passLength);
  if (grid.HasAny(neighbour, TEAMON_FLAG | TEAMNEIGHBOUR_FLAG) && neighbour.Weight >= (closer ? weight : faded)) return;

  const bool ahead = leadAhead && grid.XBySide(neighbour.x, opponents) < depth;
  const bool inside = neighbour.y >= kEdgeRows && neighbour.y < grid.Rows() - kEdgeRows &&
                      neighbour.x >= kEdgeColumns && neighbour.x < grid.Columns() - kEdgeColumns;
  grid.SetFlag(neighbour, TEAMNEIGHBOUR_FLAG);
  if (inside && (closer || ahead)) {
    neighbour.Weight = weight;
  } else {
    neighbour.Weight = ring == 2 && inBox && passLength < kCloseInBox ? faded / 2 : faded;
  }
}

}  // namespace

int AiTestTeam::RoleWeights::For(TeamPositionType role) const {
  using enum TeamPositionType;
  return role == Defender ? defender : role == Midfielder ? midfielder : role == Attacker ? attacker : other;
}

int AiTestTeam::ThreatByRole(TeamPositionType role) const {
  const auto share = [&](float factor) { return Math::RoundToInt(static_cast<float>(ThreatBaseChange) * factor); };
  return RoleWeights{baseMaxThreat + ballThreat, share(0.9f), share(0.8f), ThreatBaseChange}.For(role);
}

void AiTestTeam::DoWeights() {
  const AiTestTeam* other = OtherTeam();
  if (!other || !_regions || !_regions->IsSetUp()) return;
  _regions->ClearAll();

  const AiTestPlayer* owner = _ball->Owner().As<AiTestPlayer>();
  const Region* carrier = _hasBall && owner ? _regions->WorldPosToRegion(owner->Position()) : nullptr;
  if (carrier && !carrier->IsValid()) carrier = nullptr;

  const bool goalInRange = carrier && WeighGoal(*carrier);
  if (carrier && other->_goalkeeper) WeighEnemyKeeper(*other->_goalkeeper);
  for (AiTestPlayer* enemy : other->_players) WeighEnemy(*enemy);
  for (const AiTestPlayer* mate : _players) WeighTeammate(*mate, carrier);
  if (goalInRange) WeighBlockedShots(*carrier);
  if (!_ball->HasOwner()) WeighLooseBall();

  const bool outOfHisDepth = carrier && owner->PositionType() != TeamPositionType::Attacker &&
                             _regions->CheckFlag(*carrier, TEAMONOFFENSEPOSITION);
  _forcePassReason = outOfHisDepth ? ForcePassReason::Position : ForcePassReason::None;

  _ball->HasOwner() && _hasBall ? ResetMarkingPlayers(true) : SetMarkingPlayers(owner);
  if (_hasBall)
    _regions->DistRegionWeights(GoalCell(Opposite(Side())).x, distRegionMult, Side(), neighbouringRegionFree);
  RegionsChanged().Raise(this);
}

bool AiTestTeam::WeighGoal(const Region& carrier) {
  if (GoalDistance(carrier.x) > enemyGoalDistance) return false;
  const float range = static_cast<float>(enemyGoalDistance);
  const float nearness = Math::InverseLerp(range, 0, static_cast<float>(GoalDistance(carrier.x)));
  const int weight = goalWeight + Math::RoundToInt(std::sin(nearness * Math::kPi / 2) * kGoalGainPerColumn * range);

  // The list runs outwards from the middle, in pairs.
  int place = 0;
  for (const int index : _regions->regionFactory->AttackedGoalIndexes(Side())) {
    _regions->Mark(*_regions->IndexToRegion(index), GOAL_FLAG, weight - ++place / 2 * goalWeightDecrease);
  }
  return true;
}

void AiTestTeam::WeighEnemyKeeper(const AiTestPlayer& keeper) {
  Regions& grid = *_regions;
  const Region& cell = *grid.WorldPosToRegion(keeper.Position());
  if (!cell.IsValid()) return;
  grid.SetFlag(cell, ENEMYON_FLAG);
  const Falloff faded(goalkeeperWeight, neighbouringRegionsEnemy);
  grid.ForEachNeighbour(cell, neighbouringRegionsEnemy, [&](Region& near) {
    grid.Mark(near, ENEMYGOALKEEPER_FLAG, faded.At(RingDistance(cell, near)));
  });
}

void AiTestTeam::WeighEnemy(AiTestPlayer& enemy) {
  Region& cell = *_regions->WorldPosToRegion(enemy.Position());
  if (enemy.IsGoalkeeper() || !cell.IsValid()) return;

  const float remoteness =
      static_cast<float>(_regions->XBySide(cell.x, Side())) / static_cast<float>(_regions->Columns());
  const int threat =
      Math::RoundToInt(static_cast<float>(baseMaxThreat) * (1 - remoteness)) + (enemy.HasBall() ? ballThreat : 0);
  enemy.Threat = _hasBall ? 0 : threat;
  if (enemy.HasBall()) return _regions->Mark(cell, ENEMYWITHBALL_FLAG, ballWeight);

  const int weight = GetPlayerWeight(false, enemy.PositionType());
  Regions& grid = *_regions;
  grid.Mark(cell, ENEMYON_FLAG, weight);
  const Falloff faded(weight, neighbouringRegionsEnemy);
  grid.ForEachNeighbour(cell, neighbouringRegionsEnemy, [&](Region& near) {
    if (!grid.HasAny(near, ENEMYGOALKEEPER_FLAG | ENEMYON_FLAG | ENEMYNEIGHBOUR_FLAG))
      grid.Mark(near, ENEMYNEIGHBOUR_FLAG, faded.At(RingDistance(cell, near)));
  });
}

void AiTestTeam::WeighTeammate(const AiTestPlayer& mate, const Region* carrier) {
  Regions& grid = *_regions;
  const Vector3 position = mate.Position();
  Region& cell = *grid.WorldPosToRegion(position);
  if (mate.IsGoalkeeper() || !cell.IsValid()) return;
  const bool defender = mate.PositionType() == TeamPositionType::Defender;
  const bool onBall = mate.HasBall();

  int weight = onBall ? kCarrierWeight : GetPlayerWeight(true, mate.PositionType());
  grid.SetFlag(cell, onBall ? TEAMWITHBALLON_FLAG : TEAMON_FLAG);
  if (!grid.CheckFlag(cell, GOAL_FLAG)) {
    if (grid.CheckFlag(cell, ENEMYON_FLAG)) weight += enemyOnTeammateWeight * (defender ? 2 : 1);
    cell.Weight += weight;
  }

  const bool tooClose = carrier && Distance(position, _ball->Owner()->Position()) <= teammateTooCloseDistance;
  const int radius = onBall ? 1 : neighbouringRegionsTeam - tooClose;
  // Cells no further from the goal than his attacking place count as his attacking ground.
  const Region* attackingPlace = defender ? nullptr : mate.AttackRegion();
  const int attackingDepth = attackingPlace ? GoalDistance(attackingPlace->x) : 0;
  const FieldSide opponents = Opposite(Side());

  const bool inBox = carrier && Regions::IsInPenaltyArea(cell, opponents);
  const int passLength = carrier ? Manhattan(cell, *carrier) : 0;
  const Cell goal = GoalCell(opponents);
  const Support support{.cell = cell,
                        .weight = weight,
                        .falloff = Falloff(weight, neighbouringRegionsTeam),
                        .carrier = carrier,
                        .inBox = inBox,
                        .passLength = passLength,
                        .goal = goal,
                        .toGoal = Manhattan(cell, goal),
                        .depth = GoalDistance(cell.x),
                        .opponents = opponents,
                        .leadAhead = carrier && !inBox && passLength >= distanceFromBallOwner};

  grid.ForEachNeighbour(cell, radius, [&](Region& near) {
    if (grid.CheckFlag(near, GOAL_FLAG)) return;
    if (attackingPlace && grid.XBySide(near.x, opponents) <= attackingDepth) grid.SetFlag(near, TEAMONOFFENSEPOSITION);
    if (&near == &cell) return;
    if (onBall) {
      grid.SetFlag(near, TEAMNEIGHBOURWITHBALL_FLAG);
      near.Weight = weight - weight / neighbouringRegionsTeam;
    } else {
      support.Weigh(grid, near);
    }
  });
}

void AiTestTeam::WeighBlockedShots(const Region& carrier) {
  const auto holdsEnemy = [&](const Region* region) { return _regions->CheckFlag(*region, ENEMYON_FLAG); };
  for (const int index : _regions->regionFactory->AttackedGoalIndexes(Side())) {
    Region& goal = *_regions->IndexToRegion(index);
    if (_regions->CheckFlag(goal, ENEMYNEIGHBOUR_FLAG)) continue;
    if (std::ranges::any_of(_regions->Trajectory(carrier, goal), holdsEnemy))
      _regions->Mark(goal, ENEMYFOV_FLAG, kBlockedShotWeight);
  }
}

void AiTestTeam::WeighLooseBall() {
  Region& cell = *_regions->WorldPosToRegion(_ball->Position());
  if (!cell.IsValid()) return;
  const int weight =
      ballWeight + (_ball->IsPassed() ? (_hasBall ? kOwnPassBonus : 0) : (_hasBall ? 0 : kLostBallBonus));

  const Region& target = *_regions->WorldPosToRegion(_ball->Target());
  if (!_ball->IsMovingAI() || _ball->CanBeFocused() || !target.IsValid() || &target == &cell) {
    return _regions->Mark(cell, BALL_CURRENT, weight + (_ball->IsMovingAI() ? 0 : kRestingPlaceBonus));
  }
  for (Region* onPath : _regions->Trajectory(cell, target)) {
    const bool last = onPath == &target;
    _regions->Mark(*onPath, last ? BALL_TARGET : BALL_TRAJECTORY, weight + (last ? kRestingPlaceBonus : 0));
  }
}

}  // namespace Torvesk::Kestrova::AI::v2
