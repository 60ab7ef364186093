#pragma once

namespace Torvesk::Kestrova {

/// The phase of a match. `BrankarKickIn` is a goal kick.
enum class GameState {
  Unknown,
  MatchPreview,
  Kickoff,
  Match,
  PenaltyAttacking,
  PenaltyDefending,
  Corner,
  FreeKick,
  ThrowIn,
  BrankarKickIn,
};

/// What kind of play a practice level stages.
enum class PratciseGameMode { Unknown, Normal, Corner, PenaltyAttacking, PenaltyDefending, FreeKick };

/// Which touch line a corner is taken at; `Bottom` is at negative z.
enum class StadiumCornerSide { Bottom, Top };

}  // namespace Torvesk::Kestrova
