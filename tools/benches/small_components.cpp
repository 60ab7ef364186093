/*
 * Gives a result window the main camera and hands its typed text to a callback, and marks places
 * with single motionless particles.
 */
#include "tools/benches/small_components.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"

namespace Torvesk::Kestrova::Benches {

void DebugMatchResult::OnFirstFrame() {
  if (mainCanvas && !mainCanvas->GetCamera() && !isRealCareer) mainCanvas->SetCamera(Camera::Main());
}

void DebugMatchResult::Submit() {
  if (_callback && inputField) _callback(inputField->Text());
}

void ParticleGrid::PlayParticles(Vector3 position, Vector2 /*size*/) {
  node->SetPosition(position);
  // A system that does not simulate in world space gets the point converted to its own space.
  if (ps) ps->Emit(ps->worldSpace ? position : ps->node->InverseTransformPoint(position), Vector3::kZero, 1);
}

}  // namespace Torvesk::Kestrova::Benches
