#pragma once

#include "challenge_levels/bago_career.h"
#include "challenge_levels/goal_grid.h"
#include "challenge_levels/knock_out_shooting.h"
#include "challenge_levels/moving_target_shot.h"
#include "challenge_levels/one_on_one_career.h"
#include "challenge_levels/protect_the_mid_career.h"
#include "tools/bot/levels/aim_solver.h"

// What the bot aims at in the target games of the daily challenges.
namespace Torvesk::Kestrova {

TargetPicker PickMannequin(const PanakShootingCareer& level);
TargetPicker PickTin(const ShootingRangeCareer& level);
TargetPicker PickCell(const GoalGridLevel& level);
TargetPicker PickMovingTarget(const TargetShootCareer2& level);

/// Passes through the gate from the stand that it faces, and otherwise round it to that stand.
class RondoPasser : public Strategy {
 public:
  explicit RondoPasser(const BagoCareer& level) : _level(level) {}
  void Play(Moves& moves) override;

 private:
  const SoccerPlayer* Receiver(const SoccerPlayer& me) const;

  const BagoCareer& _level;
  /// Seconds for which he has had the ball.
  float _held = 0;
};

/// Takes the free ball and goes round the defender on the side that he leaves open, then shoots into the zone.
void PlayLevel(Moves& moves, const OneOnOneCareer& level);

/// Waits in the middle for the carrier, meets him on his way in and slides once the slide would land.
void PlayLevel(Moves& moves, const ProtectTheMidCareer& level);

/// Kicks at what `Pick` chooses in a level of class `Level`.
template <class Level, TargetPicker (*Pick)(const Level&)>
class TargetKicker : public SetPieceShooter {
 public:
  explicit TargetKicker(const Level& level) : SetPieceShooter(Pick(level)) {}
};

}  // namespace Torvesk::Kestrova
