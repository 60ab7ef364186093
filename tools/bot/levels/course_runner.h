#pragma once

#include <array>
#include <functional>
#include <optional>

#include "challenge_levels/obstacles/obstacle.h"
#include "tools/bot/levels/hazard_watch.h"
#include "tools/bot/strategy.h"

namespace Torvesk::Kestrova {

class CrossRaceCareer;
class EnemyRaceCareer;
class ObstacleFieldRun;
class ObstacleRunCareer;
class ObstacleRunCareer2;

/// Where a runner goes next, and what he does there.
struct CourseGoal {
  enum class Action { Pass, TakeBall, Shoot, Wait };
  Vector3 point;
  Action action = Action::Pass;
  /// What a shot aims at.
  Vector3 aim;
  bool sprint = true;
};

/// Runs a level's course: one goal after another, as the level's pieces and zones show it, keeping clear of whatever
/// would cost him. A level says only what its goals are, and which zones hurt.
class CourseRunner : public Strategy {
 public:
  using Goals = std::function<CourseGoal(const SoccerPlayer& me)>;
  using IsHazard = std::function<bool(const PratciseCheckpoint&)>;

  /// Seconds for which he keeps a heading before he makes for his goal; the last is as far as he looks ahead.
  static constexpr std::array kSwerveTimes{0.3f, 0.7f, 1.2f, 1.6f};

  CourseRunner(const Node& level, Goals goals, IsHazard isHazard);
  void Play(Moves& moves) override;

  /// The next goal on a course of pieces, or the finish once they are behind him.
  static CourseGoal NextOnCourse(const std::vector<Ref<Obstacle>>& pieces, const SoccerPlayer& me, Vector3 finish);
  /// The nearest of these zones that still lies ahead of him, or the finish.
  static CourseGoal NextAhead(const std::vector<const PratciseCheckpoint*>& marks, const SoccerPlayer& me,
                              Vector3 finish);
  /// The zones that cost something on a course: every armed fault that still reports.
  static bool IsFault(const PratciseCheckpoint& zone, bool holdsBall);

 private:
  /// What each way is worth, or minus infinity for a way that cannot be worth more than `bar`.
  std::array<float, kSwerveTimes.size()> Merits(Vector3 from, Vector3 velocity, Vector3 heading, Vector3 target,
                                                float bar) const;
  void Steer(Moves& moves, Vector3 target);

  const Node& _level;
  Goals _goals;
  IsHazard _isHazard;
  HazardWatch _hazards;
  Vector3 _lastPosition;
};

std::unique_ptr<Strategy> CourseRunnerFor(const CrossRaceCareer& level);
std::unique_ptr<Strategy> CourseRunnerFor(const EnemyRaceCareer& level);
std::unique_ptr<Strategy> CourseRunnerFor(const ObstacleRunCareer& level);
std::unique_ptr<Strategy> CourseRunnerFor(const ObstacleRunCareer2& level);
std::unique_ptr<Strategy> CourseRunnerFor(const ObstacleFieldRun& level);

}  // namespace Torvesk::Kestrova
