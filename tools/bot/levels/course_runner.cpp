#include "tools/bot/levels/course_runner.h"

#include "ball/ball_controller.h"
#include "challenge_levels/obstacle_runs.h"
#include "challenge_levels/obstacles/coin_obstacles.h"
#include "challenge_levels/obstacles/line_obstacles.h"
#include "challenge_levels/obstacles/slalom.h"
#include "challenge_levels/races.h"
#include "engine/render/sprite_renderer.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// Metres and seconds.
constexpr float kRunSpeed = 10, kTurnTime = 0.25f;
constexpr float kForesight = CourseRunner::kSwerveTimes.back();
constexpr float kForesightStep = 0.1f, kComfort = 2.2f;
/// Metres beyond which a target is too far for the foresight to weigh a way against the bar before its end.
constexpr float kFarthest = 1e6f;
/// The steps of a way: every way takes them all, whenever it swerves.
constexpr int kForesightSteps = [] {
  int steps = 0;
  for (float time = kForesightStep; time <= kForesight; time += kForesightStep) ++steps;
  return steps;
}();
/// How far past a point he aims, so as to run through it rather than stop on it.
constexpr float kRunThrough = 5;
/// Past the last waypoint of a piece by this much, he is done with it.
constexpr float kPastPiece = 1;
/// Metres behind him within which a bonus is still worth going back for.
constexpr float kBonusReach = 3;
/// He sprints towards what is further than this.
constexpr float kSprintFrom = 8;
/// A shot at a mini goal: its power, and how square he must face it with buttons, in degrees.
constexpr float kShotPower = 0.45f, kShotAim = 3;

Vector3 Beyond(Vector3 point) { return point + Vector3::kRight * kRunThrough; }

const PratciseCheckpoint* NearestCoin(const Obstacle& piece, Vector3 here) {
  const PratciseCheckpoint* nearest = nullptr;
  for (const PratciseCheckpoint* zone : piece.goodCheckpoints) {
    if (!zone->node->IsActiveInHierarchy() || zone->intData != MiniGameLevel::kReward) continue;
    if (!nearest || FlatDistance(zone->Position(), here) < FlatDistance(nearest->Position(), here)) nearest = zone;
  }
  return nearest;
}

std::optional<CourseGoal> SpecialGoal(const Obstacle& piece, const SoccerPlayer& me) {
  const Vector3 here = me.Position();
  if (const auto* coins = dynamic_cast<const CoinObstacle*>(&piece); coins && !coins->IsCleared()) {
    if (const PratciseCheckpoint* coin = NearestCoin(piece, here)) {
      return CourseGoal{coin->Position(), CourseGoal::Action::Pass, {}, false};
    }
  }
  if (const auto* slalom = dynamic_cast<const ObstacleSlalom*>(&piece)) {
    if (!slalom->HasChosen() && !slalom->_arrowsPathTop.empty()) {
      return CourseGoal{Beyond(slalom->_arrowsPathTop.front()->Position()), CourseGoal::Action::Pass, {}, false};
    }
    const auto step = static_cast<std::size_t>(slalom->StepsDone());
    if (step < slalom->goodCheckpoints.size()) {
      return CourseGoal{Beyond(slalom->goodCheckpoints[step]->Position()), CourseGoal::Action::Pass, {}, false};
    }
  }
  if (const auto* goal = dynamic_cast<const ObstacleMinigoal*>(&piece); goal && goal->IsOpen()) {
    const BallController& ball = *PratciseGame::Instance()->ball;
    const Vector3 mouth = piece.goodCheckpoints.front()->Position();
    if (me.HasBall()) return CourseGoal{mouth, CourseGoal::Action::Shoot, mouth.WithY(1), false};
    if (!ball.node->IsActiveInHierarchy() || (!ball.HasOwner() && ball.IsMoving())) {
      return CourseGoal{here, CourseGoal::Action::Wait};
    }
    return CourseGoal{ball.Position(), CourseGoal::Action::TakeBall, {}, false};
  }
  return std::nullopt;
}

