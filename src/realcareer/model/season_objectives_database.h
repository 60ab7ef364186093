#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "players/catalogues/picture.h"

namespace Torvesk::Kestrova {

enum class RealCareerSeasonObjectiveType { Standing = 0, PlayerStats = 1, Match = 2, General = 4 };

/// A goal that a season can set. Its kind and id select the rule by which it is judged.
class RealCareerSeasonObjectiveDefinition {
 public:
  void Describe(Archive& a);

  const std::string& Name() const { return name; }
  int Id() const { return id; }
  RealCareerSeasonObjectiveType Type() const { return type; }
  /// The target: a place, or a number of goals, matches or points.
  int Value() const { return value; }
  /// It counts as completed when the season ends with its rule undecided.
  bool IsReverse() const { return reverse; }
  SpritePtr Icon() const { return icon.Get(); }
  bool IsActive() const { return active; }
  /// With `{0}` for the value.
  std::string LocalizedDescription() const;
  /// What it asks, with its target filled in.
  std::string Title() const;

 private:
  std::string name;
  int id = 0;
  RealCareerSeasonObjectiveType type = RealCareerSeasonObjectiveType::Standing;
  std::string localizedDescription;
  int value = 0;
  bool reverse = false;
  IconRef icon;
  bool active = true;
};

/// Reached as `Database::SeasonObjectives()`. Lookups give null for "none".
class RealCareerSeasonObjectivesDatabase {
 public:
  using Definition = RealCareerSeasonObjectiveDefinition;
  using Type = RealCareerSeasonObjectiveType;
  static constexpr int kObjectivesPerSeason = 4;

  /// The kind of a season's objective in that slot.
  static Type GetTypeByIndex(int index);

  void Describe(Archive& a) { a("standing", standing)("playerStats", playerStats)("match", match)("general", general); }

  /// Including the inactive ones.
  std::span<const Definition> GetObjectivesByType(Type type) const;
  int GetObjectivesByTypeCount(Type type) const { return static_cast<int>(GetObjectivesByType(type).size()); }
  /// The active ones.
  std::vector<const Definition*> AllSeasonObjectivesOfType(Type type) const;
  const Definition* GetSeasonObjectiveDefinition(Type type, int objectiveId, bool activeOnly) const;
  const Definition* GetRandomSeasonObjectiveOfType(Type type) const;

 private:
  std::vector<Definition> standing;
  std::vector<Definition> playerStats;
  std::vector<Definition> match;
  std::vector<Definition> general;
};

}  // namespace Torvesk::Kestrova
