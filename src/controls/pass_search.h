#pragma once

#include <array>
#include <optional>

#include "ball/trajectory_sample_data.h"
#include "controls/pass_options.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"

namespace Engine {
class Camera;
}

namespace Torvesk::Kestrova {

class BallController;
class SoccerPlayer;
class Team;

struct PassRequest {
  const SoccerPlayer* passer = nullptr;
  const Team* opponents = nullptr;
  const BallController* ball = nullptr;
  /// A receiver who is in the picture is not sent out of it.
  const Camera* camera = nullptr;
  /// Where the user pointed.
  Vector3 target;
  bool throughPass = false;
  LayerMask obstacles;
  float timeStep = 0;
};

struct PassPlan {
  SoccerPlayer* receiver = nullptr;
  Vector3 point;
  /// Null leaves the choice to the passer.
  SamplePtr flight;
  bool canSprint = false;
  bool throughPass = false;
};

/// Works out what the user meant by a pass in a match: the receiver, a point that he and the ball reach together, and
/// a flight that gets past the opponents. It keeps its buffers from one pass to the next.
class PassSearch {
 public:
  std::optional<PassPlan> Find(const PassRequest& request);

 private:
  /// One way in which the receiver could run.
  struct PassDirectionWrapper {
    /// Degrees from the way to the target.
    int angle = 0;
    bool softObstacle = false, hardObstacle = false;
  };

  SoccerPlayer* PickReceiver();
  std::optional<PassPlan> PlanIntoRun();
  std::optional<PassPlan> PlanToFeet();
  void ProbeDirections(Vector3 towardsTarget);
  void SearchAlong(Vector3 direction, const SampleComparer& comparer);
  void TryPoint(Vector3 point, int step, const SampleComparer& comparer);
  bool IsInPicture(Vector3 point) const;
  bool TeamMateIsNearer(Vector3 point) const;
  float OpponentsLead(Vector3 point, bool inPenaltyArea) const;
  /// The first opponent in a wide ball's way who stands further than `beyond` from where it is measured.
  std::optional<float> OpponentDistance(Vector3 from, Vector3 direction, float length, Vector3 origin, float beyond);
  void FindFlights(Vector3 point, float wantedTime, float clearBy, const SampleComparer& comparer);

  PassRequest _request;
  SoccerPlayer* _receiver = nullptr;
  PooledVector<PassOption> _options;
  std::array<PassDirectionWrapper, 12> _directions;
  std::array<RayHit, 2> _collisionHits;
  TrajectorySampleData::Candidates _flights, _results;
};

}  // namespace Torvesk::Kestrova
