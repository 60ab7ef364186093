#pragma once

#include "core/prelude.h"
#include "engine/render/particle_system.h"

namespace Torvesk::Kestrova {

enum class CrowdParticleType { Smoke, Konfety, Flash };

/// Keeps the crowd effect on its node going until it is stopped. The particle system itself must not loop.
class Particles : public Component {
 public:
  void OnCreate() override;

  /// Colours smoke and confetti for the team whose end this is.
  void Setup(Color left, Color right);
  void Play();
  void Stop();

  CrowdParticleType type = CrowdParticleType::Smoke;
  bool leftSide = false;

 private:
  ParticleSystem& System() const { return *node->Get<ParticleSystem>(); }

  bool _stopped = false;
};

/// Lets a camera flash go off again and again near the left or right edge of its parent's rectangle.
class FlashParticle : public Component {
 public:
  void OnFirstFrame() override;

  /// The flashes keep to a band of 3 / `delitel` of half the width.
  float delitel = 16;

 private:
  void PlaceAndPlay();
};

}  // namespace Torvesk::Kestrova
