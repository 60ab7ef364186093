#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/data/archive.h"

namespace Torvesk::Kestrova {

/// The root of every catalogue entry that is looked up by id. A derived `Describe` calls its base's first.
class BaseDatabaseDefinition {
 public:
  virtual ~BaseDatabaseDefinition() = default;
  void Describe(Archive& a);

  virtual int Id() const { return id; }
  virtual std::string Name() const { return name; }

  std::string name;
  int id = 0;
};

/// A level that runs a practice drill.
class BaseCareerDefinition : public BaseDatabaseDefinition {
 public:
  void Describe(Archive& a);

  virtual int StadiumId() const { return stadiumId; }
  virtual std::string LocalizedTitle() const { return {}; }
  virtual std::string LocalizedLongDescription() const { return {}; }
  virtual std::string LocalizedLongDescriptionSwipe() const { return {}; }
  virtual int PratciseId() const { return pratciseId; }
  const std::string& Title() const { return title; }
  const std::string& Description() const { return description; }
  bool IsLocalized() const { return isLocalized; }

  /// 0 or less when the level runs no drill.
  int pratciseId = 0;
  std::string title;
  std::string description;
  std::string levelLocalization;
  /// Whether `title` and `description` are vocabulary keys.
  bool isLocalized = false;
  int stadiumId = 0;
};

/// What a challenge level measures.
enum class LevelChallengeType { Unknown, Time, Score, Attempts };

/// The counters that a challenge level shows, as a bit set.
enum class LevelChallengeTypeFlag { None = 0, Time = 1, Score = 2, Objectives = 4, Attempts = 8, Goals = 16 };

constexpr LevelChallengeTypeFlag operator|(LevelChallengeTypeFlag a, LevelChallengeTypeFlag b) {
  return static_cast<LevelChallengeTypeFlag>(static_cast<int>(a) | static_cast<int>(b));
}

/// What one star of a challenge level asks for and pays.
struct LevelChallengeRank {
  void Describe(Archive& a);

  /// For the control scheme in use.
  int Threshold() const;
  int Reward() const { return reward; }

  /// Coins; 0 stands for the base reward of the rank's position.
  int reward = 0;
  int threshold = 0;
  /// Replaces `threshold` under swipe controls, when above 0.
  int altThreshold = 0;
};

/// A level that is scored with stars.
class BaseChallengeDefinition : public BaseCareerDefinition {
 public:
  void Describe(Archive& a);

  /// The coins that the rank at that index pays.
  static int GetRankScore(const BaseChallengeDefinition& level, int rank);
  static int GetBaseReward(int rank);
  static int GetBaseFailReward();
  /// The stars that a paid reward stands for; 0 when no rank pays it.
  static int GetRankByScore(const BaseChallengeDefinition& level, int score);

  virtual int NumRanks() const { return static_cast<int>(ranks.size()); }
  /// Null outside the ranks.
  virtual const LevelChallengeRank* GetRank(int index) const;
  /// Whether every bit of `t` is set.
  virtual bool HasType(LevelChallengeTypeFlag t) const { return (typeFlag | t) == typeFlag; }
  virtual LevelChallengeType Type() const { return type; }
  virtual int NumObjectives() const { return numObjectives; }
  virtual int NumAttempts() const { return numAttempts; }
  virtual float CustomEnemySpeed() const { return customEnemySpeed; }

  LevelChallengeType type = LevelChallengeType::Unknown;
  LevelChallengeTypeFlag typeFlag = LevelChallengeTypeFlag::None;
  int numObjectives = 0;
  int numAttempts = 0;
  std::vector<LevelChallengeRank> ranks;
  float customEnemySpeed = 0;
};

}  // namespace Torvesk::Kestrova
