#pragma once

#include <optional>

#include "match/score.h"

namespace Torvesk::Kestrova {

class BaseCareerDefinition;
class PratciseDefinition;
class PratciseMatchDefinition;
class TeamDefinition;

enum class TieBreak { None, ExtraTime, Shootout };

/// What the match order means for this match, looked up once from the catalogues and the mode's progress.
struct MatchPlan {
  struct Side {
    /// Null when the order names a team that does not exist.
    const TeamDefinition* team = nullptr;
    KitType kit = KitType::Home;
    int kitId = 0;
    int captainId = 0;
  };

  static MatchPlan FromOrder();
  /// From a length setting of 1 to 5 to the clock's multiplier.
  static int SanitizeMatchLength(int rawLength);

  const Side& operator[](TeamSide side) const { return side == TeamSide::Home ? home : away; }
  /// A lesson of the basics career, which skips the walk-out and opens with a hint.
  bool IsLesson() const { return practice != nullptr; }
  bool IsShootout() const;
  /// The keepers must not look alike.
  int KeeperJerseyId(TeamSide side) const;
  /// What follows when time is up at this score.
  TieBreak TieBreakFor(Score score, bool afterExtraTime) const;

  GameType gameType = GameType::Unknown;
  Side home, away;
  TeamSide userSide = TeamSide::Home;
  int stadiumId = 0;
  int gameTimeMult = 0;
  int startMinute = 0;
  Score startScore;
  /// Of a tie's second leg: the first, by today's home and away sides.
  std::optional<Score> firstLeg;
  /// What settles a tie that is level at full time.
  TieBreak decider = TieBreak::None;
  /// A trophy is at stake.
  bool isFinal = false;
  int careerLeagueId = 0;

  /// For a match that is a level of some map.
  const BaseCareerDefinition* level = nullptr;
  const PratciseMatchDefinition* prepared = nullptr;
  const PratciseDefinition* practice = nullptr;
};

}  // namespace Torvesk::Kestrova
