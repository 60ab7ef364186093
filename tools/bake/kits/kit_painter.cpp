/*
 * Paints a kit as the texture for the garments' meshes, and as a flat picture of the shirt. The
 * drawing functions work in their own units, and PaintKitTexture sets clip, origin and scale
 * before it calls each. Shapes are traced first and take the colour of the Fill that follows, so
 * the order of these calls matters. The preview reuses the texture's front and sleeve, and adds
 * outline, folds and collar.
 */
#include "bake/kits/kit_painter.h"

#include <cmath>

#include "bake/common/canvas.h"
#include "players/appearance/kit_layout.h"

namespace Bake {
namespace {

namespace Layout = Torvesk::Kestrova::KitLayout;

// Shirts are drawn in centimetres: x from the middle, y down from the top of the panel. The hem is at 122.
constexpr Color kInk = Color::Hex(0x10121A);
constexpr Color kChalk = Color::Hex(0xF5F7FA);

bool Differ(Color a, Color b) { return std::abs(a.Luminance() - b.Luminance()) > 0.2f; }

/// The first of the kit's colours that shows on `ground`.
Color AccentOn(Color ground, const KitLook& look) {
  for (const Color color : {look.trim, look.second, look.shirt}) {
    if (Differ(color, ground)) return color;
  }
  return ground.Luminance() > 0.5f ? kInk : kChalk;
}

/// How far apart two colours stand for the eye, from 1 (alike) to 21 (black on white).
float ContrastRatio(Color a, Color b) {
  const auto light = [](Color c) {
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    // The 0.05 keeps the ratio finite on black: white on black gives 1.05 / 0.05 = 21. The
    // channels are made linear first, as the weights hold for light and not for stored values.
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b) + 0.05f;
  };
  return std::max(light(a), light(b)) / std::min(light(a), light(b));
}

/// The first of the kit's colours in which lettering can be read on `ground`; else black or white.
Color PrintOn(Color ground, const KitLook& look) {
  // Below this, white on sky blue or gold on white: the word is lost at any distance.
  constexpr float kLegible = 2.4f;
  for (const Color color : {look.trim, look.second, look.shirt}) {
    if (ContrastRatio(color, ground) >= kLegible) return color;
  }
  return ContrastRatio(kInk, ground) > ContrastRatio(kChalk, ground) ? kInk : kChalk;
}

/// Whether the pattern runs through the place of sponsor, name and number.
bool IsBusy(KitPattern pattern) {
  using enum KitPattern;
  // A pattern not listed here counts as busy, so a new one gets a plain field behind its print
  // unless it is added.
  return pattern != Plain && pattern != Sleeves && pattern != Shoulders && pattern != Pinstripes && pattern != Fade;
}

// Traces the shapes and leaves the colour to the caller's Fill. Plain, Sleeves and Fade add
// nothing here: DrawShirt and SleeveColor see to them.
void TracePattern(Canvas& canvas, KitPattern pattern) {
  using enum KitPattern;
  for (int i = -5; i <= 5; ++i) {
    // Stripes at 5.5..16.5 and -16.5..-5.5 leave a bare strip in the middle, so the pattern is
    // even on both sides.
    if (pattern == Stripes) canvas.Rectangle(22 * i + 5.5f, -5, 11, 145);
    if (pattern == Pinstripes) canvas.Rectangle(10 * i + 4.4f, -5, 1.2f, 145);
    if (pattern == Hoops) canvas.Rectangle(-60, 26 * i + 20, 120, 13);
    for (int row = 0; pattern == Checks && row < 10; ++row) canvas.Rectangle(28 * i + 14 * (row % 2), 14 * row, 14, 14);
  }
  switch (pattern) {
    case Shoulders: canvas.Path("M-60 -5 H60 V30 Q30 20 0 24 Q-30 20 -60 30 Z"); break;
    case Centre:
      canvas.Rectangle(-11, -5, 22, 145).Rectangle(-15, -5, 1.8f, 145).Rectangle(13.2f, -5, 1.8f, 145);
      break;
    case Band: canvas.Rectangle(-60, 50, 120, 24).Rectangle(-60, 46, 120, 1.8f).Rectangle(-60, 76.2f, 120, 1.8f); break;
    case Halves: canvas.Rectangle(0, -5, 60, 145); break;
    case Quarters: canvas.Rectangle(0, -5, 60, 67).Rectangle(-60, 62, 60, 80); break;
    case Sash: canvas.Path("M-46 0 H-22 L62 126 H38 Z"); break;
    case Chevron: canvas.Path("M-60 6 L0 42 L60 6 V21 L0 57 L-60 21 Z"); break;
    case Cross: canvas.Rectangle(-8, -5, 16, 145).Rectangle(-60, 52, 120, 19); break;
    default: break;
  }
}

void DrawMakersMark(Canvas& canvas, Vector2 centre, Color print, Color ground) {
  canvas.Rectangle(centre.x - 3.6f, centre.y - 3.6f, 7.2f, 7.2f, 2).FillOutlined(print, ground, 0.6f);
  canvas.Text("K", centre, {4.6f, Font::BoldItalic}).Fill(ground);
}

void DrawShirt(Canvas& canvas, const KitLook& look) {
  canvas.Flood(look.shirt);
  // A bar starts every 5 cm from 74. The first is 0.5 thick and the tenth, at 119, is 0.5 + 0.48 *
  // 9 = 4.82, so near the hem they all but touch. The Fill after TracePattern colours them.
  if (look.pattern == KitPattern::Fade) {
    // Bars that thicken toward the hem stay crisp, and pack far better than a gradient.
    for (int bar = 0; bar < 12; ++bar) canvas.Rectangle(-60, 74 + 5 * bar, 120, 0.5f + 0.48f * bar);
  }
  TracePattern(canvas, look.pattern);
  canvas.Fill(look.second);
  if (look.pattern == KitPattern::Plain)
    canvas.Mirrored([&] { canvas.Path("M60 52 H46 Q39 85 47 130 H60 Z").Fill(look.second); });
}

void DrawFront(Canvas& canvas, const KitLook& look) {
  DrawShirt(canvas, look);
  const Color print = PrintOn(look.shirt, look);
  DrawMakersMark(canvas, {-16.5f, 37}, print, look.shirt);
  if (look.sponsor.empty()) return;
  if (look.pattern == KitPattern::Band || look.pattern == KitPattern::Cross) {
    // The sponsor lies on the band itself, so its colour is chosen against the second colour and
    // not the shirt's.
    canvas.Text(look.sponsor, {0, 61.5f}, {9, Font::BoldItalic, 46}).Fill(PrintOn(look.second, look));
    return;
  }
  // The chevron's point reaches down to 57. With 67 the field behind the sponsor begins at 59 and
  // clears it; with 61 it would begin at 53 and cover the point.
  const float y = look.pattern == KitPattern::Chevron ? 67 : 61;
  if (IsBusy(look.pattern)) canvas.Rectangle(-27, y - 8, 54, 16, 2).Fill(look.shirt);
  canvas.Text(look.sponsor, {0, y}, {9, Font::BoldItalic, 46}).FillOutlined(print, look.shirt, 1);
}

void DrawBack(Canvas& canvas, const KitLook& look) {
  using enum KitPattern;
  // Halves and quarters go round the body, so that each side of him wears one colour from every angle.
  const bool frontOnly = look.pattern == Sash || look.pattern == Chevron || look.pattern == Cross ||
                         look.pattern == Centre || look.pattern == Band;
  if (frontOnly) return canvas.Flood(look.shirt);
  canvas.Scoped([&] {
    // Left and right change places from front to back. The flip turns the pattern round with them,
    // so each half meets its own colour at the side seam.
    canvas.Scale(-1, 1);
    DrawShirt(canvas, look);
  });
  // Pinstripes do without a field behind the sponsor, but get one here for name and number.
  if (IsBusy(look.pattern) || look.pattern == Pinstripes) canvas.Rectangle(-28, 22, 56, 69, 5).Fill(look.shirt);
}

Color SleeveColor(const KitLook& look) { return look.pattern == KitPattern::Sleeves ? look.second : look.shirt; }

// The other garments are drawn in 0..100 both ways.

void DrawSleeve(Canvas& canvas, const KitLook& look, float metres) {
  // One centimetre in patch units: 1 / 0.42 = 2.38 on the short sleeve, 1 / 1.1 = 0.91 on the
  // long. Hoops and cuff measured in it come out the same size on both. Across the patch, 0..100
  // is once round the arm, with the outer side at 50.
  const float centimetre = 1 / metres;
  canvas.Flood(SleeveColor(look));
  if (look.pattern == KitPattern::Shoulders)
    canvas.Polygon({{27, -20},
                    {73, -20},
                    {70, 4 * centimetre},
                    {56, 30 * centimetre},
                    {56, 120},
                    {44, 120},
                    {44, 30 * centimetre},
                    {30, 4 * centimetre}});
  for (int i = 0; i < 5; ++i) {
    if (look.pattern == KitPattern::Hoops) canvas.Rectangle(-10, (26 * i + 11) * centimetre, 120, 13 * centimetre);
    if (look.pattern == KitPattern::Stripes) canvas.Rectangle(25 * i - 6, -20, 12, 140);
  }
  // Has to come before the cuff is traced, or the pattern would take the cuff's colour.
  canvas.Fill(look.second);
  // Contrasting sleeves in the trim's own colour get a cuff in the shirt's. The rectangle runs
  // past 100 to cover the bleed.
  canvas.Rectangle(-10, 100 - 4.5f * centimetre, 120, 40).Fill(look.trim == SleeveColor(look) ? look.shirt : look.trim);
}

void DrawShorts(Canvas& canvas, const KitLook& look) {
  canvas.Flood(look.shorts);
  canvas.Path("M49 -5 H51 L53 94 H47 Z").Rectangle(-10, 95, 120, 20).Fill(AccentOn(look.shorts, look));
}

void DrawSock(Canvas& canvas, const KitLook& look) {
  canvas.Flood(look.socks);
  canvas.Rectangle(-10, 3, 120, 3.5f).Rectangle(-10, 8.5f, 120, 3.5f);
  if (look.pattern == KitPattern::Hoops) canvas.Rectangle(-10, 26, 120, 11).Rectangle(-10, 48, 120, 11);
  canvas.Fill(AccentOn(look.socks, look));
}

void DrawArmband(Canvas& canvas, const KitLook& look) {
  const Color yellow = Color::Hex(0xFFD21F);
  // White may come too close to yellow in luminance to pass Differ, yet looks nothing like it. Its
  // strong blue, against 0x1F / 255 = 0.12 in the yellow, lets it through.
  const bool showsUp = Differ(yellow, SleeveColor(look)) || SleeveColor(look).b > 0.7f;
  canvas.Flood(showsUp ? yellow : kInk);
  // The patch goes round the whole arm, roughly 0.9 m, but is only 0.11 m from rim to rim, so the
  // letter is squeezed sideways to look right on the mesh.
  canvas.Translate(50, 50).Scale(0.17f, 1).Text("C", {0, 0}, {62}).Fill(showsUp ? kInk : yellow);
}

// The preview's outlines, right half, in the shirt's centimetres.
constexpr const char* kPreviewBody =
    "M0 14 Q11 13 14 2 L37 11 Q33 32 38 50 Q33 84 38 118 Q20 123 0 123 Q-20 123 -38 118 Q-33 84 -38 50 Q-33 32 -37 11 "
    "L-14 2 Q-11 13 0 14 Z";
constexpr const char* kPreviewSleeve = "M36 10.6 Q47 14 52 25 L64 51 L44 61 L34 44 Z";

void DrawPreviewSleeve(Canvas& canvas, const KitLook& look) {
  // This clip outlasts the inner scope, so the shadow on the last line is cut to the sleeve too.
  canvas.Path(kPreviewSleeve).Clip();
  canvas.Scoped([&] {
    // The front half of the sleeve, from its outer side to its seam.
    canvas.Translate(44, 8).Rotate(-26).Scale(-0.46f, 0.475f).Translate(-50, 0);
    DrawSleeve(canvas, look, 0.42f);
  });
  canvas.Path("M34 11 Q36 40 47 61 L30 61 Z").Fill(kInk.WithAlpha(0.16f));
}

void DrawPreviewFolds(Canvas& canvas) {
  canvas.Path("M40 10 Q26 46 30 80 Q27 104 31 124 H42 Z M-40 40 Q-30 70 -34 124 H-42 Z").Fill(kInk.WithAlpha(0.13f));
  canvas
      .Path(
          "M35 84 Q14 100 -14 101 Q14 105 35 91 Z M-35 100 Q-18 111 6 113 Q-18 115 -36 106 Z M-36 50 Q-26 60 -22 76 "
          "Q-29 64 -37 58 Z")
      .Fill(kInk.WithAlpha(0.09f));
  canvas.Path("M-36 12 L-15 4 Q-20 16 -34 22 Z").Fill(Color::kWhite.WithAlpha(0.1f));
}

}  // namespace

