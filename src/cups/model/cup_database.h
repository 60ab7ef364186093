#pragma once

#include <string>

#include "core/game_types.h"
#include "core/levels/base_level_database.h"

namespace Torvesk::Kestrova {

enum class CupNodeType {
  Unknown,
  /// A challenge level, whose stars count towards qualifying.
  NormalMode,
  /// The choice of a team.
  Interactive,
  /// The gate that enough stars open.
  QualifyFinal,
  GroupMatch,
  PlayoffMatch,
  Trophy
};

/// The mode that a cup level was taken from.
enum class LevelSourceType { None, Basics, DailyChallenge };

/// One node of a cup's map.
class CupDefinition : public BaseChallengeDefinition {
 public:
  void Describe(Archive& a);

  CupNodeType LevelType() const { return levelType; }
  /// The prepared match that a match level is set up from.
  int MatchId() const { return matchId; }
  /// The level whose completion opens this one; 0 for one that the cup's own rules open.
  int PreviousNode() const { return previousNode; }
  LevelSourceType SourceType() const { return sourceType; }

  std::string LocalizedTitle() const override;
  std::string LocalizedLongDescription() const override;
  std::string LocalizedLongDescriptionSwipe() const override;

 private:
  friend class CupDatabase;
  using TextGetter = std::string (BaseCareerDefinition::*)() const;

  std::string OwnKey(std::string_view suffix) const;
  std::string BorrowedText(TextGetter text, const std::string& basicsKey, const std::string& fallback) const;

  CupNodeType levelType = CupNodeType::Unknown;
  int matchId = 0;
  int previousNode = 0;
  LevelSourceType sourceType = LevelSourceType::None;
  int sourceId = 0;
  /// Decides where the texts come from: the Copa borrows those of the source level, the others have their own.
  GameType _cup = GameType::Unknown;
};

/// The map of one cup.
class CupDatabase : public BaseLevelDatabase<CupDefinition> {
 public:
  void Describe(Archive& a);

  /// The level that runs a practice, or null.
  const CupDefinition* GetChallengeByPratcise(int pratciseId) const;

 protected:
  explicit CupDatabase(GameType cup) : _cup(cup) {}

 private:
  GameType _cup;
};

class CopaDatabase : public CupDatabase {
 public:
  CopaDatabase() : CupDatabase(GameType::Copa) {}
};

class EuroDatabase : public CupDatabase {
 public:
  EuroDatabase() : CupDatabase(GameType::Euro) {}
};

class LoCDatabase : public CupDatabase {
 public:
  LoCDatabase() : CupDatabase(GameType::LoC) {}
};

class QatarDatabase : public CupDatabase {
 public:
  QatarDatabase() : CupDatabase(GameType::Qatar) {}
};

}  // namespace Torvesk::Kestrova
