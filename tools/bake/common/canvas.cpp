/*
 * Draws shapes, text and SVG documents on a cairo image surface and reads the result back as RGBA
 * bytes. Shape and text methods append to cairo's current path under the transform of that moment;
 * Fill, Stroke and Clip then consume the path. Cairo does not save the path with its other state,
 * so an outline built inside Scoped outlives the transform that shaped it. Text is first laid out
 * as letter centres along a line, which Text and ArcText then place glyph by glyph. SVG errors end
 * the step at once, while cairo's own errors stay in the context until ToImage checks for them.
 */
#include "bake/common/canvas.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/common/error.h"
#include "bake/common/typeface.h"

namespace Bake {
namespace {

constexpr double kHalfTurn = std::numbers::pi;
constexpr int kLargestImage = 8192;

using SvgHandle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

// Copies the message before freeing the error that owns it, because Fail throws and nothing after
// it runs.
[[noreturn]] void FailWith(GError* error) {
  const std::string message = error->message;
  g_error_free(error);
  Fail("{}", message);
}

SvgHandle ParseSvg(std::string_view svg) {
  GError* error = nullptr;
  SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                   g_object_unref);
  if (!handle) FailWith(error);
  return handle;
}

void DrawSvg(RsvgHandle* handle, cairo_t* cairo, const RsvgRectangle& area) {
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle, cairo, &area, &error)) FailWith(error);
}

cairo_t* NewCairo(int width, int height) {
  // Sides from 1 to 8192 pass; the check comes before cairo allocates anything.
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestImage)
    Fail("no image can be {} x {}", width, height);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  // The context holds its own reference, so the surface lives until cairo_destroy.
  cairo_surface_destroy(surface);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  return cairo;
}

/// The commands and numbers of SVG path data.
class PathReader {
 public:
  explicit PathReader(std::string_view data) : _rest(data) {}

  // Skips separators before it answers, which is why Numbers also calls it just to reach the next
  // number. If only separators are left, the search returns npos and the minimum drops the whole
  // rest.
  bool AtEnd() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(" ,\n"), _rest.size()));
    return _rest.empty();
  }

  /// Numbers without a letter repeat the command before them, and draw lines after a move.
  char Command() {
    // Reading the front needs a rest that is not empty; the AtEnd test in Path's loop ensures
    // that.
    if (std::isalpha(static_cast<unsigned char>(_rest.front()))) {
      _command = _rest.front();
      _rest.remove_prefix(1);
    } else if (_command == 'Z') {
      // Z takes no numbers, so none can repeat it. As it is also the initial value, data that
      // starts with a number ends up here.
      Fail("path data: a command is missing at \"{:.20}\"", _rest);
    } else if (_command == 'M') {
      // "M 0 0 10 0 10 5" thus moves to (0, 0) and draws lines to (10, 0) and (10, 5).
      _command = 'L';
    }
    return _command;
  }

  // Parsing stops at the first character that cannot belong to the number, so "10-5" gives 10 and
  // -5 without a separator.
  template <size_t Count>
  std::array<double, Count> Numbers() {
    std::array<double, Count> numbers{};
    for (double& number : numbers) {
      AtEnd();
      const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
      if (error != std::errc()) Fail("path data: a number is missing at \"{:.20}\"", _rest);
      _rest.remove_prefix(end - _rest.data());
    }
    return numbers;
  }

 private:
  std::string_view _rest;
  char _command = 'Z';
};

struct Letter {
  char32_t character;
  /// Of its centre from the line's centre.
  float offset;
};

// The offsets of the letters already include the squeeze; drawing applies it only to the width of
// each glyph.
struct Line {
  std::vector<Letter> letters;
  float squeeze = 1;
};

