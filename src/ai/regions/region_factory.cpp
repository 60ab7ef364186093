/*
 * Lays a grid of equal cells over the field collider's rectangle and converts between world
 * positions, column and row pairs, and flat indices. The cell size is worked out from the collider
 * at each call, so nothing here is cached.
 */
#include "ai/regions/region_factory.h"

#include "ai/regions/regions_ui.h"
#include "engine/physics/collider.h"
#include "match/game.h"

namespace Torvesk::Kestrova {

void RegionFactory::OnCreate() {
  if (regionsUI && regionsUI->IsEnabled()) regionsUI->Setup();
}

void RegionFactory::OnFirstFrame() {
  if (Game* game = Game::Instance()) game->SetupHrisko(this);
}

float RegionFactory::FieldWidth() const { return fieldCollider ? fieldCollider->size.x : 0; }

float RegionFactory::FieldHeight() const { return fieldCollider ? fieldCollider->size.z : 0; }

Vector3 RegionFactory::FieldStart() const {
  return fieldCollider ? fieldCollider->Position() - fieldCollider->size.Flat() / 2 : Vector3();
}

std::vector<Region> RegionFactory::CreateRegions() const {
  // Row by row, so that a cell's place in the vector equals its index; `Regions` looks cells up by
  // that rule.
  std::vector<Region> regions;
  for (int y = 0; y < numRegionsY; ++y) {
    for (int x = 0; x < numRegionsX; ++x) regions.emplace_back(x, y, PosToIndex(x, y));
  }
  return regions;
}

int RegionFactory::RawWorldPosToValidIndex(Vector3 position) const {
  const Vector3 fromStart = position - FieldStart();
  // Rounding down matters: a point just before the start corner gives -1 and is refused, where
  // truncation would put it in column 0. A point exactly on the far edge gives `numRegionsX` and
  // is refused too.
  const int column = Math::FloorToInt(fromStart.x / RegionWidth()),
            row = Math::FloorToInt(fromStart.z / RegionHeight());
  return column >= 0 && column < numRegionsX && row >= 0 && row < numRegionsY ? PosToIndex(column, row) : -1;
}

Vector3 RegionFactory::RegionToWorldPos(float column, float row) const {
  return FieldStart() + Vector3((column + 0.5f) * RegionWidth(), 0, (row + 0.5f) * RegionHeight());
}

std::vector<int> RegionFactory::GetNeighbouringIndices(int x, int y, int distance) const {
  std::vector<int> ring;
  for (int column = std::max(x - distance, 0); column <= std::min(x + distance, numRegionsX - 1); ++column) {
    for (int row = std::max(y - distance, 0); row <= std::min(y + distance, numRegionsY - 1); ++row) {
      // Distance 0 gives an empty ring, not the cell itself.
      if (distance > 0 && RingDistance({x, y}, {column, row}) == distance) ring.push_back(PosToIndex(column, row));
    }
  }
  return ring;
}

}  // namespace Torvesk::Kestrova
