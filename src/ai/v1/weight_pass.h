#pragma once

#include "ai/v1/ai_controller.h"

namespace Torvesk::Kestrova {
class BallController;
class Team;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::AI::v1 {

/// One weighing of one player's view: where he may go, and what draws him or puts him off.
class WeightPass {
 public:
  WeightPass(const SoccerPlayer& player, const AISettings& settings, const AIController::Marks* marks);

  void Run();
  bool IsAttacking() const { return _attacking; }

 private:
  bool JudgeAttacking() const;
  void WeighMovementArea();
  void WeighPassOption(const SoccerPlayer& mate, Region& cell);
  void WeighCrowding(Region& cell);
  void WeighOpponent(const SoccerPlayer& opponent);
  void AvoidOpponent(Region& cell);
  void PressCarrier(const SoccerPlayer& carrier, Region& cell);
  void CutPassingLane(const Region& cell);
  void WeighGoal();
  void WeighLooseBall();

  /// Columns from his own goal line.
  int Depth(int column) const { return _grid.XBySide(column, _side); }
  Region& CellOf(Vector3 position) const { return *_grid.WorldPosToRegion(position); }
  bool CanGoTo(const Region& region) const { return _grid.CheckFlag(region, RegionFlags::MOVERANGE_FLAG); }
  bool IsLocked(const Region& region) const { return _marks && _marks->RegionIsLocked(region.Index); }
  /// Flags a cell and, unless it is locked for a team mate, weighs it.
  void Attract(Region& region, RegionFlags flag, int weight) {
    _grid.Mark(region, flag, IsLocked(region) ? 0 : weight);
  }
  void AttractInRange(Regions::Cells cells, RegionFlags flag, int weight);

  const SoccerPlayer& _player;
  const AISettings& _settings;
  const AIController::Marks* const _marks;
  const Team& _team;
  const Team& _otherTeam;
  const BallController& _ball;
  Regions& _grid;
  const FieldSide _side;
  const Region& _here;
  Region& _ballCell;
  const bool _hasBall, _teamHasBall, _attacking;
};

}  // namespace Torvesk::Kestrova::AI::v1
