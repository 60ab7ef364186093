#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "players/catalogues/picture.h"

namespace Torvesk::Kestrova {

class PratciseData;

/// One level of the practice scene, or a prepared match. The levels of every mode name one of these.
class PratciseDefinition {
 public:
  void Describe(Archive& a);

  const std::string& Name() const { return name; }
  int Id() const { return id; }
  /// The difficulty: 0 easy, 1 and 2 medium, 3 hard.
  int CategoryId() const { return categoryId; }
  /// Above 0, the level is that prepared match and is played in the match scene.
  int MatchId() const { return matchId; }
  SpritePtr Logo() const { return logo.Get(); }
  SpritePtr Image() const { return image.Get(); }
  const std::string& ImagePath() const { return image.Path(); }
  int NumObjectives() const { return numObjectives; }
  int NumAttempts() const { return numAttempts; }
  /// The level's template, which the scenes provide at `DataPath`; empty for a match.
  Prefab<PratciseData> Data() const {
    return data.empty() ? Prefab<PratciseData>() : Assets::LoadPrefab<PratciseData>(data);
  }
  const std::string& DataPath() const { return data; }

  /// The level that runs the practice lends it the texts that it has no keys for; a career level always the long ones.
  std::string Title() const;
  std::string Description() const;
  std::string DescriptionLong() const;
  std::string DescriptionLongSwipe() const;

 private:
  std::string name;
  int id = 0;
  int categoryId = 0;
  int matchId = 0;
  IconRef logo;
  SpriteRef image;
  int numObjectives = 3;
  int numAttempts = 10;
  std::string data;
};

/// The situation in which a prepared match begins. The player's team is always at home.
class PratciseMatchDefinition {
 public:
  void Describe(Archive& a);

  int Id() const { return id; }
  /// The minute on the clock; 120 or more is a shoot-out.
  int StartTime() const { return startTime; }
  /// The match length setting; 0 keeps the one that was ordered.
  int GameTimeMult() const { return gameTimeMult; }
  int HomeScore() const { return homeScore; }
  int AwayScore() const { return awayScore; }
  int HomeTeam() const { return homeTeam; }
  int AwayTeam() const { return awayTeam; }
  /// The opponent of a player whose own team is `AwayTeam`.
  int AwayTeamAlt() const { return awayTeamAlt; }
  int OpponentOf(int team) const { return team == awayTeam ? awayTeamAlt : awayTeam; }

 private:
  int id = 0;
  int startTime = 0;
  int gameTimeMult = 0;
  int homeScore = 0;
  int awayScore = 0;
  int homeTeam = 0;
  int awayTeam = 0;
  int awayTeamAlt = 0;
};

/// A reward cell between the practices of the list.
class PratciseRewardDefinition {
 public:
  void Describe(Archive& a);

  int Id() const { return id; }
  int Position() const { return position; }
  SpritePtr LogoLocked() const { return logoLocked.Get(); }
  SpritePtr LogoUnlocked() const { return logoUnlocked.Get(); }
  SpritePtr LogoDone() const { return logoDone.Get(); }
  SpritePtr Image() const { return image.Get(); }

  std::string Title() const;
  std::string Description() const;
  std::string DescriptionLong() const;

 private:
  int id = 0;
  int position = 0;
  SpriteRef logoLocked;
  SpriteRef logoUnlocked;
  SpriteRef logoDone;
  SpriteRef image;
};

/// Reached as `Database::Pratcises()`. Lookups give null for "none".
class PratciseDatabase {
 public:
  void Describe(Archive& a);

  const std::vector<PratciseDefinition>& GetPratcises() const { return pratcises; }
  const std::vector<PratciseRewardDefinition>& GetPratciseRewards() const { return pratciseRewards; }
  int GetNumberOfPratcises() const { return static_cast<int>(pratcises.size()); }
  const PratciseDefinition* GetPratciseById(int id) const;
  const PratciseMatchDefinition* GetPratciseMatchById(int id) const;
  std::vector<const PratciseDefinition*> GetPratcisesByCategory(int cId) const;
  int GetPratcisesCountInCategory(int cId) const { return static_cast<int>(GetPratcisesByCategory(cId).size()); }

 private:
  std::vector<PratciseDefinition> pratcises;
  std::vector<PratciseMatchDefinition> pratciseMatches;
  std::vector<PratciseRewardDefinition> pratciseRewards;
};

}  // namespace Torvesk::Kestrova
