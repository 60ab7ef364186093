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

int Falloff(int weight, int ring, int radius) { return weight - weight / (radius + 1) * ring; }

}  // namespace

struct AiTestTeam::Support {
  Cell cell;
  int weight;
  /// Null without a team mate on the ball.
  const Region* carrier;
  bool inBox;
};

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
  const Region& cell = *_regions->WorldPosToRegion(keeper.Position());
  if (!cell.IsValid()) return;
  _regions->SetFlag(cell, ENEMYON_FLAG);
  for (Region* near : _regions->GetNeighbouringRegions(cell, neighbouringRegionsEnemy)) {
    _regions->Mark(*near, ENEMYGOALKEEPER_FLAG,
                   Falloff(goalkeeperWeight, RingDistance(cell, *near), neighbouringRegionsEnemy));
  }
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
  _regions->Mark(cell, ENEMYON_FLAG, weight);
  for (Region* near : _regions->GetNeighbouringRegions(cell, neighbouringRegionsEnemy)) {
    if (_regions->HasAny(*near, ENEMYGOALKEEPER_FLAG | ENEMYON_FLAG | ENEMYNEIGHBOUR_FLAG)) continue;
    _regions->Mark(*near, ENEMYNEIGHBOUR_FLAG, Falloff(weight, RingDistance(cell, *near), neighbouringRegionsEnemy));
  }
}

void AiTestTeam::WeighTeammate(const AiTestPlayer& mate, const Region* carrier) {
  Region& cell = *_regions->WorldPosToRegion(mate.Position());
  if (mate.IsGoalkeeper() || !cell.IsValid()) return;
  const bool defender = mate.PositionType() == TeamPositionType::Defender;

  int weight = mate.HasBall() ? kCarrierWeight : GetPlayerWeight(true, mate.PositionType());
  _regions->SetFlag(cell, mate.HasBall() ? TEAMWITHBALLON_FLAG : TEAMON_FLAG);
  if (!_regions->CheckFlag(cell, GOAL_FLAG)) {
    if (_regions->CheckFlag(cell, ENEMYON_FLAG)) weight += enemyOnTeammateWeight * (defender ? 2 : 1);
    cell.Weight += weight;
  }

  const bool tooClose = carrier && Distance(mate.Position(), _ball->Owner()->Position()) <= teammateTooCloseDistance;
  const int radius = mate.HasBall() ? 1 : neighbouringRegionsTeam - tooClose;
  const Support support{cell, weight, carrier, carrier && Regions::IsInPenaltyArea(cell, Opposite(Side()))};
  const Region* attackingPlace = defender ? nullptr : mate.AttackRegion();

  for (Region* near : _regions->GetNeighbouringRegions(cell, radius)) {
    if (_regions->CheckFlag(*near, GOAL_FLAG)) continue;
    if (attackingPlace && GoalDistance(near->x) <= GoalDistance(attackingPlace->x))
      _regions->SetFlag(*near, TEAMONOFFENSEPOSITION);
    if (near == &cell) continue;
    if (mate.HasBall()) {
      _regions->SetFlag(*near, TEAMNEIGHBOURWITHBALL_FLAG);
      near->Weight = weight - weight / neighbouringRegionsTeam;
    } else {
      WeighSupport(*near, support);
    }
  }
}

void AiTestTeam::WeighSupport(Region& neighbour, const Support& support) {
  const auto& [cell, weight, carrier, inBox] = support;
  const int ring = RingDistance(cell, neighbour);
  const int faded = Falloff(weight, ring, neighbouringRegionsTeam);
  const int passLength = carrier ? Manhattan(cell, *carrier) : 0;

  // In the box he wants the ball towards the goal; elsewhere towards the passer or, from far off, ahead of him.
  const Cell goal = GoalCell(Opposite(Side()));
  const bool closer = carrier && (inBox ? Manhattan(neighbour, goal) < Manhattan(cell, goal) - 1
                                        : Manhattan(neighbour, *carrier) < passLength);
  if (_regions->HasAny(neighbour, TEAMON_FLAG | TEAMNEIGHBOUR_FLAG) && neighbour.Weight >= (closer ? weight : faded))
    return;

  const bool ahead =
      carrier && !inBox && passLength >= distanceFromBallOwner && GoalDistance(neighbour.x) < GoalDistance(cell.x);
  const bool inside = neighbour.y >= kEdgeRows && neighbour.y < _regions->Rows() - kEdgeRows &&
                      neighbour.x >= kEdgeColumns && neighbour.x < _regions->Columns() - kEdgeColumns;
  _regions->SetFlag(neighbour, TEAMNEIGHBOUR_FLAG);
  if (inside && (closer || ahead)) {
    neighbour.Weight = weight;
  } else {
    neighbour.Weight = ring == 2 && inBox && passLength < kCloseInBox ? faded / 2 : faded;
  }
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
