#pragma once

// The numbers of these enumerations are stored in saves and catalogues.
namespace Torvesk::Kestrova {

/// What is being played.
enum class GameType {
  Unknown,
  QuickMatch,
  Season,
  Tournament,
  Pratcise,
  DailyChallenge,
  Copa,
  LoC,
  Euro,
  RealCareer,
  Qatar
};

/// The mode screens of the menu.
enum class GameModeType {
  Unknown,
  Career_Basics,
  DailyChallenges,
  Copa,
  LOC,
  Euro,
  Debug,
  Season,
  Tournament,
  QuickMatch,
  RealCareer,
  Qatar
};

/// A twist on the rules of a match.
enum class SpecialMode { None, MaxPower, RandomPower, BouncyBall, NoGoalies, FastPlayers };

enum class KitType { Home, Away, Alternative };
enum class TeamType { Nation, Club };
enum class TeamSide { Home, Away };
/// The half that a team defends; Left is at negative x.
enum class FieldSide { Left, Right };

constexpr FieldSide Opposite(FieldSide side) { return side == FieldSide::Left ? FieldSide::Right : FieldSide::Left; }

}  // namespace Torvesk::Kestrova
