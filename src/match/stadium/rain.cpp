/*
 * Every two seconds turns the rain and the drops against their parent's pitch, and refits both
 * when the lens has changed.
 */
#include "match/stadium/rain.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kAdaptInterval = 2;  // seconds

/// What suits one lens; those in between are blended.
struct Fit {
  float fieldOfView;
  Vector3 rainShape, dropsShape;
  Between dropSize;
};
constexpr Fit kNarrow{20, {4, 0.04f, 1}, {2, 0.04f, 1}, {0.05f, 0.15f}};
constexpr Fit kWide{40, {8.5f, 0.04f, 1}, {3.6f, 0.04f, 2.5f}, {0.3f, 0.5f}};

}  // namespace

void Rain::Update() {
  _updateTimer -= Time::Delta();
  if (_updateTimer <= 0) Adapt();
}

void Rain::Adapt() {
  // Reset before the early returns, so missing links are tried again after two seconds, not every
  // frame.
  _updateTimer = kAdaptInterval;
  if (!rainTr || !rainTr->Parent() || !rainDropsTr) return;
  const float pitch = rainTr->Parent()->EulerAngles().x;
  // Cancels the parent's pitch and leaves -90: at a pitch of 20 this is -110, and 20 - 110 = -90.
  rainTr->SetLocalEulerAngles({-pitch - 90, 0, 0});
  rainDropsTr->SetLocalEulerAngles({pitch, 0, 0});

  ParticleSystem* rain = rainTr->Get<ParticleSystem>();
  ParticleSystem* drops = rainDropsTr->Get<ParticleSystem>();
  const Camera* camera = Camera::Main();
  if (!rain || !drops || !camera || camera->fieldOfView == _fov) return;
  _fov = camera->fieldOfView;
  // A field of view of 30 gives 0.5: the rain's width becomes 6.25 and the drops run from 0.175 to
  // 0.325.
  const float t = Math::InverseLerp(kNarrow.fieldOfView, kWide.fieldOfView, _fov);
  rain->shapeScale = Lerp(kNarrow.rainShape, kWide.rainShape, t);
  drops->shapeScale = Lerp(kNarrow.dropsShape, kWide.dropsShape, t);
  drops->startSize = {Math::Lerp(kNarrow.dropSize.min, kWide.dropSize.min, t),
                      Math::Lerp(kNarrow.dropSize.max, kWide.dropSize.max, t)};
}

}  // namespace Torvesk::Kestrova
