#pragma once

#include "practice/drills/corner_pratcise.h"
#include "practice/drills/dribbling_pratcise.h"
#include "practice/drills/free_kick_pratcise.h"
#include "practice/drills/movement_pratcise.h"
#include "practice/drills/pair_drills.h"
#include "practice/drills/pass_pratcise.h"
#include "practice/drills/penalty_pratcise.h"
#include "practice/drills/shooting_pratcise.h"
#include "tools/bot/footballer.h"
#include "tools/bot/levels/aim_solver.h"

// The drills for which plain football is not enough.
namespace Torvesk::Kestrova {

class ZoneRunner : public Strategy {
 public:
  explicit ZoneRunner(const MovementPratcise& drill) : _drill(drill) {}
  void Play(Moves& moves) override;

 private:
  const MovementPratcise& _drill;
};

class TrianglePasser : public Strategy {
 public:
  void Play(Moves& moves) override;

 private:
  /// Seconds for which he has had the ball.
  float _held = 0;
};

class SideShooter : public Strategy {
 public:
  explicit SideShooter(const ShootingPratcise& drill) : _drill(drill) {}
  void Play(Moves& moves) override;

 private:
  const ShootingPratcise& _drill;
};

class CourseDribbler : public Strategy {
 public:
  explicit CourseDribbler(const DribblingPratcise& drill) : _drill(drill) {}
  void Play(Moves& moves) override;

 private:
  const DribblingPratcise& _drill;
};

class ZoneStriker : public Footballer {
 public:
  explicit ZoneStriker(const AttackingPratcise& drill) : _drill(drill) {}

 private:
  void Attack(Moves& moves) override;

  const AttackingPratcise& _drill;
};

/// Works out a corner by the arrow and a free kick by the ball's flight, and reads the computer's penalty.
class DrillKicker : public Footballer {
  void TakeCorner(Moves& moves) override;
  void TakeFreeKick(Moves& moves) override;
  void FacePenalty(Moves& moves) override;
  void Defend(Moves& moves) override;

  /// A new one for each spot, so that nothing planned for the last kick stays.
  AimSolver& SolverFor(const Moves& moves);

  AimSolver _solver;
  Vector3 _spot;
};

}  // namespace Torvesk::Kestrova
