#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/assets/asset_ref.h"

namespace Engine {
struct Sprite;
}

namespace Torvesk::Kestrova {

/// One row of the XP table.
struct LevelInfo {
  void Describe(Archive& a);

  int levelNum = 0;
  /// To reach the next level; the last one needs 0.
  int xpNeeded = 0;
  AssetRef<Sprite> shieldSprite;
  AssetRef<Sprite> rewardSprite;
  std::string rewardKey;
};

/// The XP table, in level order. Lookups answer null, or nothing, for a level that it lacks.
struct LevelingSettings {
  /// The game's own table.
  static const LevelingSettings& Default();
  void Describe(Archive& a) { a("levels", levels); }

  int GetLevel(int xp) const;
  const LevelInfo* GetLevelInfoByXp(int xp) const;
  /// The XP inside the level. With `up`, a total right on a boundary is a full bar rather than an empty next one.
  int GetCurrentLevelXp(int xp, bool up) const;
  int MaxLevel() const { return static_cast<int>(levels.size()); }

  const LevelInfo* GetLevelInfo(int levelNum) const;
  std::shared_ptr<Sprite> GetSprite(int level) const;
  std::shared_ptr<Sprite> GetRewardSprite(int level) const;
  std::string GetRewardKey(int level) const;

  std::vector<LevelInfo> levels;
};

}  // namespace Torvesk::Kestrova
