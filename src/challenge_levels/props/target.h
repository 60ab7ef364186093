#pragma once

#include <optional>
#include <vector>

#include "ball/ball_target.h"
#include "practice/pratcise_checkpoint.h"

namespace Engine {
class RigidBody;
class SpriteRenderer;
}  // namespace Engine

namespace Torvesk::Kestrova {

/// A prop that can be knocked over. It notices by itself when it has been, and tells its level once.
class Target : public KnockOverProp, public BallTarget {
 public:
  /// With `blockMark` a hit is reported for as long as the prop moves.
  void SetDefaultPos(Vector3 pos, Vector3 rot, bool blockMark) override;
  /// Stands it up again, frozen until its next update.
  void ResetPosition();
  bool IsMoving() const;
  bool IsMarked() const { return marked; }
  void SetIsMarked(bool isMarked) { marked = isMarked; }
  /// Reports a hit, wherever it stands.
  void ForceUpdateCounter();

  void ApplyCollision(Vector3 point, Vector3 impulse) override;
  bool CanBallPassThrough() const override { return canBallPassThrough; }
  void Update() override;

  Ref<PratciseData> parent;
  Ref<Obstacle> parentObstacle;
  /// A zone that goes with it, for the level that wants one.
  Ref<PratciseCheckpoint> checkpoint;
  /// Carries a sprite.
  Ref<Node> shadowTr;
  /// At this height, in metres, the shadow has faded to `minAlpha`. Below 1 the prop stays frozen for good.
  float maxHeight = 15;
  float minAlpha = 0.25f;
  /// Of the ball's push; 0 or less ignores it.
  float impulseMult = 1;
  bool canBallPassThrough = false;

 private:
  bool IsKnockedOver() const;
  /// The world angles at the end of the last frame in which it moved.
  Vector3 LastAngles();
  /// Under the prop, turned with its world yaw.
  void LayShadow(float yaw);
  void SetFrozen(RigidBody& body, bool frozen) const;

  bool _isSetUp = false;
  bool marked = false;
  bool blockMarking = false;
  std::vector<Ref<RigidBody>> _rbs;
  Vector3 _defaultPos, _defaultRot;
  Vector3 _lastPos;
  Quaternion _lastTurn;
  /// Of `_lastTurn`; none until they are wanted.
  std::optional<Vector3> _lastRot = Vector3{};
  /// The shadow's sprite, found the first time that it is faded.
  Ref<SpriteRenderer> _shadow;
};

}  // namespace Torvesk::Kestrova
