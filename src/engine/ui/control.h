#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

/// A widget that can be pressed or switched off, and shows it. It needs a graphic that catches pointers on or below it.
class Control : public UiComponent, public PressHandler {
 public:
  struct Feedback {
    Color pressedTint = Color::kWhite;
    float pressedZoom = 1;
    Color mutedTint = Color::kWhite;
    /// Switched off, it is drawn in greys before the tint.
    bool mutedGreys = false;
  };

  /// Its own switch is on, and so is that of every group above it.
  bool IsInteractable() const;
  /// Its own switch, whatever the groups above it say.
  bool IsSwitchedOn() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool IsPressed() const { return _presses > 0; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnEnable() override { ShowState(); }
  void OnDisable() override;

  Feedback feedback;
  Event<> pressed;
  Event<> released;

 private:
  void ShowState();

  bool _interactable = true;
  int _presses = 0;
};

}  // namespace Engine
