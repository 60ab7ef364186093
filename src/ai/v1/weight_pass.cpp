/*
 * Fills a player's grid with flags and weights from which his next cell is picked. The constructor
 * takes a snapshot of who has the ball and whether he should attack, and `Run` then adds the
 * influence of the movement area, team mates, opponents, goal and loose ball. The order matters:
 * later steps test the `MY_FOV` and `MOVERANGE_FLAG` flags that the first steps set. Weights pile
 * up in the cells, so the grid has to be cleared before each pass, as `AIController::DoWeights`
 * does.
 */
#include "ai/v1/weight_pass.h"

#include "ball/ball_controller.h"
#include "match/game.h"
#include "players/team.h"

namespace Torvesk::Kestrova::AI::v1 {
namespace {

using enum RegionFlags;

// Distances are in cells.

/// The thirds of the pitch, from his own goal line.
constexpr int HomeFieldDefenseBoundary = 14, AwayFieldDefenseBoundary = 28;
/// Nearer his own goal line than this he is in danger, and the other goal is in range from as far.
constexpr int kGoalZone = 8;
constexpr Cell kOwnView{10, 10}, kMateView{5, 1};
constexpr int kDribbleReach = 4, kFormationRadius = 3, kPressReach = 2;

constexpr int kMovementStep = 25, kNearFormationWeight = 25;
// Positive weights draw him to a cell and negative ones put him off. The mate and path weights
// count when he has the ball, the crowding weights below when he has not.
constexpr int kMateWeight = 50, kMatePathWeight = 75, kWellLedWeight = 85, kPassAcrossOwnGoalWeight = -25;
constexpr int kOnMateWeight = -15, kBesideMateWeight = -10;
constexpr int kOnOpponentWeight = -15, kBesideOpponentWeight = -10, kNearOpponentWeight = -5;
constexpr int kFarCarrierWeight = 50, kNearCarrierWeight = 125, kCarrierPathWeight = 75, kPassingLaneWeight = 25;
constexpr int kGoalWeight = 90, kGoalWeightPerColumn = 5, kKeeperWeight = -25, kBesideKeeperWeight = -10;
constexpr int kMovingBallWeight = 50, kStillBallWeight = 75;

Heading HeadingBetween(const SoccerPlayer& from, const SoccerPlayer& to) {
  return Regions::AngleToHeading(AIController::AngleBetweenPositions(from.Position(), to.Position()));
}

// Both ends count, and they may come in either order.
bool IsBetween(int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); }

/// A longer pass is played further ahead of its receiver.
bool IsWellLed(int passLength, int lead) {
  // A pass of 8 cells suits a lead of 4 columns, one of 5 suits a lead of 3, and one of 3 suits a
  // lead of 2 or less.
  return lead > 3 ? passLength > 7 : (lead == 3 ? IsBetween(passLength, 4, 7) : passLength < 4);
}

}  // namespace

// Members are initialised in the order of their declaration. `_attacking` must stay last, because
// `JudgeAttacking` reads the ball, the grid, the side and both possession flags.
WeightPass::WeightPass(const SoccerPlayer& player, const AISettings& settings, const AIController::Marks* marks)
    : _player(player),
      _settings(settings),
      _marks(marks),
      _team(*player.parentTeam),
      _otherTeam(*Game::Instance()->OtherTeam(&_team)),
      _ball(*BallController::Instance()),
      _grid(*player.GetRegions()),
      _side(_team.fieldSide),
      _here(CellOf(player.Position())),
      _ballCell(CellOf(_ball.Position())),
      _hasBall(player.HasBall()),
      _teamHasBall(_team.HasBall()),
      _attacking(JudgeAttacking()) {}

bool WeightPass::JudgeAttacking() const {
  if (!_ballCell.IsValid()) return false;
  if (_hasBall) return true;
  // With a goalkeeper on the ball, his own side attacks if the ball is in the keeper's hands, and
  // the other side attacks if it is not.
  if (const BallOwner* owner = _ball.Owner(); owner && owner->IsGoalkeeper())
    return _teamHasBall == owner->BallInHands();
  // Beyond depth 28 he attacks whoever has the ball. At depth 20 he does so only if his team has
  // it.
  return Depth(_ballCell.x) > AwayFieldDefenseBoundary ||
         (_teamHasBall && Depth(_ballCell.x) >= HomeFieldDefenseBoundary);
}

void WeightPass::Run() {
  for (const Region* seen : _grid.GetRegionsInDirection(_here, _player.RotationHeading(), kOwnView))
    _grid.SetFlag(*seen, MY_FOV);
  // Must run before the steps below, which ask `CanGoTo` about the cells flagged here.
  WeighMovementArea();
  for (const SoccerPlayer* mate : _team.FieldPlayers()) {
    Region& cell = CellOf(mate->Position());
    if (mate == &_player || !cell.IsValid()) continue;
    _grid.SetFlag(cell, TEAMON_FLAG);
    _hasBall ? WeighPassOption(*mate, cell) : WeighCrowding(cell);
  }
  for (const SoccerPlayer* opponent : _otherTeam.Present()) WeighOpponent(*opponent);
  if (_hasBall && _teamHasBall && _settings.useGoalRegions) WeighGoal();
  if (_ballCell.IsValid() && !_ball.HasOwner()) WeighLooseBall();
}

