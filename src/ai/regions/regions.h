#pragma once

#include <span>
#include <utility>
#include <vector>

#include "ai/regions/region_factory.h"
#include "ai/regions/region_priority_queue.h"

namespace Torvesk::Kestrova {

/// One view of the grid, a player's or a team's. A weight pass clears it, flags and weighs cells, and asks for the
/// best.
class Regions : public Component {
 public:
  /// The answer to a query. All queries share one buffer, so it is good until the next.
  using Cells = std::span<Region* const>;

  void Setup(RegionFactory* factory);
  bool IsSetUp() const { return !_regions.empty(); }
  int Columns() const { return _numRegionsX; }
  int Rows() const { return _numRegionsY; }

  // Finding cells. Off the grid, the pointers lead to a region that is not valid.

  bool PosIsValid(Cell cell) const {
    return cell.x >= 0 && cell.x < _numRegionsX && cell.y >= 0 && cell.y < _numRegionsY;
  }
  Region* At(Cell cell) { return PosIsValid(cell) ? &_regions[cell.x + cell.y * _numRegionsX] : &_invalidRegion; }
  /// Indices are given for a team on the left; one on the right sees the pitch turned half round.
  Region* IndexToRegion(int index, FieldSide side = FieldSide::Left);
  Region* WorldPosToRegion(Vector3 position);
  Vector3 RegionToWorldPos(Cell cell) const;
  /// Columns from the goal line that a team of that side defends.
  int XBySide(int column, FieldSide side) const { return side == FieldSide::Left ? column : _numRegionsX - 1 - column; }
  bool IsAwayGoal(FieldSide attackers, const Region& region) const;
  static bool IsInPenaltyArea(Cell cell, FieldSide side);
  static bool RegionIsInRange(Cell center, Cell cell, int range) { return RingDistance(center, cell) <= range; }

  // Shapes (regions_shapes.cpp), column by column

  /// Both corners included.
  Cells GetRegionArea(Cell start, Cell end);
  /// The same cells handed to `visit` one by one instead of gathered in the buffer, and row by row, as they lie in
  /// memory: for a weighing in which no cell depends on another.
  template <class Visit>
  void ForEachInArea(Cell start, Cell end, Visit&& visit);
  /// The centre included.
  Cells GetNeighbouringRegions(Cell center, int distance = 1);
  template <class Visit>
  void ForEachNeighbour(Cell center, int distance, Visit&& visit) {
    ForEachInArea({center.x - distance, center.y - distance}, {center.x + distance, center.y + distance}, visit);
  }
  Cells GetNeighbouringRegionsRing(Cell center, int distance);
  /// A cone that opens at a right angle, cut off after that many columns and rows.
  Cells GetRegionsInDirection(Cell apex, Heading heading, Cell distance);
  /// Without `from`, ending in `to`.
  Cells Trajectory(Cell from, Cell to);
  /// Of a yaw in 0..360.
  static Heading AngleToHeading(float angle);
  static PositionRelationship GetRegionsRelationship(Cell first, Cell second, Heading heading);

  // Weights and flags. A region that is not valid takes neither.

  void ClearAll();
  void AddWeight(Region& region, int weight) { region.Weight += region.IsValid() ? weight : 0; }
  void SetFlag(const Region& region, RegionFlags flag) {
    if (region.IsValid()) _regionFlags[region.Index] = _regionFlags[region.Index] | flag;
  }
  void Mark(Region& region, RegionFlags flag, int weight) {
    SetFlag(region, flag);
    AddWeight(region, weight);
  }
  RegionFlags FlagsFor(const Region& region) const {
    return region.IsValid() ? _regionFlags[region.Index] : RegionFlags::None;
  }
  /// Whether it has all of the flags, or any of them.
  bool CheckFlag(const Region& region, RegionFlags flags) const { return (FlagsFor(region) & flags) == flags; }
  bool HasAny(const Region& region, RegionFlags flags) const { return (FlagsFor(region) & flags) != RegionFlags::None; }
  /// Raises the cells of and around team mates, the more the nearer they are to a column.
  void DistRegionWeights(int refX, float distRegionMult, FieldSide side, int neighbourFree);

  // Both choices fill `best`, best first and with nulls at the end, and answer whether they found any.

  /// Where a player of the earlier AI may go or, with the ball in an attack, pass.
  bool GetBestRegions(Cell reference, bool hasBall, bool isAttacking, FieldSide side, std::span<Region*> best);
  /// Where a carrier of the current AI may play. His reach and his angle grow with `ballHandling`, 0 to 100.
  bool GetBestRegions(Cell reference, FieldSide side, Cell currentRegion, float ballHandling, std::span<Region*> best);

  Ref<RegionFactory> regionFactory;
  /// At no ball handling and at full: his reach in cells, the radius within which any direction will do, and his
  /// widest turn in degrees.
  int regionMinDist = 6, regionMaxDist = 20;
  int regionMinBehindDist = 2, regionMaxBehindDist = 4;
  int regionMinAngle = 60, regionMaxAngle = 180;

 private:
  void Collect(Cell cell);
  /// The corners of the part of that rectangle that lies on the grid: the least column and row, then the greatest.
  /// When none of it does, some of the first exceed the second.
  std::pair<Cell, Cell> OnThePitch(Cell start, Cell end) const {
    return {
        {std::max(std::min(start.x, end.x), 0), std::max(std::min(start.y, end.y), 0)},
        {std::min(std::max(start.x, end.x), _numRegionsX - 1), std::min(std::max(start.y, end.y), _numRegionsY - 1)}};
  }
  bool TakeBest(std::span<Region*> best);

  std::vector<Region> _regions;
  std::vector<RegionFlags> _regionFlags;
  Region _invalidRegion;
  RegionPriorityQueue _prioQueue;
  std::vector<Region*> _found;
  /// Of each column, in the last `DistRegionWeights`.
  std::vector<int> _columnRaise;
  int _numRegionsX = 0, _numRegionsY = 0;
};

template <class Visit>
void Regions::ForEachInArea(Cell start, Cell end, Visit&& visit) {
  const auto [first, last] = OnThePitch(start, end);
  // Held apart, so that what `visit` writes cannot make them be read again.
  Region* const cells = _regions.data();
  const int columns = _numRegionsX;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) visit(cells[x + y * columns]);
  }
}

}  // namespace Torvesk::Kestrova
