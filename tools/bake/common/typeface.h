#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "bake/common/canvas.h"

namespace Bake {

/// Where the system keeps it.
const char* FileOf(Font font);

/// Cairo has only cubic curves; fonts and path data also have these.
void QuadraticTo(cairo_t* cairo, double controlX, double controlY, double x, double y);

/// A font's outlines, measured in capital heights. One per canvas, as FreeType objects cannot be shared by threads.
class Typeface {
 public:
  explicit Typeface(Font font);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  float Advance(char32_t character);
  /// Adds the glyph to the current path, centred on the origin.
  void Trace(cairo_t* cairo, char32_t character);

 private:
  FT_GlyphSlot Load(char32_t character);

  FT_Library _library = nullptr;
  FT_Face _face = nullptr;
  float _capitalHeight = 1;
};

}  // namespace Bake
