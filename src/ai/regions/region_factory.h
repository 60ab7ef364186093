#pragma once

#include <vector>

#include "ai/regions/region.h"
#include "core/game_types.h"
#include "core/prelude.h"

namespace Engine {
class BoxCollider;
}

namespace Torvesk::Kestrova {

class RegionsUI;

/// The geometry of the grid that the AI lays over the pitch. "Home" is the goal at -x.
class RegionFactory : public Component {
 public:
  /// Along x and along z.
  float FieldWidth() const;
  float FieldHeight() const;
  float RegionWidth() const { return numRegionsX > 0 ? FieldWidth() / static_cast<float>(numRegionsX) : 1; }
  float RegionHeight() const { return numRegionsY > 0 ? FieldHeight() / static_cast<float>(numRegionsY) : 1; }
  float TackleSafeDistance() const { return std::min(RegionWidth(), RegionHeight()); }
  /// The corner of column 0 and row 0.
  Vector3 FieldStart() const;

  std::vector<Region> CreateRegions() const;
  int PosToIndex(int x, int y) const { return x + y * numRegionsX; }
  bool IndexIsValid(int index) const { return index >= 0 && index < numRegionsX * numRegionsY; }
  /// -1 off the pitch.
  int RawWorldPosToValidIndex(Vector3 position) const;
  /// The centre of a cell; fractions lie between centres.
  Vector3 RegionToWorldPos(float column, float row) const;
  /// The cells on the square ring at that distance.
  std::vector<int> GetNeighbouringIndices(int x, int y, int distance) const;

  /// In front of the goal that a team of that side attacks; the first is the middle one.
  const std::vector<int>& AttackedGoalIndexes(FieldSide side) const {
    return side == FieldSide::Left ? awayGoalRegionIndexes : homeGoalRegionIndexes;
  }
  /// Of the goal that stands on that side.
  int GoalRefPoint(FieldSide side) const { return side == FieldSide::Left ? homeGoalRefPoint : awayGoalRefPoint; }

  void OnCreate() override;
  void OnFirstFrame() override;

  Ref<BoxCollider> fieldCollider;
  int numRegionsX = 2, numRegionsY = 2;
  std::vector<int> awayGoalRegionIndexes{51, 64, 77}, homeGoalRegionIndexes{39, 52, 65};
  int homeGoalRefPoint = 0, awayGoalRefPoint = 0;
  /// The developer's overlay; optional.
  Ref<RegionsUI> regionsUI;
};

}  // namespace Torvesk::Kestrova
