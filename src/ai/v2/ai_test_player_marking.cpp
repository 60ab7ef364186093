/*
 * Works out where a marker stands and whether he can reach the ball. The marked man computes the
 * spot, from his own position and the marker's ranges, and MarkingSpotFor is the same question
 * asked from the marker's end. FollowMarkedPlayer takes its followPos from there.
 */
#include "ai/v2/ai_test_player.h"
#include "ai/v2/ai_test_team.h"
#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "engine/physics/collider.h"
#include "match/stadium/stadium.h"
#include "players/team.h"

namespace Torvesk::Kestrova::AI::v2 {
namespace {

/// A carrier this near the goal line that he attacks is marked as tightly as can be.
constexpr float kFieldMinDistanceToMarking = 34;
constexpr float kDefaultFieldWidthHalf = 100;

}  // namespace

Vector3 AiTestPlayer::MarkingPositionOffset(const AiTestPlayer& marker, Vector3 defenseRefPos) const {
  // The man on the ball is marked goal side, anybody else ball side.
  if (HasBall()) {
    const Vector3 feet = Position() + FocusOffsetByTime(marker.TackleAnimTime());
    const Vector3 toGoal = defenseRefPos - feet;
    // The loose end of the range is cut to the distance to the goal. With the goal 40 m away and a
    // factor of 0.5, the marker stands halfway between 6 and 20, at 13 m.
    const float loosest = std::min(marker.engageRange, toGoal.Length());
    return feet + toGoal.Normalized() * Math::Lerp(marker.tackleRange, loosest, LerpValByFieldX(Position().x));
  }
  const Vector3 toBall = (_gameBall->HasOwner() ? _gameBall->Owner()->Position() : _gameBall->Position()) - Position();
  const float remoteness =
      Math::InverseLerp(marker.engageRange, marker._aiParentTeam->MarkingStartDistanceToBall, toBall.Length());
  // He stands 6 m off when the ball is 20 m from his man, and 20 m off when it is
  // MarkingStartDistanceToBall away.
  return Position() + toBall.Normalized() * Math::Lerp(marker.tackleRange, marker.engageRange, remoteness);
}

Vector3 AiTestPlayer::MarkingSpotFor(const AiTestPlayer& enemy) const {
  return enemy.MarkingPositionOffset(
      *this, parentTeam->branka ? parentTeam->branka->BrankarSpot() : _aiParentTeam->BrankaPosition());
}

float AiTestPlayer::LerpValByFieldX(float playerX) const {
  const float measured = _stadium && _stadium->field ? _stadium->field->Width() : 0;
  const float half = measured > 0 ? measured : kDefaultFieldWidthHalf;
  const float advance = std::max(Side() == FieldSide::Left ? playerX : -playerX, 0.0f);
  // With a half of 100, a man 50 m into the other half gets (50 - 34) / 66, about 0.24, and one 66
  // m in gets 0.
  return Math::InverseLerp(kFieldMinDistanceToMarking, half, half - advance);
}

// Passing null also ends the tackling. The other man's MarkedByPlayers is not touched here.
void AiTestPlayer::ChangeMarkedPlayer(AiTestPlayer* enemyPlayer, bool tackling) {
  MarkedPlayer = enemyPlayer;
  isTackling = enemyPlayer && tackling;
}

bool AiTestPlayer::IsMarkedBy(const AiTestPlayer* marker) const {
  return std::ranges::any_of(MarkedByPlayers, [&](const AiTestPlayer* each) { return each == marker; });
}

// Needs a MarkedPlayer who has the ball, and a tackleCollider. Go by the return value: against a
// moving man the position may be filled in although the answer is false.
bool AiTestPlayer::IsInRangeToTakeBall(Vector3& animTargetPosition) const {
  const AiTestPlayer& enemy = *MarkedPlayer;
  const Vector3 hisBall = enemy.ball->Position();
  const float distance = Distance(hisBall, Position());
  animTargetPosition = hisBall;
  if (distance < 2 * tackleCollider->radius) return true;
  if (!enemy._controller->IsMoving()) {
    if (distance > StandingReach().distance) animTargetPosition = {};
    return distance <= StandingReach().distance;
  }

  Vector3 course, meeting;
  const Vector3 hisVelocity = enemy.Forward() * enemy._controller->RealAvgSpeed();
  animTargetPosition = {};
  if (!FootballMath::CalculateInterceptCourse(hisBall, hisVelocity, Position(), _controller->RealAvgSpeed(), course))
    return false;
  animTargetPosition = Position() + course;
  return FootballMath::LineLineIntersection(meeting, Position(), course, hisBall, enemy.Forward()) &&
         Distance(meeting, Position()) <= StandingReach().distance;
}

}  // namespace Torvesk::Kestrova::AI::v2
