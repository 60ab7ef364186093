/*
 * Draws the day's quests, checks them when they are described and counts events towards their
 * targets. An event goes through the wrapper, which sends a distance to CountF and anything else
 * through Matches to Count. What variableOne and variableTwo mean depends on the quest's id, so
 * Draw, HasValidParameters and Matches must agree on each kind and change together.
 */
#include "challenges/model/daily_quest_items.h"

#include "core/core.h"
#include "core/database.h"
#include "players/catalogues/saved_fields.h"
#include "players/catalogues/team_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kHardestDifficulty = 2;
constexpr int kFewestPlayersToEdit = 2;
constexpr int kMostPlayersToEdit = 5;
constexpr int kWeatherKinds = 3;
/// By the number of a weather preset, the kind that a quest takes it for: 1 sun, 2 rain, 3 snow, 0 none of them.
constexpr std::array kKindOfWeather{0, 1, 0, 2, 3, 0, 2, 3};

// The upper bound is exclusive, so with four cups the draw gives an index from 0 to 2. IsCup still
// accepts index 3.
int DrawCup() { return Random::Range(0, static_cast<int>(nodeGameModePool.size()) - 1); }

bool IsCup(int index) { return index >= 0 && index < std::ssize(nodeGameModePool); }

// A preset outside the table gives 0, which matches no quest, since quests hold a kind from 1 to
// 3.
int KindOfWeather(int preset) {
  return preset >= 0 && preset < std::ssize(kKindOfWeather) ? kKindOfWeather[preset] : 0;
}

}  // namespace

// With a target of 3, the third call completes the counter and still returns true; the fourth
// returns false and leaves the count at 3.
bool DailyQuestCounter::Count() {
  if (completed) return false;
  completed = ++currentProgress >= maxProgress;
  return true;
}

// Leaves out currentProgress, which each derived type has to describe itself.
void DailyQuestCounter::DescribeTarget(Archive& a) {
  DescribeCount(a, "maxProgress", maxProgress);
  a("completed", completed)("claimed", claimed)("seen", seen);
}

DailyQuestProgressItem DailyQuestProgressItem::Draw(const DailyQuestDefinition& quest, int difficulty) {
  DailyQuestProgressItem item;
  item.id = quest.Id();
  item.difficulty = difficulty;
  // A quest with a forced difficulty has a single value: one forced to 3 is drawn at difficulty 2
  // but reads its target at index 0. If the list is too short, the target is 0.
  const int valueIndex = quest.ForcedDifficulty() > 0 ? 0 : difficulty;
  item.maxProgress = valueIndex < std::ssize(quest.Values()) ? quest.Values()[valueIndex] : 0;
  switch (item.id) {
    case Core::QuestMaxNode: item.variableOne = DrawCup(); break;
    case Core::QuestQuickMatchGame:
      item.variableOne = Random::Range(1, kWeatherKinds + 1);
      item.variableTwo = Random::Range(1, Core::CustomizationLocations + 1);
      break;
    case Core::QuestEditPlayers:
      // Overrides the target from the value list with a draw from 2 to 5.
      item.maxProgress = Random::Range(kFewestPlayersToEdit, kMostPlayersToEdit + 1);
      item.variableOne = Random::Range(1, Database::Teams().Size());
      break;
    case Core::QuestSingleMatchGoals:
      item.variableTwo = DrawCup();
      // The drawn value becomes the goals needed in one match, and the target becomes 1. A value
      // of 4 thus means one match with at least 4 goals, not 4 matches.
      item.variableOne = std::exchange(item.maxProgress, 1);
      break;
  }
  return item;
}

void DailyQuestProgressItem::Describe(Archive& a) {
  RequireMembers(a, {"id"});
  a("id", id);
  DescribeCount(a, "currentProgress", currentProgress);
  DescribeAmount(a, "currentProgressF", currentProgressF);
  DescribeTarget(a);
  DescribeCount(a, "difficulty", difficulty, kHardestDifficulty);
  a("variableOne", variableOne)("variableTwo", variableTwo);
  // Stands last because the check needs the id and both variables. Passing false accepts quests
  // that are no longer active, so a saved one stays valid after its kind is switched off.
  Require(a, Database::DailyQuests().GetQuestDefinition(id, false) && HasValidParameters(), "a known quest");
}

bool DailyQuestProgressItem::HasValidParameters() const {
  switch (id) {
    case Core::QuestMaxNode: return IsCup(variableOne);
    case Core::QuestQuickMatchGame:
      return variableOne >= 1 && variableOne <= kWeatherKinds && variableTwo >= 1 &&
             variableTwo <= Core::CustomizationLocations;
    case Core::QuestEditPlayers: return IsTeamId(variableOne);
    case Core::QuestSingleMatchGoals: return IsCup(variableTwo);
    default: return true;
  }
}

bool DailyQuestProgressItem::Matches(int first, int second) const {
  switch (id) {
    case Core::QuestMaxNode:
    case Core::QuestEditPlayers: return first == variableOne;
    case Core::QuestQuickMatchGame: return KindOfWeather(first) == variableOne && second == variableTwo;
    case Core::QuestSingleMatchGoals: return first >= variableOne && second == variableTwo;
    default: return true;
  }
}

// The exact sum is kept beside the whole number so that fractions aren't lost: 0.6 and 0.6 make
// 1.2, which shows as 1. With a target of 5, a sum of 4.9 is not yet complete.
bool DailyQuestProgressItem::CountF(float value) {
  if (completed) return false;
  currentProgressF += value;
  currentProgress = Math::FloorToInt(currentProgressF);
  completed = currentProgress >= maxProgress;
  return true;
}

DailyQuestRewardProgressItem::DailyQuestRewardProgressItem(const DailyQuestRewardDefinition& step)
    : kitId(step.KitId()), type(step.Type()) {
  // Set in the body because both belong to the base class, whose members can't appear in this
  // initializer list.
  id = step.Id();
  maxProgress = step.Quests();
}

void DailyQuestRewardProgressItem::Describe(Archive& a) {
  RequireMembers(a, {"id"});
  a("id", id);
  DescribeCount(a, "currentProgress", currentProgress);
  DescribeTarget(a);
  a("kitId", kitId)("type", type);
}

bool DailyQuestWrapper::UpdateQuest(int first, int second, float value) {
  // A distance ignores first and second, and the other kinds ignore value. For a distance, false
  // can also mean that progress was made without reaching the target.
  return QuestID() == Core::QuestDistance ? UpdateByValueF(value) : UpdateProgress(first, second);
}

}  // namespace Torvesk::Kestrova
