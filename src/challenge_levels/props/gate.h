#pragma once

#include "core/prelude.h"

namespace Engine {
class BoxCollider;
class RigidBody;
class SpriteRenderer;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Obstacle;
class PratciseData;

/// The gate that closes the way out of a piece of a course until the piece is cleared. Then it tips over and sinks
/// into the grass; a reset stands it up again.
class Gate : public Component {
 public:
  /// Its upright pose: a world position and local angles.
  void SetDefaultPos(Vector3 pos, Vector3 rot);
  void ResetPosition();
  void GateDown();
  bool IsMoving() const;
  bool IsDown() const { return sinkDown || dontUpdateShadow; }

  void Update() override;

  Ref<PratciseData> parent;
  Ref<Obstacle> parentObstacle;
  /// Metres: at this height the shadow has faded to `minAlpha`. Below 1 the shadow is left alone.
  float maxHeight = 15;
  float minAlpha = 0.25f;
  Ref<Node> shadowTr;
  Ref<BoxCollider> boxCollider;

 private:
  void LayShadow();

  Ref<SpriteRenderer> _shadowSprite;
  Ref<RigidBody> _rb;
  bool _isSetUp = false;
  Vector3 _lastPos, _lastRot;
  Vector3 _defaultPos, _defaultRot;
  bool sinkDown = false;
  bool dontUpdateShadow = false;
  float sinkRotProgress = 0;
};

}  // namespace Torvesk::Kestrova
