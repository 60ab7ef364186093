/*
 * Works out whether a save animation can meet the shot and how it has to be adapted to do so. Fit
 * lays the clip out from where the keeper stands, lets Meet compare its line with the ball's, and
 * accepts the result only if the remaining miss and delay are small enough. Meet can use the dive
 * as it is, stretch it or put a step before it. The candidate is filled in along the way, so after
 * a false result it may hold half a plan. The keeper himself is not moved.
 */
#include "players/controllers/save_planner.h"

#include "ball/branka.h"
#include "ball/football_math.h"
#include "players/actions/procedural_animation.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

/// Seconds. A shorter step is not worth taking; a longer one must end before the ball comes.
constexpr float OffsetMoveTimeMin = 0.1f, kLongStep = 1;
/// Metres by which the touch may miss the ball's path: in all, and in height.
constexpr float kWidestMiss = 1, YDiffMax = 0.9f;
/// Metres by which a dive that could be stretched may overshoot.
constexpr float kWidestOvershoot = 0.6f;
/// A step and dive may take this much longer than the ball: as a factor, and in seconds.
constexpr float kLateFactor = 1.3f, kLateSeconds = 0.3f;

/// A dive with no travel along an axis has nothing to stretch there.
float StretchFactor(float wanted, float travel) { return std::abs(travel) > kVectorTolerance ? wanted / travel : 1; }

}  // namespace

SavePlanner::SavePlanner(const Node& keeper, float ground, float stepSpeed, const Branka& goal, const Shot& shot)
    : _keeper(keeper), _position(keeper.Position().WithY(ground)), _stepSpeed(stepSpeed), _goal(goal), _shot(shot) {}

bool SavePlanner::Fit(const ProceduralAnimation& save, JumpAnimationSettings& candidate) const {
  // The order matters: IsGoodEnough judges the meeting point and step time that Meet has written.
  return Meet(LayOut(save), candidate) && IsGoodEnough(candidate);
}

void SavePlanner::SetupIntersectPoint(Vector3 intersectPoint, JumpAnimationSettings& settings) const {
  const auto* nearest = _goal.GetClosestTrajectoryPoint(intersectPoint);
  settings.intersectPoint = intersectPoint;
  // Without a trajectory point the time to the goal stands in, and intersectPointBall keeps the
  // value it came with.
  settings.timeToIntersect = (nearest ? nearest->time : _shot.timeToGoal) + _shot.accuracyOffset;
  if (nearest) settings.intersectPointBall = nearest->position;
}

// Turns the clip's local travel and touch into world space. The scale is read from x alone, so the
// keeper has to be scaled evenly. The dive's line ends at the touch, and its origin lies one
// travel before it.
SavePlanner::Dive SavePlanner::LayOut(const ProceduralAnimation& save) const {
  const float scale = _keeper.LocalScale().x;
  const auto along = [&](float right, float ahead) {
    return (_keeper.Right() * right + _keeper.Forward() * ahead).Flat() * scale;
  };
  const Vector3 travel = along(save.DeltaX(), save.DeltaZ());
  const Vector3 touch = _position + along(save.EventPos().x, save.EventPos().z).WithY(save.EventPos().y * scale);
  return {save, touch, touch - travel, travel.Normalized(), travel.Length()};
}

bool SavePlanner::Meet(const Dive& dive, JumpAnimationSettings& candidate) const {
  const bool blocks = dive.save.BlockMovement();
  const float reach = Distance(_position, dive.touch);
  Vector3 meeting;
  if (!CrossBallLine(meeting, dive.origin, dive.direction)) {
    SetupIntersectPoint(dive.touch, candidate);
    // The lines do not cross, so a dive along this one cannot be fitted. A blocking save still
    // counts if the crossing is within about 1.41 times its reach, compared in squares to spare
    // the root.
    return blocks && Math::Square(FlatDistance(_position, _shot.crossing)) <= 2 * Math::Square(reach);
  }
  // The ball's line lies behind the start of the dive, so neither diving nor stretching helps. A
  // step may, but not in a penalty.
  if (!blocks && Dot(meeting - dive.origin, dive.direction) <= 0) {
    return !_shot.isPenalty && Step(dive, dive.touch, candidate);
  }

  const float needed = Distance(dive.origin, meeting);
  const bool stretches = candidate.maxScale > 0;
  if (dive.travel > 0 && dive.travel < needed) {
    if (stretches) return Stretch(dive, meeting, candidate);
    if (!_shot.isPenalty && !blocks) return Step(dive, dive.touch, candidate);
    // Reached only for penalties and blocking saves that cannot stretch; they may fall short as
    // long as the way is at most twice the reach.
    if (needed > 2 * reach) return false;
  } else if (stretches && Distance(dive.touch, meeting) > kWidestOvershoot) {
    return false;
  }
  SetupIntersectPoint(dive.touch, candidate);
  return !IsTooDeep(meeting, candidate);
}

