#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

/// A virtual stick that feeds two named axes. They are separate from the hardware axes of the same names.
class OnScreenStick : public UiComponent, public PressHandler, public DragHandler {
 public:
  /// -1 to 1, from the enabled stick that feeds this axis; 0 when there is none.
  static float Axis(std::string_view name);
  /// At most 1 long.
  Vector2 Deflection() const { return _deflection; }

  /// The three steps of a gesture, which the handlers call and other code may too.
  virtual void DoOnPointerDown(Camera* camera, Vector2 screenPoint);
  virtual void DoOnDrag(Camera* camera, Vector2 screenPoint);
  /// `force` is for subclasses that put a release off.
  virtual void DoOnPointerUp(bool force);

  /// The first finger down steers; others are ignored until it lifts.
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  bool DragsAtOnce() const override { return true; }
  void OnEnable() override;
  void OnDisable() override;

  Ref<UiRect> base;
  /// The knob: a child of the base, at rest in its middle.
  Ref<UiRect> stick;
  /// Where a finger may land while the stick snaps to it.
  Ref<UiRect> touchZone;
  /// The base jumps under a landing finger, and goes home when it lifts.
  bool snapsToFinger = true;
  /// How far the knob travels, in the base's units.
  float movementRange = 100;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";

 private:
  void Deflect(Vector2 deflection);
  void Rest();

  Vector2 _deflection;
  std::optional<int> _finger;
  std::optional<Vector2> _home;
};

}  // namespace Engine
