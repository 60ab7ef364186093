#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bake/common/image.h"

using cairo_t = struct _cairo;

namespace Bake {

class Typeface;

enum class Font { Regular, Bold, BoldItalic, Icons };

struct ColorStop {
  float at;
  Color color;
};

/// What a shape is filled or stroked with. A colour converts to one.
struct Paint {
  Paint(Color color) : stops{{0, color}} {}
  static Paint Linear(Vector2 from, Vector2 to, std::vector<ColorStop> stops);
  static Paint Radial(Vector2 centre, float radius, std::vector<ColorStop> stops);

  std::vector<ColorStop> stops;
  Vector2 from = {0, 0};
  Vector2 to = {0, 0};
  float radius = 0;
};

struct TextStyle {
  /// The height of a capital letter.
  float height = 10;
  Font font = Font::Bold;
  /// Longer text is squeezed to this width; 0 sets no limit.
  float maxWidth = 0;
  /// Extra room between letters.
  float tracking = 0;
};

/// Vector drawing into an image, y down as in SVG. Shapes add to the current outline, which Fill, Stroke or Clip uses
/// up: `canvas.Circle({64, 64}, 50).Fill(Hex("#FFC83D"))`.
class Canvas {
 public:
  /// Starts out clear.
  Canvas(int width, int height);
  ~Canvas();

  Canvas& Rectangle(float x, float y, float width, float height, float cornerRadius = 0);
  Canvas& Circle(Vector2 centre, float radius) { return Ellipse(centre, {radius, radius}); }
  Canvas& Ellipse(Vector2 centre, Vector2 radii);
  Canvas& Polyline(const std::vector<Vector2>& points);
  Canvas& Polygon(const std::vector<Vector2>& points);
  Canvas& Star(Vector2 centre, float outerRadius, float innerRadius, int points = 5);
  /// SVG path data with the absolute commands M, L, H, V, Q, C and Z.
  Canvas& Path(std::string_view data);
  /// One line of UTF-8 text in the game's font, its capitals centred on the point.
  Canvas& Text(std::string_view text, Vector2 centre, const TextStyle& style);
  /// Text along the top of a circle, or along its bottom for a negative radius.
  Canvas& ArcText(std::string_view text, Vector2 centre, float radius, const TextStyle& style);

  void Fill(const Paint& paint);
  /// With round joins and caps.
  void Stroke(const Paint& paint, float width);
  /// Strokes, then fills over it: `edgeWidth` is what shows outside the shape.
  void FillOutlined(const Paint& paint, const Paint& edge, float edgeWidth);
  void Clip();
  /// Paints all that the clip lets through.
  void Flood(const Paint& paint);
  /// Draws an SVG document to fit the rectangle.
  void Svg(std::string_view svg, float x, float y, float width, float height);

  Canvas& Translate(float x, float y);
  Canvas& Scale(float x, float y);
  Canvas& Rotate(float clockwiseDegrees);
  /// Transforms and clips made inside `draw` end with it.
  void Scoped(const std::function<void()>& draw);
  /// Draws twice, the second time mirrored about x = 0.
  void Mirrored(const std::function<void()>& draw);

  /// For what this class does not cover; include <cairo.h>.
  cairo_t* Cairo() const { return _cairo.get(); }
  Image ToImage() const;
  std::string EncodePng() const { return ToImage().EncodePng(); }

 private:
  void Use(const Paint& paint);
  Typeface& TypefaceOf(Font font);

  std::unique_ptr<cairo_t, void (*)(cairo_t*)> _cairo;
  std::unique_ptr<Typeface> _typefaces[static_cast<int>(Font::Icons) + 1];
};

/// At the size that the document declares. Its <text> can use the family "Roboto Condensed".
Image RenderSvg(std::string_view svg);

}  // namespace Bake
