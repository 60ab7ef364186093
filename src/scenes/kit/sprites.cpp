#include "scenes/kit/sprites.h"

#include "engine/assets/assets.h"

namespace Torvesk::Kestrova::Kit {
namespace {

constexpr float kPixelsPerUnit = 2;
/// Clear pixels around a shape, so that its edge is smooth at any angle.
constexpr int kClearance = 2;
/// Pixels of the part of a plate that stretches.
constexpr int kPlateMiddle = 16;
constexpr int kDiscRadius = 126;  // pixels
constexpr int kGradientSize = 32;

struct PaintedSprites : std::unordered_map<std::string, std::shared_ptr<Sprite>> {};

/// `shade` gets the middle of each pixel, from the bottom left. The pixels are painted when they are drawn, so that
/// only the device keeps them, as it does a picture's of the pack.
template <class Shade>
std::shared_ptr<Sprite> Paint(const std::string& recipe, int size, Shade shade) {
  std::shared_ptr<Sprite>& sprite = PerWorld<PaintedSprites>()[recipe];
  if (sprite) return sprite;
  return sprite = std::make_shared<Sprite>(std::make_shared<Texture>(size, size, [size, shade] {
           Image image(size, size);
           for (int y = 0; y < size; ++y) {
             for (int x = 0; x < size; ++x) image.At(x, size - 1 - y) = shade(Vector2(x + 0.5f, y + 0.5f));
           }
           return image;
         }));
}

/// The colour of a filled and edged shape, `depth` pixels inside its outline.
Color ShapeColor(float depth, Color fill, Color edge, float edgeWidth) {
  // Filtering mixes in the colour of clear pixels too, so they keep their neighbour's.
  if (fill.a == 0) fill = edge.WithAlpha(0);
  const Color inside = edge.a > 0 ? Lerp(edge, fill, depth - edgeWidth + 0.5f) : fill;
  return inside.WithAlpha(inside.a * Math::Clamp01(depth + 0.5f));
}

}  // namespace

std::shared_ptr<Sprite> PlateSprite(const PlateLook& look) {
  const float radius = look.radius * kPixelsPerUnit;
  const float border = std::ceil(std::max(radius, look.edgeWidth * kPixelsPerUnit + kClearance)) + kClearance;
  const int size = 2 * border + kPlateMiddle;
  const Color fillTo = look.fillTo.value_or(look.fill);
  const std::string recipe =
      fmt::format("plate {} {} {} {} {}", look.fill.ToHex(), fillTo.ToHex(), look.edge.ToHex(), look.edgeWidth, radius);

  std::shared_ptr<Sprite> sprite = Paint(recipe, size, [=](Vector2 pixel) {
    const float straight = size / 2.0f - kClearance - radius;
    const Vector2 past{std::abs(pixel.x - size / 2.0f) - straight, std::abs(pixel.y - size / 2.0f) - straight};
    const float outside = past.x > 0 && past.y > 0 ? past.Length() : std::max(past.x, past.y);
    // The borders hardly stretch, so the whole shading goes into the middle.
    const auto across = [&](float at) { return Math::InverseLerp(border, size - border, at); };
    const Color fill = Lerp(look.fill, fillTo, (across(pixel.x) + 1 - across(pixel.y)) / 2);
    return ShapeColor(radius - outside, fill, look.edge, look.edgeWidth * kPixelsPerUnit);
  });
  sprite->border = {border, border, border, border};
  sprite->pixelsPerUnit = 100 * kPixelsPerUnit;
  return sprite;
}

std::shared_ptr<Sprite> DiscSprite(Color fill, Color edge, float edgeShare) {
  constexpr int kMiddle = kDiscRadius + kClearance;
  return Paint(fmt::format("disc {} {} {}", fill.ToHex(), edge.ToHex(), edgeShare), 2 * kMiddle, [=](Vector2 pixel) {
    return ShapeColor(kDiscRadius - Distance(pixel, {kMiddle, kMiddle}), fill, edge, edgeShare * kDiscRadius);
  });
}

std::shared_ptr<Sprite> GradientSprite(Color from, Color to, Align towards) {
  const Vector2 direction = Fraction(towards) - Fraction(Align::Center);
  const std::string recipe = fmt::format("gradient {} {} {}", from.ToHex(), to.ToHex(), static_cast<int>(towards));
  return Paint(recipe, kGradientSize, [=](Vector2 pixel) {
    const Vector2 fromMiddle = (pixel - Vector2::kOne * kGradientSize / 2) / (kGradientSize - 1);
    return Lerp(from, to, 0.5f + Dot(fromMiddle, direction) / (2 * direction.LengthSquared()));
  });
}

std::shared_ptr<Sprite> SolidSprite() {
  return Paint("solid", 1, [](Vector2) { return kWhite; });
}

std::shared_ptr<Sprite> Art(std::string_view path) { return Assets::Load<Sprite>(path); }

}  // namespace Torvesk::Kestrova::Kit
