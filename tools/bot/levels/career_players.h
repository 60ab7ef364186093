#pragma once

#include "career/levels/defence_levels.h"
#include "career/levels/dodging_levels.h"
#include "career/levels/kick_levels.h"
#include "career/levels/pass_levels.h"
#include "career/levels/path_levels.h"
#include "career/levels/shooting_levels.h"
#include "career/levels/sprint_career.h"
#include "career/levels/trick_levels.h"
#include "tools/bot/levels/aim_solver.h"
#include "tools/bot/levels/hazard_watch.h"
#include "tools/bot/strategy.h"

// How the bot plays the levels of the basics career.
namespace Torvesk::Kestrova {

/// Each of these is one frame of play.
void PlayLevel(Moves& moves, const PathLevel& level);
void PlayLevel(Moves& moves, const SprintCareer& level);
void PlayLevel(Moves& moves, const PassCareer2& level);
void PlayLevel(Moves& moves, const ShootingLevel& level);
void PlayLevel(Moves& moves, const KicksCareer1& level);
void PlayLevel(Moves& moves, const KicksCareer3& level);
void PlayLevel(Moves& moves, const ShootingCareer3& level);
void PlayLevel(Moves& moves, const DefenceCareer1& level);
void PlayLevel(Moves& moves, const DefenceCareer3& level);
void PlayLevel(Moves& moves, const PairDefenceLevel& level);
void PlayLevel(Moves& moves, const TrickLevel& level);

/// For a level that needs no memory.
template <class Level>
class Reflexes : public Strategy {
 public:
  explicit Reflexes(const Level& level) : _level(level) {}
  void Play(Moves& moves) override { PlayLevel(moves, _level); }

 private:
  const Level& _level;
};

/// What a free kick of the level is aimed at, and what stands in its way.
TargetPicker KickTarget(const KicksCareer1& level);
HurdlePicker KickHurdle(const KicksCareer1& level);
TargetPicker KickTarget(const KicksCareer3& level);
HurdlePicker KickHurdle(const KicksCareer3& level);

/// Works out a kick by the arrow; a swipe is taken by reflex.
template <class Level>
class ArrowKicker : public Strategy {
 public:
  explicit ArrowKicker(const Level& level) : _level(level), _arrow(KickTarget(level), KickHurdle(level)) {}
  void Play(Moves& moves) override {
    if (moves.IsSwipe()) return PlayLevel(moves, _level);
    _arrow.Play(moves);
  }

 private:
  const Level& _level;
  SetPieceShooter _arrow;
};

/// Looks a second or two ahead, and takes the straightest way that stays clear.
class Dodger : public Strategy {
 public:
  explicit Dodger(const DodgingLevel& level) : _level(level) {}
  void Play(Moves& moves) override;

 private:
  float Merit(Vector3 from, Vector3 velocity, Vector3 heading, float swerveTime) const;

  const DodgingLevel& _level;
  HazardWatch _hazards;
  Vector3 _lastPosition;
};

/// Waits for a clear line.
class PatientPasser : public Strategy {
 public:
  explicit PatientPasser(const PassingLevel& level) : _level(level) {}
  void Play(Moves& moves) override;

 private:
  bool IsLineClear(Vector3 from, Vector3 to, float windUp) const;

  const PassingLevel& _level;
  HazardWatch _hazards;
  /// Seconds for which he has had the ball.
  float _held = 0;
};

}  // namespace Torvesk::Kestrova
