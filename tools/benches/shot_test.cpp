/*
 * Has one computer player kick a ball at a point ahead of him, either on a click with a runner
 * sent after it, or in a routine that kicks at growing distances and records distance, time and
 * peak height. Both go through SingleShot, which resets the start time, start position and reached
 * flag that the routine reads while it watches the ball frame by frame. ResetBall, on a key or at
 * the end of each sweep step, gives the ball back between kicks.
 */
#include "tools/benches/shot_test.h"

#include "ai/v2/ai_test_player.h"
#include "ball/ball_controller.h"
#include "ball/ball_movement.h"
#include "controls/player_input_manager.h"
#include "core/constants/cameras.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "match/cameras/camera_follow_target.h"
#include "players/controllers/abstract_controller.h"

namespace Torvesk::Kestrova::Benches {

void ShotTest::OnFirstFrame() {
  if (gameCamera) {
    _camera = gameCamera->node->GetInChildren<Camera>();
    gameCamera->SwitchCameraMode(Core::CameraModeDefault);
  }
  // Needs at least two players, since at() throws std::out_of_range on a shorter list. Entry 0
  // kicks and entry 1 runs.
  _shooter = players.at(0);
  _runner = players.at(1);
  _shooter->GiveBall(ball.Get());
  if (gameCamera) gameCamera->SetTarget(_shooter->node);
}

void ShotTest::Update() {
  if (_runner->Controller()->IsMoving() && _accelerating && _runner->Controller()->RealAvgSpeed() > kRunnerTopSpeed)
    _accelerating = false;
  if (!_running && Input::KeyDown("X")) {
    ResetBall();
  } else if (Input::PointerDown() && !PlayerInputManager::IsPointerOverUi() && _shooter->HasBall() && _camera) {
    // A tap on the panel, such as the one that starts a sweep, is not a click on the pitch behind it.
    const Ray ray = _camera->ScreenPointToRay(Input::PointerPosition());
    // The hit only tells that the click met the layer; the target is 20 m ahead of the shooter
    // wherever the click landed.
    if (Physics::Raycast(ray, Math::kInfinity, hriskoLayer))
      SingleShot(_shooter->Position() + kClickDistance * _shooter->Forward(), true);
  }
}

void ShotTest::SingleShot(Vector3 target, bool running) {
  if (ballTargetMarker) ballTargetMarker->SetPosition({target.x, 0.01f, target.z});
  _shotStartTime = Time::Now();
  _reachedTarget = false;
  _shotStartPos = ball->Position();
  _shooter->SetShotPower(1);
  _shooter->PassBall(Vector3(target.x, ball->Movement()->defaultY, target.z));
  if (!running) return;
  _runStartPos = _runner->Position();
  _accelerating = true;
  _runner->MoveAndChangeState({target.x, _runner->Controller()->DefaultY(), target.z}, false);
}

// Does nothing while the shooter still holds the ball. Otherwise a moving ball and a moving runner
// are halted before the ball is handed over.
void ShotTest::ResetBall() {
  if (_shooter->HasBall()) return;
  if (ball->IsMoving()) ball->Stop();
  if (_runner->Controller()->IsMoving()) _runner->StopMovement(false);
  _shooter->GiveBall(ball.Get());
}

void ShotTest::ResetPlayer(Vector3 pos, Quaternion rot) {
  _shooter->Stop(true);
  _shooter->node->SetPosition(pos);
  _shooter->node->SetRotation(rot);
}

void ShotTest::StartSweep() {
  if (_running || !_shooter) return;
  // Set before the routine starts, so a second call returns at once and the reset key is ignored
  // until the sweep ends.
  _running = true;
  _skipped.clear();
  StartRoutine(SampleShots());
}

Routine ShotTest::SampleShots() {
  // Each kick of the sweep aims along this one direction from this one pose, so a turn he makes
  // while kicking does not shift later targets.
  const Vector3 startPosition = _shooter->Position();
  const Quaternion startRotation = _shooter->node->Rotation();
  const Vector3 forward = _shooter->Forward();
  for (int shot = 0;; ++shot) {
    // Kick 0 goes 3 m and kick 98 goes 101 m. The end test compares with 101 - 1: 100 is not above
    // it, so one more kick follows, and 101 ends the sweep after 99 kicks.
    _sweepDistance = kSweepStart + kSweepStep * static_cast<float>(shot);
    _maxY = ball->Position().y;
    SingleShot(startPosition + _sweepDistance * forward, false);
    co_await NextFrame();
    const float kicked = Time::Now();
    // The ball leaves the foot at the kick's animation event, a few frames on.
    bool launched = false;
    // A ball that never launches keeps this waiting the full 30 s; one that did launch ends the
    // wait as soon as it stops.
    while (Time::Now() - kicked < kLongestFlight) {
      _maxY = std::max(_maxY, ball->Position().y);
      if (ball->IsMoving()) {
        launched = true;
        if (!_reachedTarget && !ball->IsBallMovingToTarget()) {
          _reachedTarget = true;
          // Counts from SingleShot, so it includes the frames before the ball leaves the foot. The
          // flag set just above admits one measurement a kick.
          const float elapsed = Time::Now() - _shotStartTime;
          if (elapsed > 0 && shotData) shotData->AddData(Distance(_shotStartPos, ball->Position()), elapsed, _maxY);
        }
      } else if (launched) {
        break;
      }
      co_await NextFrame();
    }
    // A ball that stopped while still closing in on its target was never measured: that distance is skipped.
    if (!_reachedTarget) _skipped.push_back(_sweepDistance);
    ResetPlayer(startPosition, startRotation);
    ResetBall();
    // The next kick goes at once, from the ball just given back.
    if (_sweepDistance > kSweepLast - 1) break;
  }
  _sweepDistance = 0;
  _running = false;
}

}  // namespace Torvesk::Kestrova::Benches
