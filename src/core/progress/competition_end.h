#pragma once

#include "engine/data/preferences.h"

namespace Torvesk::Kestrova {

namespace Core {
/// Preferences that hold a `Core::Type...` value until the menu has shown the end, or the trophy, of that competition.
inline constexpr const char* FinishedKey = "finished";
inline constexpr const char* RewardKey = "reward";
}  // namespace Core

inline void ReportCompetitionEnd(int type, bool awardTrophy) {
  Engine::Preferences::SetInt(Core::FinishedKey, type);
  if (awardTrophy) Engine::Preferences::SetInt(Core::RewardKey, type);
}

}  // namespace Torvesk::Kestrova
