/*
 * Holds the cells and flags of one view of the grid and picks the best cells from it. `Setup` has
 * to come first, since it sizes every buffer. A pass then clears the view, adds flags and weights,
 * and calls one of the two `GetBestRegions`, which filter the cells into the shared priority queue
 * and drain it through `TakeBest`. The results point into `_regions`, so another `Setup` leaves
 * older pointers dangling.
 */
#include "ai/regions/regions.h"

namespace Torvesk::Kestrova {
namespace {

using enum RegionFlags;

/// The penalty areas on the match's grid of 43 by 25.
constexpr int kFirstPenaltyRow = 5, kLastPenaltyRow = 19, kLeftPenaltyColumn = 6, kRightPenaltyColumn = 36;

float Between(int from, int to, float t) { return Math::Lerp(static_cast<float>(from), static_cast<float>(to), t); }

}  // namespace

void Regions::Setup(RegionFactory* factory) {
  regionFactory = factory;
  _numRegionsX = factory->numRegionsX;
  _numRegionsY = factory->numRegionsY;
  _regions = factory->CreateRegions();
  _regionFlags.assign(_regions.size(), None);
  _prioQueue = RegionPriorityQueue(_regions.size());
  _found.reserve(_regions.size());
  _columnRaise.assign(_numRegionsX, 0);
}

Region* Regions::IndexToRegion(int index, FieldSide side) {
  if (index < 0 || index >= std::ssize(_regions)) return &_invalidRegion;
  // Counting from the end is a half turn: with 43 by 25 cells, index 0 becomes 1074, which is
  // column 42 of row 24.
  return &_regions[side == FieldSide::Left ? index : _regions.size() - 1 - index];
}

Region* Regions::WorldPosToRegion(Vector3 position) {
  return IndexToRegion(regionFactory ? regionFactory->RawWorldPosToValidIndex(position) : -1);
}

Vector3 Regions::RegionToWorldPos(Cell cell) const {
  return regionFactory->RegionToWorldPos(static_cast<float>(cell.x), static_cast<float>(cell.y));
}

bool Regions::IsAwayGoal(FieldSide attackers, const Region& region) const {
  // Compares the plain index without the half turn of `IndexToRegion`, because the factory keeps a
  // separate list for each goal.
  return std::ranges::count(regionFactory->AttackedGoalIndexes(attackers), region.Index) > 0;
}

bool Regions::IsInPenaltyArea(Cell cell, FieldSide side) {
  const bool deepEnough = side == FieldSide::Left ? cell.x <= kLeftPenaltyColumn : cell.x >= kRightPenaltyColumn;
  return deepEnough && cell.y >= kFirstPenaltyRow && cell.y <= kLastPenaltyRow;
}

void Regions::ClearAll() {
  // Needed before each pass: weights are added up and flags are combined, so old values would
  // otherwise carry over.
  for (Region& region : _regions) region.ClearWeight();
  std::ranges::fill(_regionFlags, None);
}

void Regions::DistRegionWeights(int refX, float distRegionMult, FieldSide side, int neighbourFree) {
  // The raise for closeness depends on the column alone.
  const float columns = static_cast<float>(_numRegionsX);
  for (int x = 0; x < _numRegionsX; ++x) {
    const float distance = static_cast<float>(std::abs(refX - x));
    const int closeness = Math::RoundToInt(Math::Lerp(columns * distRegionMult, 0, distance / columns));
    // Doubled within a quarter of the pitch, which makes a step. With 43 columns and a multiplier
    // of 1, a column 10 away gets 33 * 2 = 66, but one 11 away gets only 32.
    _columnRaise[x] = closeness * (distance <= columns / 4 ? 2 : 1);
  }
  // Cell by cell in order: towards -x a cell ahead has had its raise already.
  const int forward = side == FieldSide::Left ? 1 : -1;
  for (std::size_t index = 0; index < _regions.size(); ++index) {
    if ((_regionFlags[index] & (TEAMON_FLAG | TEAMNEIGHBOUR_FLAG)) == None) continue;
    Region& region = _regions[index];
    const Region& ahead = *At({region.x + forward, region.y});
    // At the edge `At` returns the invalid region, so a cell with nothing ahead of it gets no
    // bonus for free space.
    region.Weight += _columnRaise[region.x] + (ahead.IsValid() && ahead.Weight == 0 ? neighbourFree : 0);
  }
}

bool Regions::GetBestRegions(Cell reference, bool hasBall, bool isAttacking, FieldSide side, std::span<Region*> best) {
  _prioQueue.SetParams({reference, isAttacking, side});
  const RegionFlags eligible = hasBall && isAttacking ? MOVERANGE_FLAG | TEAMON_FLAG | TEAMFOV_FLAG : MOVERANGE_FLAG;
  for (Region& region : _regions) {
    // Only a weight of exactly 0 rules a cell out; a negative one still competes here, unlike in
    // the other overload.
    if (region.Weight != 0 && HasAny(region, eligible)) _prioQueue.Enqueue(region);
  }
  return TakeBest(best);
}

bool Regions::GetBestRegions(Cell reference, FieldSide side, Cell currentRegion, float ballHandling,
                             std::span<Region*> best) {
  _prioQueue.SetParams({reference, true, side});
  const float skill = ballHandling / 100;
  const float maxDist = Math::Round(Between(regionMinDist, regionMaxDist, skill));
  const float behindDist = Math::Round(Between(regionMinBehindDist, regionMaxBehindDist, skill));
  const float maxAngle = Math::Round(Between(regionMinAngle, regionMaxAngle, skill));
  // Reach and angle are measured from the carrier's own cell, while the queue breaks ties by
  // nearness to `reference`.
  const Vector3 origin = RegionToWorldPos(currentRegion);
  const Vector3 forward = RegionToWorldPos(reference) - origin;

  const auto isInReach = [&](const Region& region) {
    const float distance = static_cast<float>(Manhattan(region, currentRegion));
    // Settles the near and the far cells without working out an angle.
    if (distance <= behindDist || distance > maxDist) return distance <= behindDist;
    // The wider the turn, the shorter the reach.
    const float angle = Angle(forward, RegionToWorldPos(region) - origin);
    const float turn = Math::InverseLerp(static_cast<float>(regionMinAngle), static_cast<float>(regionMaxAngle), angle);
    // At a handling of 50, `maxDist` is 13, `behindDist` 3 and `maxAngle` 120. A turn of 60
    // degrees then allows 13 steps, one of 90 allows 11.25 and one of 120 allows 9.5; beyond that
    // only the 3 nearest steps count.
    return angle <= maxAngle && distance <= Math::Lerp(maxDist, static_cast<float>(regionMinDist), turn);
  };
  for (Region& region : _regions) {
    const bool wanted =
        region.Weight > 0 && HasAny(region, GOAL_FLAG | TEAMON_FLAG | TEAMNEIGHBOUR_FLAG | TEAMONOFFENSEPOSITION);
    if (wanted && isInReach(region)) _prioQueue.Enqueue(region);
  }
  return TakeBest(best);
}

bool Regions::TakeBest(std::span<Region*> best) {
  _prioQueue.TakeBest(best);
  // The queue puts nulls after the last cell, so a null in front means that none was found. An
  // empty span also answers false, though the queue has been emptied all the same.
  return !best.empty() && best.front();
}

}  // namespace Torvesk::Kestrova
