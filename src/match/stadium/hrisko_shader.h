#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// Keeps the pitch's light square to the camera, so that the grass looks alike from every side.
class HriskoShader : public Component {
 public:
  void OnCreate() override;
  void Update() override;

  Ref<Node> cameraTransform, lightTransform;
};

}  // namespace Torvesk::Kestrova
