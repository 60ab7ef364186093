#pragma once

#include "challenge_levels/shot_levels.h"
#include "tools/bot/levels/aim_solver.h"

// What the bot aims at in each dead-ball game. Each is a `SetPieceShooter` with its own target picker.
namespace Torvesk::Kestrova {

std::unique_ptr<Strategy> ShooterFor(const MiniGoalsCareer& level);
std::unique_ptr<Strategy> ShooterFor(const FreeKickMovingGK& level);
std::unique_ptr<Strategy> ShooterFor(const FreeKickRealGK& level);
/// Pins, skittles and boxes.
std::unique_ptr<Strategy> ShooterFor(const KnockDownSeries& level);
std::unique_ptr<Strategy> ShooterFor(const BoxShootCareer& level);

/// Plays the levels of class `Level` with their shooter.
template <class Level>
class Shoots : public Strategy {
 public:
  explicit Shoots(const Level& level) : _shooter(ShooterFor(level)) {}
  void Play(Moves& moves) override { _shooter->Play(moves); }

 private:
  std::unique_ptr<Strategy> _shooter;
};

}  // namespace Torvesk::Kestrova
