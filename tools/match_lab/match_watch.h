#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "match/stats/game_stats.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {

class Game;

/// Watches one match frame by frame, and keeps its figures. Throws `DriverError` out of the frame in which a player or
/// the ball is nowhere, or outside the stadium, or a footballer is past the advertising boards.
class MatchWatch : public Object {
 public:
  explicit MatchWatch(Driver& driver);

  static bool IsFinished();
  float CurrentStall() const { return _stall; }
  /// One line.
  std::string ToJson() const;

  /// Of the footballers' controllers, as the line reports it.
  int generation = 3;
  /// When open, each frame writes a line to it: the frame, the shared generator's state and the raw bits of every
  /// tracked position, so that two runs of one seed can be compared to the first value that differs.
  std::FILE* trace = nullptr;

 private:
  struct Side {
    int goals = 0;
    GameTeamStats stats;
  };

  double Milliseconds() const;
  void BeforeFrame();
  void AfterFrame();
  void Track(const Node& node, float leash);
  void WatchForStall(const Game& game);
  void ReadStatistics(const Game& game);

  const DriverOptions& _options;
  Side _user, _computer;
  /// 1 when the user won a shoot-out, 2 when the computer did.
  int _shootoutWinner = 0;
  /// The score as the game records it: extra time counts, a shoot-out does not.
  int _userRecorded = 0, _computerRecorded = 0;
  /// Both sides', extra time included.
  int _corners = 0, _throwIns = 0, _goalKicks = 0;
  bool _wasGoalKick = false, _shootout = false;

  Vector3 _restingPlace;
  /// Seconds.
  float _stall = 0, _longestStall = 0;
  std::uint64_t _hash;

  const std::clock_t _cpuAtStart = std::clock();
  double _frameStartMs = 0;
  std::uint64_t _allocationsAtFrameStart = 0;
  int _frames = 0;
  /// These are of open play.
  std::vector<float> _frameMs;
  std::uint64_t _allocations = 0;
  double _drawCalls = 0, _triangles = 0;
  int _mostDrawCalls = 0, _mostTriangles = 0;
};

}  // namespace Torvesk::Kestrova
