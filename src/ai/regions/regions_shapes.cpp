/*
 * Gathers cells by shape into the shared `_found` buffer and classifies directions and relative
 * positions. The ring and the cone first collect a clipped rectangle through `GetRegionArea` and
 * then erase what does not belong, which keeps the column by column order. Each query overwrites
 * the result of the one before.
 */
#include <array>

#include "ai/regions/regions.h"

namespace Torvesk::Kestrova {
namespace {

/// One step along each heading, in the enumeration's order.
constexpr std::array<Cell, 8> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

/// An offset as seen along a heading: how far ahead, and how far to the left.
Cell SeenAlong(Heading heading, Cell offset) {
  const Cell step = kSteps[static_cast<int>(heading)];
  // For the step {1, 0}, the offset {2, 1} gives 2 ahead and 1 to the left. Along a diagonal both
  // numbers are scaled alike, so comparing one with the other still works.
  return {offset.x * step.x + offset.y * step.y, offset.y * step.x - offset.x * step.y};
}

}  // namespace

void Regions::Collect(Cell cell) {
  if (PosIsValid(cell)) _found.push_back(At(cell));
}

Regions::Cells Regions::GetRegionArea(Cell start, Cell end) {
  _found.clear();
  const auto [first, last] = OnThePitch(start, end);
  for (int x = first.x; x <= last.x; ++x) {
    for (int y = first.y; y <= last.y; ++y) _found.push_back(At({x, y}));
  }
  return _found;
}

Regions::Cells Regions::GetNeighbouringRegions(Cell center, int distance) {
  return GetRegionArea({center.x - distance, center.y - distance}, {center.x + distance, center.y + distance});
}

Regions::Cells Regions::GetNeighbouringRegionsRing(Cell center, int distance) {
  GetNeighbouringRegions(center, distance);
  std::erase_if(_found, [&](const Region* region) { return RingDistance(center, *region) != distance; });
  return _found;
}

Regions::Cells Regions::GetRegionsInDirection(Cell apex, Heading heading, Cell distance) {
  GetRegionArea({apex.x - distance.x, apex.y - distance.y}, {apex.x + distance.x, apex.y + distance.y});
  std::erase_if(_found, [&](const Region* region) {
    const auto [ahead, left] = SeenAlong(heading, {region->x - apex.x, region->y - apex.y});
    // Drops the apex and whatever lies beside or behind it; cells exactly on the cone's edges
    // stay.
    return ahead <= 0 || std::abs(left) > ahead;
  });
  return _found;
}

Regions::Cells Regions::Trajectory(Cell from, Cell to) {
  _found.clear();
  const int columns = std::abs(to.x - from.x), rows = std::abs(to.y - from.y);
  Cell at = from;
  for (int across = 0, down = 0; across < columns || down < rows;) {
    // Which of the next column's and the next row's borders the line crosses first; both at a corner.
    const int order = CompareValues((2 * across + 1) * rows, (2 * down + 1) * columns);
    if (order <= 0) {
      at.x += to.x > from.x ? 1 : -1;
      ++across;
    }
    if (order >= 0) {
      at.y += to.y > from.y ? 1 : -1;
      ++down;
    }
    Collect(at);
  }
  return _found;
}

Heading Regions::AngleToHeading(float angle) {
  using enum Heading;
  constexpr std::array kClockwise{Bottom, BottomRight, Right, TopRight, Top, TopLeft, Left, BottomLeft};
  // Each heading covers 45 degrees around its centre: 22.5 is still sector 0, and 30 is sector 1.
  // Above 337.5 the result is 8, which falls back to `Bottom` below.
  const int sector = Math::CeilToInt((angle - 22.5f) / 45);
  return sector > 0 && sector < std::ssize(kClockwise) ? kClockwise[sector] : Bottom;
}

PositionRelationship Regions::GetRegionsRelationship(Cell first, Cell second, Heading heading) {
  using enum PositionRelationship;
  const auto [ahead, left] = SeenAlong(heading, {second.x - first.x, second.y - first.y});
  if (ahead != 0) return ahead > 0 ? Front : Back;
  const bool diagonal = heading >= Heading::TopLeft;
  // Nothing ahead and nothing to the side means the same cell, which counts as `Front` along a
  // diagonal. The test for a diagonal relies on those headings coming last in the enumeration.
  if (left == 0) return diagonal ? Front : Same;
  return left > 0 ? Left : Right;
}

}  // namespace Torvesk::Kestrova
