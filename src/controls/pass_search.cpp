/*
 * Turns the user's target into a pass plan. Find stores the request and the receiver, which the
 * other methods read. A keeper gets the ball a little short of him; for a field player the running
 * directions are ranked, and points along each are tested until one direction yields flights that
 * suit his run. If none does, the ball goes towards his feet. _flights holds the flights for one
 * point and is refilled for the next, while _results gathers the chosen flight of each point along
 * a direction.
 */
#include "controls/pass_search.h"

#include "ball/ball_controller.h"
#include "ball/football_math.h"
#include "engine/render/camera.h"
#include "match/stadium/stadium.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

// Metres, seconds and degrees.

/// A ball for the keeper stops this far short of him, or hardly at all when he is that near.
constexpr float kKeeperPassShortfall = 10, kNearKeeperPassShortfall = 1;
/// So does a ball to a field player's feet, which he comes to meet.
constexpr float kToFeetShortfall = 4, kToFeetSpareTime = 0.1f;

/// Runs end this far inside the goal lines and the touch lines, unless they start further out.
constexpr float kGoalLineMargin = 8, kTouchLineMargin = 5, kLeastMargin = 1;
/// In viewport units.
constexpr float kPictureMargin = 0.1f, kPictureTopMargin = 0.2f;

// Twelve probes of 30 degrees make one full circle, from -180 to 150; another step needs another
// size for _directions.
constexpr int kProbeAngleStep = 30;
constexpr float kProbeLength = 40;
constexpr float kSweepRadiusFactor = 2;
/// An opponent in the way makes a run as unwelcome as a detour of so many degrees.
constexpr int softObstacleScore = 15, hardObstacleScore = 45;

/// A passer who must first turn round plays the ball further ahead.
constexpr float kLead = 4, kLeadAfterTurn = 10, kTurnAngle = 112.5f;
constexpr float kPointSpacing = 5;
// Inclusive, so at most eleven points are tried: 4, 9, 14 and so on to 54 metres from the
// receiver, or 10 to 60 after a turn.
constexpr int kLastPoint = 10;

/// The hard, flat pass by which the ball is timed.
constexpr int kReferenceAngle = 5, kReferencePower = 100;
/// A receiver who would be there in less than this share of the ball's time is sent further.
constexpr float kLeastRunShare = 0.8f;
/// In a pass this quick the ball may not be much later than the receiver.
constexpr float kQuickPass = 0.5f, kQuickPassShare = 0.9f;
/// An opponent nearer than this cannot be chipped.
constexpr float kLeastChipDistance = 5;
/// Shares of the receiver's run, squared, within which somebody else gets there first.
constexpr float kTeamMateShare = 0.25f, kKeeperShare = 0.7f, kOpponentShare = 0.8f;

bool MayPassBackToKeeper(const SoccerPlayer& passer) {
  if (passer.PositionType() == AI::TeamPositionType::Midfielder) {
    return passer.SideType() == AI::TeamPositionSide::Center;
  }
  return passer.PositionType() != AI::TeamPositionType::Attacker;
}

// The range is centred on 0. With halfSize 50 and margin 8 a run from 0 must stay within -42 and
// 42, while one from -45 may use -45 to 42, so a player near a line can still run along it. A
// start beyond -49 widens the range no further.
bool IsWithinLines(float coordinate, float start, float halfSize, float margin) {
  return coordinate >= Math::Clamp(start, kLeastMargin - halfSize, margin - halfSize) &&
         coordinate <= Math::Clamp(start, halfSize - margin, halfSize - kLeastMargin);
}

// Expects the flights in order of preference and answers a pointer into the list, valid until that
// changes. A desired time of 0.4 against a flight of 0.5 gives 0.8, under 0.9, so the flight is
// late. A lone flight passes even so; null means an empty list, or several flights that are all
// late.
const TrajectorySampleWrapped* FirstInTime(const TrajectorySampleData::Candidates& flights) {
  for (const TrajectorySampleWrapped& flight : flights) {
    const bool late = flight.desiredTime < kQuickPass && flight.distTime > 0 &&
                      flight.desiredTime / flight.distTime < kQuickPassShare;
    if (!late || flights.size() == 1) return &flight;
  }
  return nullptr;
}

