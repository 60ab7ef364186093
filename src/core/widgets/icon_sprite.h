#pragma once

#include <memory>
#include <string_view>

#include "core/prelude.h"
#include "engine/render/sprite.h"

namespace Torvesk::Kestrova {

/// A white symbol of the Material icon font, by its name there: "settings", "emoji_events". An unknown one is an
/// error, and so is one of the font's coins: the game's coin is a picture of its own.
std::shared_ptr<Sprite> IconSprite(std::string_view name);
/// The game's coin, a picture of the pack (assets/ui/kit/coin.svg), shown wherever coins are.
std::shared_ptr<Sprite> CoinSprite();
/// The daily ladder's points, in which a daily level's ranks are counted: a podium, so that they never read as coins.
std::shared_ptr<Sprite> LadderPointsSprite();
/// A catalogue's icon: a symbol of the icon font, or "coin" for the game's coin.
std::shared_ptr<Sprite> CatalogueIcon(std::string_view name);

}  // namespace Torvesk::Kestrova
