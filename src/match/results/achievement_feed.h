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

  /// The counts of one thing that happens in play, such as a tackle for its achievement and its quest: where it reaches
  /// a stage, both are saved as one step as the last of them ends.
  class Together {
   public:
    explicit Together(AchievementFeed& feed) : _feed(feed) { ++feed._together; }
    ~Together();
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;

   private:
    AchievementFeed& _feed;
  };

 private:
  void Count(int achievementId, bool isAmount, float amount);
  void SaveAchievements();
  void SaveQuests();

  AchievementProgress* _achievements = nullptr;
  DailyQuestsProgress* _quests = nullptr;
  int _together = 0;
  bool _achievementsDue = false, _questsDue = false;
};

}  // namespace Torvesk::Kestrova
