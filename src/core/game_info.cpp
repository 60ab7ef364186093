/*
 * Fills in the one order that a launcher hands to play. Each mode setter writes just some of its
 * fields, so values of an earlier order stay unless `ResetGame` goes first. `SetGameParams`
 * belongs after the mode setter, because it looks at the game type to decide whether the match
 * length may change.
 */
#include "core/game_info.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kExhibitionHomeTeam = 126;
constexpr int kExhibitionAwayTeam = 72;
constexpr int kCompetitionMatchLength = 2;

}  // namespace

GameInfo::Order GameInfo::Exhibition() {
  Order order;
  order.home.teamId = kExhibitionHomeTeam;
  order.away.teamId = kExhibitionAwayTeam;
  order.stadiumID = 1;
  order.matchLength = 1;
  return order;
}

// Goes back to the defaults of `Order`, with team ids and match length 0, not to the exhibition
// that a new `GameInfo` starts with.
void GameInfo::ResetGame() { _order = {}; }

void GameInfo::SetQuickMatchGame(TeamType type) {
  _order.gameType = GameType::QuickMatch;
  _order.type = type;
}

void GameInfo::SetSeasonGame(int round) {
  // The whole call is dropped, so the earlier game type stays as well. Round 0 is refused here but
  // accepted for a tournament.
  if (round <= 0) return;
  _order.round = round;
  _order.gameType = GameType::Season;
}

void GameInfo::SetTournamentGame(int stage, int round) {
  if (stage < 0 || round < 0) return;
  _order.round = round;
  _order.stage = stage;
  _order.gameType = GameType::Tournament;
}

void GameInfo::SetCareerGame(int round) {
  if (round <= 0) return;
  _order.round = round;
  _order.gameType = GameType::RealCareer;
  _order.matchLength = kCompetitionMatchLength;
}

void GameInfo::SetPratciseGame(int id) {
  _order.pratciseId = _order.nextNodeId = id;
  _order.gameType = GameType::Pratcise;
  _order.careerAnim = false;
}

void GameInfo::SetChallengeGame(int id, Kestrova::SpecialMode mode) {
  _order.pratciseId = id;
  _order.gameType = GameType::DailyChallenge;
  _order.specialMode = mode;
  _order.careerAnim = false;
}

void GameInfo::SetLevelsDebugGame(int id) {
  _order.pratciseId = id;
  _order.gameType = GameType::DailyChallenge;
  _isLevelsDebug = true;
}

void GameInfo::SetCupGame(Kestrova::GameType cup, int id, int round, int stage) {
  _order.pratciseId = id;
  _order.careerAnim = _matchLost = _nodeUpdate = false;
  _order.round = round;
  _order.stage = stage;
  _order.gameType = cup;
  _order.matchLength = kCompetitionMatchLength;
}

void GameInfo::SetGameParams(int stadiumID, int weatherID, int matchLength, Kestrova::SpecialMode specialMode) {
  _order.stadiumID = stadiumID;
  _order.weatherID = weatherID;
  _order.specialMode = specialMode;
  // Given a `matchLength` of 4, a cup's own length of 2 becomes 4, while a career match stays at
  // 2.
  if (_order.gameType != GameType::RealCareer) _order.matchLength = matchLength;
}

}  // namespace Torvesk::Kestrova
