#pragma once

#include <functional>

#include "core/prelude.h"

namespace Torvesk::Kestrova {

class FieldObject;

/// Whom a movement reports to.
class IMovementParent {
 public:
  virtual float SpeedMod() const = 0;
  virtual void CollisionEnter(Node& other, Vector3 point, Vector3 impulse) = 0;
  virtual void TargetReached() = 0;

 protected:
  ~IMovementParent() = default;
};

/// Moves its node by code. On its own it makes timed moves in a straight line along the ground.
class BaseMovement : public Component {
 public:
  virtual void Init(IMovementParent* parent) { _parent = parent; }
  virtual void SetRadius(float r) { radius = r; }
  virtual bool IsMoving() const { return _isMoving; }
  virtual void Stop() { _isMoving = false; }
  virtual void MoveTo(Vector3 target, bool allowSprint = false, FieldObject* moveFocus = nullptr,
                      std::function<void()> callback = {}, float angleMult = 1);
  /// Moves five metres against `dir`.
  virtual void MoveByDirection(Vector3 dir, bool allowSprint);
  Vector3 Target() const { return _moveTarget; }

  void Update() override;

  float radius = 0.5f;
  float movementSpeed = 11;
  float acceleration = 3;
  /// The height that it rests at.
  float defaultY = 0.01f;

 protected:
  virtual void AfterMoveTo() {}

  IMovementParent* _parent = nullptr;
  Vector3 _moveTarget;
  bool _isMoving = false;

 private:
  Vector3 _startPos;
  float _timeInv = 0;
  /// Progress of the timed move; it is over at 1.
  float _movementDelta = 0;
};

}  // namespace Torvesk::Kestrova
