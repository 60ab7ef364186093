/*
 * A change of text or style only clears a flag, and the next call that needs the layout shapes it
 * once, in Shaped(). Arranging is repeated on each Layout() call, so a resized rectangle needs no
 * new shaping.
 */
#include "engine/ui/ui_text.h"

#include "engine/data/text.h"
#include "engine/render/draw_list.h"

namespace Engine {

void UiText::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  Invalidate();
}

void UiText::SetStyle(TextStyle style) {
  _style = std::move(style);
  Invalidate();
}

float UiText::PreferredWidth() { return Shaped().Measure(Math::kInfinity).x; }

float UiText::PreferredHeight() { return Shaped().Measure(rect->Width()).y; }

const TextLayout& UiText::Layout() {
  Shaped().Arrange(rect->LocalRect());
  return _layout;
}

void UiText::Draw(DrawList& list, const Matrix4& localToWorld, Color shown) {
  list.SetTransform(localToWorld);
  Layout().Draw(list, shown);
}

std::optional<Rect> UiText::PaintedRect() {
  const Rect lines = Layout().Extent();
  return Trim(_text).empty() || lines.IsEmpty() ? std::nullopt : std::optional(lines);
}

void UiText::Invalidate() {
  // Cleared before the notice goes out, so that a measurement made in answer to it shapes the new
  // text.
  _shaped = false;
  rect->NotifyContentChanged();
}

TextLayout& UiText::Shaped() {
  if (!std::exchange(_shaped, true)) _layout.Shape(ShownText(), _style);
  return _layout;
}

}  // namespace Engine
