/*
 * Paints two textures: the one that the panels of a building share, and the sheet of adverts for
 * the boards. BuildingTexture stacks one band for each Strip, in the order of the enum, and moves
 * and clips the canvas for each, so a drawing function works from its own top left corner. Night
 * changes the glass, the lamps and the windows; the other bands are the same as by day. Pictures
 * that repeat are built from whole cells, so that a strip can wrap round a stand.
 */
#include "bake/common/canvas.h"
#include "bake/stadium/parts.h"

namespace Bake::Stadium {
namespace {

// Pixels
constexpr float kHigh = 128;
constexpr float kWide = kHigh * kStripAspect;
constexpr float kAdvertWide = kHigh * kAdvertAspect;
constexpr int kAdvertRows = 2;

constexpr Color kNavy = Color::Hex(0x0E1C44), kLamplight = Color::Hex(0xFFD98A);

// The gradient spans the strip, not the shape it fills. A seat from y 14 to 94 gets the part from
// about 0.11 to 0.73, never the pure end colours.
Paint Downwards(Color top, Color bottom) { return Paint::Linear({0, 0}, {0, kHigh}, {{0, top}, {1, bottom}}); }

// Leans to the right: the top edge is shifted by kLean. The canvas is returned so that the caller
// can go straight on to the fill.
Canvas& Slash(Canvas& canvas, float x, float width) {
  constexpr float kLean = 27;
  return canvas.Polygon({{x + kLean, 0}, {x + kLean + width, 0}, {x + width, kHigh}, {x, kHigh}});
}

/// Draws `cell` side by side along a strip, each from x = 0.
void Repeat(Canvas& canvas, int count, const std::function<void(float width)>& cell) {
  for (int i = 0; i < count; ++i) {
    // The scope undoes the shift after each cell; otherwise the shifts would add up.
    canvas.Scoped([&] {
      canvas.Translate(kWide * i / count, 0);
      cell(kWide / count);
    });
  }
}

void DrawSeats(Canvas& canvas) {
  canvas.Flood(Color::kWhite.Shaded(0.28f));
  Repeat(canvas, 28, [&](float width) {
    canvas.Rectangle(6, 14, width - 12, 80, 16).Fill(Downwards(Color::kWhite, Color::kGrey));
  });
}

void DrawFascia(Canvas& canvas, const Ground& ground) {
  canvas.Flood(kNavy);
  canvas.Text(ground.title, {kWide / 4, kHigh / 2}, {58, Font::BoldItalic, 760, 4}).Fill(Color::kWhite);
  canvas.Text("KESTROVA FOOTBALL", {kWide * 3 / 4, kHigh / 2}, {58, Font::BoldItalic, 760, 4}).Fill(ground.accent);
  // Groups at 0 and at kWide are each cut by the strip's edge, and together make one whole group
  // where the texture wraps. The middle group parts the two texts.
  for (const float x : {0.0f, kWide / 2, kWide}) {
    for (const float offset : {-62.0f, -26.0f, 10.0f}) Slash(canvas, x + offset, 20).Fill(ground.accent);
  }
}

void DrawGlass(Canvas& canvas, bool night) {
  // The seed is fixed and the draws do not depend on `night`, so the same guests stand at the same
  // windows by day and by night. A draw made for one of the two alone would break that.
  RandomGenerator random(3);
  canvas.Flood(Color::Hex(0x1A2236));
  Repeat(canvas, 20, [&](float width) {
    const float shade = random.Range(0.7f, 1.0f);
    const Color top = night ? kLamplight : Color::Hex(0x23385C),
                bottom = night ? Color::Hex(0xB9783C) : Color::Hex(0x6C97C4);
    canvas.Rectangle(4, 12, width - 8, kHigh - 24).Fill(Downwards(top.Shaded(shade), bottom.Shaded(shade)));
    for (int guest = random.Range(0, 3); guest > 0; --guest) {
      // A guest is 26 wide, so staying 20 from the cell's sides leaves 7 to its edge, inside the
      // window that starts at 4.
      const float x = random.Range(20.0f, width - 20);
      canvas.Circle({x, 54}, 8).Rectangle(x - 13, 64, 26, 52, 8).Fill(kNavy.WithAlpha(0.7f));
    }
  });
}

void DrawWall(Canvas& canvas, const Ground& ground) {
  const Color paint = Lerp(ground.seats, kNavy, 0.45f);
  canvas.Flood(paint);
  Repeat(canvas, 2, [&](float width) {
    canvas.Text("KESTROVA", {width / 4, 70}, {46, Font::BoldItalic, 0, 8}).Fill(Color::kWhite.WithAlpha(0.85f));
    // The slashes fade out to the right: from 44 wide at 0.9 opacity down to 14 wide at 0.25.
    for (int i = 0; i < 6; ++i)
      Slash(canvas, width * 0.56f + 62 * i, 44 - 6 * i).Fill(ground.accent.WithAlpha(0.9f - 0.13f * i));
  });
  // Painted last, so that it covers the tops of the slashes.
  canvas.Rectangle(0, 0, kWide, 22).Fill(ground.concrete);
}

void DrawRoof(Canvas& canvas) {
  canvas.Flood(Color::kWhite.Shaded(0.8f));
  canvas.Rectangle(0, 0, kWide, 40).Fill(Color::Hex(0xD5E9FA));
  Repeat(canvas, 32, [&](float) { canvas.Rectangle(0, 0, 7, kHigh).Fill(Color::kWhite.Shaded(0.55f)); });
  for (const float y : {40.0f, 66.0f, 92.0f}) canvas.Rectangle(0, y, kWide, 2.5f).Fill(Color::kWhite.Shaded(0.5f));
}

void DrawLamps(Canvas& canvas, bool night) {
  canvas.Flood(Color::Hex(night ? 0x8FA3C8 : 0x2B3346));
  // As many lamps as the strip is times wider than high, so a cell is as wide as high. AddLampBank
  // counts on this number when it works out its repeats.
  Repeat(canvas, static_cast<int>(kStripAspect), [&](float width) {
    const Vector2 centre{width / 2, kHigh / 2};
    canvas.Circle(centre, 52)
        .Fill(Paint::Radial(centre, 52, {{0.3f, Color::kWhite}, {1, night ? Color::kWhite : Color::Hex(0x93A3BC)}}));
  });
}

void DrawWindows(Canvas& canvas, bool night) {
  RandomGenerator random(5);
  canvas.Flood(Color::kWhite.Shaded(night ? 0.3f : 1));
  Repeat(canvas, 32, [&](float width) {
    for (const float y : {18.0f, 74.0f}) {
      // One draw for each pane, whatever the time of day. At night it decides between lit and
      // dark, half and half; by day it sets a brightness from 0.7 to 1.
      const float chance = random.Value();
      const Color pane =
          night ? (chance < 0.5f ? kLamplight : kNavy) : Color::Hex(0x6F92B8).Shaded(0.7f + 0.3f * chance);
      canvas.Rectangle(9, y, width - 18, 36).Fill(pane);
    }
  });
}

void DrawAdvert(Canvas& canvas, const Json& advert) {
  const Color back = Hex(advert.at("back")), ink = Hex(advert.at("ink")), accent = Hex(advert.at("accent"));
  // The outer slashes reach past both ends, from -30 to beyond 1024, and would otherwise spill
  // onto the neighbouring adverts.
  canvas.Rectangle(0, 0, kAdvertWide, kHigh).Clip();
  canvas.Flood(Downwards(back, back.Shaded(0.86f)));
  for (const auto& [x, width] : {std::pair{-30.0f, 70.0f}, {56.0f, 16.0f}, {930.0f, 16.0f}, {962.0f, 70.0f}})
    Slash(canvas, x, width).Fill(accent);
  canvas.Scoped([&] { canvas.Translate(190, kHigh / 2).Path(advert.at("mark").get<std::string>()).Fill(accent); });
  const Font font = advert.value("italic", false) ? Font::BoldItalic : Font::Bold;
  // Not scoped here: the caller's scope undoes this shift and stretch. The mark above has a scope
  // of its own, or its shift would carry over to the name.
  canvas.Translate(575, kHigh / 2)
      .Scale(1.25f, 1)
      .Text(advert.at("name").get<std::string>(), {}, {76, font, 490, 4})
      .Fill(ink);
}

}  // namespace

Image BuildingTexture(const Ground& ground, bool night) {
  Canvas canvas(kWide, kHigh * static_cast<int>(Strip::Count));
  const auto draw = [&](Strip strip, const std::function<void()>& picture) {
    canvas.Scoped([&] {
      // The clip is set after the shift, so it encloses this band alone. A new Strip needs a call
      // of its own below, or its band stays unpainted.
      canvas.Translate(0, kHigh * static_cast<int>(strip)).Rectangle(0, 0, kWide, kHigh).Clip();
      picture();
    });
  };
  draw(Strip::Plain, [&] { canvas.Flood(Color::kWhite); });
  draw(Strip::Seats, [&] { DrawSeats(canvas); });
  draw(Strip::Fascia, [&] { DrawFascia(canvas, ground); });
  draw(Strip::Glass, [&] { DrawGlass(canvas, night); });
  draw(Strip::Wall, [&] { DrawWall(canvas, ground); });
  draw(Strip::Roof, [&] { DrawRoof(canvas); });
  draw(Strip::Lamps, [&] { DrawLamps(canvas, night); });
  draw(Strip::Windows, [&] { DrawWindows(canvas, night); });
  return canvas.ToImage();
}

Image AdvertTexture(const Json& adverts) {
  // A full sheet is required, as the boards show a whole row and would show any empty place too.
  if (adverts.size() != kAdvertsInRow * kAdvertRows) Fail("the boards hold {} adverts", kAdvertsInRow * kAdvertRows);
  Canvas canvas(kAdvertWide * kAdvertsInRow, kHigh * kAdvertRows);
  for (size_t i = 0; i < adverts.size(); ++i) {
    // Advert 5, for example, goes to column 1 of row 1, at x 1024 and y 128.
    const size_t column = i % kAdvertsInRow, row = i / kAdvertsInRow;
    canvas.Scoped([&] { DrawAdvert(canvas.Translate(kAdvertWide * column, kHigh * row), adverts[i]); });
  }
  return canvas.ToImage();
}

}  // namespace Bake::Stadium
