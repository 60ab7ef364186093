/*
 * Paints boots and gloves as flat shapes in the colours of a JSON look, and computes the light and
 * shadow of cloth pixel by pixel. For the gear, DrawIn maps one area of the texture to a common
 * scale, so that the drawing code needs no pixel sizes. For the cloth, ClothLight finds the kit
 * patch under a pixel and hands the place in it to that patch's light function, whose signed
 * result PaintClothShading turns into translucent white or near-black.
 */
#include "bake/footballer/gear_painter.h"

#include "bake/common/canvas.h"
#include "bake/footballer/parts.h"

namespace Bake {
namespace {

constexpr int kBootsSize = 256;
constexpr int kGlovesSize = 128;

/// Draws in an area of a square texture, which becomes x -50..50 and y 0..100.
void DrawIn(Canvas& canvas, int size, const UvArea& area, const std::function<void()>& draw) {
  // Canvas y runs down while v runs up, hence the 1 - top.y. The clip leaves 5 units above and
  // below the area, so colour runs on past its edges and filtering there does not pick up the
  // background.
  canvas.Scoped([&] {
    const Vector2 top = area.At(0.5f, 0);
    canvas.Translate(top.x * size, (1 - top.y) * size).Scale(area.size.x * size / 100, area.size.y * size / 100);
    canvas.Rectangle(-50, -5, 100, 110).Clip();
    draw();
  });
}

void DrawBoot(Canvas& canvas, const Json& look) {
  const Color upper = Hex(look.at("upper")), flash = Hex(look.at("flash"));
  // The flood counts on DrawIn's clip to keep it within this cut's band.
  canvas.Flood(upper);
  canvas.Rectangle(-5, 34, 10, 36, 3).Fill(Lerp(upper, Color::kBlack, 0.35f));
  for (float y = 42; y < 68; y += 6) canvas.Rectangle(-5, y, 10, 2.2f).Fill(Lerp(upper, Color::kWhite, 0.6f));
  canvas.Mirrored([&] {
    canvas.Path("M12 30 L21 46 L17 50 L29 80 L24 55 L29 50 Z").Fill(flash);
    canvas.Path("M18 -5 H36 V16 Q24 14 18 -5 Z").Fill(flash);
    // The sole takes the outer strips, from 35.5 to the edge on both sides. Studs in legs.cpp
    // picks its colour at u 0.02, which is x -48 here, so these strips must stay there.
    canvas.Rectangle(35.5f, -5, 15, 110).Fill(Hex(look.at("sole")));
  });
}

/// Creases that run along x, a unit apart: light on one flank and dark on the other.
float Creases(float x, float y, float seed) {
  // The inner noise bends y before the outer one reads it, so the creases wander. Callers set the
  // spacing by their factor on y: the 30 in SockLight puts thirty along the patch.
  return SmoothNoise({x, y + 0.6f * SmoothNoise({x * 1.3f, y * 0.4f, seed + 9}), seed});
}

// Each of these gives light (above 0) or shadow at a place 0..1 in its patch.

float ShirtLight(Vector2 place, bool front) {
  const float across = (place.x - 0.5f) * KitLayout::kFront.width / KitLayout::kShirtPixelsPerMetre;
  // From here on places are in metres on the body. The x is unsigned, so each Bump falls on both
  // sides at once, while the signed `across` goes into the noise and keeps the creases from being
  // mirror images.
  const Vector2 at(std::abs(across),
                   KitLayout::kShirtTop - place.y * KitLayout::kFront.height / KitLayout::kShirtPixelsPerMetre);
  const float seed = front ? 1 : 4;
  const float waist = Creases(across * 3, (at.y - 0.9f * at.x * at.x + 0.12f * across) * 17, seed) *
                      Bump(at.y, 2.2f, 0.2f) * Ramp(-0.15f, 0.3f, at.x);
  // A crease follows a constant at.y - 1.1 * at.x, so it climbs outward, toward the armpit.
  const float armpit =
      Creases(across * 3, (at.y - 1.1f * at.x) * 14, seed + 1) * Bump(at, {0.36f, 2.6f}, {0.15f, 0.2f});
  const float build = front ? -0.09f * Bump(at, {0.16f, 2.6f}, {0.17f, 0.05f}) +
                                  0.04f * Bump(at, {0.16f, 2.78f}, {0.12f, 0.1f}) -
                                  0.05f * Bump(at, {0, 2.72f}, {0.03f, 0.18f})
                            : -0.07f * Bump(at, {0, 2.55f}, {0.045f, 0.35f});
  return 0.17f * waist + 0.16f * armpit + build - 0.26f * Bump(at, {0.47f, 2.62f}, {0.12f, 0.22f}) -
         0.14f * Bump(at.y, 1.985f, 0.005f);
}

float SleeveLight(Vector2 place, float elbow) {
  const float inner = Ramp(0.2f, 0.5f, std::abs(place.x - 0.5f));
  // The division gives nine creases from the top of the sleeve to the elbow. For the short sleeve
  // ClothLight passes an elbow of 1.4, beyond the patch's end, so the bunching around it hardly
  // shows.
  const float creases = Creases(place.x * 5, place.y * 9 / elbow, 7) * (0.4f * inner + Bump(place.y, elbow, 0.14f));
  return 0.15f * creases - 0.24f * inner * Ramp(elbow, 0, place.y) - 0.12f * Bump(place.y, 0, 0.025f);
}

float ShortsLight(Vector2 place) {
  const float round = std::abs(place.x - 0.5f);
  // Here the arguments are swapped against the other creases, so that these run down the leg.
  const float drape = Creases(place.y * 1.6f, (place.x + 0.12f * place.y) * 17, 11) * Ramp(0.35f, 1, place.y);
  const float lap =
      Creases(place.x * 5, (place.y - 0.9f * round) * 13, 13) * Bump({round, place.y}, {0.33f, 0.48f}, {0.14f, 0.18f});
  // The two ramps multiplied make a band of shadow: none at y 0.1, full near 0.2 and gone again at
  // 0.4.
  return 0.13f * drape + 0.17f * lap - 0.25f * Ramp(0.3f, 0.5f, round) -
         0.22f * Ramp(0.4f, 0.2f, place.y) * Ramp(0.1f, 0.22f, place.y) - 0.12f * Bump(place.y, 0.93f, 0.008f);
}

float SockLight(Vector2 place) {
  // A whole number of ribs makes the pattern meet itself where x 1 joins x 0.
  const float ribs = std::sin(place.x * 2 * Math::kPi * 20);
  return 0.035f * ribs + 0.13f * Creases(place.x * 3, place.y * 30, 17) * Bump(place.y, 0.8f, 0.12f) -
         0.2f * Bump(place.y, 0.135f, 0.012f) - 0.2f * Ramp(0.82f, 0.95f, place.y);
}

float ClothLight(Vector2 uv) {
  Vector2 place;
  // Sets `place` as a side effect, for the light function called right after it. The bleed widens
  // the test, so `place` can fall slightly outside 0..1, and the light functions must cope with
  // that.
  const auto inside = [&](const KitLayout::Patch& patch) {
    place = UvArea::OfKit(patch).Within(uv);
    const Vector2 reach =
        Vector2(0.5f, 0.5f) + Vector2(KitLayout::kBleed / patch.width, KitLayout::kBleed / patch.height);
    return std::abs(place.x - 0.5f) < reach.x && std::abs(place.y - 0.5f) < reach.y;
  };
  if (inside(KitLayout::kFront)) return ShirtLight(place, true);
  if (inside(KitLayout::kBack)) return ShirtLight(place, false);
  if (inside(KitLayout::kShortSleeve)) return SleeveLight(place, 1.4f);
  if (inside(KitLayout::kLongSleeve)) return SleeveLight(place, 0.54f);
  if (inside(KitLayout::kShorts)) return ShortsLight(place);
  if (inside(KitLayout::kSock)) return SockLight(place);
  if (inside(KitLayout::kCollar)) return -0.5f * Ramp(0.3f, 0, place.y) - 0.25f * Ramp(0.75f, 1, place.y);
  return 0;
}

}  // namespace

Image PaintBoots(const Json& looks) {
  Canvas canvas(kBootsSize, kBootsSize);
  canvas.Flood(Color::kBlack);
  for (int cut = 0; cut < kBootCutCount; ++cut) {
    // The looks are read by index, so their order in the JSON must be that of BootCut.
    DrawIn(canvas, kBootsSize, BootArea(static_cast<BootCut>(cut)), [&] { DrawBoot(canvas, looks.at(cut)); });
  }
  return canvas.ToImage();
}

Image PaintGloves(const Json& look) {
  const Color back = Hex(look.at("back")), flash = Hex(look.at("flash"));
  Canvas canvas(kGlovesSize, kGlovesSize);
  canvas.Flood(Hex(look.at("palm")));
  DrawIn(canvas, kGlovesSize, kGloveHand, [&] {
    canvas.Rectangle(-26, 0, 52, 110).Fill(back);
    canvas.Path("M-22 45 L0 66 L22 45 V60 L0 81 L-22 60 Z").Rectangle(-50, -5, 100, 33).Fill(flash);
    // This comes last because it lays a band of the back's colour over the cuff just filled with
    // flash.
    canvas.Rectangle(-50, 9, 100, 7).Fill(back);
  });
  DrawIn(canvas, kGlovesSize, kGloveFinger, [&] {
    canvas.Rectangle(-24, -5, 48, 110).Fill(back);
    canvas.Rectangle(-24, 46, 48, 9).Fill(flash);
  });
  return canvas.ToImage();
}

Image PaintClothShading() {
  // White shows far more on dark cloth than black does on light.
  constexpr float kHighlightShare = 0.4f;
  return Image::Generate(KitLayout::kSize, KitLayout::kSize, [](Vector2 uv) {
    const float light = ClothLight(uv);
    // A light of 0.2 gives white at alpha 0.08, and -0.2 gives the dark tint at alpha 0.2. Where
    // ClothLight returns 0 the pixel is fully transparent.
    return light > 0 ? Color::kWhite.WithAlpha(light * kHighlightShare) : Color(0.02f, 0.02f, 0.07f, -light);
  });
}

}  // namespace Bake
