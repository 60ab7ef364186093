/*
 * Passes contacts on: trigger events go to a checkpoint among the node's parents, if there is one,
 * and collisions with four chosen layers set off particles.
 */
#include "challenge_levels/props/contact_relays.h"

#include "core/layers.h"
#include "engine/render/particle_system.h"
#include "practice/pratcise_checkpoint.h"

namespace Torvesk::Kestrova {

void ChildTrigger::OnTriggerEnter(Collider& other) {
  if (auto* zone = node->GetInParent<PratciseCheckpoint>()) zone->OnChildTriggerEnter(other);
}

void ChildTrigger::OnTriggerExit(Collider& other) {
  if (auto* zone = node->GetInParent<PratciseCheckpoint>()) zone->OnChildTriggerExit(other);
}

bool CollisionParticles::CheckLayers(int layer) {
  return layer == Layers::kBall || layer == Layers::kPratciseCheckpoint || layer == Layers::kPratciseFluff ||
         layer == Layers::kGoalFrame;
}

void CollisionParticles::OnCollisionEnter(const Collision& collision) {
  if (!ps || !CheckLayers(collision.other.layer)) return;
  // Moved before it plays, so that the burst starts at this contact.
  ps->node->SetPosition(collision.point);
  ps->Play();
}

}  // namespace Torvesk::Kestrova
