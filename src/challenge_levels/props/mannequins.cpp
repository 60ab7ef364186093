/*
 * Stands mannequins up and swaps their meshes to show a touch. Settle must run before Reset, as it
 * records the poses that Reset returns them to; Reset also takes back the red mesh that MarkHit
 * gives.
 */
#include "challenge_levels/props/mannequins.h"

#include "challenge_levels/props/target.h"
#include "engine/render/mesh_renderer.h"

namespace Torvesk::Kestrova {

void Mannequins::Settle() const {
  for (Target* target : panakTargets)
    target->SetDefaultPos(target->Position(), target->node->LocalEulerAngles(), false);
}

void Mannequins::Reset() const {
  for (Target* target : panakTargets) {
    target->ResetPosition();
    auto* look = target->node->Get<MeshRenderer>();
    if (look && yellowPanakMesh) look->mesh = yellowPanakMesh;
  }
}

bool Mannequins::MarkHit(const PratciseCheckpoint& zone) const {
  if (zone.checkpointType != CheckpointType::Panak) return false;
  auto* look = zone.node->Get<MeshRenderer>();
  // Without a renderer or a red mesh the look stays, but the hit still counts.
  if (look && redPanakMesh) look->mesh = redPanakMesh;
  return true;
}

}  // namespace Torvesk::Kestrova
