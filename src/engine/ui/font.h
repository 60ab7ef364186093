#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/shapes.h"
#include "engine/scene/pool.h"

namespace Engine {

struct AssetFile;
struct Sprite;
class Texture;

/// A typeface. Glyphs are kept as distance fields, made when first drawn, so one copy serves every size.
/// All measures are in ems.
class Font {
 public:
  struct ShapedGlyph {
    std::uint32_t id = 0;
    /// The index of the first character that it stands for.
    int character = 0;
    float advance = 0;
    Vector2 offset;
  };
  struct GlyphImage {
    /// Null for a blank.
    std::shared_ptr<Texture> texture;
    Rect uv;
    /// From the pen position on the baseline.
    Rect box;
  };

  /// Throws `AssetError` unless the bytes are a scalable font.
  explicit Font(std::string bytes);
  ~Font();

  /// A file "x_regular.ttf" takes its sibling "x_bold.ttf", if there is one, as its bold face.
  static std::shared_ptr<Font> Decode(const AssetFile& file);
  /// What a text without a font is set in.
  static std::shared_ptr<Font> Default();

  float Ascent() const { return _ascent; }
  float Descent() const { return _descent; }
  /// The face for `<b>`: this one when it has no bolder relative.
  Font& Bold() { return _bold ? *_bold : *this; }

  /// The glyphs of one run of text; valid until the next call.
  const PooledVector<ShapedGlyph>& Shape(std::u32string_view text);
  const GlyphImage& ImageOf(std::uint32_t glyph);
  /// The em square of an icon font's symbol, by the name that the font spells it with; null for an unknown name.
  std::shared_ptr<Sprite> Symbol(std::string_view name);
  /// Whether a symbol that it made is still held.
  bool PartsInUse() const;

 private:
  struct Face;
  class Atlas;

  GlyphImage Rasterise(std::uint32_t glyph, int pixelsPerEm, bool wholeEm);

  std::string _bytes;
  std::unique_ptr<Face> _face;
  std::unique_ptr<Atlas> _atlas;
  std::shared_ptr<Font> _bold;
  float _ascent = 0;
  float _descent = 0;
  PooledVector<ShapedGlyph> _shaped;
  std::unordered_map<std::uint32_t, GlyphImage> _images;
  std::unordered_map<std::uint32_t, std::shared_ptr<Sprite>> _symbols;
};

}  // namespace Engine
