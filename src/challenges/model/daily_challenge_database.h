#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/levels/base_level_database.h"
#include "players/catalogues/picture.h"

namespace Torvesk::Kestrova {

/// A mini-game of the daily challenges. What its ranks pay is also what the ladder counts.
class DailyChallengeDefinition : public BaseChallengeDefinition {
 public:
  std::string LocalizedTitle() const override;
  std::string LocalizedLongDescription() const override;
};

/// A twist on the rules of a match, unlocked by winning a division.
class DailyChallengeSpecialDefinition : public BaseCareerDefinition {
 public:
  void Describe(Archive& a);

  /// The node of the career's progress that is open once the mode is unlocked.
  int UniqueID() const { return uniqueID; }
  int MatchId() const { return matchId; }
  int Division() const { return division; }
  SpritePtr Icon() const { return icon.Get(); }
  SpecialMode ModeType() const { return modeType; }

  std::string LocalizedTitle() const override;
  std::string LocalizedLongDescription() const override;

 private:
  int uniqueID = 0;
  int matchId = 0;
  int division = 0;
  IconRef icon;
  SpecialMode modeType = SpecialMode::None;
};

/// Reached as `Database::DailyChallenges()`. Lookups give null for "none".
class DailyChallengeDatabase : public BaseLevelDatabase<DailyChallengeDefinition> {
 public:
  static constexpr int kAnyDivision = -1;

  void Describe(Archive& a);

  const DailyChallengeDefinition* GetChallengeByPratcise(int pratciseId) const;

  int SpecialSize() const { return static_cast<int>(specialModes.size()); }
  const std::vector<DailyChallengeSpecialDefinition>& AllSpecialModes() const { return specialModes; }
  const DailyChallengeSpecialDefinition* GetSpecialModeById(int id) const;
  const DailyChallengeSpecialDefinition* GetSpecialModeByType(SpecialMode mode) const;
  std::vector<const DailyChallengeSpecialDefinition*> SpecialModesByDivision(int division) const;
  const DailyChallengeSpecialDefinition* SpecialModeByDivision(int division) const;

 private:
  std::vector<DailyChallengeSpecialDefinition> specialModes;
};

/// The nicknames of the ladder's computer opponents, reached as `Database::LadderNames()`.
class LadderNameDatabase {
 public:
  void Describe(Archive& a) { a("names", names); }

  int Size() const { return static_cast<int>(names.size()); }
  const std::string& GetRandomName() const { return Random::Pick(names); }

 private:
  std::vector<std::string> names;
};

}  // namespace Torvesk::Kestrova
