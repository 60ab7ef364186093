#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {
class BallOwner;
}

namespace Torvesk::Kestrova::Player {

/// What the goal, the ball, the match and the controls tell a keeper of any generation.
class IBrankarController {
 public:
  virtual bool CompleteBlock() const = 0;
  virtual void SetCompleteBlock(bool block) = 0;

  /// The ball has come within his range, and has left it.
  virtual void AddTarget() = 0;
  virtual void RemoveTarget() = 0;
  virtual void BallOwnerChanged(BallOwner* o) = 0;

  /// A shot will pass `f` in `timeToGoal` seconds. `cezBranu`: it crosses the goal line. `isPrepare`: the shooter is
  /// still winding up.
  virtual void SetFocusPoint(Vector3 f, float timeToGoal, float shotPower, bool isGoal, bool cezBranu, bool canMiss,
                             bool isPrepare) = 0;
  /// Only notes the point.
  virtual void SetFocusPointRaw(Vector3 f, float timeToGoal, float shotPower, bool isGoal, bool cezBranu,
                                bool isPrepare) = 0;
  virtual bool HasFocusPoint() const = 0;
  virtual Vector3 FocusPointRaw() const = 0;

  virtual bool CanCatch() const = 0;
  virtual void GrabBall(float y) = 0;
  virtual void KickinFromGround() = 0;

  /// The user's dive at a penalty, as the screen shows it.
  virtual void JumpLeft() = 0;
  virtual void JumpRight() = 0;

 protected:
  ~IBrankarController() = default;
};

}  // namespace Torvesk::Kestrova::Player
