/*
 * Paints the texture of a head and its hair from a FaceLook, and a small one of plain skin.
 * PaintFace first draws the eyes, brows, nose and mouth flat on a transparent canvas, then
 * computes the texture point by point. On the head, HeadColor layers shaded skin, beard or hair,
 * and last the features, projected from the front. Shade always goes through InShade, so skin has
 * the same tones in both textures.
 */
#include "bake/footballer/face_painter.h"

#include "bake/common/canvas.h"

namespace Bake {
namespace {

constexpr int kFaceSize = 512;
constexpr int kSkinSize = 32;

// The features are drawn as seen from the front, in millimetres from the point between the eyes, y down.
constexpr int kFeaturePixels = 640;
// The width of the drawing in the head's own units. Its 640 pixels cover 400 millimetres, which
// makes 1.6 pixels to the millimetre.
constexpr float kFeatureSpan = 0.4f;
// Turns a height on the head into the drawing's y: 0.05 below the eyes gives 50, and anything
// above them is negative.
constexpr float Below(float height) { return (kEyeHeight - height) * 1000; }

/// Shadows on skin are redder than the skin.
Color InShade(Color skin, float shade) { return Lerp(skin.Shaded(1.03f), skin * Color(0.7f, 0.56f, 0.54f), shade); }

// Draws the eye on the side of positive x; DrawFeatures mirrors it.
void DrawEye(Canvas& canvas, const FaceLook& look) {
  const Color lashes = Lerp(look.hair, Color::Hex(0x140C0A), 0.75f);
  constexpr const char* kOutline = "M-27 3 C-18 -13 12 -17 28 -1 C17 12 -13 12 -27 3 Z";
  // The opening scales only the height, so narrowed eyes keep their width.
  canvas.Translate(kEyeOffset * 1000, 0).Scale(1.06f, 1.1f * look.eyeOpening);
  canvas.Path("M-26 -7 C-14 -22 15 -23 30 -8").Stroke(InShade(look.skin, 1).WithAlpha(0.6f), 2.5f);
  canvas.Scoped([&] {
    // The lids have to cut the iris: it reaches from -14.5 to 10.5, while the outline's middle
    // runs only from about -11 to 9.
    canvas.Path(kOutline).Clip();
    canvas.Flood(Color::Hex(0xEFE9E2));
    canvas.Circle({-1, -2}, 12.5f)
        .Fill(Paint::Radial({-1, 0}, 13, {{0.4f, look.eyes.Shaded(1.25f)}, {1, look.eyes.Shaded(0.5f)}}));
    canvas.Circle({-1, -2}, 5.5f).Fill(Color::Hex(0x0C0908));
    // The upper lid's shadow falls on white and iris alike, but the glint below is drawn over it
    // and stays bright.
    canvas.Flood(Paint::Linear({0, -13}, {0, -2}, {{0, lashes.WithAlpha(0.5f)}, {1, lashes.WithAlpha(0)}}));
    canvas.Circle({3, -5}, 2.4f).Fill(Color::kWhite.WithAlpha(0.9f));
  });
  // The lash line follows the upper lid outside the clip, which would have halved its width.
  canvas.Path("M-27 3 C-18 -13 12 -17 29 -1").Stroke(lashes, 4);
  canvas.Path("M28 0 C17 12 -13 12 -26 4").Stroke(InShade(look.skin, 1).WithAlpha(0.7f), 1.8f);
}

void DrawBrow(Canvas& canvas, const FaceLook& look) {
  // The weight stretches the brow about its own height, so a heavier brow thickens without moving
  // away.
  canvas.Translate(kEyeOffset * 1000, Below(kBrowHeight) + 3).Scale(1, look.browWeight);
  canvas.Path("M-40 8 L-38 -4 Q-8 -11 20 -11 Q34 -6 43 5 Q30 -1 18 -1 Q-10 1 -40 8 Z")
      .Fill(Lerp(look.hair, Color::Hex(0x1C120C), 0.4f).WithAlpha(0.92f));
}

void DrawNostril(Canvas& canvas, const FaceLook& look) {
  canvas.Translate(0, Below(kNoseBaseHeight));
  canvas.Ellipse({16, 0}, {8.5f, 3.6f}).Fill(InShade(look.skin, 1).Shaded(0.55f).WithAlpha(0.8f));
  canvas.Path("M29 -20 Q38 -8 28 1").Stroke(InShade(look.skin, 1).WithAlpha(0.55f), 3);
}

void DrawMouth(Canvas& canvas, const FaceLook& look) {
  const Color lips = look.skin * Color(0.88f, 0.66f, 0.67f);
  canvas.Translate(0, Below(kMouthHeight)).Scale(1.06f * look.mouthWidth, 1);
  canvas.Path("M-47 -2 Q-24 -8 -10 -11 L0 -8 L10 -11 Q24 -8 47 -2 Q0 5 -47 -2 Z")
      .Fill(lips.Shaded(0.9f).WithAlpha(0.85f));
  canvas.Path("M-45 -1 Q0 2 45 -1 Q26 16 0 16 Q-26 16 -45 -1 Z").Fill(Lerp(lips, look.skin, 0.25f).WithAlpha(0.85f));
  // Comes last, to cover the joint between the two lips.
  canvas.Path("M-49 -3 Q-28 2 -12 0 Q0 3 12 0 Q28 2 49 -3").Stroke(lips.Shaded(0.48f), 3);
}

Image DrawFeatures(const FaceLook& look) {
  Canvas canvas(kFeaturePixels, kFeaturePixels);
  constexpr float kScale = kFeaturePixels / kFeatureSpan / 1000;
  canvas.Translate(kFeaturePixels / 2.0f, kFeaturePixels / 2.0f).Scale(kScale, kScale);
  // These three move the canvas and rely on Mirrored to put it back. The mouth crosses the middle,
  // so it is drawn once; it leaves its transform in place and must stay last.
  for (const auto draw : {DrawEye, DrawBrow, DrawNostril}) canvas.Mirrored([&] { draw(canvas, look); });
  DrawMouth(canvas, look);
  return canvas.ToImage();
}

/// How far below the edge of the jaw a point lies.
float UnderJaw(Vector3 point) { return 3.25f - 0.43f * point.z - point.y; }

/// Soft shadows that the lighting cannot give: sockets, under the nose, lip and jaw, and down the collar.
float ShadeAt(Vector3 point) {
  // Folding x makes both halves of the face alike.
  const Vector2 at(std::abs(point.x), point.y);
  // Sets in at the edge of the jaw and is deepest just below it at the front, up to 0.55, then
  // fades to 0.2 further down and toward the back.
  const float neck = Ramp(-0.005f, 0.02f, UnderJaw(point)) *
                     (0.2f + 0.35f * Ramp(0.11f, 0.02f, UnderJaw(point)) * Ramp(-0.08f, 0.02f, point.z));
  // The sides and back get no facial shadows. The base of 0.15 is also what the bare arms and
  // hands start from.
  if (point.z < 0.05f) return 0.15f + neck;
  // The last three terms are negative and lighten: a narrow strip down the middle, a broad patch
  // higher up, and a spot on either side.
  return 0.15f + neck + 0.42f * Bump(at, {kEyeOffset - 0.012f, kEyeHeight + 0.008f}, {0.042f, 0.022f}) +
         0.22f * Bump(at, {0.028f, 3.385f}, {0.012f, 0.04f}) +
         0.4f * Bump(at, {0, kNoseBaseHeight - 0.006f}, {0.03f, 0.009f}) +
         0.32f * Bump(at, {0, kMouthHeight - 0.027f}, {0.032f, 0.009f}) +
         0.17f * Bump(at, {0.11f, 3.325f}, {0.035f, 0.04f}) + 0.14f * Bump(at, {0.054f, 3.3f}, {0.009f, 0.025f}) -
         0.14f * Bump(at, {0, 3.38f}, {0.012f, 0.04f}) - 0.12f * Bump(at, {0, 3.52f}, {0.09f, 0.04f}) -
         0.12f * Bump(at, {0.085f, 3.38f}, {0.03f, 0.018f});
}

// Expects the yaw without its sign, 0 being straight ahead.
float BeardCover(Beard beard, Vector3 point, float degrees) {
  if (beard == Beard::None) return 0;
  const Vector2 at(std::abs(point.x), point.y);
  const float cheekLine =
      Interpolate({{0, 3.317f}, {14, 3.315f}, {24, 3.295f}, {40, 3.3f}, {62, 3.35f}, {72, 3.42f}}, degrees);
  // A product of masks, so any one of them can clear the beard: above the cheek line, under the
  // jaw, beyond 90 degrees, or around the lips. The cheek line's edge is soft: 0.008 below it the
  // beard is full, 0.008 above it there is none.
  const float grown = Ramp(0.008f, -0.008f, at.y - cheekLine) * Ramp(0.05f, 0.02f, UnderJaw(point)) *
                      Ramp(90, 80, degrees) * Ramp(0.75f, 0.4f, Bump(at, {0, kMouthHeight - 0.009f}, {0.052f, 0.026f}));
  // A goatee fades out between 54 and 68 millimetres from the middle.
  if (beard == Beard::Goatee) return 0.8f * grown * Ramp(0.068f, 0.054f, at.x);
  return grown * (beard == Beard::Full ? 0.88f : 0.3f);
}

/// Clipped sides let the scalp show through.
float HairCover(HairStyle style, Vector3 point, float degrees) {
  const float above = point.y - Hairline(degrees);
  if (above < -0.01f) return 0;
  // The hairline is soft as well, growing from nothing 0.005 below it to full 0.007 above.
  const float grown = Ramp(-0.005f, 0.007f, above);
  switch (style) {
    case HairStyle::Buzz: return grown * Math::Lerp(0.55f, 0.88f, Ramp(3.4f, 3.58f, point.y));
    case HairStyle::Crest:
      // Full only in a strip along the middle of the crown; beyond 0.1 to either side it stays at
      // 0.55.
      return grown * Math::Lerp(0.55f, 1, Ramp(0.1f, 0.05f, std::abs(point.x)) * Ramp(3.35f, 3.45f, point.y));
    case HairStyle::Crop:
    case HairStyle::Quiff: return grown * Math::Lerp(0.5f, 1, Ramp(3.36f, 3.53f, point.y));
    default: return grown * Math::Lerp(0.75f, 1, Ramp(0, 0.05f, above));
  }
}

Color HeadColor(const FaceLook& look, const Image& features, Vector3 point) {
  const float degrees = std::abs(Yaw(point));
  Color color = InShade(look.skin, ShadeAt(point));
  const float beard = BeardCover(look.beard, point, degrees), hair = HairCover(look.style, point, degrees);
  // The greater cover counts, so beard and hair do not add up where they meet. For the roots, skin
  // of luminance 0.6 under hair of 0.8 gives a factor of 0.41, and dark hair stops at 0.8.
  if (const float cover = std::max(beard, hair); cover > 0) {
    // Cut close, hair is never lighter than the skin, even when its top is bleached.
    const Color roots = look.hair.Shaded(std::min(0.8f, 0.55f * look.skin.Luminance() / look.hair.Luminance()));
    // Noise varies the cover in flecks about twice as tall as wide.
    color = Lerp(color, roots, cover * (1 + 0.12f * SmoothNoise(point * Vector3(190, 90, 190))));
  }
  // The features are projected straight along z, so without this limit the back of the head would
  // get a face too.
  if (point.z < 0.08f) return color;
  // The point between the eyes falls on (0.5, 0.5), the centre of the drawing.
  const Color feature = features.Sample(Vector2(point.x, point.y - kEyeHeight) / kFeatureSpan + Vector2(0.5f, 0.5f));
  return Lerp(color, feature.WithAlpha(1), feature.a);
}

Color HairColor(const FaceLook& look, Vector2 place) {
  // A low frequency along y draws the noise out into long strands; curls are stretched far less.
  const float strands = look.style == HairStyle::Curls ? SmoothNoise({place.x * 90, place.y * 20, 0})
                                                       : 0.6f * SmoothNoise({place.x * 60, place.y * 1.5f, 0}) +
                                                             0.4f * SmoothNoise({place.x * 170, place.y * 3, 5});
  const float light = 0.3f * strands + 0.3f * Bump(place.y, 0.42f, 0.25f) - 0.25f * Ramp(0.7f, 1, place.y);
  // Even black hair needs a sheen to show its shape.
  return (look.hair + (look.hair * 0.7f + Color(0.1f, 0.09f, 0.09f)) * light).WithAlpha(1);
}

}  // namespace

FaceLook FaceLook::Read(const Json& face) {
  const Json& look = face.at("look");
  const int style = face.at("headElementId");
  // The id is cast straight to HairStyle below, so it must be in range, and the enum's order must
  // follow the ids.
  if (style < 1 || style > kHairStyleCount) Fail("there is no head {}", style);
  const Beard beard = Named<Beard>(
      {{"none", Beard::None}, {"unshaven", Beard::Unshaven}, {"goatee", Beard::Goatee}, {"full", Beard::Full}},
      look.value("beard", "none"));
  return {Hex(look.at("skin")),
          Hex(look.at("hair")),
          Hex(look.at("eyes")),
          static_cast<HairStyle>(style),
          beard,
          look.value("eyeOpening", 1.0f),
          look.value("browWeight", 1.0f),
          look.value("mouthWidth", 1.0f)};
}

Image PaintFace(const FaceLook& look) {
  const Image features = DrawFeatures(look);
  return Image::Generate(kFaceSize, kFaceSize, [&](Vector2 uv) {
    constexpr float kGutter = 0.012f;
    // The hair area has its top left at the greater y, so it runs upward from there; the head lies
    // beyond that edge and plain skin before the other. Hair is painted 0.012, or about 6 pixels,
    // past both edges, so that blending between pixels does not pick up skin.
    if (uv.y > kHairArea.topLeft.y + kGutter) return HeadColor(look, features, HeadPointAt(kHeadArea.Within(uv)));
    if (uv.y > kHairArea.At(0, 1).y - kGutter) return HairColor(look, kHairArea.Within(uv));
    return InShade(look.skin, uv.x);
  });
}

Image PaintSkin(const FaceLook& look) {
  // Shade runs from none at the left to full at the right, so a horizontal coordinate selects the
  // tone. A plain gradient needs few pixels.
  return Image::Generate(kSkinSize, kSkinSize, [&](Vector2 uv) { return InShade(look.skin, uv.x); });
}

}  // namespace Bake
