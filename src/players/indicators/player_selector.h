#pragma once

#include "core/prelude.h"

namespace Engine {
class Canvas;
class UiImage;
class UiRect;
}  // namespace Engine

namespace Torvesk::Kestrova {

/// The marker over the controlled player's head. When he is off the screen it waits at the edge and points at him.
class PlayerSelector : public Component {
 public:
  /// Null hides the marker.
  void SetAnchor(Node* anchor);
  void Show(bool show);
  bool IsShown() const;
  /// Setting it hides the marker; clearing it does not show it again.
  void ForceHide(bool hidden);
  bool ForceHidden() const { return _forceHidden; }

  void OnCreate() override;
  /// After the camera has moved.
  int ExecutionOrder() const override { return kAfterCameras; }
  void LateUpdate() override;

  /// The top bar, which the marker stays below; optional.
  Ref<UiRect> hornyPanelRect;
  /// Its lift above the anchor, in canvas units, at these two distances from the camera.
  float minDistanceFromCamera = 30, maxDistanceFromCamera = 70;
  float minOffsetByCamera = 40, maxOffsetByCamera = 20;
  float smoothTime = 0.01f;

 private:
  static constexpr int kAfterCameras = 100;

  Ref<Canvas> _canvas;
  Ref<UiImage> _image;
  Ref<Node> _anchor;
  Vector3 _smoothVelocity;
  bool _forceHidden = false;
  bool _forcedUpdate = false;
};

}  // namespace Torvesk::Kestrova
