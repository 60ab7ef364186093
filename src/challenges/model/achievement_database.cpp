/*
 * Answers questions about staged goals from the catalogue it reads. `values` holds what a stage
 * adds, not running totals, so the threshold and stage questions go through the sums of
 * `GetValue`. `StageByValue` and `IsClaimable` walk those sums from the first stage up. The
 * database half filters its own vectors and hands out pointers into them, which hold only while
 * those vectors stay unchanged.
 */
#include "challenges/model/achievement_database.h"

#include <numeric>

#include "core/database.h"
#include "core/text/loc.h"
#include "engine/data/text.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {

const AchievementDatabase& Database::Achievements() { return Catalogue<AchievementDatabase>("Databases/achievements"); }

void AchievementBaseDefinition::Describe(Archive& a) {
  a("name", name)("id", id)("active", active);
  // The names stand in the order of the enumerators of `AchievementCategoryType`; a new category
  // belongs at the same place in both lists.
  a("categoryType", categoryType,
    {"General", "Basics", "DailyChallenges", "Copa", "Champions", "Euro", "QuickMatch", "Tournament", "Season",
     "TeamManagement", "RealCareer", "Qatar"});
}

void AchievementDefinition::Describe(Archive& a) {
  // `Describe` is not virtual, so the shared fields are handled only through this explicit call.
  AchievementBaseDefinition::Describe(a);
  a("isLocalized", isLocalized)("rewardValues", rewardValues)("values", values)("icon", icon);
}

std::string AchievementDefinition::LocKey() const { return Format("achiev_{0}_desc", id); }

std::string AchievementDefinition::LocalizedDescription() const {
  return isLocalized ? Loc::Get(LocKey()) : ToUpper(name);
}

std::string AchievementDefinition::GetRemoteRewardString() const { return Format("achievement_{0}", id); }

int AchievementDefinition::GetValue(int stage, bool total) const {
  // Callers rely on the 0 outside the range: `ResetStage` asks for stage -1 when the counter is in
  // the first stage.
  if (stage < 0 || stage >= TotalStages()) return 0;
  // With values 5, 10, 20, stage 1 gives 10 by itself and 15 as a threshold; the thresholds are 5,
  // 15, 35.
  return total ? std::accumulate(values.begin(), values.begin() + stage + 1, 0) : values[stage];
}

int AchievementDefinition::StageByValue(int value) const {
  for (int stage = 0; stage < TotalStages(); ++stage) {
    // With thresholds 5, 15, 35, a value of 5 is stage 0, 6 is stage 1 and 36 falls through to 0.
    if (value <= GetValue(stage, true)) return stage;
  }
  return 0;
}

int AchievementDefinition::StageByValue(int value, bool& complete) const {
  const int stage = StageByValue(value);
  // Without the test for empty values, a value of 0 would match the 0 that `GetValue` gives for a
  // stage that does not exist.
  complete = !values.empty() && value == GetValue(stage, true);
  return stage;
}

int AchievementDefinition::StageProgressByValue(int value) const {
  // Stopping at `MaxStage` leaves the last value in: with 5, 10, 20, a value of 17 gives 2, and 35
  // gives 20 rather than 0.
  for (int stage = 0; stage < MaxStage() && value >= values[stage]; ++stage) value -= values[stage];
  return value;
}

bool AchievementDefinition::IsClaimable(int claimedValue, int currentValue) const {
  for (int stage = 0; stage < TotalStages(); ++stage) {
    const int threshold = GetValue(stage, true);
    // Only the first unclaimed threshold decides: with 5 claimed and thresholds 5, 15, 35, a
    // counter of 14 fails and 15 passes.
    if (threshold > claimedValue) return currentValue >= threshold;
  }
  return false;
}

bool AchievementDatabase::LocKeyFound(std::string_view key) { return Loc::KeyFound(key); }

void AchievementDatabase::Describe(Archive& a) {
  a("pricesType", pricesType)("icons", icons)("categories", categories)("achievements", achievements);
}

const AchievementDefinition* AchievementDatabase::GetAchievementDefinition(int achievementId,
                                                                           bool allowDisabled) const {
  const AchievementDefinition* found = FindBy(achievements, &AchievementDefinition::Id, achievementId);
  // An id of 0 or below gives null even if an entry carries it.
  return found && achievementId > 0 && (found->IsActive() || allowDisabled) ? found : nullptr;
}

std::vector<const AchievementDefinition*> AchievementDatabase::AllAchievements(bool activeOnly) const {
  return Select(achievements, [=](const AchievementDefinition& entry) { return entry.IsActive() || !activeOnly; });
}

std::vector<const AchievementDefinition*> AchievementDatabase::GetAchievementsByCategory(
    AchievementCategoryType category) const {
  return Select(achievements, [=](const AchievementDefinition& entry) {
    return entry.IsActive() && entry.Id() != 0 && entry.CategoryType() == category;
  });
}

const AchievementDefinition* AchievementDatabase::GetRandomAchievement() const {
  const std::vector<const AchievementDefinition*> active = AllAchievements(true);
  return active.empty() ? nullptr : Random::Pick(active);
}

std::vector<const AchievementCategoryDefinition*> AchievementDatabase::GetAllCategories(bool includeInactive) const {
  return Select(categories,
                [=](const AchievementCategoryDefinition& entry) { return entry.IsActive() || includeInactive; });
}

int AchievementDatabase::GetIconId(const SpritePtr& sprite) const {
  const IconRef* icon = FindBy(icons, &IconRef::Get, sprite);
  // The distance from the start of the vector is the index, so the first icon gives 0 as well.
  return icon ? static_cast<int>(icon - icons.data()) : 0;
}

}  // namespace Torvesk::Kestrova
