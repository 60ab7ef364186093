#pragma once

#include <deque>
#include <vector>

#include "core/prelude.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/routine.h"

namespace Engine {
class BoxCollider;
}

namespace Torvesk::Kestrova {
class AITeamFormation;
class BallController;
class BallOwner;
class CameraFollowTarget;
class DebugNumber;
class PlayerInputManager;
class RegionFactory;
class SoccerPlayer;
class Team;
class TrajectorySampleData;
struct BallPhysicsProperties;
struct SoccerPlayerBuilderSettings;
namespace Player::v3 {
class PlayerController;
}
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Benches {

class DebugDirection;

/// Builds one team on the pitch from the databases, hands one of its players to the user, runs the team AI, and sends
/// the selected player running to wherever the developer taps. A ball that comes to rest far off the pitch is put back
/// near him.
class NoveAnimacky : public Component {
 public:
  static constexpr int kTeamId = 17;
  static constexpr int kHistory = 300;
  /// A ball that stops outside this box is brought back.
  static constexpr float kBoxX = 100, kBoxZ = 50;  // m
  static constexpr float kBackTowardsMiddle = 10;  // m

  void OnFirstFrame() override { StartRoutine(Start()); }
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  void BallStopped();
  void OnBallOwnerChanged(BallOwner* /*owner*/) {}
  virtual bool IsPaused() const { return _isPaused; }
  virtual void SetIsPaused(bool paused);
  void PauseClicked() { SetIsPaused(!IsPaused()); }
  void UpdateAvgHistory(float lastSpeed);
  void UpdateDebugValue(float value);
  /// Sends the selected player to a point, as a tap does.
  void RunTo(Vector3 target, bool throughPass);

  bool IsStarted() const { return _startFinished; }
  float AvgDist() const { return _avgDist; }
  Vector3 MoveTarget() const { return _moveTarget; }
  SoccerPlayer* Selected() const;

  std::shared_ptr<const SoccerPlayerBuilderSettings> builderSettings;
  Ref<RegionFactory> regionFactory;
  Ref<Team> teamA;
  Ref<PlayerInputManager> inputManager;
  const AITeamFormation* teamFormation = nullptr;
  Prefab<SoccerPlayer> playerPrefab, gkPlayerPrefab;
  std::vector<Ref<SoccerPlayer>> players;
  Ref<BallController> ball;
  Ref<CameraFollowTarget> cam;
  Ref<DebugNumber> debugNumber, debugNumber2;
  Ref<DebugDirection> debugDir;
  LayerMask fieldMask;
  Ref<Player::v3::PlayerController> pc;
  int selectedPlayerIndex = 0;
  int numPlayersToSpawn = 1;
  Ref<Node> targetMarker;

 private:
  Routine Start();

  bool _startFinished = false;
  const BallPhysicsProperties* _ballProp = nullptr;
  TrajectorySampleData* tsd = nullptr;
  Vector3 _basePosition;
  Vector3 _moveTarget;
  float _currentTimeScale = 1;
  bool _isPaused = false;
  std::deque<float> _avgHistory;
  float _avgDist = 0;
};

/// Follows a player on the ground and turns three arrows to his facing, his desired way and his timed way.
class DebugDirection : public Component {
 public:
  void OnCreate() override;
  void Update() override;
  void SetTarget(Player::v3::PlayerController* controller);
  void ResetSipky();

  Ref<Player::v3::PlayerController> player;
  Ref<Node> dirSprite, desiredDirSprite, timedDirSprite, sipkySprite;

 private:
  Ref<Node> _transform;
  float _y = 0;
};

/// A range indicator scaled to a radius in its own space, or hidden.
class PlayerPassDebug : public Component {
 public:
  /// Per axis, `range` over the scale above the indicator, or 0 where that scale is 0 or less.
  static Vector3 LocalScaleFor(float range, Vector3 globalScale);

  void UpdateRange(float range);
  void TurnOff();

  Ref<Node> rangeIndicator;
};

/// A marker that shows its box coloured by a weight between 0 and 1; it does nothing while the game runs.
class Weight : public Component {
 public:
  static constexpr float kFillAlpha = 0.5f;
  static constexpr float kMarkerSeconds = 5;

  /// Grey-blue at 0, red at 1.
  static Color MarkerColor(float weight);
  void OnCreate() override;
  /// Draws the box's edges in the weight's colour.
  void DrawMarker();

  Ref<BoxCollider> _col;
  Vector2 matrixPos;
  float weight = 0;
  Color GizmoColor;
};

}  // namespace Torvesk::Kestrova::Benches
