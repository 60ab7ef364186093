/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType into shared atlas pages, both reading
 * the same font bytes. `Shape` turns characters into glyph ids and advances, and those ids lead to
 * images through `ImageOf`, or to sprites through `Symbol`. Both draw through `Rasterise` and keep
 * the result by glyph id, so a successful drawing is made once for each use. The shaping buffer,
 * the shaped result and FreeType's glyph slot are reused from call to call.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/data/text.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr std::string_view kDefaultFont = "fonts/text_regular.ttf";
constexpr std::string_view kRegularSuffix = "_regular.ttf";
constexpr std::string_view kBoldSuffix = "_bold.ttf";

// In pixels of the atlas.
constexpr int kPageSize = 1024;
constexpr int kGlyphEm = 64;
// At 120, one grid unit is 5 pixels.
constexpr int kSymbolEm = 120;  // a multiple of the icons' 24-unit grid
constexpr int kSpread = 6;      // how far from the outline the field reaches

// Shaping builds a plan for each script the first time it meets one, and grows its buffer to the longest text so far.
// Doing both when the font loads keeps them out of play, where a new score or name must not allocate.
constexpr std::u32string_view kScriptSamples[] = {U"0", U"a", U"\u044f"};  // none, Latin, Cyrillic
constexpr unsigned kLongestText = 512;                                     // characters

}  // namespace

/// The libraries' objects for one font.
struct Font::Face {
  // Also runs when the font's constructor throws, with the shaper still null. Closing the library
  // frees the outlines face with it.
  ~Face() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
};

/// Hands out cells of distance-field pages, row by row.
class Font::Atlas {
 public:
  struct Cell {
    std::shared_ptr<Texture> page;
    int left = 0, top = 0;
  };

  // The size must fit a page, which `Rasterise` sees to by its limits. Pages already filled live
  // on through the images that share them.
  Cell Reserve(int width, int height) {
    // The row is settled before the page, because the new row's top decides whether the height
    // still fits. At left 980, a width of 50 would reach 1030 and so starts a row.
    if (_left + width > kPageSize) StartRow(_top + _rowHeight);
    if (!_page || _top + height > kPageSize) {
      _page = std::make_shared<Texture>(kPageSize, kPageSize, TextureFormat::DistanceField);
      _page->mipmaps = false;
      StartRow(0);
    }
    Cell cell{_page, _left, _top};
    // One spare pixel to the right and below keeps neighbouring cells apart.
    _left += width + 1;
    _rowHeight = std::max(_rowHeight, height + 1);
    return cell;
  }

 private:
  void StartRow(int top) {
    _top = top;
    _left = _rowHeight = 0;
  }

  std::shared_ptr<Texture> _page;
  int _left = 0, _top = 0, _rowHeight = 0;
};

Font::Font(std::string bytes)
    : _bytes(std::move(bytes)), _face(std::make_unique<Face>()), _atlas(std::make_unique<Atlas>()) {
  // Neither library copies the bytes, so `_bytes` must stay unchanged for as long as `_face`
  // lives. It is declared before `_face` and so destroyed after it.
  const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
  if (FT_Init_FreeType(&_face->library) ||
      FT_New_Memory_Face(_face->library, data, static_cast<FT_Long>(_bytes.size()), 0, &_face->outlines) ||
      !FT_IS_SCALABLE(_face->outlines)) {
    throw AssetError("not a scalable font");
  }
  // This is the renderer that makes a field from a bitmap, as `Rasterise` does.
  FT_Property_Set(_face->library, "bsdf", "spread", &kSpread);

  hb_blob_t* blob = hb_blob_create(_bytes.data(), _bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  _face->shaper = hb_font_create(face);
  // The shaper holds its own reference to the face, and the face to the blob, so only the local
  // ones end here.
  hb_face_destroy(face);
  hb_blob_destroy(blob);

  const float em = _face->outlines->units_per_EM;
  _ascent = _face->outlines->ascender / em;
  // The font counts the descender as negative below the baseline: -200 of 1000 units becomes 0.2.
  _descent = -_face->outlines->descender / em;

  hb_buffer_pre_allocate(_face->buffer, kLongestText);
  for (const std::u32string_view sample : kScriptSamples) Shape(sample);
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Decode(const AssetFile& file) {
  auto font = std::make_shared<Font>(file.bytes);
  // The bold file's name lacks this suffix, so loading it looks for no further relative.
  if (file.path.ends_with(kRegularSuffix)) {
    font->_bold = Assets::LoadIfPresent<Font>(ReplaceAll(file.path, kRegularSuffix, kBoldSuffix));
  }
  return font;
}

std::shared_ptr<Font> Font::Default() { return Assets::Load<Font>(kDefaultFont); }

const PooledVector<Font::ShapedGlyph>& Font::Shape(std::u32string_view text) {
  hb_buffer_t* buffer = _face->buffer;
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), text.size(), 0, text.size());
  // Clearing the buffer also resets these properties, so they are set for each run. The guess
  // below fills in only what is unset, here the script; without a fixed language it would take the
  // process's locale.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(_face->shaper, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = _face->outlines->units_per_EM;
  _shaped.clear();
  for (unsigned i = 0; i < count; ++i) {
    // The shaper's scale is left at font units, so an advance of 500 in a 1000-unit em becomes
    // 0.5. The cluster is an index into the UTF-32 text; a ligature carries that of its first
    // character.
    _shaped.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), positions[i].x_advance / em,
                       Vector2(positions[i].x_offset, positions[i].y_offset) / em});
  }
  return _shaped;
}

