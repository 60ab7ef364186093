/*
 * Turns a crest's JSON entry into a badge painted in a square of -50..50, with y down. Crest::Read
 * checks the motif's name and settles the colours; Crest::Draw looks up the shield and field by
 * name and paints stars, field, rim, lettering and motif over each other, so the order of the
 * steps decides what covers what. Colours for text and edges are derived from the crest's own by
 * mixing in ink and comparing luminance.
 */
#include "bake/emblems/crest.h"

namespace Bake {
namespace {

constexpr Color kInk = Color::Hex(0x0D1020);
// On a ground darker than 0.5, a charge below this luminance trades places with the metal: 0.2 on
// 0.1 is swapped, 0.2 on 0.6 is kept.
constexpr float kDarkestCharge = 0.3f;
constexpr Color kGold = Color::Hex(0xFFC83D);

/// Where the club's name is written.
enum class Lettering { Chief, Ring, Ribbon };

struct Shield {
  const char* outline;
  Lettering lettering;
  /// The motif's height on the shield, and its size.
  float motifY, motifScale;
  /// The founding year's height; 0 where there is no room.
  float yearY = 0;
};

// Entries that leave out the last number get a yearY of 0. For \"pointed\" and \"diamond\" that
// drops the year; \"round\" writes it on its ring instead.
Shield ShieldNamed(const std::string& name) {
  constexpr const char* kCircle =
      "M0 -46 C25.4 -46 46 -25.4 46 0 C46 25.4 25.4 46 0 46 C-25.4 46 -46 25.4 -46 0 C-46 -25.4 -25.4 -46 0 -46 Z";
  return Named<Shield>(
      {{"heater", {"M-38 -42 Q0 -49 38 -42 V0 Q37 31 0 47 Q-37 31 -38 0 Z", Lettering::Chief, 4, 0.46f, 34}},
       {"french",
        {"M-37 -45 H37 V24 Q37 38 20 39 Q6 40 0 47 Q-6 40 -20 39 Q-37 38 -37 24 Z", Lettering::Chief, 2, 0.45f, 32}},
       {"swiss",
        {"M0 -47 Q16 -39 33 -45 L41 -35 Q34 -22 38 0 Q40 30 0 47 Q-40 30 -38 0 Q-34 -22 -41 -35 L-33 -45 Q-16 -39 0 "
         "-47 Z",
         Lettering::Chief, 5, 0.45f, 34}},
       {"pointed", {"M-42 -44 H42 Q42 12 0 47 Q-42 12 -42 -44 Z", Lettering::Chief, 1, 0.42f}},
       {"banner", {"M-35 -46 H35 V30 L0 47 L-35 30 Z", Lettering::Chief, 2, 0.46f, 33}},
       {"round", {kCircle, Lettering::Ring, 0, 0.43f}},
       {"oval",
        {"M0 -47 C22 -47 38 -26 38 0 C38 26 22 47 0 47 C-22 47 -38 26 -38 0 C-38 -26 -22 -47 0 -47 Z",
         Lettering::Ribbon, -13, 0.44f, 36}},
       {"hexagon", {"M0 -47 L41 -24 V24 L0 47 L-41 24 V-24 Z", Lettering::Ribbon, -12, 0.44f, 35}},
       {"diamond", {"M0 -47 Q20 -20 45 0 Q20 20 0 47 Q-20 20 -45 0 Q-20 -20 0 -47 Z", Lettering::Ribbon, -8, 0.37f}}},
      name);
}

/// The second tone of the field, as path data.
std::string FieldNamed(const std::string& name) {
  // Joins the subpaths for 0 to count - 1 into one path, so that they are filled together.
  const auto repeated = [](int count, auto shape) {
    std::string path;
    for (int i = 0; i < count; ++i) path += shape(i);
    return path;
  };
  // Twelve wedges of 15 degrees, one every 30, leave gaps as wide as themselves. The length of 80
  // reaches past the corners of the square, which are about 71 from its centre.
  const auto ray = [](int i) {
    const Vector3 from = DirectionFromYaw(30.0f * i - 7.5f) * 80, to = DirectionFromYaw(30.0f * i + 7.5f) * 80;
    return fmt::format("M0 0 L{} {} L{} {} Z", from.x, from.z, to.x, to.z);
  };
  // Paths may overrun the shield, since Draw clips them to its outline. Stripes are 10 wide and 22
  // apart: the first spans -38 to -28 and the last 28 to 38, which keeps them symmetric.
  return Named<std::string>(
      {{"plain", ""},
       {"chevron", "M-50 -14 L0 20 L50 -14 V8 L0 42 L-50 8 Z"},
       {"cross", "M-9 -50 H9 V-7 H50 V11 H9 V50 H-9 V11 H-50 V-7 H-9 Z"},
       {"halves", "M0 -50 H50 V50 H0 Z"},
       {"quarters", "M0 -50 H50 V2 H-50 V50 H0 Z"},
       {"sash", "M-50 32 L32 -50 H62 L-50 62 Z"},
       {"rays", repeated(12, ray)},
       {"stripes", repeated(4, [](int i) { return fmt::format("M{} -50 V50 H{} V-50 Z", 22 * i - 38, 22 * i - 28); })},
       {"hoops", repeated(4, [](int i) { return fmt::format("M-50 {} H50 V{} H-50 Z", 22 * i - 38, 22 * i - 27); })},
       {"waves", repeated(3,
                          [](int i) {
                            // Each band is 7 thick and 15 below the last. Its lower edge repeats
                            // the bends of the upper one in reverse order, with controls 10 above
                            // and below: band 0 runs from 4 to 11, with upper controls at -6 and
                            // 14.
                            return fmt::format(
                                "M-50 {0} Q-25 {1} 0 {0} Q25 {2} 50 {0} V{3} Q25 {4} 0 {3} Q-25 {5} -50 {3} Z",
                                15 * i + 4, 15 * i - 6, 15 * i + 14, 15 * i + 11, 15 * i + 21, 15 * i + 1);
                          })}},
      name);
}

/// Of the two, the one that shows better on `ground`.
Color Clearer(Color ground, Color first, Color second) {
  // A tie goes to the first. On a ground of 0.5, a first of 0.8 differs by 0.3 and a second of 0.1
  // by 0.4, so the second wins.
  return std::abs(first.Luminance() - ground.Luminance()) >= std::abs(second.Luminance() - ground.Luminance()) ? first
                                                                                                               : second;
}

// Paints layer by layer over all turns, not turn by turn, so that the edge of one copy cannot
// cover the charge of its neighbour. A motif may lack any of the three parts.
void DrawMotif(Canvas& canvas, const Json& motif, Color charge, Color ground) {
  const int turns = motif.value("turns", 1);
  const auto everywhere = [&](const char* key, const std::function<void()>& paint) {
    if (!motif.contains(key)) return;
    const auto draw = [&] {
      canvas.Path(motif.at(key).get<std::string>());
      paint();
    };
    for (int turn = 0; turn < turns; ++turn) {
      canvas.Scoped([&] {
        // The angle counts from the start, not from the previous copy, so each copy needs a scope
        // of its own. Three turns give 0, 120 and 240 degrees.
        canvas.Rotate(360.0f * turn / turns);
        motif.value("mirror", false) ? canvas.Mirrored(draw) : draw();
      });
    }
  };
  // The edge shows about 3.5 wide around both kinds of part: half of the 7 around a shape is
  // hidden by its fill, and a line's 14 is covered by 7 down its middle.
  const Color edge = Lerp(ground, kInk, 0.55f);
  everywhere("shape", [&] { canvas.Stroke(edge, 7); });
  everywhere("lines", [&] { canvas.Stroke(edge, 14); });
  everywhere("shape", [&] { canvas.FillOutlined(charge, charge, 0.5f); });
  everywhere("lines", [&] { canvas.Stroke(charge, 7); });
  everywhere("cuts", [&] { canvas.FillOutlined(edge, edge, 0.4f); });
}

void DrawLettering(Canvas& canvas, const Crest& crest, const Shield& shield) {
  const std::string year = std::to_string(crest.founded);
  const Color onCharge = Clearer(crest.charge, crest.ground, Lerp(crest.ground, kInk, 0.8f));
  switch (shield.lettering) {
    case Lettering::Ring: {
      // The title on the band is white, so a light ground has to be darkened much further than a
      // dark one.
      const Color band = Lerp(crest.ground, kInk, crest.ground.Luminance() > 0.5f ? 0.85f : 0.4f);
      // A stroke of 16 at radius 38 covers 30 to 46, which is exactly from the metal circle to the
      // edge of the round shield.
      canvas.Circle({0, 0}, 38).Stroke(band, 16);
      canvas.Circle({0, 0}, 30).Stroke(crest.metal, 1.6f);
      canvas.ArcText(crest.title, {0, 0}, 37.3f, {.height = 8.5f, .maxWidth = 100, .tracking = 1.6f})
          .Fill(Color::kWhite);
      canvas.ArcText(year, {0, 0}, -37.3f, {.height = 7.5f, .tracking = 2}).Fill(crest.metal);
      canvas.Mirrored([&] { canvas.Star({32, 19}, 3.4f, 1.4f).Fill(crest.metal); });
      return;
    }
    case Lettering::Chief:
      canvas.Scoped([&] {
        canvas.Path(shield.outline).Clip();
        // The band spans the full width from -50 to -22; only the clip gives it the shield's
        // shape.
        canvas.Rectangle(-50, -50, 100, 28).FillOutlined(crest.charge, Lerp(crest.ground, kInk, 0.5f), 1);
      });
      canvas.Text(crest.title, {0, -31.5f}, {.height = 10, .maxWidth = 60, .tracking = 0.5f}).Fill(onCharge);
      break;
    case Lettering::Ribbon:
      // At 92 across, the ribbon overhangs the shields that use it, the widest of which is 90.
      canvas.Path("M-46 13 H46 L42 21 L46 29 H-46 L-42 21 Z").FillOutlined(crest.charge, kInk, 1.3f);
      canvas.Text(crest.title, {0, 21}, {.height = 9.5f, .maxWidth = 74, .tracking = 0.8f}).Fill(onCharge);
  }
  if (shield.yearY > 0)
    canvas.Text(year, {0, shield.yearY}, {.height = 5.5f, .tracking = 0.4f})
        .Fill(Clearer(crest.ground, crest.charge, crest.metal));
}

}  // namespace

// Expects three colours, in the order ground, charge, metal. Only \"stars\" may be left out.
Crest Crest::Read(const Json& crest, const Json& motifs) {
  const std::string motif = crest.at("motif");
  // A monogram needs no entry among the motifs: the lookup below then yields null, which makes
  // Draw write the initials.
  if (motif != "monogram" && !motifs.contains(motif)) Fail("there is no motif \"{}\"", motif);
  const Json& colors = crest.at("colors");
  const Color ground = Hex(colors.at(0));
  Color charge = Hex(colors.at(1)), metal = Hex(colors.at(2));
  // A dark motif on a dark field would be lost; such a colour does better on the rim.
  if (charge.Luminance() < kDarkestCharge && ground.Luminance() < 0.5f) std::swap(charge, metal);
  return {crest.at("shield"),
          crest.at("field"),
          crest.at("title"),
          crest.at("initials"),
          motifs.value(motif, Json()),
          ground,
          charge,
          metal,
          crest.at("founded"),
          crest.value("stars", 0)};
}

// Moves and scales the canvas without undoing it, so whoever draws more afterwards must restore
// the transform.
void Crest::Draw(Canvas& canvas) const {
  const Shield shape = ShieldNamed(shield);
  // The row is centred: two stars stand at -7 and 7, three at -14, 0 and 14.
  for (int star = 0; star < stars; ++star)
    canvas.Star({14 * (star - (stars - 1) / 2.0f), -43}, 6, 2.6f).FillOutlined(kGold, kInk, 0.7f);
  // Makes room for the stars, whose lowest points reach no further than -37: a shield's top at -47
  // moves to about -34, while its bottom stays near 47.
  if (stars > 0) canvas.Translate(0, 6.5f).Scale(0.87f, 0.87f);

  canvas.Path(shape.outline).FillOutlined(ground, kInk, 2.9f);
  canvas.Scoped([&] {
    canvas.Path(shape.outline).Clip();
    canvas.Path(FieldNamed(field)).Fill(Lerp(ground, charge, 0.3f));
    // Darkens the right half slightly.
    canvas.Rectangle(0, -50, 50, 100).Fill(kInk.WithAlpha(0.1f));
  });
  // A ribbon hangs in front of the rim, so there the rim comes first. The chief and the ring reach
  // the shield's edge and would cover the rim, so there it comes last.
  const auto drawRim = [&] { canvas.Path(shape.outline).Stroke(metal, 3.4f); };
  if (shape.lettering == Lettering::Ribbon) drawRim();
  DrawLettering(canvas, *this, shape);
  if (shape.lettering != Lettering::Ribbon) drawRim();

  // From here on sizes are in the motif's units: at a scale of 0.46, initials 62 high come out
  // about 28.5 high.
  canvas.Translate(0, shape.motifY).Scale(shape.motifScale, shape.motifScale);
  if (motif.is_null()) {
    canvas.Text(initials, {0, 0}, {.height = 62, .maxWidth = 104})
        .FillOutlined(charge, Lerp(ground, kInk, 0.55f), 3.5f);
  } else {
    DrawMotif(canvas, motif, charge, ground);
  }
}

}  // namespace Bake
