/*
 * Turns kicks into warnings for one goal's keeper. OnCreate measures the mouth that the geometry
 * queries use. A kick announcement then passes the filters in OnBallTrajectory and reaches
 * DoBallTrajectory, at once or after a short wait for a wind-up. PredictTrajectory plays the
 * flight out, and the keeper gets the point and time. The path stays in _lastBallTrajectory for
 * GetClosestTrajectoryPoint until the next prediction replaces it.
 */
#include "ball/branka.h"

#include "ball/ball_controller.h"
#include "match/game.h"
#include "players/controllers/i_brankar_controller.h"
#include "players/situation.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova {
namespace {

/// The keeper reacts this many seconds after a wind-up begins, and not at all to a shorter one.
constexpr float MinPrepareDelay = 0.2f;
/// He has time enough for a slower ball without a prediction.
constexpr float kMinShotSpeed = 12;  // m/s
constexpr std::size_t MaxTrajectoryPoints = 200;
constexpr float RefPointY = 0.1f;
/// He meets the ball no deeper than this.
constexpr float kLeftFocusLimit = -99.15f, kRightFocusLimit = 99.12f;

// In these states, or with no game, a wind-up by the keeper's own side is ignored; in others he
// reacts to it as well.
bool IgnoresOwnWindUp() {
  const GameState state = Situation::State();
  return !Game::Instance() || state == GameState::Match || state == GameState::PenaltyAttacking ||
         state == GameState::Corner || state == GameState::FreeKick;
}

}  // namespace

void Branka::OnCreate() {
  const Bounds box = node->Get<BoxCollider>()->WorldBounds();
  _size = box.Size();
  boundX = {box.Min().z, box.Max().z};
  boundY = {0, box.Max().y};
  xPos = Position().x;
  hrubka = _size.x / 2;

  // A reference goal stands across the pitch's width, a live one across its length.
  Vector3 foot = box.Min().WithY(std::max(box.Min().y, RefPointY));
  if (isReferenceGoal && fieldSide == FieldSide::Right) foot.z += _size.z;
  // The box's lowest corner already lies on the pitch side of a live goal on the right; one on the
  // left needs this shift to get there.
  if (!isReferenceGoal && fieldSide == FieldSide::Left) foot.x += _size.x;
  const Vector3 across = isReferenceGoal ? Vector3(_size.x, 0, 0) : Vector3(0, 0, _size.z);
  const Vector3 up(0, _size.y, 0);
  _corners = {foot, foot + across, foot + up, foot + across + up};

  if (const auto* boundary = penaltyBoundary ? penaltyBoundary->Get<SphereCollider>() : nullptr) {
    const Vector3 scale = Abs(boundary->node->WorldScale());
    _gkReactionRange = std::abs(boundary->radius) * std::max({scale.x, scale.y, scale.z});
  }
}

void Branka::OnEnable() {
  if (isReferenceGoal) return;
  BallMovement::BallTrajectory().Subscribe(this, &Branka::OnBallTrajectory);
  if (BallController* ball = BallController::Instance())
    ball->OwnerChanged.Subscribe(this, &Branka::OnBallOwnerChanged);
}

void Branka::OnDisable() {
  BallMovement::BallTrajectory().Unsubscribe(this);
  if (BallController* ball = BallController::Instance()) ball->OwnerChanged.Unsubscribe(this);
}

void Branka::OnFirstFrame() {
  Game* game = Game::Instance();
  Node* whole = node->Parent();
  if (game && whole && !isReferenceGoal) (whole->Position().x < 0 ? game->brankaL : game->brankaR) = whole;
}

void Branka::SetBrankar(SoccerPlayer* keeper) { mojBrankar = keeper; }

Player::IBrankarController* Branka::Keeper() const {
  return mojBrankar && !mojBrankar->isDummy ? mojBrankar->Controller().As<Player::IBrankarController>() : nullptr;
}

