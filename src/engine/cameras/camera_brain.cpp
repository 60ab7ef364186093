#include "engine/cameras/camera_brain.h"

#include "engine/cameras/camera_stage.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

/// Degrees. A swing wider than this loses the subject on its way, so it is a cut instead.
constexpr float kWidestBlend = 120;

}  // namespace

void CameraBrain::OnEnable() {
  _camera = node->Get<Camera>();
  PerWorld<CameraStage>().brains.push_back(this);
}

// Somebody else moves the camera from here on, so the next view is a cut.
void CameraBrain::OnDisable() {
  std::erase(PerWorld<CameraStage>().brains, this);
  _live = nullptr;
  _blendLength = 0;
}

CameraBrain::View CameraBrain::ViewOf(const VirtualCamera& camera) {
  return {camera.Position(), camera.node->Rotation(), camera.fieldOfView};
}

void CameraBrain::Drive(VirtualCamera* winner) {
  if (!winner) return;
  const float deltaTime = Time::Delta();
  const bool isNew = winner != _live;
  if (isNew) SwitchTo(*winner);
  winner->Track(deltaTime, isNew);
  _shown = ViewOf(*winner);

  _blendTime += deltaTime;
  if (IsBlending()) {
    if (_outgoing) {
      _outgoing->Track(deltaTime, false);
      _from = ViewOf(*_outgoing);
    }
    const float t = Math::SmoothStep(0, 1, _blendTime / _blendLength);
    _shown = {Lerp(_from.position, _shown.position, t), Slerp(_from.rotation, _shown.rotation, t),
              Math::Lerp(_from.fieldOfView, _shown.fieldOfView, t)};
  }

  node->SetPositionAndRotation(_shown.position, _shown.rotation);
  if (_camera) _camera->fieldOfView = _shown.fieldOfView;
}

void CameraBrain::SwitchTo(VirtualCamera& winner) {
  _outgoing = IsBlending() ? nullptr : _live;
  _from = _shown;
  const bool canBlend = _live && Angle(_shown.rotation, winner.node->Rotation()) <= kWidestBlend;
  _blendLength = canBlend ? winner.blendInTime : 0;
  _blendTime = 0;
  _live = winner;
}

}  // namespace Engine