Vector3 ShortOf(const SoccerPlayer& receiver, const SoccerPlayer& passer, float shortfall) {
  return receiver.Position() - (receiver.Position() - passer.Position()).Normalized() * shortfall;
}

SampleComparer ComparerFor(const SoccerPlayer& passer, const SoccerPlayer& receiver) {
  const float gain = receiver.Position().x - passer.Position().x;
  const bool forwardPass = passer.ParentTeam()->fieldSide == FieldSide::Left ? gain > 0 : gain < 0;
  return {passer.AiFormationPosition(), receiver.AiFormationPosition(), forwardPass};
}

}  // namespace

std::optional<PassPlan> PassSearch::Find(const PassRequest& request) {
  _request = request;
  _request.target.y = request.passer->Position().y;
  _receiver = PickReceiver();
  if (!_receiver) return {};

  if (_receiver->IsGoalkeeper()) {
    // Ten metres short of a keeper who is nearer than that would lie behind the passer, so from
    // ten metres down the shortfall is one.
    const bool isNear = Distance(request.passer->Position(), _receiver->Position()) <= kKeeperPassShortfall;
    const float shortfall = isNear ? kNearKeeperPassShortfall : kKeeperPassShortfall;
    return PassPlan{.receiver = _receiver, .point = ShortOf(*_receiver, *request.passer, shortfall)};
  }
  return PlanIntoRun();
}

SoccerPlayer* PassSearch::PickReceiver() {
  const SoccerPlayer& passer = *_request.passer;
  const Team& team = *passer.ParentTeam();
  const Vector3 from = passer.Position().Flat(), to = _request.target.Flat();

  _options.clear();
  for (int slot = 0; slot < team.PlayerCount(); ++slot) {
    const SoccerPlayer* mate = team.GetPlayer(slot);
    if (!mate || mate == &passer) continue;
    if (mate->IsGoalkeeper() ? !MayPassBackToKeeper(passer) : !mate->Controller()->CanReceivePass()) continue;
    const Vector3 at = mate->Position().Flat();
    // ChooseReceiver reorders the options, so each carries its slot; its place in the list says
    // nothing about the player.
    _options.push_back({.playerIndex = slot,
                        .dot = Dot((to - from).Normalized(), (at - from).Normalized()),
                        .weight = Distance(from, at),
                        .distToLine = Distance(at, FootballMath::ClosestPointOnLine(at, from, to)),
                        .distToPass = Distance(at, to),
                        .isKeeper = mate->IsGoalkeeper()});
  }
  return _options.empty() ? nullptr : team.GetPlayer(ChooseReceiver(_options, passer.ShotPower()));
}

std::optional<PassPlan> PassSearch::PlanIntoRun() {
  const Vector3 towardsTarget = (_request.target - _receiver->Position()).Normalized();
  const SampleComparer comparer = ComparerFor(*_request.passer, *_receiver);
  ProbeDirections(towardsTarget);
  _receiver->Controller()->UpdateTimeToReachParams();

  _results.clear();
  for (const PassDirectionWrapper& probe : _directions) {
    SearchAlong(Quaternion::FromYaw(probe.angle) * towardsTarget, comparer);
    // The first direction with a result wins, even if a later one would hold a better flight; only
    // points along the same direction compete.
    if (!_results.empty()) break;
  }
  if (_results.empty()) return PlanToFeet();

  SortWith(_results, comparer);
  const TrajectorySampleWrapped* best = FirstInTime(_results);
  // Happens when several results are all late; the pass is then dropped without trying PlanToFeet.
  if (!best) return {};
  return PassPlan{_receiver, best->desiredPosition, best->wrappedSample, best->canSprint, _request.throughPass};
}