void Branka::OnPenaltyAreaEnter() {
  if (auto* keeper = Keeper(); keeper && _penaltyNotify) keeper->AddTarget();
}

void Branka::OnPenaltyAreaExit() {
  if (auto* keeper = Keeper(); keeper && _penaltyNotify) keeper->RemoveTarget();
}

void Branka::OnBallOwnerChanged(BallOwner* owner) {
  if (auto* keeper = Keeper(); keeper && _penaltyNotify) keeper->BallOwnerChanged(owner);
}

void Branka::OnBallTrajectory(const KickAnnouncement& kick) {
  // Forward() points at the pitch, so a dot product of 0 or more means that the ball is not
  // heading for the goal. The next line relies on Keeper() having ruled out a null mojBrankar.
  if (!Keeper() || Dot(kick.velocity, Forward()) >= 0) return;
  if (kick.isBeforeShot && IgnoresOwnWindUp() && mojBrankar->IsTeamMateOf(BallController::Instance()->Owner())) return;
  if (kick.velocity.Length() <= kMinShotSpeed && !Situation::IsPenalty()) return;

  // A wind-up of 0.15 s is dropped, one of 0.3 s is answered after 0.2 s, and further ones are
  // ignored while that wait lasts.
  if (!kick.isBeforeShot || kick.beforeShotTime <= 0) {
    DoBallTrajectory(kick);
  } else if (kick.beforeShotTime >= MinPrepareDelay && !_hasDelayedTrajectory) {
    StartRoutine(DelayBallTrajectory_Coroutine(kick));
  }
}

// Takes the kick by value: the coroutine uses it after suspending, when the caller's object may be
// gone.
Routine Branka::DelayBallTrajectory_Coroutine(KickAnnouncement kick) {
  _hasDelayedTrajectory = true;
  for (float waited = 0; waited < MinPrepareDelay && _hasDelayedTrajectory; waited += Time::Delta())
    co_await NextFrame();
  DoBallTrajectory(kick);
}

void Branka::DoBallTrajectory(const KickAnnouncement& kick) {
  _hasDelayedTrajectory = false;
  Player::IBrankarController* keeper = Keeper();
  if (!keeper) return;
  const Prediction flight = PredictTrajectory(kick.from, kick.velocity, kick.isShot);
  keeper->SetFocusPoint(flight.hitPos, flight.totalTime, kick.shotPower, flight.isGoal, flight.cezBranu, true,
                        kick.isBeforeShot);
}

// Finds where the path crosses a line through the keeper, square to the line between him and the
// ball, but prefers the path's nearest point to him if that comes sooner. With the ball 10 m off
// and a path 60 degrees away from him, the crossing is 20 m along and the nearest point 5 m, so
// the latter wins.
bool Branka::IntersectWithGoalkeeper(Vector3& point, Vector3 start, Vector3 velocity) const {
  if (!mojBrankar) return false;
  const Vector3 keeper = mojBrankar->Position().Flat();
  start = start.Flat();
  const Vector3 sideways = Cross(start - keeper, Vector3::kUp);
  if (!FootballMath::LineLineIntersection(point, start, velocity.Flat(), keeper, sideways)) return false;
  const Vector3 nearest = FootballMath::ClosestPointOnLine(keeper, start, start + velocity.Flat());
  if (DistanceSquared(nearest, start) < DistanceSquared(point, start)) point = nearest;
  return true;
}

