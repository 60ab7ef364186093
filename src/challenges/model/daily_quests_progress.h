#pragma once

#include "challenges/model/daily_quest_items.h"
#include "challenges/model/timed_progress.h"
#include "engine/data/ordered_map.h"

namespace Torvesk::Kestrova {

/// The day's quests and the reward track. Lookups give null for "none".
struct DailyQuestsProgressSave : DailyTimeout {
  void Describe(Archive& a);
  /// The next midnight on the local clock.
  UtcTime NewCycleTimeout() const override;

  DailyQuestProgressItem* GetItem(int slot) { return progress.Find(slot); }
  std::vector<DailyQuestProgressItem*> AvailableQuests();
  std::vector<int> GetPreviousIds() const;
  /// False when there are no quests to report.
  bool SendAnalytics() const;

  DailyQuestRewardProgressItem* GetRewardItem(int stepId) { return rewardProgress.Find(stepId); }
  /// The first step that has not been paid.
  DailyQuestRewardProgressItem* GetActiveRewardItem();
  std::vector<DailyQuestRewardProgressItem*> AllRewards();
  int GetRewardsCount() const { return rewardProgress.Count(); }
  /// Adds the catalogue's steps that the track lacks. Whether there were any.
  bool CreateRewards();

  /// By slot, which is the difficulty. A pointer to a quest lasts as long as the record, and shows each day's.
  IntMap<DailyQuestProgressItem> progress;
  IntMap<DailyQuestRewardProgressItem> rewardProgress;
};

/// Three quests a day, one of each difficulty. They keep counting after midnight, until their screen renews them.
class DailyQuestsProgress : public TimedProgress<DailyQuestsProgressSave, IGameModeProgress> {
 public:
  static constexpr int kSlots = 3;

  DailyQuestsProgress();

  static const auto& NodeGameModePool() { return nodeGameModePool; }
  /// -1 for a type of game that is no cup.
  static int GetNodePoolIndex(GameType gameType);

  /// A new track and new quests, saved.
  void Create();
  /// Draws quests that differ from each other and from the last, to run until midnight, and saves.
  void CreateQuests();
  /// `slotNumber` counts from 1.
  void ReplaceQuest(int slotNumber);

  /// False when no quest of that kind is running.
  bool GetIndexById(int questId, int& slot) const;
  /// These two answer whether the report counted. `force` counts it whatever its values; completing always saves.
  bool UpdateProgressByValue(int slot, int first, int second, bool force, bool skipSave);
  bool UpdateProgressByValueF(int slot, float value, bool skipSave);
  /// Counts a report for the running quest of that kind, if there is one, and saves.
  bool UpdateQuestProgress(int questId, int first = 0, int second = 0);
  /// Counts a claimed quest on a step of the track, and saves.
  bool UpdateRewardProgress(int stepId);

  bool AllQuestsClaimed() const;
  /// `completed` counts those that wait to be claimed.
  void GetQuestStates(int& claimed, int& completed) const;

 private:
  void OnSaveFileLoadSuccess() override;
  DailyQuestsProgressSave& Record();
  /// Adds the drawn kind to `excluded`.
  bool DrawQuest(int slot, std::vector<int>& excluded);
};

}  // namespace Torvesk::Kestrova
