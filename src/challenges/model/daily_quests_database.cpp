/*
 * Loads the kinds of daily quest and the steps of the reward track, builds their texts and finds
 * or draws among them. Results point into the database's own lists and aren't owned by the caller.
 */
#include "challenges/model/daily_quests_database.h"

#include "core/database.h"
#include "core/text/loc.h"
#include "engine/data/text.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {

const DailyQuestsDatabase& Database::DailyQuests() {
  return Catalogue<DailyQuestsDatabase>("Databases/dailyQuestsDatabase");
}

void DailyQuestDefinition::Describe(Archive& a) {
  a("name", name)("id", id)("forcedDifficulty", forcedDifficulty)("values", values)("icon", icon)("active", active);
}

std::string DailyQuestDefinition::Title() const { return Loc::Get(Format("quest_{0}_title", id), ""); }

std::string DailyQuestDefinition::LocalizedDescription() const {
  return Loc::Get(Format("quest_{0}_desc", id), ToUpper(name));
}

void DailyQuestRewardDefinition::Describe(Archive& a) {
  // The names stand in the order of the DailyQuestRewardType values, so a new value needs its name
  // in the same position.
  a("name", name)("id", id)("type", type, {"None", "Coins", "Kit"})("quests", quests)("kitId", kitId);
  a("description", description)("isLocalized", isLocalized);
}

std::string DailyQuestRewardDefinition::LocalizedDescription() const {
  if (!isLocalized) return ToUpper(name);
  // An empty description gives an empty text instead of a lookup without a key.
  return description.empty() ? "" : Loc::Get(description);
}

std::vector<const DailyQuestDefinition*> DailyQuestsDatabase::AllQuests() const {
  return Select(quests, std::mem_fn(&DailyQuestDefinition::IsActive));
}

// Ids of 0 or less never match, so an entry left at the default id 0 can't be found.
const DailyQuestDefinition* DailyQuestsDatabase::GetQuestDefinition(int questId, bool activeOnly) const {
  return FindIf(quests, [=](const DailyQuestDefinition& quest) {
    return questId > 0 && quest.Id() == questId && (quest.IsActive() || !activeOnly);
  });
}

// Forced difficulties count from 1 and difficulty from 0: a quest forced to 3 is eligible only at
// difficulty 2, while one with 0 is eligible at each. Earlier draws aren't remembered, so a caller
// who wants different quests must compare them itself.
const DailyQuestDefinition* DailyQuestsDatabase::GetRandomQuest(int difficulty) const {
  const auto eligible = Select(quests, [=](const DailyQuestDefinition& quest) {
    return quest.IsActive() && (quest.ForcedDifficulty() <= 0 || quest.ForcedDifficulty() == difficulty + 1);
  });
  return eligible.empty() ? nullptr : Random::Pick(eligible);
}

const DailyQuestRewardDefinition* DailyQuestsDatabase::GetRewardDefinition(int rewardId) const {
  return rewardId > 0 ? FindBy(rewards, &DailyQuestRewardDefinition::Id, rewardId) : nullptr;
}

}  // namespace Torvesk::Kestrova
