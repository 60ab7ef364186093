#pragma once

#include "core/prelude.h"
#include "engine/physics/collider.h"

namespace Engine {
class ParticleSystem;
}

namespace Torvesk::Kestrova {

/// Lets the trigger on its node report for the nearest zone above it.
class ChildTrigger : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Plays a burst where the ball or another prop hits this one.
class CollisionParticles : public Component, public ContactListener {
 public:
  static bool CheckLayers(int layer);
  void OnCollisionEnter(const Collision& collision) override;

  Ref<ParticleSystem> ps;
};

}  // namespace Torvesk::Kestrova