/// A way that he may take, on the ground alone: nothing reads how high a way goes.
struct Way {
  Vector2 from, velocity;
  float worry = 0, lag = 0;
  /// From `from` to the target, along the ground, which is also the length that turns him towards it.
  float distance = 0;
  int steps = 0;
};

float GroundDistance(Vector2 at, Vector3 target) {
  const float dx = at.x - target.x, dz = at.y - target.z;
  return std::sqrt(dx * dx + dz * dz);
}

/// A step along a way, of those that the weighing of every heading takes by the hundred.
[[gnu::always_inline]] inline void Step(Way& way, Vector2 towards, float time, const HazardWatch& hazards,
                                        Vector3 target) {
  constexpr float kBlend = Math::Clamp01(kForesightStep / kTurnTime);
  way.velocity.x += (towards.x * kRunSpeed - way.velocity.x) * kBlend;
  way.velocity.y += (towards.y * kRunSpeed - way.velocity.y) * kBlend;
  way.from.x += way.velocity.x * kForesightStep;
  way.from.y += way.velocity.y * kForesightStep;
  const float clearance = hazards.Clearance({way.from.x, 0, way.from.y}, time);
  way.worry += Math::Square(std::max(kComfort - clearance, 0.0f)) * (1 + kForesight - time);
  way.distance = GroundDistance(way.from, target);
  way.lag += way.distance * kForesightStep;
  ++way.steps;
}

}  // namespace

CourseRunner::CourseRunner(const Node& level, Goals goals, IsHazard isHazard)
    : _level(level), _goals(std::move(goals)), _isHazard(std::move(isHazard)) {}

bool CourseRunner::IsFault(const PratciseCheckpoint& zone, bool holdsBall) {
  return zone.intData < 0 && (zone.checkpointType != CheckpointType::Minigoal || holdsBall);
}

CourseGoal CourseRunner::NextOnCourse(const std::vector<Ref<Obstacle>>& pieces, const SoccerPlayer& me,
                                      Vector3 finish) {
  const Vector3 here = me.Position();
  for (const Obstacle* piece : pieces) {
    if (!piece->node->IsActiveInHierarchy()) continue;
    if (std::optional<CourseGoal> goal = SpecialGoal(*piece, me)) return *goal;
    for (const Node* point : piece->waypoints) {
      if (point && point->Position().x > here.x + kPastPiece) return {Beyond(point->Position())};
    }
  }
  return {Beyond(finish)};
}

CourseGoal CourseRunner::NextAhead(const std::vector<const PratciseCheckpoint*>& marks, const SoccerPlayer& me,
                                   Vector3 finish) {
  const PratciseCheckpoint* next = nullptr;
  for (const PratciseCheckpoint* mark : marks) {
    if (!mark->node->IsActiveInHierarchy() || mark->Position().x <= me.Position().x + kPastPiece) continue;
    if (!next || mark->Position().x < next->Position().x) next = mark;
  }
  return {Beyond(next ? next->Position() : finish)};
}

void CourseRunner::Play(Moves& moves) {
  const SoccerPlayer& me = moves.Me();
  // No heading takes him farther than his speed allows, and what stays out of his comfort beyond that is no worry.
  _hazards.Look(_level, _isHazard, {me.Position(), kRunSpeed, kForesight, kComfort});
  const CourseGoal goal = _goals(me);
  switch (goal.action) {
    case CourseGoal::Action::Wait: return;
    case CourseGoal::Action::TakeBall: return moves.RunTo(goal.point);
    case CourseGoal::Action::Shoot: {
      const Vector3 way = (goal.aim - moves.Ball().Position()).Flat();
      if (moves.IsSwipe() || Angle(me.Forward(), way) < kShotAim) return moves.ShootAt(goal.aim, kShotPower);
      return moves.Run(way);
    }
    case CourseGoal::Action::Pass: break;
  }
  Steer(moves, goal.point);
  if (goal.sprint && FlatDistance(me.Position(), goal.point) > kSprintFrom) moves.Sprint();
}

