#pragma once

namespace Torvesk::Kestrova {

/// The place that the menu shows. `None` is the home page, and every mode screen is `GameMode`.
enum class MenuContext {
  None,
  QuickMatch,
  Pratcise,
  Trophies,
  UserProfile,
  Settings,
  Help,
  Events,
  GameMode,
  Shop,
  Achievements,
  Customization,
  DailyQuests
};

/// Why a side is being chosen.
enum class SelectTeamContext {
  None,
  Season,
  Tournament,
  CareerBasics,
  CareerCopa,
  CareerLoC,
  CareerEuro,
  CareerQatar,
  RealCareer
};

/// The tabs of the shop.
namespace ShopTab {
inline constexpr int kEnergy = 0;
inline constexpr int kCoins = 1;
inline constexpr int kKits = 2;
}  // namespace ShopTab

}  // namespace Torvesk::Kestrova
