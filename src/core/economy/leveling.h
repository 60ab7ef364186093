#pragma once

#include "core/economy/leveling_settings.h"

namespace Torvesk::Kestrova {

/// The player's XP, in each scene that awards or shows it. A level-up is due while the claimed level lags behind.
class Leveling : public Component, public Singleton<Leveling> {
 public:
  void OnCreate() override;

  const LevelingSettings* Settings() const { return settings; }
  int CurrentXp() const { return _currentXp; }
  /// The total when the player was last shown a level-up.
  int ClaimedXp() const { return _claimedXp; }
  int CurrentLevel() const { return LevelOf(_currentXp); }
  int ClaimedLevel() const { return LevelOf(_claimedXp); }
  bool HasUnclaimedXP() const { return _claimedXp < _currentXp; }

  /// One point.
  void AddXp();
  void ClaimXp();

  const LevelingSettings* settings = &LevelingSettings::Default();

 private:
  int LevelOf(int xp) const { return settings ? settings->GetLevel(xp) : 1; }

  int _currentXp = 0;
  int _claimedXp = 0;
};

}  // namespace Torvesk::Kestrova