void WeightPass::WeighMovementArea() {
  const int upper = _team.GetFormationUpperY(_player, !_attacking);
  const int lower = _team.GetFormationLowerY(_player, !_attacking);
  const int myDepth = Depth(_here.x);
  const bool inDanger = myDepth < kGoalZone;
  // The offside line limits him only while he attacks without the ball; otherwise the limit is the
  // full number of columns.
  const int deepest = _attacking && !_hasBall ? Depth(_team.OffsideLineX()) : _grid.Columns();

  for (Region* region : _grid.GetRegionArea(*_player.MoveAreaStart(), *_player.MoveAreaEnd())) {
    const int depth = Depth(region->x);
    if (_hasBall && std::abs(depth - myDepth) > kDribbleReach) continue;
    // A negative limit means none. The limiting columns themselves are shut out, while the deepest
    // one is still allowed.
    if ((upper >= 0 && depth >= Depth(upper)) || (lower >= 0 && depth <= Depth(lower)) || depth > deepest) continue;
    const bool withThePlay = _attacking ? depth >= myDepth : depth <= myDepth;
    // The booleans count as 0 or 1. An attacker at depth 5 is in danger, so cells level or ahead
    // get 3 steps, or 75, and cells behind get 0. At depth 20 it is 2 steps ahead and 1 behind.
    const int steps = withThePlay ? 1 + _attacking + inDanger : !inDanger;
    // The flag is set even when the setting turns the weight off, because `CanGoTo` depends on it.
    _grid.Mark(*region, MOVERANGE_FLAG, _settings.useMovementBoundaryRegions ? steps * kMovementStep : 0);
  }

  for (Region* region : _grid.GetNeighbouringRegions(_attacking ? *_player.AttackRegion() : *_player.DefenseRegion(),
                                                     kFormationRadius)) {
    if (CanGoTo(*region)) _grid.Mark(*region, MOVESUBRANGE_FLAG, kNearFormationWeight);
  }
}

void WeightPass::WeighPassOption(const SoccerPlayer& mate, Region& cell) {
  // Applies when both passer and receiver are near their own goal line: the mate's cell then gets
  // 50 - 25 = 25.
  const int risk = Depth(_here.x) < kGoalZone && Depth(cell.x) < kGoalZone ? kPassAcrossOwnGoalWeight : 0;
  cell.Weight += kMateWeight + risk;
  // A mate outside his view keeps the basic weight, but the cells ahead of him are not offered.
  if (!_grid.CheckFlag(cell, MY_FOV)) return;

  const Region &start = *mate.MoveAreaStart(), &end = *mate.MoveAreaEnd();
  for (Region* ahead : _grid.GetRegionsInDirection(cell, HeadingBetween(mate, *_otherTeam.Brankar()), kMateView)) {
    // The cells ahead count only inside the mate's own movement area, where he could go to meet
    // the pass.
    if (!IsBetween(ahead->x, start.x, end.x) || !IsBetween(ahead->y, start.y, end.y)) continue;
    const bool wellLed = IsWellLed(Manhattan(_here, cell), std::abs(ahead->x - cell.x));
    _grid.Mark(*ahead, TEAMFOV_FLAG, risk + (wellLed ? kWellLedWeight : kMatePathWeight));
  }
}

// Neighbours are flagged wherever they lie, but only cells within his own reach lose weight.
void WeightPass::WeighCrowding(Region& cell) {
  if (CanGoTo(cell)) cell.Weight += kOnMateWeight;
  for (Region* near : _grid.GetNeighbouringRegionsRing(cell, 1))
    _grid.Mark(*near, TEAMNEIGHBOUR_FLAG, CanGoTo(*near) ? kBesideMateWeight : 0);
}

void WeightPass::WeighOpponent(const SoccerPlayer& opponent) {
  // An opposing goalkeeper counts only while he has the ball out of his hands.
  if (opponent.IsGoalkeeper() && (!opponent.HasBall() || opponent.BallInHands())) return;
  Region& cell = CellOf(opponent.Position());
  // With the ball he minds opponents anywhere on the grid; without it, only those in cells that he
  // may enter.
  if (!cell.IsValid() || !(_hasBall || CanGoTo(cell))) return;

  _grid.SetFlag(cell, ENEMYON_FLAG);
  if (_teamHasBall && _attacking) {
    AvoidOpponent(cell);
  } else if (opponent.HasBall()) {
    PressCarrier(opponent, cell);
  } else if (_ballCell.IsValid()) {
    CutPassingLane(cell);
  }
}

void WeightPass::AvoidOpponent(Region& cell) {
  cell.Weight += kOnOpponentWeight;
  for (Region* near : _grid.GetNeighbouringRegions(cell, 2)) {
    // The opponent's own cell has had its weight above. Of the others, ring 1 loses 10 and ring 2
    // loses 5.
    if (near == &cell) continue;
    const int weight = RingDistance(cell, *near) == 1 ? kBesideOpponentWeight : kNearOpponentWeight;
    _grid.Mark(*near, ENEMYNEIGHBOUR_FLAG, _hasBall || CanGoTo(*near) ? weight : 0);
  }
}

