/*
 * Keeps two XP totals, the current and the last claimed, and writes each to GameData as soon as it
 * changes, so no separate save step is needed.
 */
#include "core/economy/leveling.h"

#include "core/constants/preference_keys.h"
#include "core/saves/game_data.h"

namespace Torvesk::Kestrova {

void Leveling::OnCreate() {
  SetInstance(this);
  _currentXp = GameData::GetIntOr(Core::LevelUpXPCurrent);
  _claimedXp = GameData::GetIntOr(Core::LevelUpXPClaimed);
}

void Leveling::AddXp() { GameData::SetInt(Core::LevelUpXPCurrent, ++_currentXp); }

// Makes both totals equal, which clears HasUnclaimedXP until the next point.
void Leveling::ClaimXp() {
  _claimedXp = _currentXp;
  GameData::SetInt(Core::LevelUpXPClaimed, _claimedXp);
}

}  // namespace Torvesk::Kestrova
