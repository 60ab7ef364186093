#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/node.h"

namespace Engine {

class RenderTexture;

enum class CameraClear {
  Sky,    ///< The environment's sky, or the background colour when there is none.
  Color,  ///< The background colour.
  Depth,  ///< Keeps what earlier cameras drew.
};

/// Looks along its node's +z and draws, while enabled, to the screen or into a texture.
/// Screen points are pixels and viewport points 0..1, both from the bottom left; their z is the depth in world units.
class Camera : public Component {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  /// The first enabled camera on a node tagged kMainTag; null when there is none.
  static Camera* Main();

  /// Of the target.
  Vector2 PixelSize() const;
  float Aspect() const;
  /// Half the width and height of what is seen at a depth.
  Vector2 HalfExtentAt(float distance) const;
  Matrix4 Projection() const;
  /// The node's place, without its scale.
  Matrix4 CameraToWorld() const;
  bool Sees(int layer) const { return cullingMask >> layer & 1; }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector2 ScreenToViewportPoint(Vector2 screen) const { return screen / PixelSize(); }
  /// Starts on the near plane.
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

  /// Draws into the target texture at once, enabled or not.
  void Render();

  void OnEnable() override;
  void OnDisable() override;

  /// Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height that an orthographic camera sees.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  /// Cameras draw by rising depth, those with a target texture first.
  float depth = 0;
  /// One bit for each layer that it sees.
  std::uint32_t cullingMask = ~0u;
  CameraClear clear = CameraClear::Sky;
  Color backgroundColor = Color::kBlack;
  /// Null for the screen.
  std::shared_ptr<RenderTexture> targetTexture;
  /// Off, it draws nothing while it has no target texture.
  bool drawsToScreen = true;
};

}  // namespace Engine
