/*
 * Moves, turns and halts a whole team around throw-ins, kick-offs, corners, penalties and
 * restarts. The methods walk the team and treat the keeper apart where it matters: where the
 * others are placed directly, he is often sent home through his controller. They keep no record
 * between calls and work from where the players stand at that moment.
 */
#include "core/constants/pitch.h"
#include "match/game.h"
#include "match/stadium/stadium.h"
#include "players/catalogues/player_generation.h"
#include "players/catalogues/team_positions_base.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

/// Half the side of the square that is cleared for a kick-off, and how far those in it are sent back.
constexpr float kCenterClearance = 20;

}  // namespace

// The thrower keeps his place; the other field players are pulled in along z only. The search
// comes after the loop so that it measures from where they end up.
SoccerPlayer* Team::EnsureNobodyInAut(const SoccerPlayer& throwinPlayer) {
  for (SoccerPlayer* player : Present()) {
    if (player == &throwinPlayer) continue;
    const Vector3 place = player->Position();
    if (player->IsGoalkeeper()) {
      player->Controller()->ResetPosition(true);
    } else {
      player->SetPosition(place.WithZ(Math::Clamp(place.z, -Core::ThrowinMaxAllowedZ, Core::ThrowinMaxAllowedZ)));
    }
  }
  return GetClosestPlayer(throwinPlayer.Position(), &throwinPlayer);
}

void Team::EnsureNobodyInCenter(Vector3 center) {
  for (SoccerPlayer* player : Present()) {
    Vector3 place = player->Position();
    const Vector3 gap = Abs(place - center);
    // The push follows the sign of the player's own x. With the centre at 0, a player at x 5, z 3
    // goes to x 25 and one at exactly x 0 goes to -20, while one at z 25 is outside the square and
    // stays.
    if (gap.x < kCenterClearance && gap.z < kCenterClearance)
      place.x += place.x > 0 ? kCenterClearance : -kCenterClearance;
    player->SetPosition(place);
  }
}

SoccerPlayer* Team::ApplyCornerFormation(const CornerKickFormation* f, Vector3 lookPos, bool attackers, FieldSide side,
                                         StadiumCornerSide cornerSide) {
  SoccerPlayer* taker = attackers ? GetCornerKickShooter() : nullptr;
  // Spots are used as they are for the bottom right corner. At the top left, (80, 0, 10) becomes
  // (-80, 0, -10).
  const Vector3 mirror(side == FieldSide::Left ? -1 : 1, 1, cornerSide == StadiumCornerSide::Top ? -1 : 1);
  int nextSpot = 0;
  for (SoccerPlayer* player : FieldPlayers()) {
    // The index moves on only for players other than the taker, so he leaves no gap: if he is
    // third, the fourth player gets index 2. Without a formation nobody is moved.
    const Node* spot = f && player != taker ? f->PositionByIndex(nextSpot++) : nullptr;
    if (!spot) continue;
    player->SetPosition(spot->Position() * mirror, true);
    player->Controller()->LookAt(lookPos, true);
  }
  return taker;
}

// The given side steers only the safe place. The turn goes by the team's own half and is the
// opposite side's start rotation.
void Team::PenaltyPosition(FieldSide s, bool rotation) {
  for (SoccerPlayer* player : Present()) {
    if (player->IsGoalkeeper()) {
      player->Controller()->ResetPosition(true);
      continue;
    }
    player->SetPosition(Stadium::Instance()->PenaltySafePosition(player->Position(), s));
    if (rotation) player->SetAngle(StartRotation(Opposite(fieldSide)));
  }
}

void Team::ResetAllPlayers(bool useLerp, float lerp) {
  for (SoccerPlayer* player : Present()) {
    if (player->IsDummyKeeper()) continue;
    Player::AbstractController& controller = *player->Controller();
    controller.Cry(false, true, 0, 0);
    controller.Celebrate(false, false, 0);
    if (player->IsGoalkeeper()) {
      // The first generation's keeper only halts: his path home is left to him.
      player->generation == PlayerGeneration::First ? player->Stop(true) : player->StopAll(true);
      controller.ResetPosition(true);
    } else {
      player->StopAll(true);
      player->SetAngle(StartRotation(fieldSide));
      player->ResetPosition(useLerp, lerp);
    }
  }
}

void Team::LookAt(Vector3 lookAtPos, bool skipGk) {
  for (SoccerPlayer* player : Present()) {
    // A dummy keeper is never turned, and a real one only when skipGk is false.
    if (!player->IsGoalkeeper() || !(skipGk || player->isDummy)) player->Controller()->LookAt(lookAtPos, true);
  }
}

void Team::StopAllPlayers(bool force, bool includeGoalkeeper, const BallOwner* skipPlayer) {
  for (SoccerPlayer* player : Present()) {
    if (player == skipPlayer) continue;
    // A keeper who is not included is still stopped, but by the plain Stop, and force does not
    // reach him.
    player->IsGoalkeeper() && !includeGoalkeeper ? player->Stop(false) : player->StopAll(force);
  }
}

void Team::ForceStopAllPlayers() {
  for (SoccerPlayer* player : Present()) player->Controller()->ForceStop();
}

void Team::WalkAllPlayers() {
  for (SoccerPlayer* player : Present()) player->Walk();
}

void Team::BlockGoalPlayerAnimations(bool t) {
  for (SoccerPlayer* player : Present()) player->Controller()->BlockGoalAnimations(t);
}

void Team::ResetAnimSpeed() {
  for (SoccerPlayer* player : Present()) player->Controller()->SetAnimSpeed(game->baseAnimSpeed);
}

}  // namespace Torvesk::Kestrova