void CourseRunner::Steer(Moves& moves, Vector3 target) {
  const Vector3 here = moves.Me().Position();
  const Vector3 velocity = Time::Delta() > 0
                               ? ClampLength((here - std::exchange(_lastPosition, here)) / Time::Delta(), kRunSpeed)
                               : Vector3{};
  Vector3 best = (target - here).Flat();
  float bestMerit = -Math::kInfinity;
  const auto consider = [&](Vector3 heading) {
    for (const float merit : Merits(here, velocity, heading, target, bestMerit)) {
      if (merit > bestMerit) best = heading, bestMerit = merit;
    }
  };
  consider(best.Normalized());
  // The same headings every time, worked out once.
  static const std::array<Vector3, 360 / 20> kHeadings = [] {
    std::array<Vector3, 360 / 20> headings;
    std::size_t i = 0;
    for (float yaw = 0; yaw < 360; yaw += 20) headings.at(i++) = DirectionFromYaw(yaw);
    return headings;
  }();
  for (const Vector3 heading : kHeadings) consider(heading);
  consider({});
  if (best != Vector3::kZero) moves.Run(best);
}

// Of keeping that heading for each of the swerve times, and then making for the target. The ways share their steps
// up to their swerve, so the heading is walked once and each way leaves it where it turns. Every step only adds to a
// way's lag and worry, so a way that falls to the bar can no longer pass it and is left there.
std::array<float, CourseRunner::kSwerveTimes.size()> CourseRunner::Merits(Vector3 from, Vector3 velocity,
                                                                          Vector3 heading, Vector3 target,
                                                                          float bar) const {
  const auto distance = [&](Vector2 at) { return GroundDistance(at, target); };
  // The target's way from where he is, as `Vector3::Normalized` turns it.
  const auto towardsTarget = [&](const Way& way) {
    if (!(way.distance > kVectorTolerance)) return Vector2{};
    return Vector2{(target.x - way.from.x) / way.distance, (target.z - way.from.y) / way.distance};
  };
  // Sooner is better than later, and clear is better than both.
  const auto merit = [](const Way& way) { return -way.lag - 4 * way.worry; };
  // He is never faster than his run speed, so no step takes him much more than a metre nearer the target, and the
  // lag still to come is at least that of running straight at it from here. A way whose lag and worry so far, with
  // that, already reach the bar ends no better than it, however it goes on; the slack more than covers the rounding.
  // Counting fewer steps than are still to come only lowers the bound, and so does leaving out the steps after he
  // could have arrived; so the count is the least of the steps left and the steps that closing in takes, rounded down.
  const double barLag = -static_cast<double>(bar);
  const auto hopeless = [&](const Way& way) {
    constexpr double kNearer = kRunSpeed * kForesightStep * 1.01;
    if (!(way.distance < kFarthest)) return false;
    const double distance = way.distance;
    const double closing = std::min(kForesightSteps - way.steps, static_cast<int>(distance * (1 / kNearer)));
    const double lagToCome = kForesightStep * (closing * distance - kNearer * closing * (closing + 1) / 2);
    return (way.lag + 0.99 * lagToCome + 4.0 * way.worry) * (1 - 1e-5) >= barLag;
  };

  std::array<float, kSwerveTimes.size()> merits;
  merits.fill(-Math::kInfinity);
  std::size_t turned = 0;
  Way straight{{from.x, from.z}, {velocity.x, velocity.z}};
  straight.distance = distance(straight.from);
  for (float time = kForesightStep; time <= kForesight; time += kForesightStep) {
    for (; turned < kSwerveTimes.size() && time > kSwerveTimes[turned]; ++turned) {
      Way way = straight;
      float later = time;
      for (; later <= kForesight && merit(way) > bar && !hopeless(way); later += kForesightStep) {
        Step(way, towardsTarget(way), later, _hazards, target);
      }
      if (later > kForesight) merits[turned] = merit(way);
    }
    if (merit(straight) <= bar || hopeless(straight)) return merits;
    Step(straight, {heading.x, heading.z}, time, _hazards, target);
  }
  for (; turned < kSwerveTimes.size(); ++turned) merits[turned] = merit(straight);
  return merits;
}

