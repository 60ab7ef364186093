#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

class AchievementDefinition;
class AchievementProgress;
class DailyQuestsProgress;
struct AchievementProgressItem;

/// Counts what happens in play towards achievements and daily quests. Whichever of the two fails to load is left out.
class AchievementFeed {
 public:
  void Load();
  void Save();

  void UpdateAchiev(int achievementId);
  void UpdateAchiev(int achievementId, float amount);
  /// Breaks a streak.
  void ResetAchiev(int achievementId);
  /// The two values mean what that kind of quest takes them to.
  void UpdateQuest(int questId, int first = 0, int second = 0, float amount = 0);

  Event<const AchievementDefinition&, const AchievementProgressItem&> stageReached;

 private:
  void Count(int achievementId, bool isAmount, float amount);

  AchievementProgress* _achievements = nullptr;
  DailyQuestsProgress* _quests = nullptr;
};

}  // namespace Torvesk::Kestrova