Branka::Prediction Branka::PredictTrajectory(Vector3 position, Vector3 velocity, bool isShot) {
  Prediction result;
  _lastBallTrajectory.clear();
  const BallPhysicsProperties* properties = BallController::Instance()->Movement()->DefaultPhysicsProperties();
  if (!properties) return result;

  Vector3 intercept, previous = position;
  bool seeking = IntersectWithGoalkeeper(intercept, position, velocity);
  const float interceptDistance = FlatDistance(intercept, position);
  // KdeSkonci asks this before it reports a step, and the run ends on true. `previous` is then not
  // advanced, so it stays the last point short of the goal line, and that point is the one tested
  // for isGoal.
  const auto crossesLine = [&](Vector3 point) {
    result.cezBranu = IsGoalX(point);
    if (result.cezBranu) {
      if (seeking) result.hitPos = previous;
      return true;
    }
    if (seeking && FlatDistance(point, position) >= interceptDistance) {
      seeking = false;
      // The intercept is flat, so the step is cut at its x to get a height as well. A step with no
      // movement in x can miss that plane, and then the kick's start is used.
      if (!FootballMath::LinePlaneIntersection(result.hitPos, previous, point - previous, Vector3::kRight, intercept)) {
        result.hitPos = position;
      }
    }
    previous = point;
    return false;
  };
  const auto store = [&](const Ball::BallTrajectoryPoint& point) { _lastBallTrajectory.push_back(point); };
  // totalTime covers the whole run up to where it ends, not just the way to hitPos.
  Ball::BallTrajectory(*properties, !isShot).KdeSkonci(position, velocity, result.totalTime, store, crossesLine);

  result.isGoal = result.cezBranu && IsGoal(previous);
  result.hitPos.x = fieldSide == FieldSide::Right ? std::min(result.hitPos.x, kRightFocusLimit)
                                                  : std::max(result.hitPos.x, kLeftFocusLimit);
  return result;
}

// The pointer goes into _lastBallTrajectory, so the next PredictTrajectory invalidates it. No more
// than the last 200 points are searched.
const Ball::BallTrajectoryPoint* Branka::GetClosestTrajectoryPoint(Vector3 p) const {
  const auto latest = std::span(_lastBallTrajectory).last(std::min(_lastBallTrajectory.size(), MaxTrajectoryPoints));
  const auto distance = [&](const Ball::BallTrajectoryPoint& point) {
    return (point.position - p).Flat().LengthSquared();
  };
  return latest.empty() ? nullptr : &*std::ranges::min_element(latest, {}, distance);
}

// Lines at different heights do not meet, so the start is put at RefPointY, the height that
// OnCreate gives the foot of a goal standing on the ground. dir1 has to be level too.
bool Branka::LineIntersection(Vector3& intersection, Vector3 p1, Vector3 dir1) const {
  return FootballMath::LineLineIntersection(intersection, p1.WithY(RefPointY), dir1, _corners[0],
                                            _corners[1] - _corners[0]);
}

bool Branka::IsGoalX(Vector3 position, bool includeHrubka) const {
  const float line = LineX(includeHrubka ? hrubka : 0);
  return fieldSide == FieldSide::Left ? position.x <= line : position.x >= line;
}

bool Branka::IsGoalX(Vector3& fixedPos, Vector3 position, bool includeHrubka) const {
  const bool past = IsGoalX(position, includeHrubka);
  fixedPos = past ? position.WithX(LineX(includeHrubka ? hrubka : 0)) : position;
  return past;
}

// x is not looked at, so the caller must know that the goal line was reached.
bool Branka::IsGoal(Vector3 hitPos) const {
  return hitPos.z >= boundX.x && hitPos.z <= boundX.y && hitPos.y >= boundY.x && hitPos.y <= boundY.y;
}

bool Branka::IntersectX(Vector3& intersect, Vector3 from, Vector3 to, float addOffset, bool includeHrubka) const {
  // PriesecnikX only sees x falling through the line, which is how a ball enters the left goal.
  // Swapping the ends lets it see one entering the right goal; a ball coming out counts for
  // neither.
  if (fieldSide == FieldSide::Right) std::swap(from, to);
  return FootballMath::PriesecnikX(intersect, from, to, LineX((includeHrubka ? hrubka : 0) + addOffset));
}

}  // namespace Torvesk::Kestrova
