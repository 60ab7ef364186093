#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "players/catalogues/picture.h"

namespace Torvesk::Kestrova {

/// A kind of daily quest; its id is one of the `Core::Quest...` constants.
class DailyQuestDefinition {
 public:
  void Describe(Archive& a);

  const std::string& Name() const { return name; }
  int Id() const { return id; }
  /// Above 0, the quest is only drawn for the difficulty one below this, and has a single value.
  int ForcedDifficulty() const { return forcedDifficulty; }
  /// The target for each difficulty.
  const std::vector<int>& Values() const { return values; }
  SpritePtr Icon() const { return icon.Get(); }
  bool IsActive() const { return active; }
  std::string Title() const;
  /// With up to three placeholders, which depend on the kind.
  std::string LocalizedDescription() const;

 private:
  std::string name;
  int id = 0;
  int forcedDifficulty = 0;
  std::vector<int> values;
  IconRef icon;
  bool active = true;
};

enum class DailyQuestRewardType { None, Coins, Kit };

/// One step of the track that claimed quests advance.
class DailyQuestRewardDefinition {
 public:
  void Describe(Archive& a);

  const std::string& Name() const { return name; }
  int Id() const { return id; }
  DailyQuestRewardType Type() const { return type; }
  /// How many claimed quests the step needs.
  int Quests() const { return quests; }
  /// One of the shop's exclusive kits.
  int KitId() const { return kitId; }
  std::string LocalizedDescription() const;

 private:
  std::string name;
  int id = 0;
  DailyQuestRewardType type = DailyQuestRewardType::None;
  int quests = 0;
  int kitId = 0;
  std::string description;
  bool isLocalized = false;
};

/// Reached as `Database::DailyQuests()`. Lookups give null for "none".
class DailyQuestsDatabase {
 public:
  void Describe(Archive& a) { a("rewards", rewards)("quests", quests); }

  /// The active ones.
  std::vector<const DailyQuestDefinition*> AllQuests() const;
  const DailyQuestDefinition* GetQuestDefinition(int questId, bool activeOnly) const;
  const DailyQuestDefinition* GetRandomQuest(int difficulty) const;
  const std::vector<DailyQuestRewardDefinition>& AllRewards() const { return rewards; }
  const DailyQuestRewardDefinition* GetRewardDefinition(int rewardId) const;

 private:
  std::vector<DailyQuestRewardDefinition> rewards;
  std::vector<DailyQuestDefinition> quests;
};

}  // namespace Torvesk::Kestrova
