/*
 * Picks the bot's moves in the practice drills, handing them to `Moves` as runs, passes, shots or
 * dives. Zones, ball and players are read afresh at each call, so a zone that turns green or a
 * lost ball changes the next order by itself. The time the ball has been held, and the aim solver
 * with its spot, are what the code here carries from one call to the next.
 */
#include "tools/bot/levels/drills.h"

#include "ball/ball_controller.h"
#include "engine/render/sprite_renderer.h"
#include "players/team.h"
#include "practice/pratcise_checkpoint.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// Seconds and metres.
constexpr float kTimeToSettle = 0.8f;
constexpr float kRollingSpeed = 12;
constexpr float kWellInside = 1, kLaneLength = 10, kTrickDistance = 5, kDiveReach = 6;
constexpr float kSameSpot = 0.01f;
/// Where in the goal a free kick goes: a share of the way to a post, and metres up.
constexpr float kFreeKickWidth = 0.6f, kFreeKickHeight = 1.5f;

bool IsWellInside(const PratciseCheckpoint& zone, Vector3 point) {
  // Room left to the nearer side, negative outside: in a box 6 wide, a point 1.5 off centre has
  // 1.5 left and passes, one 2.5 off has 0.5 and fails.
  const Vector3 room = zone.node->Get<BoxCollider>()->size / 2 - Abs(point - zone.Position());
  return std::min(room.x, room.z) > kWellInside;
}

bool IsGreen(const PratciseCheckpoint& zone) { return zone.fill->color.WithAlpha(1) == PratciseCheckpoint::green; }

}  // namespace

void ZoneRunner::Play(Moves& moves) {
  for (const PratciseCheckpoint* zone : _drill.checkpoints) {
    // List order decides, not distance; once all are green he gets no order.
    if (!IsGreen(*zone)) return moves.RunTo(zone->Position());
  }
}

void TrianglePasser::Play(Moves& moves) {
  // Losing the ball starts the count again.
  _held = moves.Me().HasBall() ? _held + Time::Delta() : 0;
  if (_held < kTimeToSettle) return;
  const SoccerPlayer& me = moves.Me();
  moves.PassTo(me.ParentTeam()->GetClosestPlayer(me.Position() + me.Forward() * 25, &me)->Position());
}

void SideShooter::Play(Moves& moves) {
  const Vector3 target = (_drill.leftSide->node->IsActive() ? _drill.leftSide : _drill.rightSide)->Position();
  if (!moves.Me().HasBall()) {
    if (!moves.Ball().IsMoving()) moves.RunTo(moves.Ball().Position());
    return;
  }
  // Measured from the ball, not from him, so that the ball is what travels towards the target.
  moves.Run(target - moves.Ball().Position());
  if (IsWellInside(*_drill.shootCheckpoint, moves.Me().Position())) moves.ShootAt(target, 0.45f);
}

void CourseDribbler::Play(Moves& moves) {
  moves.RunTo(_drill.checkpoints.back()->Position());
  for (const PratciseCheckpoint* zone : _drill.checkpoints) {
    // Green zones are skipped, so a trick or sprint is not asked for again there.
    if (IsGreen(*zone) || !IsWellInside(*zone, moves.Me().Position())) continue;
    zone->intData == DribblingPratcise::kSprintZone ? moves.Sprint() : moves.Trick();
  }
}

void ZoneStriker::Attack(Moves& moves) {
  const Vector3 here = moves.Me().Position();
  const Vector3 left = InGoal(moves, 0.7f, 2), right = InGoal(moves, -0.7f, 2);
  // Judges the lane 10 m on, or at the target itself when that is nearer.
  const auto lane = [&](Vector3 target) { return Room(moves, MoveTowards(here, target, kLaneLength)); };
  const Vector3 target = lane(left) > lane(right) ? left : right;
  moves.RunTo(target);
  if (IsWellInside(*_drill.pratciseCheckpoint, here)) {
    moves.ShootAt(target, 0.2f);
  } else if (Room(moves, here) < kTrickDistance) {
    moves.Trick();
  } else {
    moves.Sprint();
  }
}

AimSolver& DrillKicker::SolverFor(const Moves& moves) {
  // `_spot` moves only on a reset, so small shifts add up: at 4 mm a call, the third is 12 mm off
  // and drops the plan.
  if (const Vector3 spot = moves.Ball().Position(); Distance(spot, _spot) > kSameSpot) {
    _solver = {};
    _spot = spot;
  }
  return _solver;
}

void DrillKicker::TakeCorner(Moves& moves) {
  const Vector3 from = moves.Ball().Position();
  const Vector3 mate = moves.Me().ParentTeam()->GetClosestPlayer(from, &moves.Me())->Position();
  if (moves.IsSwipe()) return moves.TakeSetPiece(mate, 15, 0.5f + 0.1f * _whim);
  SolverFor(moves).Take(moves, mate);
}

// Over the wall, when there is one, and inside a post.
void DrillKicker::TakeFreeKick(Moves& moves) {
  // Null in any other drill, which leaves the kick without a wall to clear.
  const auto* drill = dynamic_cast<const FreeKickPratcise*>(PratciseGame::Instance()->data.Get());
  std::optional<Hurdle> wall;
  if (drill && drill->withObstacles) {
    wall = Hurdle{FlatDistance(moves.Ball().Position(), drill->panaciPosition->Position()), kOverMannequins};
  }
  const float side = _whim < 0 ? -1 : 1;
  SolverFor(moves).Take(moves, InGoal(moves, side * kFreeKickWidth, kFreeKickHeight), wall);
}

// Pressing while the cross is in the air would send it straight back with his first touch.
void DrillKicker::Defend(Moves& moves) {
  // A loose ball at 15 is left alone; at 10 he defends as usual.
  if (moves.Ball().HasOwner() || moves.Ball().Movement()->Velocity().Length() < kRollingSpeed)
    Footballer::Defend(moves);
}

// The side has to be chosen during the run-up, and he reads the taker better than anybody could.
void DrillKicker::FacePenalty(Moves& moves) {
  const PratciseGame& host = *PratciseGame::Instance();
  if (host.CanShoot()) return;
  // A positive angle gives -1, so he dives 6 m towards negative z.
  const float side = -Math::Sign(host.data->teamA->GetPlayer(0)->PenaltyDefenseRandomAngle().x);
  moves.Dive(moves.Me().Position() + Vector3(0, 2, side * kDiveReach));
}

}  // namespace Torvesk::Kestrova
