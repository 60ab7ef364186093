#include "career/levels/hazards.h"

#include "challenge_levels/props/target.h"
#include "engine/render/mesh_renderer.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Vector3 kParkedWall{-250, 0, 0};

}  // namespace

bool Hazards::Slide(Node& row, float limit) {
  const float x = row.LocalPosition().x + kSlideSpeed * Time::Delta();
  row.SetLocalPosition(row.LocalPosition().WithX(x > limit ? -x : x));
  return x > limit;
}

void Hazards::Turn(Node& rotor) { rotor.Rotate({0, kRotorSpeed * Time::Delta(), 0}); }
void Hazards::ParkWall(Node& wall) { wall.SetLocalPosition(kParkedWall); }
void Hazards::AdvanceWall(Node& wall) { wall.Move(wall.Right() * (kSlideSpeed * Time::Delta())); }

void Mannequins::Settle() const {
  for (Target* target : panakTargets)
    target->SetDefaultPos(target->Position(), target->node->LocalEulerAngles(), false);
}

void Mannequins::Reset() const {
  for (Target* target : panakTargets) {
    target->ResetPosition();
    target->node->Get<MeshRenderer>()->mesh = yellowPanakMesh;
  }
}

bool Mannequins::MarkHit(const PratciseCheckpoint& zone) const {
  if (zone.checkpointType != CheckpointType::Panak) return false;
  if (auto* look = zone.node->Get<MeshRenderer>()) look->mesh = redPanakMesh;
  return true;
}

}  // namespace Torvesk::Kestrova