std::optional<PassPlan> PassSearch::PlanToFeet() {
  const Vector3 point = ShortOf(*_receiver, *_request.passer, kToFeetShortfall);
  // At 5 metres a second he needs 0.8 seconds for the 4 metres, and the ball is asked for after
  // 0.9. The floor of 1 keeps a speed of zero out of the division and caps the run at 4 seconds.
  const float runTime = kToFeetShortfall / std::max(_receiver->Controller()->MaxSpeed(false, false), 1.0f);
  FindFlights(point, runTime + kToFeetSpareTime, 0, ComparerFor(*_request.passer, *_receiver));
  if (_flights.empty()) return {};
  return PassPlan{.receiver = _receiver, .point = point, .flight = _flights.front().wrappedSample};
}

void PassSearch::ProbeDirections(Vector3 towardsTarget) {
  const Vector3 start = _receiver->Position();
  const float chipDistance = _request.ball->TrajectoryData()->LongPassMinDistance();
  int angle = -180;
  for (PassDirectionWrapper& probe : _directions) {
    const Vector3 direction = Quaternion::FromYaw(angle) * towardsTarget;
    const std::optional<float> opponent = OpponentDistance(start, direction, kProbeLength, start, -1);
    probe = {angle, opponent.has_value(), opponent && *opponent < chipDistance};
    angle += kProbeAngleStep;
  }
  // The lowest score is searched first. Straight on with a soft obstacle scores 15 and still beats
  // a free way at 30 degrees; with a hard one it scores 45 and loses to it, but beats a free way
  // at 60.
  const auto score = [](const PassDirectionWrapper& probe) {
    return std::abs(probe.angle) + (probe.hardObstacle ? hardObstacleScore : probe.softObstacle * softObstacleScore);
  };
  SortWith(_directions, [&](const auto& a, const auto& b) { return CompareValues(score(a), score(b)); });
}

void PassSearch::SearchAlong(Vector3 direction, const SampleComparer& comparer) {
  const Vector3 start = _receiver->Position();
  const StadiumField& field = *Stadium::Instance()->Field();
  const bool mustTurn = Angle(_request.passer->Forward(), start - _request.passer->Position()) > kTurnAngle;
  const Vector3 seen = _request.camera->WorldToViewportPoint(start);
  // The picture spans 0 to 1, so with the margin -0.1 to 1.1 counts as inside on both axes.
  const bool startsInPicture = std::max(std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)) <= 0.5f + kPictureMargin;

  for (int step = 0; step <= kLastPoint; ++step) {
    const Vector3 point = start + direction * ((mustTurn ? kLeadAfterTurn : kLead) + kPointSpacing * step);
    if (!IsWithinLines(point.x, start.x, field.Width(), kGoalLineMargin) ||
        !IsWithinLines(point.z, start.z, field.Height(), kTouchLineMargin)) {
      return;
    }
    if (startsInPicture && !IsInPicture(point)) return;
    // Only this point is skipped; one further on may again suit the receiver.
    if (!TeamMateIsNearer(point)) TryPoint(point, step, comparer);
  }
}

// A pass towards the camera may leave the picture at the bottom.
bool PassSearch::IsInPicture(Vector3 point) const {
  const Vector3 seen = _request.camera->WorldToViewportPoint(point);
  if (std::abs(seen.x - 0.5f) > 0.5f + kPictureMargin || seen.y > 1 + kPictureTopMargin) return false;
  return seen.y >= -kPictureMargin || _request.target.z < _request.passer->Position().z;
}

bool PassSearch::TeamMateIsNearer(Vector3 point) const {
  // Squares are compared: for a run of 10 metres the limit is 0.25 times 100, so a team mate
  // nearer than 5 metres rules the point out.
  const float run = DistanceSquared(point, _receiver->Position());
  for (const SoccerPlayer* mate : _request.passer->ParentTeam()->Present()) {
    if (mate == _request.passer || mate == _receiver) continue;
    if (DistanceSquared(point, mate->Position()) < kTeamMateShare * run) return true;
  }
  return false;
}