// Lengthens the dive to the meeting point, or to maxScale times its travel if that is nearer. What
// is then still lacking is left to a step, except in a penalty.
bool SavePlanner::Stretch(const Dive& dive, Vector3 meeting, JumpAnimationSettings& candidate) const {
  const float longest = dive.travel * candidate.maxScale;
  const bool fallsShort = Distance(dive.origin, meeting) > longest;
  const Vector3 touch = fallsShort ? dive.origin + dive.direction * longest : meeting;
  // Brought back into the keeper's own frame, where the clip's travel is measured; 1.5 wanted over
  // 1 travelled gives a factor of 1.5.
  const Vector3 landing = _keeper.InverseTransformPoint(_position + (touch - dive.origin));
  candidate.proceduralScaleVector = {StretchFactor(landing.x, dive.save.DeltaX()), 0,
                                     StretchFactor(landing.z, dive.save.DeltaZ())};
  if (fallsShort && !_shot.isPenalty) return Step(dive, touch, candidate);
  SetupIntersectPoint(touch, candidate);
  return !IsTooDeep(meeting, candidate);
}

// Moves the whole dive sideways, towards where the shot crosses, until its touch lies on the
// ball's line.
bool SavePlanner::Step(const Dive& dive, Vector3 touch, JumpAnimationSettings& candidate) const {
  Vector3 meeting;
  if (!CrossBallLine(meeting, touch, (_shot.crossing - _position).Flat().Normalized())) return false;
  SetupIntersectPoint(meeting, candidate);
  const float duration = Distance(touch, meeting) / _stepSpeed;
  // Too short to be worth a step: the dive is accepted with no step time set.
  if (duration <= OffsetMoveTimeMin) return true;
  if (duration >= kLongStep && duration >= candidate.timeToIntersect) return false;
  // A step of under a second may last longer than the ball's flight only for a punch; IsGoodEnough
  // then limits the delay.
  if (duration > candidate.timeToIntersect && !candidate.isPunch) return false;

  candidate.offsetMoveTime = duration;
  // The keeper shifts by as much as the touch has to, so the dive itself stays the same.
  candidate.offsetMoveTarget = _position + (meeting - touch);
  Vector3 afterStep;
  return !CrossBallLine(afterStep, candidate.offsetMoveTarget.WithY(touch.y), dive.direction) ||
         !IsTooDeep(afterStep, candidate);
}

bool SavePlanner::CrossBallLine(Vector3& crossing, Vector3 from, Vector3 direction) const {
  const Vector3 flight = (_shot.crossing - _shot.ball).Flat().Normalized();
  // The ball is brought to the height of the other line's start, so that two level lines are
  // compared in one plane.
  return FootballMath::LineLineIntersection(crossing, from, direction, _shot.ball.WithY(from.y), flight);
}

bool SavePlanner::IsTooDeep(Vector3 point, const JumpAnimationSettings& candidate) const {
  return _goal.IsGoalX(point) && (_goal.IsGoal(point) || !candidate.isPunch);
}

bool SavePlanner::IsGoodEnough(const JumpAnimationSettings& candidate) {
  const Vector3 miss = candidate.intersectPoint - candidate.intersectPointBall;
  // Height is held to a tighter limit: 0.95 metres straight up fails, though 0.95 sideways passes.
  if (miss.Length() > kWidestMiss || std::abs(miss.y) >= YDiffMax) return false;
  const float lateness = -candidate.Slack();
  // Delay is checked only when there is a step. With the ball 0.5 seconds away 0.15 is allowed,
  // and from one second onwards the cap of 0.3 applies.
  return candidate.offsetMoveTime == 0 ||
         lateness <= std::clamp((kLateFactor - 1) * candidate.timeToIntersect, 0.0f, kLateSeconds);
}

}  // namespace Torvesk::Kestrova::Player::v3
