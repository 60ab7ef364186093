#pragma once

#include <optional>

#include "core/game_state.h"
#include "core/game_types.h"
#include "core/prelude.h"

namespace Torvesk::Kestrova {

class BallOwner;

/// One side's figures for the result window.
struct GameTeamStats {
  /// Side, kind, and whether it succeeded.
  static Event<TeamSide, GameStatType, bool>& StatUpdated();

  int GetShotsOnTargetTotal() const { return shotsTotal - shotsOffTarget; }

  /// Real seconds.
  float posessionTotal = 0;
  int shotsTotal = 0;
  int shotsOffTarget = 0;
  int passesTotal = 0;
  int passesCompleted = 0;
  int gkSaves = 0;
  int corners = 0;
  int throwIns = 0;
};

/// Counts what the ball reports. A shot or a pass counts only once its outcome is known.
class GameStats : public Component, public Singleton<GameStats> {
 public:
  void OnCreate() override;

  GameTeamStats& Stats(TeamSide side) { return side == TeamSide::Home ? homeStats : awayStats; }

  void ShotStart(TeamSide side) { _shotSide = side; }
  /// For these two `side` is the one that was shot at.
  void ShotOnTarget(TeamSide side, bool gkSave);
  void ShotOffTarget(TeamSide side);

  void PassStart(TeamSide side) { _passSide = side; }
  /// `side` has received the ball.
  void PassFinished(TeamSide side);
  void ResetPassFlag() { _passSide.reset(); }

  void Corner(TeamSide side) { ++Stats(side).corners; }
  void ThrowIn(TeamSide side) { ++Stats(side).throwIns; }

  /// Null for a ball that has come free; possession stays with the side that had it.
  void UpdatePosession(const BallOwner* owner);
  void StartLogging();
  void StopLogging();
  /// Brings the running side's total up to date.
  void AddPossessionOnPause();

  GameTeamStats homeStats, awayStats;

 private:
  /// Ends the shot in flight; returns the shooters' figures if it was one at `target`.
  GameTeamStats* FinishShot(TeamSide target);

  std::optional<TeamSide> _shotSide, _passSide, _currentPosession;
  double _logPosessionStart = 0;
};

}  // namespace Torvesk::Kestrova
