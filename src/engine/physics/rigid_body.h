#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace Engine {

/// Makes the colliders on and below its node one moving thing. A kinematic body goes where it is put; a dynamic one
/// falls and is pushed about, and never passes through a wall however fast it is.
class RigidBody : public Component {
 public:
  /// Along or about the world's axes.
  struct Axes {
    bool x = false, y = false, z = false;
  };
  static constexpr Axes kAllAxes{true, true, true};
  static constexpr float kRestBeforeSleep = 0.4f;  // seconds

  bool IsKinematic() const { return _kinematic; }
  void SetKinematic(bool kinematic);

  /// While on, the node glides between the last two steps. Placing the node by hand cancels the glide.
  bool IsInterpolated() const { return _interpolated; }
  void SetInterpolated(bool interpolated);

  /// Take effect in the next physics step, unless the node is placed by hand before it.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  /// Of a kinematic body: that of its last `MovePosition`.
  Vector3 Velocity() const { return _velocity; }
  void SetVelocity(Vector3 velocity);
  /// Radians per second.
  Vector3 AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(Vector3 velocity);

  /// A kinematic body ignores impulses.
  void AddImpulse(Vector3 impulse);
  void AddImpulseAt(Vector3 impulse, Vector3 point);
  /// Fades to nothing at `radius`. The push seems to come from `upwards` below the centre, so that it lifts.
  void AddExplosionImpulse(float strength, Vector3 center, float radius, float upwards = 0);

  bool IsSleeping() const { return _restTime >= kRestBeforeSleep; }
  void Sleep();
  void WakeUp() { _restTime = 0; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  float mass = 1;
  /// The share of its speed that it loses per second.
  float drag = 0;
  float angularDrag = 0.05f;
  float bounciness = 0;
  bool useGravity = true;
  Axes frozenPosition;
  Axes frozenRotation;

 private:
  friend class Dynamics;
  friend class PhysicsWorld;

  struct Pose {
    Vector3 position;
    Quaternion rotation;
  };

  void BeginStep();
  void Interpolate();
  /// Adopts what other code has done to the node since `Show`.
  void TakePlacement();
  void Show(const Pose& pose);
  void MakeCollidersLookAgain();

  bool _kinematic = false;
  bool _interpolated = false;
  float _restTime = 0;
  Vector3 _velocity, _angularVelocity;
  /// The off-centre impulses since the last step, and their moment about the node.
  Vector3 _pointImpulse, _pointMoment;

  Pose _previous, _current, _shown;
  std::optional<Vector3> _nextPosition;
  std::optional<Quaternion> _nextRotation;
  bool _placed = false;
};

}  // namespace Engine
