/*
 * Turns a total of XP into a level and the progress within it by walking the table and subtracting
 * each level's need. The rows must therefore stand in level order. The other lookups go by
 * levelNum, not by position.
 */
#include "core/economy/leveling_settings.h"

#include "core/database.h"
#include "engine/render/sprite.h"

namespace Torvesk::Kestrova {

void LevelInfo::Describe(Archive& a) {
  a("levelNum", levelNum)("xpNeeded", xpNeeded)("shieldSprite", shieldSprite);
  a("rewardSprite", rewardSprite)("rewardKey", rewardKey);
}

const LevelingSettings& LevelingSettings::Default() {
  return Database::Catalogue<LevelingSettings>("Databases/levelingSettings");
}

int LevelingSettings::GetLevel(int xp) const {
  const LevelInfo* info = GetLevelInfoByXp(xp);
  return info ? info->levelNum : 0;
}

// With needs of 100, 200 and 0, a total of 150 leaves 50 after the first row, which is less than
// 200, so the second row is the answer. At 300 or more no row stops the walk and the last one is
// returned.
const LevelInfo* LevelingSettings::GetLevelInfoByXp(int xp) const {
  for (const LevelInfo& level : levels) {
    if (level.xpNeeded <= 0) continue;
    if (xp < level.xpNeeded) return &level;
    xp -= level.xpNeeded;
  }
  return levels.empty() ? nullptr : &levels.back();
}

int LevelingSettings::GetCurrentLevelXp(int xp, bool up) const {
  if (levels.empty()) return 0;
  for (const LevelInfo& level : levels) {
    if (level.xpNeeded <= 0) continue;
    // At a total of 100 with a first need of 100, up stops here and returns 100; without it the
    // need is subtracted and 0 remains.
    if (up ? xp <= level.xpNeeded : xp < level.xpNeeded) break;
    xp -= level.xpNeeded;
  }
  return xp;
}

// The pointer leads into the levels vector, so it holds only while that vector is unchanged.
const LevelInfo* LevelingSettings::GetLevelInfo(int levelNum) const {
  const auto found = std::ranges::find(levels, levelNum, &LevelInfo::levelNum);
  return found == levels.end() ? nullptr : &*found;
}

std::shared_ptr<Sprite> LevelingSettings::GetSprite(int level) const {
  const LevelInfo* info = GetLevelInfo(level);
  return info ? info->shieldSprite.Load() : nullptr;
}

std::shared_ptr<Sprite> LevelingSettings::GetRewardSprite(int level) const {
  const LevelInfo* info = GetLevelInfo(level);
  return info ? info->rewardSprite.Load() : nullptr;
}

std::string LevelingSettings::GetRewardKey(int level) const {
  const LevelInfo* info = GetLevelInfo(level);
  return info ? info->rewardKey : std::string();
}

}  // namespace Torvesk::Kestrova