// Adds up the advances, noting each letter's centre, then shifts the centres so that the line's
// middle is 0. Two letters that advance 10 each with a tracking of 2 have centres at 5 and 17 in a
// width of 22, so their offsets are -6 and 6. A maxWidth of 11 gives a squeeze of 0.5 and offsets
// of -3 and 3.
Line LayOut(std::string_view text, Typeface& typeface, const TextStyle& style) {
  // The loop below steps by lead bytes and relies on valid UTF-8 to stay inside the text.
  if (!g_utf8_validate(text.data(), std::ssize(text), nullptr)) Fail("a text is not UTF-8");
  Line line;
  // Cancels the tracking that the loop adds before the first letter, so that only gaps between
  // letters count.
  float width = -style.tracking;
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
    const char32_t character = g_utf8_get_char(at);
    const float advance = typeface.Advance(character) * style.height;
    width += style.tracking + advance;
    line.letters.push_back({character, width - advance / 2});
  }
  if (style.maxWidth > 0 && width > style.maxWidth) line.squeeze = style.maxWidth / width;
  for (Letter& letter : line.letters) letter.offset = (letter.offset - width / 2) * line.squeeze;
  return line;
}

}  // namespace

// Needs at least one stop. The first colour only serves to construct the paint and is read before
// the stops are moved away.
Paint Paint::Linear(Vector2 from, Vector2 to, std::vector<ColorStop> stops) {
  Paint paint(stops.front().color);
  paint.stops = std::move(stops);
  paint.from = from;
  paint.to = to;
  return paint;
}

// A radius above 0 is what makes Use choose a radial gradient; both of its circles share this
// centre.
Paint Paint::Radial(Vector2 centre, float radius, std::vector<ColorStop> stops) {
  Paint paint = Linear(centre, centre, std::move(stops));
  paint.radius = radius;
  return paint;
}

Canvas::Canvas(int width, int height) : _cairo(NewCairo(width, height), cairo_destroy) {}

Canvas::~Canvas() = default;

// Goes round from the lower right corner, a quarter turn at a time; cairo joins each arc to the
// one before with a straight edge. Since y points down, growing angles run clockwise on the
// screen.
Canvas& Canvas::Rectangle(float x, float y, float width, float height, float cornerRadius) {
  const float left = x + cornerRadius, right = x + width - cornerRadius;
  const float top = y + cornerRadius, bottom = y + height - cornerRadius;
  cairo_new_sub_path(Cairo());
  double angle = 0;
  for (const Vector2 corner :
       {Vector2(right, bottom), Vector2(left, bottom), Vector2(left, top), Vector2(right, top)}) {
    cairo_arc(Cairo(), corner.x, corner.y, cornerRadius, angle, angle + kHalfTurn / 2);
    angle += kHalfTurn / 2;
  }
  cairo_close_path(Cairo());
  return *this;
}

Canvas& Canvas::Ellipse(Vector2 centre, Vector2 radii) {
  // A scale of zero would put the cairo context into an error state, so an empty ellipse adds
  // nothing.
  if (radii.x <= 0 || radii.y <= 0) return *this;
  // The unit circle is stretched only while the path is built. With the transform restored, a
  // later Stroke has the same width all round.
  Scoped([&] {
    Translate(centre.x, centre.y).Scale(radii.x, radii.y);
    cairo_new_sub_path(Cairo());
    cairo_arc(Cairo(), 0, 0, 1, 0, 2 * kHalfTurn);
    cairo_close_path(Cairo());
  });
  return *this;
}

// After a new sub-path the first line_to acts as a move, so no line leads here from an earlier
// shape.
Canvas& Canvas::Polyline(const std::vector<Vector2>& points) {
  cairo_new_sub_path(Cairo());
  for (const Vector2& point : points) cairo_line_to(Cairo(), point.x, point.y);
  return *this;
}

Canvas& Canvas::Polygon(const std::vector<Vector2>& points) {
  cairo_close_path(Polyline(points).Cairo());
  return *this;
}

