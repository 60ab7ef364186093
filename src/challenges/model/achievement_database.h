#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "players/catalogues/picture.h"
#include "teams_shop/model/prices_type.h"

namespace Torvesk::Kestrova {

enum class AchievementCategoryType {
  General,
  Basics,
  DailyChallenges,
  Copa,
  Champions,
  Euro,
  QuickMatch,
  Tournament,
  Season,
  TeamManagement,
  RealCareer,
  Qatar
};

/// What achievements and their categories have in common.
class AchievementBaseDefinition {
 public:
  void Describe(Archive& a);

  const std::string& Name() const { return name; }
  int Id() const { return id; }
  AchievementCategoryType CategoryType() const { return categoryType; }
  bool IsActive() const { return active; }

 protected:
  std::string name;
  int id = 0;
  AchievementCategoryType categoryType = AchievementCategoryType::General;
  bool active = true;
};

class AchievementCategoryDefinition : public AchievementBaseDefinition {};

/// A goal in stages, each of which pays coins. One counter runs through them all: a stage's threshold is the sum of
/// the values up to its own, and a counter on a threshold has just reached that stage.
class AchievementDefinition : public AchievementBaseDefinition {
 public:
  void Describe(Archive& a);

  const std::vector<int>& Values() const { return values; }
  const std::vector<int>& RewardValues() const { return rewardValues; }
  SpritePtr Icon() const { return icon.Get(); }
  bool IsLocalized() const { return isLocalized; }
  std::string LocKey() const;
  /// With `{0}` for a stage's value.
  std::string LocalizedDescription() const;
  std::string GetRemoteRewardString() const;

  int TotalStages() const { return static_cast<int>(values.size()); }
  int MaxStage() const { return std::max(0, TotalStages() - 1); }
  int TotalRewardValues() const { return static_cast<int>(rewardValues.size()); }
  /// These two give 0 for a stage that does not exist.
  int GetRewardValue(int stage) const { return stage >= 0 && stage < TotalRewardValues() ? rewardValues[stage] : 0; }
  /// The stage's own value or, with `total`, its threshold.
  int GetValue(int stage, bool total) const;

  /// The first stage whose threshold is not below the value; 0 beyond the last.
  int StageByValue(int value) const;
  int StageByValue(int value, bool& complete) const;
  /// A value on a threshold counts as the start of the next stage, if there is one.
  int StageProgressByValue(int value) const;
  /// Whether the counter has reached the first threshold above what was claimed.
  bool IsClaimable(int claimedValue, int currentValue) const;

 private:
  bool isLocalized = false;
  std::vector<int> rewardValues;
  std::vector<int> values;
  IconRef icon;
};

/// Reached as `Database::Achievements()`. Lookups give null for "none".
class AchievementDatabase {
 public:
  static bool LocKeyFound(std::string_view key);

  void Describe(Archive& a);

  const AchievementDefinition* GetAchievementDefinition(int achievementId, bool allowDisabled = false) const;
  std::vector<const AchievementDefinition*> AllAchievements(bool activeOnly) const;
  /// The active ones.
  std::vector<const AchievementDefinition*> GetAchievementsByCategory(AchievementCategoryType category) const;
  const AchievementDefinition* GetRandomAchievement() const;
  int AchievementsSize() const { return static_cast<int>(achievements.size()); }

  std::vector<const AchievementCategoryDefinition*> GetAllCategories(bool includeInactive) const;
  std::vector<const AchievementCategoryDefinition*> AllCategories() const { return GetAllCategories(false); }
  int CategoriesSize() const { return static_cast<int>(categories.size()); }

  /// The symbols of the categories, by the number of their type.
  SpritePtr GetIcon(int num) const { return num >= 0 && num < std::ssize(icons) ? icons[num].Get() : nullptr; }
  /// 0 when it is none of them.
  int GetIconId(const SpritePtr& sprite) const;

  PricesType pricesType = PricesType::Partner;

 private:
  std::vector<IconRef> icons;
  std::vector<AchievementCategoryDefinition> categories;
  std::vector<AchievementDefinition> achievements;
};

}  // namespace Torvesk::Kestrova
