/*
 * Three tools that put questions to the ball's trajectory table: one turns a tap into a kick, one
 * counts the flights found for a list of distances and times, and one queries around an angle and
 * a power. The first two share TakeBall, which fetches the ball, its physics properties and the
 * table, and their work methods return early without the properties or the table. A tap goes from
 * raycast through table lookup to a predicted landing, and then to the kick.
 */
#include "tools/benches/trajectory_tests.h"

#include "ball/ball_controller.h"
#include "ball/ball_movement.h"
#include "ball/ball_trajectory.h"
#include "controls/player_input_manager.h"
#include "core/constants/pitch.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "tools/benches/debug_line.h"

namespace Torvesk::Kestrova::Benches {
namespace {

/// The ball, its default physics properties and its table, as a tool takes them at start.
template <class Tool>
void TakeBall(Tool& tool) {
  // A ball assigned beforehand wins over the shared instance. With neither, the properties and the
  // table stay as they were.
  if (!tool.ball) tool.ball = BallController::Instance();
  if (!tool.ball) return;
  tool._ballProp = tool.ball->Movement()->DefaultPhysicsProperties();
  tool.tsd = tool.ball->TrajectoryData();
  if (tool.tsd) tool.tsd->SetIsDebug(true);
}

bool Tapped() { return Input::PointerDown() && !PlayerInputManager::IsPointerOverUi(); }

}  // namespace

void TrajectoryShotTest::OnFirstFrame() {
  _camera = Camera::Main();
  TakeBall(*this);
}

void TrajectoryShotTest::Update() {
  if (!Tapped() || !ball || ball->IsMoving() || !_camera) return;
  const auto hit = Physics::Raycast(_camera->ScreenPointToRay(Input::PointerPosition()), Math::kInfinity, testLayer);
  if (hit) ShootAt(hit->point);
}

bool TrajectoryShotTest::ShootAt(Vector3 hit) {
  if (!ball || !_ballProp || !tsd) return false;
  const Vector3 position = ball->Position();
  // Both ends get the same height, so the distance and the direction between them are flat.
  const Vector3 start = position.WithY(Core::BallZeroY), target = hit.WithY(Core::BallZeroY);
  if (tapPointer) {
    tapPointer->SetActive(true);
    tapPointer->SetPosition(target);
  }
  const Ball::BallTrajectory trajectory(*_ballProp, true);
  samples.clear();
  TrajectorySampleData::Candidates candidates;
  // No flight for this distance means no kick: samples is already empty, and only the marker has
  // moved.
  if (tsd->FindByInterpolation(*_ballProp, kMinAngle, kMaxAngle, FlatDistance(start, target), candidates, 1, false,
                               false) <= 0)
    return false;
  samples.assign(candidates.begin(), candidates.end());
  const TrajectorySample& flight = *samples.front().wrappedSample;
  const Vector3 direction = (target - start).Normalized();
  // The power is stored in percent: 65 becomes 0.65 here, while AnglePass below is given the 65
  // itself.
  const Vector3 velocity = ball->Movement()->GetAngleShotVelocity(
      static_cast<float>(flight.angle), static_cast<float>(flight.shotPowerPerc) / 100, direction, true, false);
  float time = 0;
  // The simulated flight ends at the first point at or below BallZeroY, which becomes the far end
  // of the drawn line.
  predictedEnd = trajectory.KdeSkonci(
      position, velocity, time, [](const auto&) {}, [](Vector3 at) { return at.y <= Core::BallZeroY; });
  DebugLine(start, predictedEnd, kDebugYellow, kLineSeconds);
  lastAngle = flight.angle;
  lastPower = flight.shotPowerPerc;
  ball->AnglePass(flight.angle, flight.shotPowerPerc, direction, false);
  ++kicks;
  return true;
}

void TrajectoryTest::OnFirstFrame() { TakeBall(*this); }

void TrajectoryTest::Update() {
  if (Input::KeyDown("Space") || Tapped()) RunQueries();
}

std::vector<int> TrajectoryTest::RunQueries() {
  found.clear();
  // The panel may run them while the tool is switched off, before its first frame.
  if (!tsd) TakeBall(*this);
  if (!tsd || !_ballProp) return found;
  // Adds one count per entry in order, so found[i] belongs to testParams[i]. An empty result means
  // no entries, or no table or properties.
  for (const TrajectoryTestParams& params : testParams) {
    TrajectorySampleData::Candidates candidates;
    found.push_back(tsd->FindByDistanceAndTime(*_ballProp, params.testDistance, params.timeToReach,
                                               params.longPassMinDistance, candidates, _ballProp->timeStep, true));
    samples.clear();
  }
  return found;
}

void TrajectorySamples::Query() {
  // Only a query that reaches the table counts towards queries.
  if (_isMoving || !sampleData) return;
  sampleData->QueryData(angle, shotPower, query);
  ++queries;
}

void TrajectorySamples::OnFirstFrame() {
  if (!ball) return;
  _t = *ball->node;
  _basePosition = _t->Position();
}

void TrajectorySamples::Update() {
  if (!_isMoving) {
    if (Input::KeyDown("Space")) Query();
    return;
  }
  if (ball && !ball->IsMoving()) {
    _isMoving = false;
    ball->SetPosition(_basePosition);
  }
}

}  // namespace Torvesk::Kestrova::Benches
