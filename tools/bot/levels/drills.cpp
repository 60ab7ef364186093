#include "tools/bot/levels/drills.h"

#include "ball/ball_controller.h"
#include "engine/render/sprite_renderer.h"
#include "players/team.h"
#include "practice/pratcise_checkpoint.h"

namespace Torvesk::Kestrova {
namespace {

// Seconds and metres.
constexpr float kTimeToSettle = 0.8f;
constexpr float kWellInside = 2;

bool IsWellInside(const PratciseCheckpoint& zone, Vector3 point) {
  const Vector3 room = zone.node->Get<BoxCollider>()->size / 2 - Abs(point - zone.Position());
  return std::min(room.x, room.z) > kWellInside;
}

bool IsGreen(const PratciseCheckpoint& zone) { return zone.fill->color.WithAlpha(1) == PratciseCheckpoint::green; }

}  // namespace

void ZoneRunner::Play(Moves& moves) {
  for (const PratciseCheckpoint* zone : _drill.checkpoints) {
    if (!IsGreen(*zone)) return moves.RunTo(zone->Position());
  }
}

void TrianglePasser::Play(Moves& moves) {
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
  moves.Run(target - moves.Ball().Position());
  if (IsWellInside(*_drill.shootCheckpoint, moves.Me().Position())) moves.ShootAt(target, 0.45f);
}

void CourseDribbler::Play(Moves& moves) {
  moves.RunTo(_drill.checkpoints.back()->Position());
  for (const PratciseCheckpoint* zone : _drill.checkpoints) {
    if (IsGreen(*zone) || !IsWellInside(*zone, moves.Me().Position())) continue;
    zone->intData == DribblingPratcise::kSprintZone ? moves.Sprint() : moves.Trick();
  }
}

}  // namespace Torvesk::Kestrova