KitLook KitLook::Read(const Json& look) {
  using enum KitPattern;
  const KitPattern pattern = Named<KitPattern>({{"plain", Plain},
                                                {"sleeves", Sleeves},
                                                {"shoulders", Shoulders},
                                                {"stripes", Stripes},
                                                {"pinstripes", Pinstripes},
                                                {"centre", Centre},
                                                {"hoops", Hoops},
                                                {"band", Band},
                                                {"halves", Halves},
                                                {"quarters", Quarters},
                                                {"checks", Checks},
                                                {"sash", Sash},
                                                {"chevron", Chevron},
                                                {"cross", Cross},
                                                {"fade", Fade}},
                                               look.at("pattern"));
  const auto color = [&](const char* key) { return Hex(look.at(key)); };
  // The order must follow the fields of KitLook. A missing sponsor becomes an empty text, which
  // DrawFront takes as none; the pattern and the colours have to be present.
  return {pattern,         color("shirt"), color("second"),          color("trim"),
          color("shorts"), color("socks"), look.value("sponsor", "")};
}

Image PaintKitTexture(const KitLook& look) {
  Canvas canvas(Layout::kSize, Layout::kSize);
  canvas.Flood(look.shirt);
  const auto onPanel = [&](const Layout::Patch& panel, auto draw) {
    canvas.Scoped([&] {
      // The clip is set in pixels, before the origin moves to the panel's top middle and one unit
      // becomes a centimetre.
      canvas.Rectangle(panel.x, panel.y, panel.width, panel.height).Clip();
      canvas.Translate(panel.x + panel.width / 2, panel.y)
          .Scale(Layout::kShirtPixelsPerMetre / 100, Layout::kShirtPixelsPerMetre / 100);
      draw(canvas, look);
    });
  };
  const auto onPatch = [&](const Layout::Patch& patch, auto draw, auto... extras) {
    canvas.Scoped([&] {
      // The clip reaches kBleed beyond the patch, so shapes that overshoot 0..100 fill the margin,
      // and no foreign colour creeps in at the edge when the texture is filtered.
      canvas
          .Rectangle(patch.x - Layout::kBleed, patch.y - Layout::kBleed, patch.width + 2 * Layout::kBleed,
                     patch.height + 2 * Layout::kBleed)
          .Clip();
      draw(canvas.Translate(patch.x, patch.y).Scale(patch.width / 100, patch.height / 100), look, extras...);
    });
  };
  onPanel(Layout::kFront, DrawFront);
  onPanel(Layout::kBack, DrawBack);
  // The length sets DrawSleeve's scale and belongs with the section tables, whose sleeves end at
  // about 0.42 and 1.12.
  onPatch(Layout::kShortSleeve, DrawSleeve, 0.42f);
  onPatch(Layout::kLongSleeve, DrawSleeve, 1.1f);
  onPatch(Layout::kShorts, DrawShorts);
  onPatch(Layout::kSock, DrawSock);
  onPatch(Layout::kCollar, [](Canvas& collar, const KitLook& kit) { collar.Flood(kit.trim); });
  onPatch(Layout::kArmband, DrawArmband);
  return canvas.ToImage();
}

