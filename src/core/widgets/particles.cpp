/*
 * Restarts particle effects each time their system reports that it has stopped, with a random
 * pause before most of them. The pauses and places come from a generator of their own, one for
 * each world.
 */
#include "core/widgets/particles.h"

#include "engine/ui/ui_rect.h"

namespace Torvesk::Kestrova {
namespace {

/// Apart from the game's generator, so that what is only seen never changes a match.
struct Dice : RandomGenerator {};

float Draw(float min, float max) { return PerWorld<Dice>().Range(min, max); }
float DrawPause() { return Draw(0.5f, 3); }  // seconds

}  // namespace

void Particles::OnCreate() {
  System().stopped.Subscribe(this, [this] {
    if (!_stopped) Play();
  });
}

void Particles::Setup(Color left, Color right) {
  const Color color = (leftSide ? left : right).WithAlpha(1);
  if (type == CrowdParticleType::Konfety) System().startColor = color;
  // A flash keeps the colours of its system; only smoke goes on to the gradient.
  if (type != CrowdParticleType::Smoke) return;
  const Color thinning = Lerp(color, Color::kGrey, 0.5f).WithAlpha(0.8f);
  System().colorOverLifetime.stops = {{0, color}, {0.5f, thinning}, {1, Color::kGrey.WithAlpha(0)}};
}

void Particles::Play() {
  _stopped = false;
  if (type != CrowdParticleType::Smoke) System().startDelay = DrawPause();
  System().Play();
}

void Particles::Stop() {
  // Set before the system stops, or its `stopped` event would start it again.
  _stopped = true;
  if (type == CrowdParticleType::Smoke) System().Clear();
  System().Stop();
}

void FlashParticle::OnFirstFrame() {
  node->Get<ParticleSystem>()->stopped.Subscribe(this, &FlashParticle::PlaceAndPlay);
  PlaceAndPlay();
}

void FlashParticle::PlaceAndPlay() {
  const Vector2 half = UiRect::Of(*node->Parent())->Size() / 2;
  // With half a width of 800 and a `delitel` of 16, the band is 150 wide, so flashes lie 650 to
  // 800 from the middle.
  const float fromMiddle = half.x - Draw(0, 3 * half.x / delitel);
  const bool onRight = Draw(0, 1) < 0.5f;
  node->SetLocalPosition(onRight ? Vector3(fromMiddle, Draw(-half.y / 6, half.y / 8), 0)
                                 : Vector3(-fromMiddle, Draw(-half.y / 4, half.y / 6), 0));

  ParticleSystem& system = *node->Get<ParticleSystem>();
  system.startDelay = DrawPause();
  system.Play();
}

}  // namespace Torvesk::Kestrova
