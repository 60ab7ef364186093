/*
 * Sets a light's yaw 90 degrees from the camera's each frame, keeping its pitch; empty links fall
 * back to the main camera and this node.
 */
#include "match/stadium/hrisko_shader.h"

#include "engine/render/camera.h"

namespace Torvesk::Kestrova {

void HriskoShader::OnCreate() {
  if (!cameraTransform && Camera::Main()) cameraTransform = Camera::Main()->node;
  if (!lightTransform) lightTransform = node;
}

void HriskoShader::Update() {
  if (!cameraTransform || !lightTransform) return;
  lightTransform->SetLocalEulerAngles(
      {lightTransform->LocalEulerAngles().x, cameraTransform->LocalEulerAngles().y + 90, 0});
}

}  // namespace Torvesk::Kestrova
