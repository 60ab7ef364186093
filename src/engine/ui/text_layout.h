#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/pool.h"
#include "engine/ui/align.h"

namespace Engine {

class DrawList;
class Font;

struct TextStyle {
  /// Null is `Font::Default()`.
  std::shared_ptr<Font> font;
  float size = 32;
  Align align = Align::Center;
  bool wrap = true;
  /// Best fit: above 0, a text too large for its box shrinks, but not below this size.
  float minSize = 0;
  float lineSpacing = 1;
  /// Shown in capitals, whatever the text is.
  bool upperCase = false;
  bool richText = true;
  /// Of a copy drawn behind the text, a little lower.
  Color shadow = Color::kClear;
};

/// A text shaped into glyphs and set in lines inside a box.
class TextLayout {
 public:
  void Shape(std::string_view text, const TextStyle& style);
  /// The room that the text takes at its full size when its lines may be `width` long.
  Vector2 Measure(float width);
  /// The longest run that a line cannot break: lines narrower than it split a word.
  float WidestWord() const;

  /// Breaks, fits and aligns the lines; what follows describes the result.
  void Arrange(const Rect& box);
  /// Tags choose their own colour, which `color`'s alpha still fades.
  void Draw(DrawList& list, Color color) const;
  /// Around all the lines.
  Rect Extent() const { return _extent; }
  float FittedSize() const { return _style.size * _scale; }
  bool Overflows() const { return _overflows; }
  float LineHeight() const;
  /// The upper left corner of a character, counted without tags; past the last one, of the place after it.
  Vector2 CaretPosition(int character) const;
  /// The caret place nearest to a point.
  int CaretAt(Vector2 point) const;

 private:
  enum class Kind : std::uint8_t { Ink, Hyphen, Space, Newline };
  struct Glyph {
    Font* font = nullptr;
    std::uint32_t id = 0;
    int character = 0;
    Kind kind = Kind::Ink;
    /// Before fitting.
    float size = 0, advance = 0;
    Vector2 offset;
    std::optional<Color> color;
    /// Where `Arrange` put it on its baseline.
    Vector2 pen;
  };
  struct Line {
    int first = 0, end = 0;
    /// Before fitting: the length without trailing blanks, and the largest font size.
    float width = 0, size = 0;
  };

  /// False when a word had to be split.
  bool BreakLines(float width);
  void AddLine(int first, int end);
  Vector2 LinesSize() const;
  bool FitsAtScale(Vector2 room, float scale);
  void DrawGlyphs(DrawList& list, Color color, Vector2 shift, bool obeyTags) const;

  TextStyle _style;
  /// Ends with a line break that the text does not have, which carries the last caret.
  PooledVector<Glyph> _glyphs;
  PooledVector<Line> _lines;
  std::optional<Rect> _arrangedIn;
  Rect _extent;
  float _scale = 1;
  bool _overflows = false;
};

}  // namespace Engine
