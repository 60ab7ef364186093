#pragma once

namespace Torvesk::Kestrova {

enum class GameState {
  Unknown,
  MatchPreview,
  /// The camera flies in; the kick itself is taken in `Match`.
  Kickoff,
  Match,
  /// The user's team takes the penalty.
  PenaltyAttacking,
  PenaltyDefending,
  Corner,
  FreeKick,
  ThrowIn,
  /// The user's goal kick.
  BrankarKickIn,
};

constexpr bool IsPenalty(GameState state) {
  return state == GameState::PenaltyAttacking || state == GameState::PenaltyDefending;
}

/// The counterpart of `GameState` in a level.
enum class PratciseGameMode { Unknown, Normal, Corner, PenaltyAttacking, PenaltyDefending, FreeKick };

/// Bottom is at negative z.
enum class StadiumCornerSide { Bottom, Top };

enum class GameStatType { Unknown, Pass, Shot, Tackle, SlideTackle, Distance, TrickTackle, Trick, Aut, Corner };

}  // namespace Torvesk::Kestrova
