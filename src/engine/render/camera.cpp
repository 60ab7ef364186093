/*
 * Converts points between world, viewport and screen, and keeps the camera in the RenderScene
 * while it is enabled. The conversions rest on HalfExtentAt, and the screen forms are the viewport
 * ones scaled by PixelSize.
 */
#include "engine/render/camera.h"

#include "engine/math/trigonometry.h"
#include "engine/render/render_scene.h"
#include "engine/render/texture.h"

namespace Engine {

Camera* Camera::Main() {
  for (Camera* camera : RenderScene::Current().Cameras()) {
    if (camera->node->tag == kMainTag) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { RenderScene::Current().Add(*this); }
void Camera::OnDisable() { RenderScene::Current().Remove(*this); }
void Camera::Render() { RenderScene::Current().DrawIntoTexture(*this); }

Vector2 Camera::PixelSize() const {
  return targetTexture ? Vector2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const {
  const Vector2 size = PixelSize();
  return size.x / size.y;
}

// With a field of view of 60 degrees, half the height at depth 10 is 10 * tan(30°), about 5.77. An
// orthographic camera ignores the distance, so Projection can pass 0.
Vector2 Camera::HalfExtentAt(float distance) const {
  const float height = orthographic ? orthographicSize : distance * Math::Tan(fieldOfView / 2 * Math::kDegToRad);
  return {height * Aspect(), height};
}

Matrix4 Camera::Projection() const {
  if (!orthographic) return Matrix4::Perspective(fieldOfView, Aspect(), nearClip, farClip);
  const Vector2 half = HalfExtentAt(0);
  return Matrix4::Orthographic(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Matrix4 Camera::CameraToWorld() const { return Matrix4::Compose(node->Position(), node->Rotation()); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = node->InverseTransformDirection(world - node->Position());
  const Vector2 half = HalfExtentAt(local.z);
  // At depth 0 a perspective camera sees no area, and dividing by it would fail. Points behind the
  // camera do get through, with a negative z that callers can test.
  if (half.y == 0) return {};
  return Vector3((local.XY() / half + Vector2::kOne) / 2, local.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return WorldToViewportPoint(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // Undoes WorldToViewportPoint: 0..1 becomes -1..1, so 0.5 lies on the camera's axis.
  const Vector2 across = (viewport.XY() * 2 - Vector2::kOne) * HalfExtentAt(viewport.z);
  return node->Position() + node->TransformDirection(Vector3(across, viewport.z));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(Vector3(ScreenToViewportPoint(screen.XY()), screen.z));
}

// Built from a near and a far point, not from the node's position, so it also holds for an
// orthographic camera, whose rays run parallel.
Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Vector3 start = ViewportToWorldPoint(Vector3(viewport, nearClip));
  return {start, ViewportToWorldPoint(Vector3(viewport, farClip)) - start};
}

}  // namespace Engine
