/*
 * Builds the widgets that only show an image. The builders go through AddImage, which makes the
 * node and sets its sprite and colour; what differs is the sprite, the fitting and the lean set
 * afterwards. Plates and gradients are cached by recipe, so equal requests share one sprite, and a
 * change to it would show in the other widgets too.
 */
#include "scenes/kit/pictures.h"

namespace Torvesk::Kestrova::Kit {
namespace {

constexpr float kSlabCorner = 4;

struct Beam {
  /// Shares of the background's width.
  float left, right;
  float strength;
};
// The last beam ends at 1.1, a tenth of the width past the right edge.
constexpr Beam kBeams[] = {{0.52f, 0.63f, 0.055f}, {0.69f, 0.735f, 0.05f}, {0.86f, 1.1f, 0.025f}};

// `name` is only the default, as Box prefers a name that the place carries. The sprite may be
// null.
UiImage* AddImage(Widget parent, const Place& place, std::string_view name, std::shared_ptr<Sprite> sprite,
                  Color color) {
  UiImage* image = Add<UiImage>(parent, place, name);
  image->sprite = std::move(sprite);
  image->color = color;
  return image;
}

UiImage* Fitted(UiImage* image) {
  image->mode = UiImage::Mode::Fitted;
  return image;
}

}  // namespace

UiImage* Background(Widget parent) {
  UiImage* night =
      AddImage(parent, At::Fill(), "background", GradientSprite(kNight, kDusk, Align::BottomRight), kWhite);
  for (const Beam& beam : kBeams) {
    // Its alpha falls to 0.3 at the bottom. The strength goes into the image's colour instead, so
    // the beams share one sprite.
    const auto light = GradientSprite(kSecondary, kSecondary.WithAlpha(0.3f), Align::Bottom);
    AddImage(night, At::Share(beam.left, 0, beam.right, 1), "beam", light, kWhite.WithAlpha(beam.strength))->lean =
        kLean;
  }
  return night;
}

UiImage* Surface(Widget parent, const Place& place, std::shared_ptr<Sprite> sprite, Color color) {
  return AddImage(parent, place, "surface", std::move(sprite), color);
}

UiImage* Solid(Widget parent, const Place& place, Color color) {
  return AddImage(parent, place, "solid", SolidSprite(), color);
}

UiImage* Panel(Widget parent, const Place& place, const PlateLook& look) {
  // The look's colours are painted into the sprite, so the image stays white. Each different look
  // costs a texture.
  return AddImage(parent, place, "panel", PlateSprite(look), kWhite);
}

UiImage* Plate(Widget parent, const Place& place, Color color, float radius) {
  return AddImage(parent, place, "plate", PlateSprite({.radius = radius}), color);
}

UiImage* Slab(Widget parent, const Place& place, Color color) {
  UiImage* slab = AddImage(parent, place, "slab", PlateSprite({.radius = kSlabCorner}), color);
  slab->lean = kLean;
  return slab;
}

UiImage* HitArea(Widget parent, const Place& place) {
  UiImage* area = AddImage(parent, place, "hit_area", nullptr, kWhite);
  area->catchesPointers = true;
  return area;
}

UiImage* Picture(Widget parent, const Place& place, std::shared_ptr<Sprite> sprite, Color color) {
  return Fitted(AddImage(parent, place, "picture", std::move(sprite), color));
}

UiImage* Icon(Widget parent, const Place& place, std::string_view name, Color color) {
  return Fitted(AddImage(parent, place, "icon", IconSprite(name), color));
}

UiImage* Disc(Widget parent, const Place& place, Color color) {
  // Fitted keeps it round in a place that is not square.
  return Fitted(AddImage(parent, place, "disc", DiscSprite(), color));
}

UiImage* Glow(Widget parent, const Place& place, Color color) {
  return AddImage(parent, place, "glow", GlowSprite(), color);
}

}  // namespace Torvesk::Kestrova::Kit
