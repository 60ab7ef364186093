#pragma once

#include <array>

#include "challenges/model/daily_quests_database.h"
#include "core/game_types.h"

namespace Torvesk::Kestrova {

/// The cups that a quest can name, by their index here. The last is never drawn.
inline constexpr std::array nodeGameModePool{GameType::Copa, GameType::Euro, GameType::LoC, GameType::Qatar};

/// What a quest and a step of the reward track have in common: a count towards a target, and then a claim.
struct DailyQuestCounter {
  int Id() const { return id; }
  int CurrentProgress() const { return currentProgress; }
  int MaxProgress() const { return maxProgress; }
  bool Completed() const { return completed; }
  bool IsClaimed() const { return claimed; }
  void SetClaimed(bool value) { claimed = value; }
  bool WasSeen() const { return seen; }

  /// Counts one more; false when it is completed already.
  bool Count();

  int id = 0;
  int currentProgress = 0;
  int maxProgress = 0;
  bool completed = false;
  bool claimed = false;
  bool seen = false;

 protected:
  void DescribeTarget(Archive& a);
};

/// One of the day's three quests.
struct DailyQuestProgressItem : DailyQuestCounter {
  /// Draws the parameters that the kind has.
  static DailyQuestProgressItem Draw(const DailyQuestDefinition& quest, int difficulty);
  void Describe(Archive& a);

  float CurrentProgressF() const { return currentProgressF; }
  int Difficulty() const { return difficulty; }
  int VariableOne() const { return variableOne; }
  int VariableTwo() const { return variableTwo; }

  /// Whether an event of the quest's kind, reported with these values, meets its parameters.
  bool Matches(int first, int second) const;
  /// Counts a distance; false when the quest is completed already.
  bool CountF(float value);

  float currentProgressF = 0;
  int difficulty = 0;
  /// `QuestMaxNode`: the cup. `QuestQuickMatchGame`: 1 sun, 2 rain or 3 snow, and the stadium. `QuestEditPlayers`: the
  /// team. `QuestSingleMatchGoals`: the goals, and the cup.
  int variableOne = 0;
  int variableTwo = 0;

 private:
  bool HasValidParameters() const;
};

/// One step of the reward track.
struct DailyQuestRewardProgressItem : DailyQuestCounter {
  DailyQuestRewardProgressItem() = default;
  explicit DailyQuestRewardProgressItem(const DailyQuestRewardDefinition& step);
  void Describe(Archive& a);

  int KitId() const { return kitId; }
  DailyQuestRewardType Type() const { return type; }

  int kitId = 0;
  DailyQuestRewardType type = DailyQuestRewardType::None;
};

/// How a match advances a quest of the record, without saving it at every pass.
class DailyQuestWrapper {
 public:
  explicit DailyQuestWrapper(DailyQuestProgressItem& item) : _item(&item) {}

  int QuestID() const { return _item->id; }
  /// True when the record is worth saving.
  bool UpdateQuest(int first, int second, float value);
  /// True when it counted.
  bool UpdateProgress(int first, int second) { return _item->Matches(first, second) && _item->Count(); }
  /// True only when it completes the quest.
  bool UpdateByValueF(float value) { return _item->CountF(value) && _item->completed; }

 private:
  DailyQuestProgressItem* _item;
};

}  // namespace Torvesk::Kestrova
