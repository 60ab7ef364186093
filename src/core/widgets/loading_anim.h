#pragma once

#include "core/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_image.h"

namespace Torvesk::Kestrova {

/// A spinner. Whoever waits shows it and advances it every frame.
class LoadingAnimBase : public UiComponent {
 public:
  virtual void ResetLoading() {}
  /// `dt` is in unscaled seconds.
  virtual void UpdateLoading(float /*dt*/) {}
  virtual void UpdateRotation() {}
  virtual void Show();
  virtual void Hide();
  bool IsShown() const { return !loadingCanvas || loadingCanvas->IsEnabled(); }

  Ref<Canvas> loadingCanvas;
};

/// The four-ring spinner of scene changes. All of them turn as one, so the next scene's carries on from the last's.
class LoadingAnim : public LoadingAnimBase {
 public:
  /// Reports to the scene's `ILoadingAnimHost`.
  void OnFirstFrame() override;
  void ResetLoading() override;
  void UpdateLoading(float dt) override;
  void UpdateRotation() override;

  /// Degrees a second.
  float loadingRotationSpeed = 500;
  float loadingRotationSpeedInner = 350;
  float loadingRotationSpeedOuter = 150;
  float loadingRotationSpeedMid = 250;
  Ref<Node> center, circleInner, circleMid, circleOuter;
};

/// A scene's controller that wants to hear of a spinner loaded into its scene.
class ILoadingAnimHost {
 public:
  virtual void BgLoaded(LoadingAnim* anim) = 0;

 protected:
  ~ILoadingAnimHost() = default;
};

/// One turning mark, which swallows every touch while it is shown.
class LoadingAnimSimple : public LoadingAnimBase, public ClickHandler {
 public:
  void ResetLoading() override;
  void UpdateLoading(float dt) override;
  void UpdateRotation() override;
  void Show() override;
  void Hide() override;
  void OnPointerClick(const PointerEvent&) override {}

  Ref<Raycaster> raycaster;
  Ref<UiImage> bg;
  Ref<UiRect> indicator;
  /// Degrees a second.
  float loadingRotationSpeed = 500;

 private:
  float _loadingRotationAngle = 0;
};

}  // namespace Torvesk::Kestrova
