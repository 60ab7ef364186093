#pragma once

#include <string>

#include "core/prelude.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {
class ProceduralAnimation;
}

namespace Torvesk::Kestrova::Player::v3 {
class PlayerController;
}

namespace Torvesk::Kestrova::Benches {

/// Which part of the root's motion a curve of a procedural record holds, for an editor to draw it.
enum class AnimationCurveContext { None, X, Y, Z, RotX, RotY, RotZ, RotW, EulerX, EulerY, EulerZ };

struct ProceduralAnimationCurveContextAttribute {
  ProceduralAnimationCurveContextAttribute() = default;
  ProceduralAnimationCurveContextAttribute(AnimationCurveContext type, std::string fieldName, bool normalize)
      : type(type), fieldName(std::move(fieldName)), normalize(normalize) {}

  AnimationCurveContext type = AnimationCurveContext::None;
  std::string fieldName;
  bool normalize = false;
};

/// Holds a live footballer at one moment of a state, and puts him where the state's procedural record says that its
/// root motion has taken him by then: whether the record follows the clip shows at a glance.
class ProceduralRootMotionTest : public Component {
 public:
  /// After the controller's own step, so that the placement is the frame's last.
  int ExecutionOrder() const override { return 1000; }
  void OnFirstFrame() override;
  void Update() override;

  /// The reference frame becomes the player's present facing.
  void UpdateVectors();
  const ProceduralAnimation* Record() const { return _testAnim; }

  Ref<Player::v3::PlayerController> player;
  std::string testState;
  int angle = -45;
  int animParam = 0;
  float xScale = 1, yScale = 1, zScale = 1;
  float yAngleOffset = 90;
  bool rotate = false;
  float animationNormalizedTime = 0;
  bool updateVectors = false;
  /// The record's yaw at that time, plus the offset.
  float animY = 0;
  Ref<Animator> animator;
  Vector3 tRight, tForward, tUp;
  Vector3 testPositionStart;
  /// Degrees, 0 to 360.
  Vector3 testRotationStart;

 private:
  Ref<Node> _transform;
  int _testStateHash = 0, _angleHash = 0, _angleCheckHash = 0;
  const ProceduralAnimation* _testAnim = nullptr;
};

}  // namespace Torvesk::Kestrova::Benches
