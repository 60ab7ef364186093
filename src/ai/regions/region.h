#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace Torvesk::Kestrova {

/// A column and a row of the grid, or a step between two cells. Columns run along +x and rows along +z.
struct Cell {
  bool operator==(const Cell&) const = default;

  int x = -1, y = -1;
};

inline int Manhattan(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
/// The number of the square ring around `a` that `b` lies on.
inline int RingDistance(Cell a, Cell b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

/// What a weight pass adds to a cell, by name. The label does not change how the weight is kept; a cell may also
/// carry a breakdown by kind, which the weight passes leave at 0.
enum class RegionWeightType {
  All,
  CurrentRegion,
  ActualRotation,
  RotationToTargetRegion,
  RotationToTeamWithBall,
  GoalRegion,
  NeighbouringRegion,
  MovementBoundaryRegion,
  BallBoundaryRegion,
  TeamCurrentRegion,
  TeamInFovCurrentRegion,
  TeamInFovNeighbouringRegion,
  TeamNeighbouringRegion,
  TeamFovRegion,
  EnemyCurrentRegion,
  EnemyNeighbouringRegion,
  EnemyFovRegion,
  EnemyWithoutBallDirectionRegion,
  EnemyOnTrajectory,
  MovingBallTrajectory,
  MovingBallRegion,
  StationaryBallRegion,
  EnemyGoalkeeperRegion,
  TargetNeighbouringRegion,
  EnemyToGoalieTrajectory,
  EnemyToBallTrajectory,
};
inline constexpr int kRegionWeightTypeCount = static_cast<int>(RegionWeightType::EnemyToBallTrajectory) + 1;

/// One cell of a view of the grid, with the weight that the AI has given it.
class Region : public Cell {
 public:
  /// Made by default, it stands for a place off the pitch.
  Region() = default;
  Region(int column, int row, int index) : Cell{column, row}, Index(index) {}

  bool IsValid() const { return Index != -1; }
  std::string ToString() const { return '[' + std::to_string(x) + ',' + std::to_string(y) + ']'; }

  /// The next `timer` clears leave it at this weight instead of 0.
  void AddOffset(int offset, int timer) {
    _offset = offset;
    _offsetTimer = timer;
  }
  void ClearWeight() {
    // Few cells ever have an offset, so most are left with one store.
    if (_offsetTimer > 0) {
      Weight = _offset;
      --_offsetTimer;
    } else {
      Weight = 0;
    }
  }

  /// What each kind of weight has added to the cell, for the developer's panel. The passes never break a weight
  /// down, so the cell keeps only room to point at a breakdown, made on the first value given to it: the cells that
  /// the AI clears every frame stay small.
  using WeightBreakdown = std::array<int, kRegionWeightTypeCount>;
  const WeightBreakdown& WeightTypeInfo() const {
    static constexpr WeightBreakdown kNothing{};
    return _weightTypeInfo.Get() ? *_weightTypeInfo.Get() : kNothing;
  }
  /// `All` sets or adds to every kind.
  void SetWeightTypeValue(RegionWeightType type, int value, bool add) {
    WeightBreakdown& kinds = _weightTypeInfo.Made();
    const int slot = static_cast<int>(type);
    for (int i = 0; i < kRegionWeightTypeCount; ++i) {
      if (slot > 0 && i != slot) continue;
      kinds[i] = add ? kinds[i] + value : value;
    }
  }
  void ClearWeightTypeValues() { _weightTypeInfo.Reset(); }

  int Index = -1;
  int Weight = 0;

 private:
  /// A breakdown that each copy of the cell has for itself.
  class Breakdown {
   public:
    Breakdown() = default;
    Breakdown(const Breakdown& other)
        : _kinds(other._kinds ? std::make_unique<WeightBreakdown>(*other._kinds) : nullptr) {}
    Breakdown(Breakdown&&) noexcept = default;
    Breakdown& operator=(const Breakdown& other) {
      if (this != &other) *this = Breakdown(other);
      return *this;
    }
    Breakdown& operator=(Breakdown&&) noexcept = default;
    ~Breakdown() = default;

    const WeightBreakdown* Get() const { return _kinds.get(); }
    WeightBreakdown& Made() {
      if (!_kinds) _kinds = std::make_unique<WeightBreakdown>();
      return *_kinds;
    }
    void Reset() { _kinds.reset(); }

   private:
    std::unique_ptr<WeightBreakdown> _kinds;
  };

  int _offset = 0, _offsetTimer = 0;
  Breakdown _weightTypeInfo;
};

/// What stands on a cell or bears on it. TEAM is the viewer's own side.
enum class RegionFlags {
  None = 0,
  TEAMON_FLAG = 1 << 0,
  TEAMNEIGHBOUR_FLAG = 1 << 1,
  ENEMYON_FLAG = 1 << 2,
  ENEMYNEIGHBOUR_FLAG = 1 << 3,
  TEAMFOV_FLAG = 1 << 4,
  ENEMYFOV_FLAG = 1 << 5,
  /// The viewer may move there.
  MOVERANGE_FLAG = 1 << 6,
  ENEMYWITHBALL_FLAG = 1 << 7,
  MY_FOV = 1 << 8,
  BALL_TRAJECTORY = 1 << 9,
  BALL_TARGET = 1 << 10,
  BALL_CURRENT = 1 << 11,
  GOAL_FLAG = 1 << 12,
  ENEMYGOALKEEPER_FLAG = 1 << 13,
  /// It is also near his place in the formation.
  MOVESUBRANGE_FLAG = 1 << 14,
  ENEMYTOGOALIE_FLAG = 1 << 15,
  ENEMYTOBALL_FLAG = 1 << 16,
  TEAMWITHBALLON_FLAG = 1 << 17,
  TEAMNEIGHBOURWITHBALL_FLAG = 1 << 18,
  /// At or beside a team mate, and at least as far forward as his attacking place.
  TEAMONOFFENSEPOSITION = 1 << 19,
};

constexpr RegionFlags operator|(RegionFlags a, RegionFlags b) {
  return RegionFlags(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RegionFlags operator&(RegionFlags a, RegionFlags b) {
  return RegionFlags(static_cast<int>(a) & static_cast<int>(b));
}

/// `Right` is towards +x and `Bottom` towards +z.
enum class Heading { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
enum class PositionRelationship { Same, Left, Right, Front, Back };

}  // namespace Torvesk::Kestrova
