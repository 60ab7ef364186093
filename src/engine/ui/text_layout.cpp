/*
 * Shape turns a text into glyphs at full size, Arrange breaks them into lines, finds a scale at
 * which they fit and stores a pen position for each glyph, and drawing and caret lookups read
 * those pens. So Shape and then Arrange must run before Draw, CaretPosition or CaretAt. Sizes,
 * advances and line widths stay unscaled, and `_scale` is applied where they are used. Measure
 * breaks the lines afresh but leaves scale and pens alone.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/data/text.h"
#include "engine/render/draw_list.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"

namespace Engine {
namespace {

/// So that a box sized to a text's own measure holds it in spite of rounding.
constexpr float kSlack = 0.05f;
/// In ems: the blank above and below the ink of a line, which may stick out of the box.
constexpr float kLeading = 0.17f;
// In ems, so the shadow keeps its proportion: at size 32 it falls 1.6 units lower.
constexpr Vector2 kShadowShift{0.03f, -0.05f};
constexpr float kFitStep = 0.97f;

}  // namespace

void TextLayout::Shape(std::string_view text, const TextStyle& style) {
  _style = style;
  _glyphs.clear();
  // Without this, Arrange would return early for an unchanged box and leave the new glyphs without
  // pens.
  _arrangedIn.reset();
  if (!_style.font) _style.font = Font::Default();
  if (!_style.font) return;

  const std::string cased = style.upperCase ? ToUpper(text) : std::string(text);
  RichText rich = style.richText ? RichText::Parse(cased) : RichText::Plain(cased);
  // Added before the runs are walked, so it belongs to the last run and takes that run's size.
  rich.characters += U'\n';
  for (std::size_t i = 0; i < rich.runs.size(); ++i) {
    const auto& [first, look] = rich.runs[i];
    const std::size_t end = i + 1 < rich.runs.size() ? rich.runs[i + 1].first : rich.characters.size();
    Font& font = look.bold ? _style.font->Bold() : *_style.font;
    const float size = look.size.value_or(style.size);
    for (const Font::ShapedGlyph& shaped :
         font.Shape(std::u32string_view(rich.characters).substr(first, end - first))) {
      // The font counts characters from the start of the run; adding `first` makes the index count
      // through the whole text.
      const char32_t character = rich.characters[first + shaped.character];
      const Kind kind = character == U'\n'  ? Kind::Newline
                        : character <= U' ' ? Kind::Space
                        : character == U'-' ? Kind::Hyphen
                                            : Kind::Ink;
      // Control characters such as tabs and line breaks get no width, while an ordinary space
      // keeps its own.
      const float advance = character < U' ' ? 0 : shaped.advance * size;
      _glyphs.push_back({&font, shaped.id, first + shaped.character, kind, size, advance, shaped.offset, look.color});
    }
  }
}

Vector2 TextLayout::Measure(float width) {
  BreakLines(width);
  return LinesSize();
}

float TextLayout::WidestWord() const {
  float widest = 0, length = 0;
  for (const Glyph& glyph : _glyphs) {
    if (glyph.kind == Kind::Space || glyph.kind == Kind::Newline) {
      length = 0;
      continue;
    }
    // A line may break after a hyphen that follows a letter.
    const bool breaksAfter = glyph.kind == Kind::Hyphen && length > 0;
    // A hyphen counts with the part before it: "well-known" is measured as "well-" and "known",
    // but "-5" stays whole.
    length += glyph.advance;
    widest = std::max(widest, length);
    if (breaksAfter) length = 0;
  }
  return widest;
}

// Fills each line until a glyph passes the limit, then goes back to the start of the current word.
// With letters 4 wide, a space 2 wide and a width of 10, "ab cd" passes the limit at "c" and
// breaks just before it.
bool TextLayout::BreakLines(float width) {
  const float limit = _style.wrap ? width + kSlack : Math::kInfinity;
  bool wordsWhole = true;
  _lines.clear();
  int first = 0, wordStart = 0;
  float length = 0;
  for (int i = 0; i < std::ssize(_glyphs); ++i) {
    const Glyph& glyph = _glyphs[i];
    length += glyph.advance;
    // Spaces may run past the limit without breaking the line. Requiring `i > first` gives each
    // line at least one glyph, so the loop advances even in a box narrower than a letter.
    const bool tooLong = length > limit && glyph.kind != Kind::Space && i > first;
    if (glyph.kind == Kind::Newline || tooLong) {
      // If the word began with the line there is no earlier place to break, so it is cut at the
      // glyph that did not fit.
      const bool splitsWord = glyph.kind != Kind::Newline && wordStart == first;
      const int end = glyph.kind == Kind::Newline ? i + 1 : (splitsWord ? i : wordStart);
      wordsWhole &= !splitsWord;
      AddLine(first, end);
      first = wordStart = end;
      // The loop's increment brings `i` to `end`, so glyphs carried over from the broken line are
      // measured again on the new one.
      i = end - 1;
      length = 0;
    } else if (glyph.kind == Kind::Space || (glyph.kind == Kind::Hyphen && i > wordStart)) {
      wordStart = i + 1;
    }
  }
  return wordsWhole;
}

void TextLayout::AddLine(int first, int end) {
  Line line{first, end};
  float length = 0;
  for (int i = first; i < end; ++i) {
    const Glyph& glyph = _glyphs[i];
    length += glyph.advance;
    // Blanks hang outside a wrapped line, but count at the end of a paragraph: captions are spaced with them.
    if (glyph.kind != Kind::Space) line.width = length;
    // A line break lends its size only to an otherwise empty line, which gives blank lines their
    // height.
    if (glyph.kind != Kind::Newline || i == first) line.size = std::max(line.size, glyph.size);
  }
  _lines.push_back(line);
}

Vector2 TextLayout::LinesSize() const {
  Vector2 size;
  for (const Line& line : _lines) {
    const float spacing = &line == &_lines.front() ? 1 : _style.lineSpacing;
    size.x = std::max(size.x, line.width);
    size.y += line.size * (_style.font->Ascent() + _style.font->Descent()) * spacing;
  }
  return size;
}

bool TextLayout::FitsAtScale(Vector2 room, float scale) {
  _scale = scale;
  // Dividing the room saves rescaling the glyphs: at scale 0.5, a room of 100 holds 200 units of
  // unscaled text.
  const bool wordsWhole = BreakLines(room.x / scale);
  const Vector2 size = LinesSize() * scale;
  // The height may exceed the box by the blank leading, 5.44 units at a fitted size of 32, but a
  // split word fails the fit.
  return wordsWhole && size.x <= room.x + kSlack && size.y - kLeading * FittedSize() <= room.y + kSlack;
}

void TextLayout::Arrange(const Rect& box) {
  if (_arrangedIn == box) return;
  _arrangedIn = box;

  // A size of 40 with a minimum of 10 allows scales down to 0.25. Capping at 1 keeps a minimum
  // above the size from enlarging the text.
  const float minScale = _style.minSize > 0 ? std::min(_style.minSize / _style.size, 1.0f) : 1;
  // Full size is tried first, then steps of 3 percent. The last step lands exactly on the minimum,
  // so the loop ends there even if the text still overflows.
  _overflows = !FitsAtScale(box.Size(), 1);
  while (_overflows && _scale > minScale) _overflows = !FitsAtScale(box.Size(), std::max(_scale * kFitStep, minScale));

  const Vector2 fraction = Fraction(_style.align);
  const Vector2 size = LinesSize() * _scale;
  // Text larger than the box gives a negative remainder: at a fraction of 0.5, 120 units in a box
  // of 100 stick out by 10 on each side.
  const Vector2 corner = box.Min() + (box.Size() - size) * fraction;
  _extent = Rect::FromCorners(corner, corner + size);

  float bottom = _extent.Max().y;
  for (const Line& line : _lines) {
    const float em = line.size * _scale;
    const float spacing = &line == &_lines.front() ? 1 : _style.lineSpacing;
    bottom -= em * (_style.font->Ascent() + _style.font->Descent()) * spacing;
    // Each line is aligned by its own width, and its baseline lies one descent above the line's
    // bottom.
    Vector2 pen{box.x + (box.width - line.width * _scale) * fraction.x, bottom + em * _style.font->Descent()};
    for (int i = line.first; i < line.end; ++i) {
      _glyphs[i].pen = pen;
      pen.x += _glyphs[i].advance * _scale;
    }
  }
}

void TextLayout::Draw(DrawList& list, Color color) const {
  // Drawn first to lie behind the text. It ignores tag colours but fades with the text's alpha.
  if (_style.shadow.a > 0) DrawGlyphs(list, _style.shadow.WithAlpha(_style.shadow.a * color.a), kShadowShift, false);
  DrawGlyphs(list, color, {}, true);
}

void TextLayout::DrawGlyphs(DrawList& list, Color color, Vector2 shift, bool obeyTags) const {
  for (const Glyph& glyph : _glyphs) {
    if (glyph.kind == Kind::Space || glyph.kind == Kind::Newline) continue;
    const Font::GlyphImage& image = glyph.font->ImageOf(glyph.id);
    if (!image.texture) continue;
    const float em = glyph.size * _scale;
    const Vector2 origin = glyph.pen + (glyph.offset + shift) * em;
    const Color ink = obeyTags && glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
    list.SetPaint(image.texture.get());
    list.AddRect(Rect::FromCorners(origin + image.box.Min() * em, origin + image.box.Max() * em), image.uv, ink);
  }
}

float TextLayout::LineHeight() const {
  return _style.font ? FittedSize() * (_style.font->Ascent() + _style.font->Descent()) : 0;
}

Vector2 TextLayout::CaretPosition(int character) const {
  if (_glyphs.empty()) return {};
  // The last glyph that starts at or before the character; within a ligature the characters share its advance.
  const auto next = std::ranges::upper_bound(_glyphs, std::max(character, 0), {}, &Glyph::character);
  const Glyph& glyph = *std::prev(next);
  // If a glyph at character 3 is followed by one at 5, character 4 lies halfway along its advance.
  // Past the end, the caret stands at the added line break.
  const float within =
      next == _glyphs.end() ? 0 : static_cast<float>(character - glyph.character) / (next->character - glyph.character);
  return glyph.pen + Vector2(glyph.advance * within, glyph.size * _style.font->Ascent()) * _scale;
}

int TextLayout::CaretAt(Vector2 point) const {
  int nearest = 0;
  // Caret positions are line tops, so raising the point by half a line compares it with the
  // middles of the lines.
  const Vector2 top = point + Vector2(0, LineHeight() / 2);
  // The last glyph is the added line break, so its index is the place after the text. On a tie the
  // earlier place is kept.
  for (int i = 1; !_glyphs.empty() && i <= _glyphs.back().character; ++i) {
    if (Distance(CaretPosition(i), top) < Distance(CaretPosition(nearest), top)) nearest = i;
  }
  return nearest;
}

}  // namespace Engine
