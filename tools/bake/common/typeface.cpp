/*
 * Opens a FreeType face for one of the fonts and replays its glyph outlines as Cairo path
 * commands. The constructor fixes the capital height, and Advance and Trace divide font units by
 * it, so both work in capital heights. Trace hands the four callbacks to FreeType, which walks the
 * outline and passes the Cairo context through as the user pointer.
 */
#include "bake/common/typeface.h"

#include <cairo.h>
#include FT_OUTLINE_H

#include "bake/common/error.h"

namespace Bake {
namespace {

cairo_t* AsCairo(void* user) { return static_cast<cairo_t*>(user); }

// FreeType reports the start of a contour but not its end, so each move first closes the contour
// before it; Trace closes the last one. Returning 0 lets the walk go on.
int MoveTo(const FT_Vector* to, void* user) {
  cairo_close_path(AsCairo(user));
  cairo_move_to(AsCairo(user), to->x, to->y);
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  cairo_line_to(AsCairo(user), to->x, to->y);
  return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  QuadraticTo(AsCairo(user), control->x, control->y, to->x, to->y);
  return 0;
}

int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
  cairo_curve_to(AsCairo(user), first->x, first->y, second->x, second->y, to->x, to->y);
  return 0;
}

}  // namespace

const char* FileOf(Font font) {
  switch (font) {
    case Font::Regular: return "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf";
    case Font::Bold: return "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf";
    case Font::BoldItalic: return "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-BoldItalic.ttf";
    case Font::Icons: break;
  }
  return "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
}

void QuadraticTo(cairo_t* cairo, double controlX, double controlY, double x, double y) {
  double fromX = 0, fromY = 0;
  cairo_get_current_point(cairo, &fromX, &fromY);
  // The same curve as a cubic has its control points two thirds of the way from each end to the
  // quadratic's control: from 0 over 3 to 6 gives 2 and 4.
  cairo_curve_to(cairo, (fromX + 2 * controlX) / 3, (fromY + 2 * controlY) / 3, (x + 2 * controlX) / 3,
                 (y + 2 * controlY) / 3, x, y);
}

Typeface::Typeface(Font font) {
  // The destructor does not run when a constructor fails, so the library is released here.
  if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, FileOf(font), 0, &_face) != 0) {
    FT_Done_FreeType(_library);
    Fail("{}: the font cannot be opened", FileOf(font));
  }
  _capitalHeight = font == Font::Icons ? _face->units_per_EM : Load('H')->metrics.height;
}

// FreeType releases the library's faces along with it.
Typeface::~Typeface() { FT_Done_FreeType(_library); }

// The result is the face's only glyph slot, so the next Load overwrites it. Index 0 stands for a
// missing character.
FT_GlyphSlot Typeface::Load(char32_t character) {
  const FT_UInt glyph = FT_Get_Char_Index(_face, character);
  if (glyph == 0 || FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE) != 0) {
    Fail("the font has no character U+{:04X}", static_cast<unsigned>(character));
  }
  return _face->glyph;
}

float Typeface::Advance(char32_t character) { return Load(character)->metrics.horiAdvance / _capitalHeight; }

void Typeface::Trace(cairo_t* cairo, char32_t character) {
  FT_GlyphSlot glyph = Load(character);
  const FT_Outline_Funcs steps = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  cairo_save(cairo);
  // Fonts have y up and Cairo has y down, hence the negative scale. With a capital height of 1400,
  // a point at 1400 lands at -0.5 and the baseline at 0.5.
  cairo_scale(cairo, 1 / _capitalHeight, -1 / _capitalHeight);
  cairo_translate(cairo, -glyph->metrics.horiAdvance / 2.0, -_capitalHeight / 2);
  FT_Outline_Decompose(&glyph->outline, &steps, cairo);
  cairo_close_path(cairo);
  // Restoring brings back the transform but keeps the path, whose points were already transformed
  // when added.
  cairo_restore(cairo);
}

}  // namespace Bake
