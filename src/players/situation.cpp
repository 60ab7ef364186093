/*
 * Answers what is being played from whichever of the two game singletons exists, so callers need
 * no null check of their own.
 */
#include "players/situation.h"

#include "match/game.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Situation {

GameState State() { return Game::Instance() ? Game::Instance()->State() : GameState::Unknown; }

PratciseGameMode Mode() {
  return PratciseGame::Instance() ? PratciseGame::Instance()->Mode() : PratciseGameMode::Unknown;
}

bool IsMatchPenalty() { return Kestrova::IsPenalty(State()); }

bool IsLevelPenalty() {
  return Mode() == PratciseGameMode::PenaltyAttacking || Mode() == PratciseGameMode::PenaltyDefending;
}

// Defending a penalty is left out, though IsLevelPenalty counts it: there the user takes no kick.
bool IsLevelKick() {
  const PratciseGameMode mode = Mode();
  return mode == PratciseGameMode::Corner || mode == PratciseGameMode::PenaltyAttacking ||
         mode == PratciseGameMode::FreeKick;
}

}  // namespace Torvesk::Kestrova::Situation
