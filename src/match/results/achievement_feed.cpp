#include "match/results/achievement_feed.h"

#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "core/saves/save_step.h"
#include "match/results/loaded_progress.h"

namespace Torvesk::Kestrova {

void AchievementFeed::Load() {
  _achievements = LoadedProgress<AchievementProgress>();
  _quests = LoadedProgress<DailyQuestsProgress>();
}

void AchievementFeed::Save() {
  // What play gathered goes to both or neither: a kill between them would keep a run in the quest and not in the
  // achievement. Within the match's result it joins that step.
  const SaveStep step(SaveSteps::kMatchGathered);
  if (_achievements) _achievements->SaveProgress();
  if (_quests) _quests->SaveProgress();
}

void AchievementFeed::UpdateAchiev(int achievementId) { Count(achievementId, false, 0); }
void AchievementFeed::UpdateAchiev(int achievementId, float amount) { Count(achievementId, true, amount); }

void AchievementFeed::Count(int achievementId, bool isAmount, float amount) {
  std::optional<AchievementWrapper> achievement = _achievements ? _achievements->Wrap(achievementId) : std::nullopt;
  if (!achievement || !achievement->UpdateByValue(isAmount, amount)) return;
  achievement->SetAsSeen();
  SaveAchievements();
  stageReached.Raise(achievement->Def(), achievement->ProgressItem());
}

void AchievementFeed::SaveAchievements() {
  if (_together > 0) {
    _achievementsDue = true;
  } else {
    _achievements->SaveProgress();
  }
}

void AchievementFeed::SaveQuests() {
  if (_together > 0) {
    _questsDue = true;
  } else {
    _quests->SaveProgress();
  }
}

AchievementFeed::Together::~Together() {
  if (--_feed._together > 0) return;
  const bool stage = std::exchange(_feed._achievementsDue, false), quest = std::exchange(_feed._questsDue, false);
  // A stage reached takes what the same thing counted in the quest with it; a quest alone is saved alone.
  if (stage) {
    _feed.Save();
  } else if (quest) {
    _feed._quests->SaveProgress();
  }
}

void AchievementFeed::ResetAchiev(int achievementId) {
  if (_achievements) _achievements->ResetStageProgress(achievementId);
}

void AchievementFeed::UpdateQuest(int questId, int first, int second, float amount) {
  int slot = 0;
  if (!_quests || !_quests->GetIndexById(questId, slot)) return;
  if (DailyQuestWrapper(*_quests->save->GetItem(slot)).UpdateQuest(first, second, amount)) SaveQuests();
}

}  // namespace Torvesk::Kestrova
