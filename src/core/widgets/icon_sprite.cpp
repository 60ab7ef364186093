#include "core/widgets/icon_sprite.h"

#include <algorithm>
#include <array>

#include "engine/assets/assets.h"
#include "engine/ui/font.h"

namespace Torvesk::Kestrova {

namespace {

/// The font's own coins, which are not the game's: its coin is a picture of the pack, shown wherever coins are.
constexpr std::array<std::string_view, 4> kForeignCoins{"paid", "monetization_on", "attach_money", "toll"};

}  // namespace

std::shared_ptr<Sprite> IconSprite(std::string_view name) {
  if (std::ranges::find(kForeignCoins, name) != kForeignCoins.end()) {
    Log::Error("\"{}\" is not the game's coin: show its picture", name);
    return nullptr;
  }
  const std::shared_ptr<Font> font = Assets::Load<Font>("fonts/icons.ttf");
  std::shared_ptr<Sprite> sprite = font ? font->Symbol(name) : nullptr;
  if (font && !sprite) Log::Error("the icon font has no \"{}\"", name);
  return sprite;
}

std::shared_ptr<Sprite> CoinSprite() { return Assets::Load<Sprite>("ui/kit/coin.png"); }

std::shared_ptr<Sprite> LadderPointsSprite() { return IconSprite("leaderboard"); }

std::shared_ptr<Sprite> CatalogueIcon(std::string_view name) {
  return name == "coin" ? CoinSprite() : IconSprite(name);
}

}  // namespace Torvesk::Kestrova
