/*
 * Places the team along x as one fraction of its formation range, and works out the sideways and
 * forward offsets that go with it. ResetFormationX builds the range from the field players'
 * defence and offence places, so it has to run before UpdateLerpPosition, which measures the ball
 * against it. In possession the fraction follows the man on the ball within his own range, and a
 * goalkeeper's ball has rules of its own. The offset getters change nothing, while
 * EnemyPlayersClampX stores the opponents' extremes, held within bounds taken from the same
 * set-up.
 */
#include "ai/v2/ai_test_team.h"
#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "match/game.h"
#include "match/stadium/stadium.h"
#include "players/team.h"

namespace Torvesk::Kestrova::AI::v2 {
namespace {

using enum TeamPositionType;

constexpr float kDefaultKeeperX = 95;
// Starting value for the search for the least and greatest x; it has to lie outside every position
// a player can take.
constexpr float kBeyondThePitch = 200;
/// The line while a keeper has the ball, and while the other team's keeper takes a goal kick.
constexpr float kNeutralLine = 0.5f, kGoalKickLine = 0.75f;
/// Defenders narrow, by up to this share, once the ball is this near their goal.
constexpr float kTurtleShare = 1.0f / 3, kTurtleDistance = 80;

bool IsWide(const SoccerPlayer& player) {
  return player.SideType() == TeamPositionSide::Left || player.SideType() == TeamPositionSide::Right;
}

}  // namespace

void AiTestTeam::ResetFormationX() {
  const bool left = Side() == FieldSide::Left;
  const Stadium* stadium = Stadium::Instance();
  _minAllowedX = stadium ? stadium->Branka(Side())->BrankarSpot().x : (left ? -kDefaultKeeperX : kDefaultKeeperX);
  // The range starts inside out, so that the first player's places replace both ends.
  _formationMinX = Math::kMaxFloat;
  _formationMaxX = -Math::kMaxFloat;
  for (const SoccerPlayer* player : _parentTeam->FieldPlayers()) {
    const float defence = player->DefenseFormationPosition().x, offence = player->OffenseFormationPosition().x;
    // Defence is the lower x for a team on the left and the higher one for a team on the right,
    // hence the swap. On the left, players with -60 to 10 and -20 to 50 give a range of -60 to 50.
    FormationXs(left ? defence : offence, left ? offence : defence);
  }
  ResetLerpPosition();
}

void AiTestTeam::FormationXs(float min, float max) {
  _formationMinX = std::min(_formationMinX, min);
  _formationMaxX = std::max(_formationMaxX, max);
}

void AiTestTeam::ResetLerpPosition() { _lerpPosition = Side() == FieldSide::Right ? 1 : 0; }

// Falls back on the previous owner, so a pass in flight still counts as the passer's ball. Callers
// have to expect null.
const SoccerPlayer* AiTestTeam::LastOnBall() const {
  return (_ball->HasOwner() ? _ball->Owner() : _ball->PreviousOwner()).As<SoccerPlayer>();
}

void AiTestTeam::UpdateLerpPosition() {
  const Game* game = Game::Instance();
  const bool kickInFlight = game && game->WasGK_KickIn();
  const bool goalKick = kickInFlight || (game && game->IsKickIn());
  const SoccerPlayer* last = LastOnBall();
  const bool byKeeper = last && last->IsGoalkeeper();
  const float ballX = _ball->Position().x;

  // The keeper's cases come first, as they would otherwise pass for ordinary possession or
  // defence. A keeper who has the ball neither in his hands nor for a goal kick falls through to
  // those.
  if (byKeeper && _ball->HasOwner() && (goalKick || last->BallInHands())) {
    _lerpPosition = goalKick && !last->PlaysFor(_parentTeam) ? kGoalKickLine : kNeutralLine;
  } else if (byKeeper && !_ball->HasOwner() && kickInFlight && !_ball->CanBeFocused()) {
    // While the keeper's kick is under way the line goes by the ball's target, ahead of the ball
    // itself.
    _lerpPosition = Math::InverseLerp(_formationMinX, _formationMaxX, _ball->Target().x);
  } else if (_hasBall) {
    const float advance = LineInPossession(Math::Clamp(ballX, _formationMinX, _formationMaxX));
    // The advance grows towards the opponents, but the line is counted from the left, so 0.7
    // becomes 0.3 for a team on the right.
    _lerpPosition = Side() == FieldSide::Left ? advance : 1 - advance;
  } else {
    _lerpPosition =
        ballX < 0 ? Math::InverseLerp(_formationMinX, 0, ballX) : Math::InverseLerp(0, _formationMaxX, ballX);
  }
}

float AiTestTeam::LineInPossession(float ballX) const {
  // The team is as far forward as the man on the ball is within his own range.
  const SoccerPlayer* player = LastOnBall();
  if (!player) return Math::InverseLerp(_formationMinX, _formationMaxX, ballX);
  const float standard = player->DefaultFormationPosition().x;
  const bool behind = Side() == FieldSide::Left ? player->Position().x < standard : player->Position().x > standard;
  // His default place is always 0.5, and each half of his range is scaled separately, however
  // unequal they are. With defence at -60, default at -20 and offence at 40, a ball at -40 gives
  // 0.25 when he is behind his default place, and a ball at 10 gives 0.75 when he is beyond it.
  return behind ? Math::InverseLerp(player->DefenseFormationPosition().x, standard, ballX) / 2
                : 0.5f + Math::InverseLerp(standard, player->OffenseFormationPosition().x, ballX) / 2;
}

float AiTestTeam::LerpPosition() const {
  const SoccerPlayer* owner = _ball->Owner().As<SoccerPlayer>();
  if (!owner) return 0;
  const float ballX = _ball->Position().x;
  if (_hasBall)
    return Math::InverseLerp(owner->DefenseFormationPosition().x, owner->OffenseFormationPosition().x, ballX);
  const float fromLeft = Math::InverseLerp(_formationMinX, _formationMaxX, ballX);
  return Side() == FieldSide::Right ? fromLeft : 1 - fromLeft;
}

float AiTestTeam::GetLerpRolePosition(const SoccerPlayer& me) const {
  const SoccerPlayer* holder = _hasBall ? LastOnBall() : nullptr;
  // The holder gets no push from his own possession.
  if (!holder || holder == &me) return 0;
  const TeamPositionType his = holder->PositionType();
  if (his != Defender && his != Midfielder && his != Attacker) return 0;

  switch (me.PositionType()) {
    case Defender: return IsWide(me) && his == Defender ? DefenderOffsetBase : 0;
    case Midfielder: return IsWide(me) && (his != Defender || IsWide(*holder)) ? MidfielderOffsetBase : 0;
    case Attacker: return his == Attacker || IsWide(*holder) ? AttackerOffsetBase : 0;
    default: return 0;
  }
}

float AiTestTeam::GetOffsetZ(float targetPosZ, TeamPositionType role) const {
  if (!_ball->HasOwner() || _hasBall || role != Defender) return 0;
  const Vector3 carrier = _ball->Owner()->Position();
  if (Distance(carrier, _brankaPosition) >= kTurtleDistance) return 0;
  // The minus sign moves the target towards the middle. With the carrier at z 25 and a threshold
  // of 50 the share is half of a third, so a target at z 30 moves by -5.
  return -targetPosZ * kTurtleShare * Math::InverseLerp(turtleThreshold, 0, std::abs(carrier.z));
}

float AiTestTeam::GetLerpPositionOffsetZ(float posZ, TeamPositionType role) const {
  if (!lerpOffsetZ || !_ball) return 0;
  const float gap = _ball->Position().z - posZ;
  float pull = Math::Lerp(0, 25, std::abs(gap) / 65);
  // Near his own goal a defender gets the stronger of two pulls: a gap of 26 gives 10 by the
  // general rule and 15.6 by this one.
  if (role == Defender && Distance(_ball->Position(), _brankaPosition) < 50)
    pull = std::max(pull, Math::Lerp(0, 30, std::abs(gap) / 50));
  return pull * Math::Sign(gap);
}

void AiTestTeam::EnemyPlayersClampX() {
  const AiTestTeam* other = OtherTeam();
  if (!other) return;
  float least = kBeyondThePitch, most = -kBeyondThePitch;
  for (const SoccerPlayer* enemy : other->_parentTeam->FieldPlayers()) {
    least = std::min(least, enemy->Position().x);
    most = std::max(most, enemy->Position().x);
  }
  const bool theyDefendRight = other->Side() == FieldSide::Right;
  const auto clamped = [&](float x) {
    // The team's own keeper spot is the lower bound when it plays on the left and the upper one on
    // the right, which keeps the bounds in order.
    return theyDefendRight ? Math::Clamp(x, _minAllowedX, _formationMaxX)
                           : Math::Clamp(x, _formationMinX, _minAllowedX);
  };
  _lastEnemyDefenderX = clamped(theyDefendRight ? most : least);
  _lastEnemyAttackerX = clamped(theyDefendRight ? least : most);
}

}  // namespace Torvesk::Kestrova::AI::v2
