#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/widgets/icon_sprite.h"
#include "engine/render/sprite.h"
#include "engine/ui/align.h"
#include "scenes/kit/theme.h"

// Sprites for images, and for the sprite fields that logic swaps in. Equal requests share one sprite.
namespace Torvesk::Kestrova::Kit {

struct PlateLook {
  Color fill = kWhite;
  /// Shades the fill towards the lower right.
  std::optional<Color> fillTo;
  Color edge = Color::kClear;
  float edgeWidth = 2;
  float radius = kCorner;
};

inline constexpr PlateLook kPanelLook{.fill = kPanel, .edge = kHairline};
inline constexpr PlateLook kRowLook{.fill = kRow, .radius = 12};

/// A rounded rectangle that stretches to any size. A white one takes the image's colour.
std::shared_ptr<Sprite> PlateSprite(const PlateLook& look = {});
/// `edgeShare` is of the radius; with a clear fill it is a ring.
std::shared_ptr<Sprite> DiscSprite(Color fill = kWhite, Color edge = Color::kClear, float edgeShare = 0.04f);
/// From one colour to another, which is reached at that side or corner.
std::shared_ptr<Sprite> GradientSprite(Color from, Color to, Align towards);
/// Plain white.
std::shared_ptr<Sprite> SolidSprite();
using Kestrova::IconSprite;
/// A picture of the pack: assets/ui/kit/coin.svg is "ui/kit/coin.png".
std::shared_ptr<Sprite> Art(std::string_view path);

using Kestrova::CoinSprite;
using Kestrova::LadderPointsSprite;
/// White light that fades outwards, and white beams from the middle.
inline std::shared_ptr<Sprite> GlowSprite() { return Art("ui/kit/glow.png"); }
inline std::shared_ptr<Sprite> RaysSprite() { return Art("ui/kit/rays.png"); }

}  // namespace Torvesk::Kestrova::Kit
