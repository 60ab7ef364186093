#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace Torvesk::Kestrova {

/// Marks a node as one of the on-screen controls.
class CommonOnScreenControl : public Component {};

namespace UI {

/// An action button over the pitch. It turns pointer events into five callbacks, any of which may be absent.
class ControlButton : public UiComponent, public PressHandler, public HoverHandler, public ClickHandler {
 public:
  using Delegate = std::function<void()>;

  void SetClickDelegate(Delegate callback) { clickDelegate = std::move(callback); }
  /// Called in every frame in which a finger is pressed on it and still inside.
  void SetHoldDelegate(Delegate callback) { holdDelegate = std::move(callback); }
  void SetDownDelegate(Delegate callback) { downDelegate = std::move(callback); }
  void SetUpDelegate(Delegate callback) { upDelegate = std::move(callback); }
  void SetExitDelegate(Delegate callback) { exitDelegate = std::move(callback); }

  /// Swaps the captions, if it has both.
  void SetHasBall(bool hasBall);
  UiRect* BubbleAnchor() const { return bubbleAnchorPoint ? bubbleAnchorPoint->Get<UiRect>() : rect; }
  bool IsPressed() const { return _pointerDown; }
  bool IsHeld() const { return _pointerIn && _pointerDown; }

  void Update() override;
  /// The owner never sees a press without its release.
  void OnDisable() override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnPointerEnter(const PointerEvent&) override { _pointerIn = true; }
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

  Ref<Node> hasBallText, hasNoBallText;
  /// Where hint bubbles point.
  Ref<Node> bubbleAnchorPoint;

 private:
  void Release();

  Delegate clickDelegate, holdDelegate, downDelegate, upDelegate, exitDelegate;
  bool _pointerIn = false;
  bool _pointerDown = false;
};

}  // namespace UI
}  // namespace Torvesk::Kestrova