// Tips and notches alternate, starting with a tip straight up at angle 0. Five points make ten
// corners, 36 degrees apart.
Canvas& Canvas::Star(Vector2 centre, float outerRadius, float innerRadius, int points) {
  std::vector<Vector2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = i * kHalfTurn / points;
    corners.push_back(centre + Vector2(std::sin(angle), -std::cos(angle)) * (i % 2 == 0 ? outerRadius : innerRadius));
  }
  return Polygon(corners);
}

Canvas& Canvas::Path(std::string_view data) {
  // A tuple of its own, so that the context can go in front of the numbers as the first argument
  // of each call.
  const std::tuple cairo(Cairo());
  for (PathReader reader(data); !reader.AtEnd();) {
    double x = 0, y = 0;
    // H and V change one coordinate and keep the other from here, so the point is read anew before
    // each command.
    cairo_get_current_point(Cairo(), &x, &y);
    switch (const char command = reader.Command()) {
      case 'M': std::apply(cairo_move_to, std::tuple_cat(cairo, reader.Numbers<2>())); break;
      case 'L': std::apply(cairo_line_to, std::tuple_cat(cairo, reader.Numbers<2>())); break;
      case 'Q': std::apply(QuadraticTo, std::tuple_cat(cairo, reader.Numbers<4>())); break;
      case 'C': std::apply(cairo_curve_to, std::tuple_cat(cairo, reader.Numbers<6>())); break;
      case 'H': cairo_line_to(Cairo(), reader.Numbers<1>()[0], y); break;
      case 'V': cairo_line_to(Cairo(), x, reader.Numbers<1>()[0]); break;
      case 'Z': cairo_close_path(Cairo()); break;
      default: Fail("path data: the command '{}' is not supported", command);
    }
  }
  return *this;
}

Canvas& Canvas::Text(std::string_view text, Vector2 centre, const TextStyle& style) {
  Typeface& typeface = TypefaceOf(style.font);
  const Line line = LayOut(text, typeface, style);
  // Letters go into one path, so a single Fill or FillOutlined covers the whole line.
  for (const Letter& letter : line.letters) {
    Scoped([&] {
      Translate(centre.x + letter.offset, centre.y).Scale(style.height * line.squeeze, style.height);
      typeface.Trace(Cairo(), letter.character);
    });
  }
  return *this;
}

Canvas& Canvas::ArcText(std::string_view text, Vector2 centre, float radius, const TextStyle& style) {
  Typeface& typeface = TypefaceOf(style.font);
  const Line line = LayOut(text, typeface, style);
  for (const Letter& letter : line.letters) {
    Scoped([&] {
      cairo_rotate(Translate(centre.x, centre.y).Cairo(), letter.offset / radius);
      Translate(0, -radius).Scale(style.height * line.squeeze, style.height);
      typeface.Trace(Cairo(), letter.character);
    });
  }
  return *this;
}

void Canvas::Fill(const Paint& paint) {
  Use(paint);
  cairo_fill(Cairo());
}

void Canvas::Stroke(const Paint& paint, float width) {
  Use(paint);
  cairo_set_line_width(Cairo(), width);
  cairo_stroke(Cairo());
}

// A stroke lies half inside the outline, where the fill covers it, hence the double width: an edge
// of 3 is stroked with 6. The stroke must preserve the path for Fill.
void Canvas::FillOutlined(const Paint& paint, const Paint& edge, float edgeWidth) {
  Use(edge);
  cairo_set_line_width(Cairo(), 2 * edgeWidth);
  cairo_stroke_preserve(Cairo());
  Fill(paint);
}

void Canvas::Clip() { cairo_clip(Cairo()); }

void Canvas::Flood(const Paint& paint) {
  Use(paint);
  cairo_paint(Cairo());
}

void Canvas::Svg(std::string_view svg, float x, float y, float width, float height) {
  DrawSvg(ParseSvg(svg).get(), Cairo(), {x, y, width, height});
}

