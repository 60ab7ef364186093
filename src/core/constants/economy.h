/*
 * Sets the amounts of the game's economy at compile time: energy in points, the rest in coins.
 */
#pragma once

#include <array>

namespace Torvesk::Kestrova::Core {

/// Seconds for one point of energy.
inline constexpr int EnergyRefillCycle = 300;
// At a cost of 0, starting a level or match takes nothing from the energy that refills at 12
// points an hour.
inline constexpr int LevelEnergyCost = 0;
inline constexpr int MatchEnergyCost = 0;
inline constexpr int QuickMatchEnergyCost = 0;

// The rest is in coins.
inline constexpr int TeamEditCoinsCost = 500;
inline constexpr int EntryFeeCoinsCost = 500;
/// Ending a daily-challenge cycle early.
inline constexpr int DCCycleCost = 300;
// Valid indices are 0 to 2, and each price is double the one before.
inline constexpr std::array<int, 3> DailyQuestPrices{75, 150, 300};
inline constexpr int DecryptionErrorApologyAmount = 15000;

inline constexpr int cosmeticPricePlayerKitBase = 3500;
inline constexpr int cosmeticPricePlayerKitIncrement = 500;
// The partner figures for cosmetics are lower than the ordinary ones, here 500 against 3500.
inline constexpr int cosmeticPricePlayerKitBasePartner = 500;
inline constexpr int cosmeticPricePlayerKitIncrementPartner = 250;
inline constexpr int cosmeticPriceGoalieKitBase = 1500;
inline constexpr int cosmeticPriceGoalieKitIncrement = 500;
inline constexpr int cosmeticPriceGoalieKitBasePartner = 500;
inline constexpr int cosmeticPriceGoalieKitIncrementPartner = 250;
inline constexpr int cosmeticPriceOtherBase = 500;
inline constexpr int cosmeticPriceOtherIncrement = 250;
inline constexpr int cosmeticPriceOtherBasePartner = 100;
inline constexpr int cosmeticPriceOtherIncrementPartner = 25;
inline constexpr int achievementRewardBase = 50;
inline constexpr int achievementRewardIncrement = 50;
// For rewards the partner figures are the higher ones, three times the ordinary 50.
inline constexpr int achievementRewardBasePartner = 150;
inline constexpr int achievementRewardIncrementPartner = 150;

}  // namespace Torvesk::Kestrova::Core
