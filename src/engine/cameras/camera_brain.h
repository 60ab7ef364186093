#pragma once

#include "engine/cameras/virtual_camera.h"

namespace Engine {

class Camera;

/// While enabled, gives the `Camera` on its node the view of the winning virtual camera, after all late updates.
/// With no virtual camera on, the view holds.
class CameraBrain : public Component {
 public:
  /// The one shown, or being blended to.
  VirtualCamera* LiveCamera() const { return _live; }
  bool IsBlending() const { return _blendTime < _blendLength; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct CameraStage;

  struct View {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 0;
  };

  static View ViewOf(const VirtualCamera& camera);
  void Drive(VirtualCamera* winner);
  void SwitchTo(VirtualCamera& winner);

  Ref<Camera> _camera;
  Ref<VirtualCamera> _live;
  /// Keeps tracking while it fades out. Empty when the blend began from another blend.
  Ref<VirtualCamera> _outgoing;
  View _from, _shown;
  float _blendTime = 0, _blendLength = 0;
};

}  // namespace Engine