// Affects what is added afterwards; points already in the outline stay where they are.
Canvas& Canvas::Translate(float x, float y) {
  cairo_translate(Cairo(), x, y);
  return *this;
}

Canvas& Canvas::Scale(float x, float y) {
  cairo_scale(Cairo(), x, y);
  return *this;
}

Canvas& Canvas::Rotate(float clockwiseDegrees) {
  cairo_rotate(Cairo(), clockwiseDegrees * kHalfTurn / 180);
  return *this;
}

// The saved state also holds the paint source and the line width, but not the outline.
void Canvas::Scoped(const std::function<void()>& draw) {
  cairo_save(Cairo());
  draw();
  cairo_restore(Cairo());
}

// Each pass has its own scope, so the second flip starts from the caller's transform.
void Canvas::Mirrored(const std::function<void()>& draw) {
  for (const float side : {1.0f, -1.0f}) {
    Scoped([&] {
      Scale(side, 1);
      draw();
    });
  }
}

Image Canvas::ToImage() const {
  // A context keeps its first error and ignores later drawing, so one check here covers all calls
  // before it.
  if (const cairo_status_t status = cairo_status(Cairo())) Fail("drawing failed: {}", cairo_status_to_string(status));
  cairo_surface_t* surface = cairo_get_target(Cairo());
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(surface);
  Image image{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
  const size_t pixelCount = static_cast<size_t>(image.width) * image.height;
  image.rgba.resize(pixelCount * 4);
  // Cairo's pixels are premultiplied ARGB words, and their rows need no padding.
  const auto* words = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  uint8_t* out = image.rgba.data();
  for (size_t i = 0; i < pixelCount; ++i) {
    const uint32_t alpha = words[i] >> 24;
    // Shifts of 16, 8 and 0 take red, green and blue out of the word in the order of the output
    // bytes.
    for (int shift = 16; shift >= 0; shift -= 8) {
      // Divides the alpha back out, rounding to nearest: 64 at an alpha of 128 becomes (16320 +
      // 64) / 128 = 128. An alpha of 0 must skip the division.
      const uint32_t value = (words[i] >> shift) & 0xFF;
      *out++ = alpha == 0 || alpha == 255 ? value : (value * 255 + alpha / 2) / alpha;
    }
    *out++ = alpha;
  }
  return image;
}

void Canvas::Use(const Paint& paint) {
  if (paint.stops.size() == 1) {
    const Color& color = paint.stops.front().color;
    cairo_set_source_rgba(Cairo(), color.r, color.g, color.b, color.a);
    return;
  }
  cairo_pattern_t* gradient =
      paint.radius > 0
          ? cairo_pattern_create_radial(paint.from.x, paint.from.y, 0, paint.to.x, paint.to.y, paint.radius)
          : cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y);
  for (const auto& [at, color] : paint.stops)
    cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
  cairo_set_source(Cairo(), gradient);
  // The context has its own reference to the gradient, so this only gives up ours.
  cairo_pattern_destroy(gradient);
}

// Loads a typeface on first use and keeps it as long as the canvas. The enumerator is the index,
// and the array is sized by Icons, which must stay the last one.
Typeface& Canvas::TypefaceOf(Font font) {
  std::unique_ptr<Typeface>& typeface = _typefaces[static_cast<int>(font)];
  if (!typeface) typeface = std::make_unique<Typeface>(font);
  return *typeface;
}

Image RenderSvg(std::string_view svg) {
  const SvgHandle handle = ParseSvg(svg);
  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height))
    Fail("<svg> needs a width and a height");
  // The canvas has whole pixels while the document keeps its exact size: a width of 99.6 is drawn
  // as such on 100 pixels.
  Canvas canvas(std::lround(width), std::lround(height));
  DrawSvg(handle.get(), canvas.Cairo(), {0, 0, width, height});
  return canvas.ToImage();
}

}  // namespace Bake
