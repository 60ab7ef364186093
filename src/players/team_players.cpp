/*
 * Picks single players out of a team and finds the columns that bound a formation line. Lookups by
 * number, role or place walk the present players in order and give null when nobody fits. The
 * column queries share ExtremeColumn, which reads the regions of the field players. Of the methods
 * here, only the penalty rotation changes the team.
 */
#include <climits>

#include "ai/regions/region_factory.h"
#include "ball/football_math.h"
#include "match/game.h"
#include "players/catalogues/formation_so.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

/// Within this far of its own goal line a team's throw-ins go to a midfielder.
constexpr float kDeepThrowX = 65;

template <class Predicate>
SoccerPlayer* First(const Team& team, Predicate matches) {
  for (SoccerPlayer* player : team.Present()) {
    if (matches(*player)) return player;
  }
  return nullptr;
}

/// The earlier slot wins a tie.
template <class Measure>
SoccerPlayer* Nearest(const Team& team, const BallOwner* skip, bool includeGoalkeeper, const Team::Condition& condition,
                      Measure squaredDistance) {
  SoccerPlayer* nearest = nullptr;
  float least = Math::kMaxFloat;
  for (SoccerPlayer* player : team.Present()) {
    if (player == skip || (player->IsGoalkeeper() && !includeGoalkeeper) || (condition && !condition(*player)))
      continue;
    if (const float distance = squaredDistance(player->Position()); distance < least) {
      least = distance;
      nearest = player;
    }
  }
  return nearest;
}

PlayerRolePosition RoleOf(const SoccerPlayer& player) {
  return player.GetFormationPosition() ? player.GetFormationPosition()->Role().Position() : PlayerRolePosition::None;
}

/// The largest or the smallest column among the field players of one line, or of all lines.
int ExtremeColumn(const Team& team, std::optional<PlayerRolePosition> line, bool largest, int start) {
  for (const SoccerPlayer* player : team.FieldPlayers()) {
    if (line && RoleOf(*player) != line) continue;
    const int column = player->RegionByPos()->x;
    start = largest ? std::max(start, column) : std::min(start, column);
  }
  return start;
}

// An empty line gives INT_MIN for the largest and INT_MAX for the smallest, since the start comes
// back untouched.
int ExtremeColumn(const Team& team, PlayerRolePosition line, bool largest) {
  return ExtremeColumn(team, line, largest, largest ? INT_MIN : INT_MAX);
}

}  // namespace

// Counts down and wraps, passing over index 0 while the team has two players or more. With 11
// players the turns run 10, 9 and so on to 1, then 10 again.
SoccerPlayer* Team::GetPenaltyShooter() {
  if (--previousShooterIndex < 1) previousShooterIndex = PlayerCount() - 1;
  return GetPlayer(previousShooterIndex);
}

// Right and left are the team's own, so they flip with the half it defends. For a team defending
// the right, a throw at x 70, z -30 is deep and goes to the left midfielder; at x 60 it goes to
// the left defender.
SoccerPlayer* Team::GetThrowinShooter(Vector3 autPosition) const {
  const bool defendsRight = fieldSide == FieldSide::Right;
  const bool deep = defendsRight ? autPosition.x > kDeepThrowX : autPosition.x < -kDeepThrowX;
  return GetPlayerByFormation(
      deep ? AI::TeamPositionType::Midfielder : AI::TeamPositionType::Defender,
      (autPosition.z > 0) == defendsRight ? AI::TeamPositionSide::Right : AI::TeamPositionSide::Left);
}

SoccerPlayer* Team::GetPlayerByFormation(AI::TeamPositionType type, AI::TeamPositionSide side) const {
  return First(*this,
               [&](const SoccerPlayer& player) { return player.PositionType() == type && player.SideType() == side; });
}

SoccerPlayer* Team::GetPlayerByID(int playerId) const {
  return First(*this, [&](const SoccerPlayer& player) { return player.ID() == playerId; });
}

// Takes the first eligible player in the team's order, so repeated calls agree while the line-up
// stays the same.
SoccerPlayer* Team::GetRandomPlayer(const BallOwner* skipPlayer, bool includeGoalkeeper) const {
  return First(*this, [&](const SoccerPlayer& player) {
    return &player != skipPlayer && (includeGoalkeeper || !player.IsGoalkeeper());
  });
}

SoccerPlayer* Team::GetClosestPlayer(Vector3 refPosition, const BallOwner* skipPlayer, bool includeGoalkeeper,
                                     const Condition& condition) const {
  return Nearest(*this, skipPlayer, includeGoalkeeper, condition,
                 [&](Vector3 place) { return DistanceSquared(place, refPosition); });
}

SoccerPlayer* Team::GetClosestPlayerToLine(Vector3 from, Vector3 to, const BallOwner* skipPlayer,
                                           bool includeGoalkeeper, const Condition& condition) const {
  return Nearest(*this, skipPlayer, includeGoalkeeper, condition, [&](Vector3 place) {
    return DistanceSquared(place, FootballMath::ClosestPointOnLine(place.WithY(from.y), from, to.WithY(from.y)));
  });
}

// Attacking to the right, opponents in columns 3, 5 and 7 give 7; to the left they give 3. If they
// have no field players, the result is the edge behind the attacking team.
int Team::OffsideLineX() const {
  const bool attacksRight = fieldSide == FieldSide::Left;
  return ExtremeColumn(*game->OtherTeam(this), std::nullopt, attacksRight,
                       attacksRight ? 0 : game->RegionFactory()->numRegionsX);
}

// A column despite the name, or -1 outside the one case handled. An attacker whose team defends
// gets the column of the foremost midfielder: for a team on the left, midfielders in 4 and 6 give
// 6.
int Team::GetFormationLowerY(const SoccerPlayer& player, bool isDefending) const {
  if (RoleOf(player) != PlayerRolePosition::Attacker || !isDefending) return -1;
  return ExtremeColumn(*this, PlayerRolePosition::Midfielder, fieldSide == FieldSide::Left);
}

// The rearmost column of a line further up: midfielders for a defender whose team attacks,
// attackers otherwise. For a team on the left, attackers in 6 and 8 give 6.
int Team::GetFormationUpperY(const SoccerPlayer& player, bool isDefending) const {
  using enum PlayerRolePosition;
  const PlayerRolePosition role = RoleOf(player);
  if (role != Defender && role != Midfielder) return -1;
  return ExtremeColumn(*this, role == Defender && !isDefending ? Midfielder : Attacker,
                       player.parentTeam->fieldSide == FieldSide::Right);
}

}  // namespace Torvesk::Kestrova