const Font::GlyphImage& Font::ImageOf(std::uint32_t glyph) {
  // Blanks are stored too, so a space is not rasterised again. The map's references stay valid
  // when it grows.
  const auto [entry, isNew] = _images.try_emplace(glyph);
  if (isNew) entry->second = Rasterise(glyph, kGlyphEm, false);
  return entry->second;
}

std::shared_ptr<Sprite> Font::Symbol(std::string_view name) {
  // An icon font joins a name it knows into one glyph. A name left as several letters, or an empty
  // one, gives null.
  if (Shape(DecodeUtf8(name)).size() != 1) return nullptr;
  std::shared_ptr<Sprite>& sprite = _symbols[_shaped.front().id];
  if (sprite) return sprite;

  const GlyphImage image = Rasterise(_shaped.front().id, kSymbolEm, true);
  if (!image.texture) return nullptr;
  sprite = std::make_shared<Sprite>(image.texture);
  sprite->uv = image.uv;
  return sprite;
}

bool Font::PartsInUse() const {
  PartHolders holders;
  for (const auto& [glyph, sprite] : _symbols) holders.Add(sprite);
  return holders.AnyOutside();
}

// With `wholeEm` the cell is the em square standing on the baseline, and whatever sticks out is
// cut. Otherwise it fits the glyph's own field, up to a page's size.
Font::GlyphImage Font::Rasterise(std::uint32_t glyph, int pixelsPerEm, bool wholeEm) {
  FT_GlyphSlot slot = _face->outlines->glyph;
  FT_Set_Pixel_Sizes(_face->outlines, 0, pixelsPerEm);
  // A field made from the coverage bitmap is far quicker than one from the outline, and copes with overlapping
  // contours.
  if (FT_Load_Glyph(_face->outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || slot->bitmap.rows == 0 ||
      FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
    // A blank such as a space ends here too, since its bitmap has no rows; the null texture marks
    // it.
    return {};
  }

  // The part of the glyph's plane that the cell holds: its left edge, top edge (y up) and size.
  const FT_Bitmap& bitmap = slot->bitmap;
  // The second render has widened the bitmap by the spread and moved its left and top to match, so
  // the cell includes the margin.
  const int left = wholeEm ? 0 : slot->bitmap_left;
  const int top = wholeEm ? pixelsPerEm : slot->bitmap_top;
  const int width = wholeEm ? pixelsPerEm : std::min<int>(bitmap.width, kPageSize);
  const int height = wholeEm ? pixelsPerEm : std::min<int>(bitmap.rows, kPageSize);

  const Atlas::Cell cell = _atlas->Reserve(width, height);
  const std::span<std::uint8_t> pixels = cell.page->Pixels();
  for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
    for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
      // For a fitted cell the offsets cancel out and x is the column. In an em square, a bitmap
      // that starts at -4 has its first four columns skipped.
      const int x = column + slot->bitmap_left - left;
      const int y = row + top - slot->bitmap_top;
      if (x < 0 || x >= width || y < 0 || y >= height) continue;
      pixels[(cell.top + y) * kPageSize + cell.left + x] = bitmap.buffer[row * bitmap.pitch + column];
    }
  }
  cell.page->MarkChanged();

  const float page = kPageSize;
  const float em = pixelsPerEm;
  // Pixel rows count down from the page's top but v counts up: a cell 72 high at top 0 starts at v
  // = 1 - 72/1024. The box is y up as well, so its lower edge is top minus height; for an em
  // square it is 0, 0, 1, 1.
  return {cell.page,
          {cell.left / page, 1 - (cell.top + height) / page, width / page, height / page},
          {left / em, (top - height) / em, width / em, height / em}};
}

}  // namespace Engine