std::unique_ptr<Strategy> CourseRunnerFor(const CrossRaceCareer& level) {
  const Vector3 finish = level.endCheckpoint->Position();
  const Course* course = &level.obstacles;
  return std::make_unique<CourseRunner>(
      *level.node, [course, finish](const SoccerPlayer& me) { return CourseRunner::NextOnCourse(*course, me, finish); },
      [](const PratciseCheckpoint& zone) {
        return CourseRunner::IsFault(zone, PratciseGame::Instance()->ball->HasOwner());
      });
}

std::unique_ptr<Strategy> CourseRunnerFor(const EnemyRaceCareer& level) {
  const Vector3 finish = level.endCheckpoint->Position();
  const Course* course = &level.obstacles;
  return std::make_unique<CourseRunner>(
      *level.node, [course, finish](const SoccerPlayer& me) { return CourseRunner::NextOnCourse(*course, me, finish); },
      [](const PratciseCheckpoint& zone) { return CourseRunner::IsFault(zone, false); });
}

namespace {

const PratciseCheckpoint* FinishOf(const Node& level) {
  for (const PratciseCheckpoint* zone : level.GetAllInChildren<PratciseCheckpoint>()) {
    if (zone->intData == MiniGameLevel::kFinish) return zone;
  }
  return nullptr;
}

std::vector<const PratciseCheckpoint*> Marks(const CheckpointList& zones) {
  std::vector<const PratciseCheckpoint*> marks;
  for (const PratciseCheckpoint* zone : zones) marks.push_back(zone);
  return marks;
}

}  // namespace

std::unique_ptr<Strategy> CourseRunnerFor(const ObstacleRunCareer& level) {
  const Vector3 finish = level.checkpoints.back()->Position();
  const std::vector<const PratciseCheckpoint*> gates = Marks(level.gates);
  return std::make_unique<CourseRunner>(
      *level.node, [gates, finish](const SoccerPlayer& me) { return CourseRunner::NextAhead(gates, me, finish); },
      [](const PratciseCheckpoint& zone) {
        return zone.intData != MiniGameLevel::kReward && zone.intData != MiniGameLevel::kBounds;
      });
}

std::unique_ptr<Strategy> CourseRunnerFor(const ObstacleRunCareer2& level) {
  const Vector3 finish = level.checkpoints.front()->Position();
  const ObstacleRunCareer2* run = &level;
  return std::make_unique<CourseRunner>(
      *level.node,
      // The gates are read again each time, into the same list.
      [run, finish, gates = std::vector<const PratciseCheckpoint*>()](const SoccerPlayer& me) mutable {
        // A bonus that he has just run past is still worth a step back.
        const PratciseCheckpoint* bonus = nullptr;
        for (const PratciseCheckpoint* zone : run->goodCheckpoints) {
          const bool shown = zone->outline && zone->outline->IsEnabled() && zone->node->IsActiveInHierarchy();
          if (!shown || zone->intData != MiniGameLevel::kReward || zone->Position().x < me.Position().x - kBonusReach)
            continue;
          if (!bonus || zone->Position().x < bonus->Position().x) bonus = zone;
        }
        gates.assign(run->gates.begin(), run->gates.end());
        const CourseGoal gate = CourseRunner::NextAhead(gates, me, finish);
        if (bonus && bonus->Position().x < gate.point.x - kRunThrough) {
          return CourseGoal{bonus->Position(), CourseGoal::Action::Pass, {}, false};
        }
        return gate;
      },
      [](const PratciseCheckpoint& zone) { return CourseRunner::IsFault(zone, false); });
}

std::unique_ptr<Strategy> CourseRunnerFor(const ObstacleFieldRun& level) {
  const PratciseCheckpoint* finishZone = FinishOf(*level.node);
  const Vector3 finish = finishZone ? finishZone->Position() : Vector3::kRight * 100;
  return std::make_unique<CourseRunner>(
      *level.node, [finish](const SoccerPlayer& me) { return CourseRunner::NextAhead({}, me, finish); },
      [](const PratciseCheckpoint& zone) { return CourseRunner::IsFault(zone, false); });
}

}  // namespace Torvesk::Kestrova