void WeightPass::PressCarrier(const SoccerPlayer& carrier, Region& cell) {
  const SoccerPlayer& keeper = *_team.Brankar();
  // The carrier is his to press when he stands near his formation cell or at most 2 columns away.
  // Otherwise the carrier's cell draws him with 50 instead of 125, and he is drawn to the line
  // between the carrier and his own keeper.
  const bool mine = _grid.CheckFlag(cell, MOVESUBRANGE_FLAG) || std::abs(cell.x - _here.x) <= kPressReach;
  Attract(cell, ENEMYWITHBALL_FLAG, mine ? kNearCarrierWeight : kFarCarrierWeight);
  if (!mine) {
    AttractInRange(_grid.Trajectory(cell, CellOf(keeper.Position())), ENEMYTOGOALIE_FLAG, kFarCarrierWeight);
  } else if (!IsLocked(cell)) {
    AttractInRange(_grid.GetRegionsInDirection(cell, HeadingBetween(carrier, keeper), {1, 1}), ENEMYFOV_FLAG,
                   kCarrierPathWeight);
  }
}

void WeightPass::CutPassingLane(const Region& cell) {
  const auto goalSideOf = [&](Cell place) {
    // Shifts a cell one column towards his own goal, so that he stands on the goal side of the
    // lane. For the left team, column 20 becomes 19; the clamp keeps column 0 at 0.
    return Cell{Math::Clamp(place.x + (_side == FieldSide::Right ? 1 : -1), 0, _grid.Columns() - 1), place.y};
  };
  AttractInRange(_grid.Trajectory(goalSideOf(cell), goalSideOf(_ballCell)), ENEMYTOBALL_FLAG, kPassingLaneWeight);
}

void WeightPass::AttractInRange(Regions::Cells cells, RegionFlags flag, int weight) {
  // Cells out of reach are still flagged, with a weight of 0.
  for (Region* region : cells) Attract(*region, flag, CanGoTo(*region) ? weight : 0);
}

void WeightPass::WeighGoal() {
  const int goalDistance = _grid.XBySide(_here.x, Opposite(_side));
  if (goalDistance > kGoalZone) return;

  // At 3 columns from the goal line the weight is 90 - 15 = 75, and at the limit of 8 it is 50.
  const int weight = kGoalWeight - kGoalWeightPerColumn * goalDistance;
  for (const int index : _grid.regionFactory->AttackedGoalIndexes(_side)) {
    Region& goal = *_grid.IndexToRegion(index);
    _grid.Mark(goal, GOAL_FLAG, weight);
    for (const int out : {1, 2}) {
      // The two ends differ: only the right goal's approach draws nearly as much as the goal itself.
      const int fade = out * kGoalWeightPerColumn;
      const bool attacksRight = _side == FieldSide::Left;
      _grid.Mark(*_grid.At({goal.x + (attacksRight ? -out : out), goal.y}), GOAL_FLAG,
                 attacksRight ? weight - fade : fade);
    }
  }

  Region& keeper = CellOf(_otherTeam.Brankar()->Position());
  if (!keeper.IsValid()) return;
  // These come on top of the goal weights, so among goal cells of equal weight he favours those
  // away from the keeper.
  _grid.Mark(keeper, ENEMYGOALKEEPER_FLAG, kKeeperWeight);
  for (Region* near : _grid.GetNeighbouringRegionsRing(keeper, 1)) {
    if (!IsLocked(*near)) _grid.Mark(*near, ENEMYGOALKEEPER_FLAG, kBesideKeeperWeight);
  }
}

void WeightPass::WeighLooseBall() {
  // When attacking, a passed ball adds 50; when defending, one that was not passed adds 25.
  // `IsPasee` adds another 25 in either case.
  const int eagerness =
      (_attacking ? (_ball.IsPassed() ? 50 : 0) : (_ball.IsPassed() ? 0 : 25)) + (_player.IsPasee() ? 25 : 0);
  const Region& target = CellOf(_ball.Target());
  // Without a separate valid target to run to, the ball's present cell is the one that draws him.
  if (!_ball.IsMovingAI() || _ball.CanBeFocused() || &target == &_ballCell || !target.IsValid()) {
    return Attract(_ballCell, BALL_CURRENT, eagerness + (_ball.IsMovingAI() ? kMovingBallWeight : kStillBallWeight));
  }
  for (Region* onPath : _grid.Trajectory(_ballCell, target)) {
    const bool last = onPath == &target;
    // There is no `CanGoTo` test here, so cells outside his movement range are weighed too. With
    // an eagerness of 75, the target gets 150 and the cells before it 125.
    Attract(*onPath, last ? BALL_TARGET : BALL_TRAJECTORY, eagerness + (last ? kStillBallWeight : kMovingBallWeight));
  }
}

}  // namespace Torvesk::Kestrova::AI::v1