void PassSearch::TryPoint(Vector3 point, int step, const SampleComparer& comparer) {
  const Vector3 from = _request.passer->Position();
  const SamplePtr reference = _request.ball->TrajectoryData()->FindExact(kReferenceAngle, kReferencePower);
  const float ballTime = reference->GetTimeByDistance(Distance(from, point));
  bool canSprint = false;
  const float runTime = _receiver->Controller()->TimeToReach(point, _request.throughPass, false, canSprint);
  const float kickTime = _request.passer->Controller()->TimeToPass(point);
  // With 1 second of flight and 0.25 for the kick, a run of 0.9 gives 0.72: he would stand
  // waiting, so the point is skipped, while a run of 1.1 gives 0.88 and stays. Without a positive
  // ball time the test is left out.
  if (ballTime > 0 && runTime / (ballTime + kickTime) < kLeastRunShare) return;

  const Vector3 ball = _request.ball->Position(), way = (point - ball).Flat();
  // The sweep starts at the ball, but the distance counts from the passer. Opponents within 5
  // metres of him are passed over, and 0 stands for nobody to clear.
  const float clearBy = OpponentDistance(ball, way, way.Length(), from, kLeastChipDistance).value_or(0);
  FindFlights(point, runTime + kickTime, clearBy, comparer);
  const TrajectorySampleWrapped* flight = FirstInTime(_flights);
  if (!flight) return;

  // A copy, because FindFlights empties _flights for the next point.
  TrajectorySampleWrapped& result = _results.emplace_back(*flight);
  result.index = step;
  result.desiredPosition = point;
  result.isInPenalty = Stadium::Instance()->IsWithinPenalty(point, _request.opponents->fieldSide);
  result.distanceToPosition = DistanceSquared(_request.target, point);
  result.canSprint = canSprint;
  result.passOffset = kickTime;
  result.aiDistance = OpponentsLead(point, result.isInPenalty);
}

// In squared metres; 0 unless the nearest of them is clearly nearer than the receiver.
float PassSearch::OpponentsLead(Vector3 point, bool inPenaltyArea) const {
  const SoccerPlayer* nearest = _request.opponents->GetClosestPlayer(point, nullptr, inPenaltyArea);
  if (!nearest) return 0;
  const float run = DistanceSquared(point, _receiver->Position());
  const float theirs = DistanceSquared(point, nearest->Position());
  // For a run of 10 metres a field player must be nearer than about 8.9 metres (80 of 100) and a
  // keeper nearer than about 8.4 (70). An opponent 6 metres away leads by 100 - 36 = 64.
  return theirs < run * (nearest->IsGoalkeeper() ? kKeeperShare : kOpponentShare) ? run - theirs : 0;
}

std::optional<float> PassSearch::OpponentDistance(Vector3 from, Vector3 direction, float length, Vector3 origin,
                                                  float beyond) {
  const float radius = _request.ball->Movement()->radius * kSweepRadiusFactor;
  for (const RayHit& hit :
       Physics::SweepSphere({from, direction}, radius, _collisionHits, length + 1, _request.obstacles)) {
    const SoccerPlayer* player = hit.distance > 0 ? hit.collider->node->GetInParent<SoccerPlayer>() : nullptr;
    if (!player || !player->PlaysFor(_request.opponents)) continue;
    // Measured from `origin` to the player himself, not along the sweep to the point of contact.
    const float distance = Distance(player->Position(), origin);
    if (distance > beyond) return distance;
  }
  return {};
}

void PassSearch::FindFlights(Vector3 point, float wantedTime, float clearBy, const SampleComparer& comparer) {
  const BallController& ball = *_request.ball;
  _flights.clear();
  ball.TrajectoryData()->FindByDistanceAndTime(*ball.Movement()->DefaultPhysicsProperties(),
                                               _request.passer->Position(), point, wantedTime, clearBy, _flights,
                                               _request.timeStep, true);
  // PlanToFeet takes the front and FirstInTime the first that fits, so both rely on this order.
  SortWith(_flights, comparer);
}

}  // namespace Torvesk::Kestrova
