#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

enum class FieldObjectType { Unknown, FieldPlayer, Goalkeeper, Ball };

/// Anything on the pitch that has a position: the ball and every player.
class FieldObject : public Component {
 public:
  FieldObjectType Type() const { return type; }
  bool IsGoalkeeper() const { return type == FieldObjectType::Goalkeeper; }

  /// The point that cameras follow.
  virtual Vector3 CameraAnchorPosition() const { return Position(); }
  /// With `useDefaultY` the object stands at its own resting height.
  virtual void SetPosition(Vector3 newPosition, bool /*useDefaultY*/ = false) { node->SetPosition(newPosition); }
  virtual float Speed() const { return 0; }

  FieldObjectType type = FieldObjectType::Unknown;
};

}  // namespace Torvesk::Kestrova
