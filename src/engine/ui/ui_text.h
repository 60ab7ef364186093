#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace Engine {

/// A text in a rectangle. It obeys `<b>`, `<size>` and `<color>`, and is never cut off: what does not fit sticks out.
class UiText : public Graphic, public LayoutContent {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);

  const TextStyle& Style() const { return _style; }
  void SetStyle(TextStyle style);
  const std::shared_ptr<Font>& GetFont() const { return _style.font; }
  void SetFont(std::shared_ptr<Font> font) { Restyle(&TextStyle::font, std::move(font)); }
  float FontSize() const { return _style.size; }
  void SetFontSize(float size) { Restyle(&TextStyle::size, size); }
  Align Alignment() const { return _style.align; }
  void SetAlignment(Align align) { Restyle(&TextStyle::align, align); }
  void SetWrap(bool wrap) { Restyle(&TextStyle::wrap, wrap); }
  void SetUpperCase(bool upperCase) { Restyle(&TextStyle::upperCase, upperCase); }
  /// Lets it shrink as far as this size to fit its rectangle; 0 turns that off. It refits by itself.
  void SetBestFit(float minSize) { Restyle(&TextStyle::minSize, minSize); }

  /// At the full font size, and valid at once: the width without wrapping, the height at the rectangle's width.
  float PreferredWidth() override;
  float PreferredHeight() override;
  /// At the full font size: the room that it takes in lines `width` long, and the narrowest lines that keep its
  /// words whole.
  Vector2 Measure(float width) { return Shaped().Measure(width); }
  float WidestWord() { return Shaped().WidestWord(); }
  /// As it is set in the rectangle now, in the node's space: carets, line height, fitted size, overflow.
  const TextLayout& Layout();
  /// What is set in type for `Text()`; a subclass may leave its own marks out.
  virtual std::string ShownText() const { return _text; }

  void Draw(DrawList& list, const Matrix4& localToWorld, Color shown) override;
  /// Around its lines.
  std::optional<Rect> PaintedRect() override;

 private:
  template <class T>
  void Restyle(T TextStyle::*field, T value) {
    if (_style.*field == value) return;
    _style.*field = std::move(value);
    Invalidate();
  }
  void Invalidate();
  TextLayout& Shaped();

  std::string _text;
  TextStyle _style;
  TextLayout _layout;
  bool _shaped = false;
};

}  // namespace Engine