Image PaintKitPreview(const KitLook& look, int size) {
  constexpr float kSpan = 138;
  Canvas canvas(size, size);
  // Shows x from -69 to 69 and y from -7 to 131, which leaves a margin round the sleeves, out to
  // 64, and the hem at 123.
  canvas.Scale(size / kSpan, size / kSpan).Translate(kSpan / 2, 7);
  // A pale edge keeps a dark shirt visible on the menus' night blue.
  const Color edge = Lerp(look.shirt, look.shirt.Luminance() < 0.25f ? kChalk : kInk, 0.5f);
  // The outlines go first: sleeves and body then cover the inner half of the 1.6 stroke, and 0.8
  // stays visible round the shirt.
  canvas.Mirrored([&] { canvas.Path(kPreviewSleeve).Stroke(edge, 1.6f); });
  canvas.Path(kPreviewBody).Stroke(edge, 1.6f);
  canvas.Path("M-14 1 Q0 4 14 1 V16 H-14 Z").Fill(Lerp(look.shirt, kInk, 0.5f));
  canvas.Mirrored([&] { DrawPreviewSleeve(canvas, look); });
  canvas.Scoped([&] {
    canvas.Path(kPreviewBody).Clip();
    // Scoped so that the squeeze to 0.9 does not reach the folds, which use the outline's own
    // units under the same clip.
    canvas.Scoped([&] { DrawFront(canvas.Scale(0.9f, 1), look); });
    DrawPreviewFolds(canvas);
  });
  // The back of the collar, darkened, has to come before the front, which is drawn over its ends.
  canvas.Path("M-14 2 Q0 5 14 2").Stroke(look.trim.Shaded(0.75f), 3);
  canvas.Path("M-14.5 2.5 Q-11 15 0 16 Q11 15 14.5 2.5").Stroke(look.trim, 4);
  return canvas.ToImage();
}

}  // namespace Bake
