/*
 * Turns the parts of a spinner by a speed times the seconds passed, and shows or hides it through
 * its canvas. The ringed spinner keeps its angles with the world, so that instances share them,
 * while the simple one has an angle of its own.
 */
#include "core/widgets/loading_anim.h"

#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {
namespace {

struct RingAngles {
  float center = 0, inner = 0, mid = 0, outer = 0;
};

void Advance(float& angle, float degrees) {
  angle += degrees;
  // Takes off one turn at most: 355 and a step of 10 give 5.
  if (angle >= 360) angle -= 360;
}

void Turn(Node* part, float angle) {
  if (part) part->SetLocalEulerAngles({0, 0, angle});
}

}  // namespace

void LoadingAnimBase::Show() {
  if (loadingCanvas) loadingCanvas->SetEnabled(true);
}

void LoadingAnimBase::Hide() {
  if (loadingCanvas) loadingCanvas->SetEnabled(false);
}

void LoadingAnim::OnFirstFrame() {
  if (auto* host = Scenes::Find<ILoadingAnimHost>()) host->BgLoaded(this);
}

void LoadingAnim::ResetLoading() {
  // Sets back the angles of every ringed spinner in this world, not just this one's.
  PerWorld<RingAngles>() = {};
  UpdateRotation();
}

void LoadingAnim::UpdateLoading(float dt) {
  RingAngles& angles = PerWorld<RingAngles>();
  Advance(angles.center, loadingRotationSpeed * dt);
  Advance(angles.inner, loadingRotationSpeedInner * dt);
  Advance(angles.mid, loadingRotationSpeedMid * dt);
  Advance(angles.outer, loadingRotationSpeedOuter * dt);
  UpdateRotation();
}

void LoadingAnim::UpdateRotation() {
  const RingAngles& angles = PerWorld<RingAngles>();
  Turn(center, angles.center);
  // Angles only grow, so the inner and outer rings are negated here to turn against the others.
  Turn(circleInner, -angles.inner);
  Turn(circleMid, angles.mid);
  Turn(circleOuter, -angles.outer);
}

void LoadingAnimSimple::ResetLoading() {
  _loadingRotationAngle = 0;
  UpdateRotation();
}

void LoadingAnimSimple::UpdateLoading(float dt) {
  Advance(_loadingRotationAngle, loadingRotationSpeed * dt);
  UpdateRotation();
}

void LoadingAnimSimple::UpdateRotation() {
  if (indicator) Turn(indicator->node, _loadingRotationAngle);
}

void LoadingAnimSimple::Show() {
  LoadingAnimBase::Show();
  raycaster->SetEnabled(true);
}

void LoadingAnimSimple::Hide() {
  raycaster->SetEnabled(false);
  LoadingAnimBase::Hide();
}

}  // namespace Torvesk::Kestrova
