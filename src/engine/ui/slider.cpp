/*
 * Turns a pointer position into a share of the track, that share into a value, and the value into
 * anchors or a fill amount. A press is handled as a drag, so the value jumps to the pointer at
 * once. Changes of value pass through SetValueSilently, which redraws even when nothing changed.
 */
#include "engine/ui/slider.h"

#include "engine/ui/ui_image.h"

namespace Engine {

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  if (_value != before) changed.Raise(_value);
}

void Slider::SetValueSilently(float value) {
  // Rounding comes before clamping, so a fractional bound wins: in 0 to 2.5, 2.6 rounds to 3 and
  // ends at 2.5.
  _value = Math::Clamp(wholeNumbers ? Math::Round(value) : value, _minValue, _maxValue);
  ShowValue();
}

void Slider::SetRange(float minValue, float maxValue) {
  _minValue = minValue;
  _maxValue = maxValue;
  // A narrower range can move the value and raise `changed`: 8 becomes 5 in 0 to 5.
  SetValue(_value);
}

void Slider::OnEnable() {
  Control::OnEnable();
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
  Control::OnPointerDown(pointer);
  OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
  const UiRect* moving = handle ? handle : fill;
  const UiRect& track = moving ? *UiRect::Of(*moving->node->Parent()) : *rect;
  const std::optional<Vector2> point = track.ScreenToLocal(pointer.position, pointer.camera);
  if (!point || !IsInteractable()) return;
  const float share = Math::InverseLerp(track.LocalRect().x, track.LocalRect().Max().x, point->x);
  SetValue(Math::Lerp(_minValue, _maxValue, rightToLeft ? 1 - share : share));
}

void Slider::ShowValue() {
  // Right to left, a share of 0.25 gives an edge of 0.75, and the fill spans 0.75 to 1.
  const float edge = rightToLeft ? 1 - NormalizedValue() : NormalizedValue();
  if (handle) handle->SetAnchors(handle->AnchorMin().WithX(edge), handle->AnchorMax().WithX(edge));
  if (!fill) return;
  if (UiImage* image = fill->node->Get<UiImage>(); image && image->fill != UiImage::Fill::None) {
    image->fillAmount = NormalizedValue();
  } else {
    fill->SetAnchors({rightToLeft ? edge : 0, 0}, {rightToLeft ? 1 : edge, 1});
  }
}

}  // namespace Engine
