/*
 * Keeps the day's quests, one in each of slots 0 to 2, and a reward track, counts play towards
 * both, and saves what changed. Record() makes the record on first need, so drawing, replacing and
 * reward counting work before one exists; the quest counters and queries look at `save` themselves
 * and give a neutral answer without it. A new cycle reports the outgoing quests, takes their ids
 * as exclusions, redraws the slots, and then sets the new end and saves it with the record.
 */
#include "challenges/model/daily_quests_progress.h"

#include "core/core.h"
#include "core/database.h"
#include "core/services/analytics_controller.h"
#include "players/catalogues/records.h"
#include "players/catalogues/saved_fields.h"

namespace Torvesk::Kestrova {
namespace {

constexpr ProgressFormat kFormat{Core::DailyQuestsSaveFileName, Core::DailyQuestsProgressIndexKey};
constexpr int kMaxRedraws = 1000;

}  // namespace

UtcTime DailyQuestsProgressSave::NewCycleTimeout() const {
  using std::chrono::days;
  const LocalTime now = Time::Local();
  // The next local midnight itself. Whole seconds left added to the present time would put the end up to a second
  // past midnight, and a second reckoning in the same start (the first load makes the quests and then their end
  // again) would give another value than the first: the expiry saved would change for nothing.
  return Time::Utc() + (std::chrono::floor<days>(now) + days(1) - now);
}

std::vector<DailyQuestProgressItem*> DailyQuestsProgressSave::AvailableQuests() { return Values(progress); }

std::vector<int> DailyQuestsProgressSave::GetPreviousIds() const {
  std::vector<int> ids;
  for (const auto& [slot, quest] : progress) ids.push_back(quest.id);
  return ids;
}

bool DailyQuestsProgressSave::SendAnalytics() const {
  // The report counts difficulty from 1, so a stored 0 goes out as 1.
  for (const auto& [slot, quest] : progress)
    AnalyticsController::Instance()->LogDailyQuest(quest.id, quest.difficulty + 1, quest.completed);
  return !progress.IsEmpty();
}

DailyQuestRewardProgressItem* DailyQuestsProgressSave::GetActiveRewardItem() {
  // A step that is completed but not yet claimed is still the active one. Null once both flags are
  // set on each step.
  auto* active =
      FindIf(rewardProgress, [](const auto& entry) { return !entry.second.completed || !entry.second.claimed; });
  return active ? &active->second : nullptr;
}

std::vector<DailyQuestRewardProgressItem*> DailyQuestsProgressSave::AllRewards() { return Values(rewardProgress); }

void DailyQuestsProgressSave::Describe(Archive& a) {
  RequireMembers(a, {"progress", "rewardProgress"});
  a("progress", progress)("rewardProgress", rewardProgress);
  if (!a.IsReading()) return;
  for (const auto& [id, step] : rewardProgress)
    RequireKnown(a, Database::DailyQuests().GetRewardDefinition(id), "the reward", id);
}

bool DailyQuestsProgressSave::CreateRewards() {
  bool added = false;
  for (const DailyQuestRewardDefinition& step : Database::DailyQuests().AllRewards()) {
    // `|=` does not short-circuit, so the remaining steps are still added after the first success;
    // with `||` they would be skipped.
    added |= rewardProgress.Add(step.Id(), DailyQuestRewardProgressItem(step));
  }
  return added;
}

DailyQuestsProgress::DailyQuestsProgress() : TimedProgress(kFormat, Core::DailyQuestTimeoutKey) {}

int DailyQuestsProgress::GetNodePoolIndex(GameType gameType) {
  const auto found = std::ranges::find(nodeGameModePool, gameType);
  return found == nodeGameModePool.end() ? -1 : static_cast<int>(found - nodeGameModePool.begin());
}

DailyQuestsProgressSave& DailyQuestsProgress::Record() {
  if (!save) {
    // A fresh record gets its reward steps but no quests and no end of the cycle; those come from
    // CreateQuests.
    save = std::make_unique<DailyQuestsProgressSave>();
    save->CreateRewards();
  }
  return *save;
}

void DailyQuestsProgress::Create() {
  // Dropping the record first leaves CreateQuests nothing to report and no earlier ids to exclude.
  // Pointers into the old record end here.
  save.reset();
  CreateQuests();
}

void DailyQuestsProgress::CreateQuests() {
  // Reported before the draw overwrites the slots. Record() also makes sure that `save` is set for
  // the lines below.
  Record().SendAnalytics();
  std::vector<int> excluded = save->GetPreviousIds();
  // One list serves all slots and grows with each draw, which keeps the new quests apart. A slot
  // whose draw finds nothing keeps its old quest.
  for (int slot = 0; slot < kSlots; ++slot) DrawQuest(slot, excluded);
  save->ResetTimeout();
  SaveProgress(true);
}

void DailyQuestsProgress::ReplaceQuest(int slotNumber) {
  // The list holds the quest being replaced as well as the others, so the new one should differ
  // from them all. Slot number 2 is slot 1 here.
  std::vector<int> excluded = Record().GetPreviousIds();
  if (save->GetItem(slotNumber - 1) && DrawQuest(slotNumber - 1, excluded)) SaveProgress(true);
}

bool DailyQuestsProgress::DrawQuest(int slot, std::vector<int>& excluded) {
  const auto isExcluded = [&](int id) {
    return id == Core::QuestFreeCoinLadder || std::ranges::count(excluded, id) > 0;
  };
  const DailyQuestDefinition* quest = Database::DailyQuests().GetRandomQuest(slot);
  if (!quest) return false;
  // The limit ends the search when a slot has nothing but excluded quests; the last one drawn is
  // then taken all the same.
  for (int redraw = 0; redraw < kMaxRedraws && isExcluded(quest->Id()); ++redraw)
    quest = Database::DailyQuests().GetRandomQuest(slot);
  save->progress[slot] = DailyQuestProgressItem::Draw(*quest, slot);
  excluded.push_back(quest->Id());
  return true;
}

bool DailyQuestsProgress::GetIndexById(int questId, int& slot) const {
  const auto* found =
      save ? FindIf(save->progress, [=](const auto& entry) { return entry.second.id == questId; }) : nullptr;
  // 0 is also a real slot, so the caller has to look at the answer before using it.
  slot = found ? found->first : 0;
  return found != nullptr;
}

bool DailyQuestsProgress::UpdateProgressByValue(int slot, int first, int second, bool force, bool skipSave) {
  DailyQuestProgressItem* quest = save ? save->GetItem(slot) : nullptr;
  // Count() stands last because it changes the quest: the short circuit keeps it from running for
  // a report that does not match. `force` skips the match, not Count()'s own refusal.
  if (!quest || !(force || quest->Matches(first, second)) || !quest->Count()) return false;
  if (quest->completed || !skipSave) SaveProgress();
  return true;
}

bool DailyQuestsProgress::UpdateProgressByValueF(int slot, float value, bool skipSave) {
  DailyQuestProgressItem* quest = save ? save->GetItem(slot) : nullptr;
  if (!quest || !quest->CountF(value)) return false;
  if (quest->completed || !skipSave) SaveProgress();
  return true;
}

bool DailyQuestsProgress::UpdateQuestProgress(int questId, int first, int second) {
  int slot = 0;
  if (!GetIndexById(questId, slot)) return false;
  // For the distance quest `first` is the amount covered and `second` is ignored; other kinds
  // match on both.
  return questId == Core::QuestDistance ? UpdateProgressByValueF(slot, static_cast<float>(first), false)
                                        : UpdateProgressByValue(slot, first, second, false, false);
}

bool DailyQuestsProgress::UpdateRewardProgress(int stepId) {
  DailyQuestRewardProgressItem* step = Record().GetRewardItem(stepId);
  if (!step || !step->Count()) return false;
  SaveProgress();
  return true;
}

bool DailyQuestsProgress::AllQuestsClaimed() const {
  // With no record or no quests this is true, as for any empty range.
  return !save || std::ranges::all_of(save->AvailableQuests(), &DailyQuestProgressItem::claimed);
}

void DailyQuestsProgress::GetQuestStates(int& claimed, int& completed) const {
  claimed = completed = 0;
  if (!save) return;
  for (const auto& [slot, quest] : save->progress) {
    // One claimed quest, one waiting and one still running give 1 and 1; the running one is in
    // neither.
    if (quest.completed) ++(quest.claimed ? claimed : completed);
  }
}

void DailyQuestsProgress::OnSaveFileLoadSuccess() {
  TimedProgress::OnSaveFileLoadSuccess();
  // Steps that the catalogue gained since the file was written are added here, and a save follows
  // if there were any.
  if (save->CreateRewards()) SaveProgress();
}

}  // namespace Torvesk::Kestrova
