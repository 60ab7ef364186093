#pragma once

#include "engine/ui/control.h"

namespace Engine {

/// A value in a range, shown from left to right; with nothing that catches pointers it is a progress bar.
class Slider : public Control, public DragHandler {
 public:
  float Value() const { return _value; }
  /// Clamped to the range. Raises `changed` when the value differs.
  void SetValue(float value);
  void SetValueSilently(float value);
  float NormalizedValue() const { return Math::InverseLerp(_minValue, _maxValue, _value); }

  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetRange(float minValue, float maxValue);
  void SetMinValue(float value) { SetRange(value, _maxValue); }
  void SetMaxValue(float value) { SetRange(_minValue, value); }

  void OnEnable() override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  bool DragsAtOnce() const override { return true; }

  /// Stretched over the value's share of its parent or, if it is an image with a fill, filled that far. Optional.
  Ref<UiRect> fill;
  /// Anchored at the value's place in its parent. Optional.
  Ref<UiRect> handle;
  bool wholeNumbers = false;
  bool rightToLeft = false;
  Event<float> changed;

 private:
  void ShowValue();

  float _value = 0, _minValue = 0, _maxValue = 1;
};

}  // namespace Engine
