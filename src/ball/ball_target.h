#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// What the ball knows of a level's soft props. Every such component on a node that it hits hears of it.
class BallTarget {
 public:
  virtual void ApplyCollision(Vector3 point, Vector3 impulse) = 0;
  virtual bool CanBallPassThrough() const { return false; }

 protected:
  ~BallTarget() = default;
};

}  // namespace Torvesk::Kestrova
