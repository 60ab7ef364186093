/*
 * Counts and claims achievements in three layers. `AchievementProgressItem` changes the bare
 * numbers, `AchievementWrapper` works out from the definition which threshold applies, and
 * `AchievementProgress` finds definition and item and saves. An event goes from `UpdateProgress`
 * or `UpdateProgressF` through `UpdateProgressByValue` to the wrapper, which moves the counter. A
 * claim moves only `claimedProgress`, so the counter can run several stages ahead of what was
 * claimed.
 */
#include "challenges/model/achievement_progress.h"

#include "core/core.h"
#include "core/database.h"
#include "players/catalogues/saved_fields.h"

namespace Torvesk::Kestrova {
namespace {

constexpr ProgressFormat kFormat{Core::AchievementSaveFileName, Core::AchievementProgressIndexKey, 3};

const AchievementDefinition* Active(int achievementId) {
  // Leaves `allowDisabled` at false, so an inactive id becomes null and the operations that take
  // an id stop there.
  return Database::Achievements().GetAchievementDefinition(achievementId);
}

}  // namespace

void AchievementProgressSave::Describe(Archive& a) {
  RequireMembers(a, {"progress", "version"});
  a("progress", progress)("version", version);
  if (!a.IsReading()) return;
  const AchievementDatabase& known = Database::Achievements();
  // Inactive achievements count as known here, so a record that still holds progress for one can
  // be read.
  for (const auto& [id, item] : progress)
    RequireKnown(a, known.GetAchievementDefinition(id, true), "the achievement", id);
}

void AchievementProgressItem::Describe(Archive& a) {
  RequireMembers(a, {"id"});
  a("id", id)("stagesToClaim", stagesToClaim)("completed", completed)("currentStage", currentStage);
  DescribeCount(a, "currentProgress", currentProgress);
  DescribeCount(a, "claimedProgress", claimedProgress);
  a("seenProgress", seenProgress);
  DescribeAmount(a, "fCurrentProgress", fCurrentProgress);
}

bool AchievementProgressItem::ClaimProgress(int claimed) {
  // A counter equal to the claimed mark has nothing left to claim.
  if (currentProgress == claimedProgress) return false;
  claimedProgress = claimed < 0 ? currentProgress : claimed;
  return true;
}

bool AchievementProgressItem::ResetStageProgress(int prevStageProgress) {
  // A target that is not below the counter would raise it or leave it alone, so the claimed mark
  // is tried instead; if that is not below either, nothing changes.
  const int target = prevStageProgress < currentProgress ? prevStageProgress : claimedProgress;
  if (target >= currentProgress) return false;
  currentProgress = target;
  return true;
}

// Only raises the counter, and leaves `completed` as it is.
bool AchievementProgressItem::CompleteStage(int maxStageProgress) {
  if (currentProgress >= maxStageProgress) return false;
  currentProgress = maxStageProgress;
  return true;
}

bool AchievementWrapper::UpdateByValue(bool isFloat, float value) {
  AchievementProgressItem& item = *progressItem;
  if (item.completed) return false;
  const int before = item.currentProgress;
  // The last threshold caps the counter, which makes the equality test for `completed` enough:
  // with a last threshold of 35, adding 10 to 30 gives 35.
  const int last = def->GetValue(def->MaxStage(), true);
  // The sum keeps the fractions that the whole counter cannot hold, so small amounts add up over
  // several updates.
  if (isFloat) item.fCurrentProgress = std::min(item.fCurrentProgress + value, static_cast<float>(last));
  item.currentProgress = std::min(isFloat ? Math::ToInt(item.fCurrentProgress) : before + 1, last);
  item.completed = item.currentProgress == last;
  // Passing the old counter as the claimed value turns the claim test into a crossing test. With
  // thresholds 5 and 15, going from 4 to 5 is true and from 5 to 6 is false, whatever was really
  // claimed.
  return item.completed || def->IsClaimable(before, item.currentProgress);
}

bool AchievementWrapper::ResetStage() {
  const int stage = def->StageByValue(progressItem->currentProgress);
  // The threshold before the stage is its start: with values 5, 10, 20, a counter of 9 is in stage
  // 1 and goes back to 5. In stage 0 the lookup of -1 gives 0.
  return !progressItem->completed && progressItem->ResetStageProgress(def->GetValue(stage - 1, true));
}

bool AchievementWrapper::Claim() {
  const int claimed = progressItem->claimedProgress;
  // 0 needs its own case because `StageByValue` puts both 0 and the first threshold in stage 0.
  // With thresholds 5, 15, 35, a claim at 0 moves to 5, and one at 5 moves to 15.
  return progressItem->ClaimProgress(def->GetValue(claimed == 0 ? 0 : def->StageByValue(claimed) + 1, true));
}

void AchievementProgressSave::AddItem(int achievementId, const AchievementProgressItem& item) {
  if (progress.Add(achievementId, item)) return;
  progress[achievementId].completed = item.completed;
  progress[achievementId].currentProgress = item.currentProgress;
}

AchievementProgress::AchievementProgress() : VersionedProgress(kFormat) {}

void AchievementProgress::Create() {
  save = std::make_unique<AchievementProgressSave>();
  UpdateVersion();
  // An achievement that becomes active later gets its item from `UpdateProgressByValue` when it is
  // first counted.
  for (const AchievementDefinition* def : Database::Achievements().AllAchievements(true)) {
    save->AddItem(def->Id(), AchievementProgressItem(def->Id()));
  }
}

void AchievementProgress::Clear() {
  if (save) save->progress.Clear();
}

bool AchievementProgress::LoadOldProgress(bool force) {
  if (_loaded && !force) return true;
  // Cleared before reading, so that a forced reload that fails does not pass for a loaded record.
  _loaded = false;
  AchievementProgressSave record;
  return Core::Load(Core::AchievementProgressSaveFile(), record.progress) && Adopt(std::move(record));
}

std::optional<AchievementWrapper> AchievementProgress::Wrap(int achievementId) const {
  const AchievementDefinition* def = Active(achievementId);
  AchievementProgressItem* item = GetProgressById(achievementId);
  if (!def || !item) return std::nullopt;
  // The wrapper holds pointers into the catalogue and this record, so it must be dropped before
  // `Clear` or `Create` replaces the items.
  return AchievementWrapper(*def, *item);
}

void AchievementProgress::SetProgress(int achievementId, const AchievementProgressItem& item) {
  if (save) save->AddItem(achievementId, item);
}

bool AchievementProgress::UpdateProgress(int achievementId, bool doSave) {
  return UpdateProgress(Active(achievementId), doSave);
}

bool AchievementProgress::UpdateProgressF(int achievementId, float value, bool doSave) {
  return UpdateProgressF(Active(achievementId), value, doSave);
}

bool AchievementProgress::UpdateProgressByValue(const AchievementDefinition* def, bool isFloat, float value,
                                                bool doSave) {
  if (!def || !save) return false;
  const bool isNew = save->progress.Add(def->Id(), AchievementProgressItem(def->Id()));
  AchievementProgressItem& item = save->progress[def->Id()];
  if (item.completed) return false;
  const bool reached = AchievementWrapper(*def, item).UpdateByValue(isFloat, value);
  // A newly added item is saved even when the caller did not ask for it.
  if (doSave || isNew) SaveProgress();
  return reached;
}

bool AchievementProgress::ResetStageProgress(int achievementId, bool doSave) {
  std::optional<AchievementWrapper> achievement = Wrap(achievementId);
  if (!achievement || !achievement->ResetStage()) return false;
  if (doSave) SaveProgress();
  return true;
}

bool AchievementProgress::ClaimProgress(int achievementId) { return ClaimProgress(Active(achievementId), true); }

bool AchievementProgress::ClaimProgress(const AchievementDefinition* def, bool doSave) {
  AchievementProgressItem* item = def ? GetProgressById(def->Id()) : nullptr;
  if (!item || !AchievementWrapper(*def, *item).Claim()) return false;
  if (doSave) SaveProgress();
  return true;
}

bool AchievementProgress::UnclaimAllProgress() {
  bool changed = false;
  for (const AchievementDefinition* def : Database::Achievements().AllAchievements(true)) {
    // `|=` runs the call for the remaining items too, where a short-circuiting `||` would stop
    // after the first change.
    if (AchievementProgressItem* item = GetProgressById(def->Id())) changed |= item->UnclaimProgress();
  }
  return changed;
}

}  // namespace Torvesk::Kestrova
