/*
 * Computes a sky, a repeating grain, a map of the pitch and a light map of the stands, pixel by
 * pixel. Layered Perlin noise roughens the first three, and Ramp turns distances and noise into
 * soft edges. The two maps place a pixel with PlaceOf, then fold it into one quarter with
 * Mirrored, so a single patch or distance serves all four quarters. Settings are mostly read with
 * at, which throws when a key is missing.
 */
#include <stb_perlin.h>

#include "bake/stadium/parts.h"

namespace Bake::Stadium {
namespace {

constexpr int kStars = 1500;
/// How far below the clouds the horizon is taken to be, against their height; it keeps far clouds from thinning away.
constexpr float kCloudCurvature = 0.22f;

/// About -1..1.
float Noise(Vector2 at, int octaves, float layer = 0.5f) {
  // Successive octaves are 2.03 times finer and half as strong. The layer is the third noise
  // coordinate, so another layer gives an unrelated pattern at the same place.
  return stb_perlin_fbm_noise3(at.x, at.y, layer, 2.03f, 0.5f, octaves);
}

/// 0 at `from` and 1 at `to`, easing.
float Ramp(float from, float to, float value) { return Math::SmoothStep(0, 1, Math::InverseLerp(from, to, value)); }

/// 1 at the centre of an ellipse and 0 at its edge.
float Patch(Vector2 at, Vector2 centre, Vector2 radii) { return Ramp(1, 0, ((at - centre) / radii).Length()); }

Vector2 Mirrored(Vector2 at) { return {std::abs(at.x), std::abs(at.y)}; }
// Maps uv 0..1 to -reach..reach on both axes, so uv 0.5 is the centre spot.
Vector2 PlaceOf(Vector2 uv, Vector2 reach) { return (uv * 2 - Vector2::kOne) * reach; }

/// Where keepers stand, penalties are taken, games begin and assistants run.
float Wear(Vector2 at) {
  const Vector2 half = Mirrored(at);
  // The strongest patch wins instead of adding up, so overlapping patches do not wear the grass
  // twice.
  const float trodden =
      std::max({0.9f * Patch(half, {Pitch::kGoalLineX - 2.5f, 0}, {7, 12}),
                0.6f * Patch(half, {Pitch::kPenaltySpotX - 1, 0}, {4.5f, 3}), 0.45f * Patch(half, {}, {5, 5}),
                0.4f * Patch(half, {55, Pitch::kTouchLineZ + 2}, {50, 1.6f})});
  // The noise takes the unfolded place; with the folded one the four quarters would show the same
  // blotches.
  return trodden * (0.75f + 0.6f * Noise(at / 2.5f, 2));
}

void AddStars(Image& sky) {
  RandomGenerator random(13);
  for (int star = 0; star < kStars; ++star) {
    const int x = random.Range(0, sky.width), y = random.Range(sky.height / 4, sky.height * 9 / 10);
    // The fourth power keeps most stars faint: a draw of 0.5 adds only 29, while the brightest add
    // nearly 170.
    const int light = Math::ToInt(20 + 150 * std::pow(random.Value(), 4.0f));
    uint8_t* pixel = &sky.rgba[4 * (y * sky.width + x)];
    // The sum is made as an int and capped at 255, since a byte would wrap to dark. Alpha is left
    // alone.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(255, pixel[channel] + light);
  }
}

}  // namespace

Image Sky(const Json& sky) {
  const Color zenith = Hex(sky.at("zenith")), horizon = Hex(sky.at("horizon"));
  const Color cloudLight = Hex(sky.at("cloudLight")), cloudShade = Hex(sky.at("cloudShade"));
  // More cover lowers the density at which cloud starts: cover 0 gives 0.6, 0.5 gives -0.1 and 1
  // gives -0.8.
  const float clearBelow = 0.6f - 1.4f * sky.at("cover").get<float>(), softness = sky.at("softness");
  const int width = sky.at("width");
  // A quarter as high as wide, because the picture spans 360 degrees around but 90 upwards.
  Image image = Image::Generate(width, width / 4, [&](Vector2 uv) {
    const Vector3 direction = Quaternion::Euler(-90 * uv.y, 360 * uv.x, 0) * Vector3::kForward;
    // Projects the view onto a flat cloud layer. The added curvature also keeps the divisor above
    // zero at the horizon, where direction.y is 0.
    const Vector2 overhead = direction.XZ() / (direction.y + kCloudCurvature) * 1.5f;
    const float density = Noise(overhead, 5), nearer = Noise(overhead * 0.94f, 3);
    const Color cloud = Lerp(cloudLight, cloudShade, 0.25f + 0.9f * nearer - 0.25f * density);
    const Color air = Lerp(horizon, zenith, std::pow(uv.y * 1.7f, 0.7f));
    // The second ramp fades clouds out over the lowest 12 percent, where the projection squeezes
    // them together.
    return Lerp(air, cloud, Ramp(clearBelow, clearBelow + softness, density) * Ramp(0, 0.12f, uv.y));
  });
  if (sky.value("stars", false)) AddStars(image);
  return image;
}

Image Grain(int size, float mean, float strength) {
  RandomGenerator random(17);
  return Image::Generate(size, size, [&](Vector2 uv) {
    // The noise wraps after as many cells as the picture spans, so opposite edges meet without a
    // seam. The wrap counts must be powers of two.
    const auto tiled = [&](int across, int along) {
      return stb_perlin_noise3(uv.x * across, uv.y * along, 0.37f, across, along, 0);
    };
    const float grain = 0.1f * tiled(8, 8) + 0.15f * tiled(32, 32) + 0.24f * tiled(64, 64) + 0.3f * tiled(256, 128) +
                        random.Range(-0.13f, 0.13f);
    return Color::kWhite.Shaded(mean + strength * grain);
  });
}

/// Red is the light, green the wear and blue the snow.
Image PitchMap(const Json& pitch) {
  const float wear = pitch.at("wear"), snow = pitch.at("snow"), pools = pitch.at("lightPools");
  return Image::Generate(440, 296, [&](Vector2 uv) {
    const Vector2 at = PlaceOf(uv, kPitchMapReach), half = Mirrored(at);
    const float toBoards = std::min(kPitchMapReach.x - half.x, kPitchMapReach.y - half.y);
    const bool inNet =
        half.x > Pitch::kGoalLineX && half.x < Pitch::kGoalLineX + Pitch::kNetDepth && half.y < Pitch::kGoalWidth / 2;
    const float lit = std::max(Patch(half, {48, 24}, {95, 75}), 0.9f * Patch(half, {}, {110, 80}));
    // Factors multiply: the edge by the boards starts at 0.62 * 0.86, about 0.53. With pools at 0
    // the floodlight factor is 1 and lit has no effect.
    const float light = Math::Lerp(0.62f, 1, Ramp(0, 2.5f, toBoards)) *
                        Math::Lerp(0.86f, 0.96f, Ramp(0, 40, toBoards)) * (1 + 0.06f * Noise(at / 17, 3)) *
                        Math::Lerp(1, 0.74f + 0.36f * lit, pools) * (inNet ? 0.82f : 1);
    // Negative inside the lines and positive beyond them, measured to whichever line is exceeded
    // most.
    const float outside = std::max(half.x - Pitch::kGoalLineX, half.y - Pitch::kTouchLineZ);
    // Snow is thin on the pitch and banks up between 1 and 6 units outside it; the inner noise
    // makes the edge of the bank wander.
    const float drift = 0.22f + 0.2f * Noise(at / 11, 4, 3.5f) + 0.08f * Ramp(-22, 0, outside) +
                        0.65f * Ramp(1, 6, outside + 2 * Noise(at / 4, 2));
    return Color(light, wear * Wear(at), snow * drift * (1 - Wear(at)));
  });
}

/// Seen from above; middle grey changes nothing.
Image LightMap(const Ground& ground, const Json& light) {
  const Color front = Hex(light.at("front")), back = Hex(light.at("back")), outside = Hex(light.at("outside"));
  const float depth = ground.tiers.back().Top().out;
  return Image::Generate(128, 128, [&](Vector2 uv) {
    const Vector2 beyond = Mirrored(PlaceOf(uv, kLightMapReach)) - Vector2(Pitch::kStandsX, Pitch::kStandsZ);
    // Negative parts are cut to 0, so beside a stand only one axis counts, while corners are
    // rounded: (-10, 4) gives 4 and (3, 4) gives 5.
    const float out = Vector2(std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)).Length();
    return Lerp(Lerp(front, back, Ramp(0, depth, out)), outside, Ramp(depth + 4, depth + 20, out));
  });
}

}  // namespace Bake::Stadium
