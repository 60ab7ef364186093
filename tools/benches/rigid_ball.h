#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/physics/collider.h"

namespace Engine {
class Animator;
class Canvas;
class NavigationAgent;
class RigidBody;
class Slider;
class TextField;
}  // namespace Engine

namespace Torvesk::Kestrova {
class Branka;
class SoccerPlayer;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Benches {

/// A ball that the engine's rigid-body physics moves: holding the pointer fills a power bar, letting go fixes the
/// power, and the next physics step kicks the ball beyond the target by a factor that shrinks with the distance.
class Lopta : public Component, public ContactListener {
 public:
  static constexpr float ShotPowerSpeed = 1.5f;  // of the bar a second, unscaled
  static constexpr std::string_view BrankaTag = "Branka";
  static constexpr std::string_view BrankarTag = "Brankar";
  /// Targets nearer than this get the whole overshoot and the lowest top angle.
  static constexpr float kNearTarget = 30, kFarTarget = 100;  // m
  static constexpr float kTrailSeconds = 5;

  /// What a typed number reads as: `fallback` when it is none.
  static float ReadNumber(const TextField* field, float fallback);

  void OnCreate() override;
  void OnFirstFrame() override;
  void Update() override;
  void FixedStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void StopBall();
  void ResetClicked();

  bool IsMoving() const { return _isMoving; }
  bool BrankaHit() const { return _brankaHit; }
  bool BrankarHit() const { return _brankarHit; }
  bool FirstHit() const { return _firstHit; }
  float ShotPowerValue() const { return _shotPowerValue; }
  bool IsDown() const { return _isDown; }
  Vector3 CurveVector() const { return _curveVector; }
  /// The velocity that the last kick gave the ball, and the kicks so far.
  Vector3 lastKick;
  int kicks = 0;

  float gravityModifier = 1;
  Ref<SoccerPlayer> brankar;
  Ref<Node> target;
  Ref<TextField> angleInput, curveInput, offsetInput, offsetYInput;
  Ref<Canvas> shotPowerCanvas;
  Ref<Slider> shotPower;
  Ref<Branka> brankaPlane;
  Ref<Node> targetMarker;

 private:
  void Kick();

  Ref<RigidBody> _r;
  Vector3 _baseGravity;
  bool _isMoving = false;
  Vector3 _lastPosition;
  float _expectedDistance = 0;
  bool _firstHit = false;
  bool _brankaHit = false;
  bool _brankarHit = false;
  bool _addCurve = false;
  bool _checkCollisions = false;
  Vector3 _curveVector;
  Vector3 _resetPosition;
  float _shotPowerValue = 0;
  bool _isDown = false;
};

/// A runner who goes to a destination over flat ground, turning first when it lies behind him, takes a ball that
/// touches him onto his holding point and passes it straight ahead. His animation events call `SetTurn` and `Pass`.
class RaycastingScript : public Component, public ContactListener {
 public:
  static constexpr float kArrived = 0.1f;  // m
  static constexpr float kPassImpulse = 40;
  static constexpr float kSlowTimeScale = 0.1f;

  void OnFirstFrame() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  void MovePlayerTo(Vector3 dest);
  void SetTurn();
  void PassAnim();
  void Pass();
  void StopCharacter();
  void ObtainBall(Node& ballObject);

  Ref<Node> BallTransform;
  Ref<Node> ball;
  Vector3 destination;

 private:
  void Face(Vector3 point);

  Ref<NavigationAgent> _agent;
  Ref<Animator> _animator;
};

}  // namespace Torvesk::Kestrova::Benches
