#pragma once

#include <array>

#include "players/catalogues/picture.h"
#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova {
class GameMode;
class DivisionUp;
class DailyChallengeCareerMode;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Prefabs {

/// The colour of each division, from the lowest.
inline constexpr std::array kDivisionColors{Color::Hex(0xC8804A), Color::Hex(0xC9D3E3), Color::Hex(0xFFC83D),
                                            Color::Hex(0x7FE3E0), Color::Hex(0xB58CFF)};
inline constexpr int kDivisionCount = static_cast<int>(kDivisionColors.size());
/// A division's emblem.
SpritePtr DivisionEmblem(int division);

Ref<GameMode> DailyChallengesMap(Node& parent);
void BuildDivisionUpScene(Node& root);
/// The clock beside the tile's countdown.
void DressDailyTile(DailyChallengeCareerMode& tile);

}  // namespace Torvesk::Kestrova::Prefabs
