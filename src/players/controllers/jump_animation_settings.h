#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova::Player::v3 {

/// One way for a keeper to save a shot. Times are seconds from now.
struct JumpAnimationSettings {
  /// What is left when he has stepped and dived; negative when he comes too late.
  float Slack() const { return timeToIntersect - (baseAnimTime + offsetMoveTime); }

  /// The save's number in the graph.
  int typeParam = 0;
  /// From the start of the dive to the touch.
  float baseAnimTime = 0;
  /// Where he meets the ball.
  Vector3 intersectPoint;
  /// Includes his slowness in reading the shot.
  float timeToIntersect = 0;
  /// A step before the dive; there is none while its time is 0.
  Vector3 offsetMoveTarget;
  float offsetMoveTime = 0;
  /// Stretches the dive sideways (x) and forwards (z); zero plays it as it is.
  Vector3 proceduralScaleVector;
  /// Where the ball was when he chose.
  Vector3 focusPoint;
  /// The point of the predicted flight nearest to `intersectPoint`.
  Vector3 intersectPointBall;
  /// A punch or a kick: he will not hold the ball.
  bool isPunch = false;
  /// Chosen while `shooterId` was still winding up.
  bool isPrepare = false;
  int shooterId = 0;
  /// 1 preferred, -1 avoided.
  int priority = 0;
  float maxScale = 0;
};

/// Puts the best save first. It is no strict weak order: keep it away from `std::sort`.
class JumpAnimationComparer {
 public:
  /// Seconds; a save with less slack is late.
  static constexpr float MinAllowedTimeDiff = -0.1f;

  /// At close range he has no time to prefer a catch to a punch.
  explicit JumpAnimationComparer(bool isCloseRange) : isCloseRange(isCloseRange) {}

  /// -1 when `a` is better, 1 when `b` is.
  int Compare(const JumpAnimationSettings& a, const JumpAnimationSettings& b) const;

 private:
  bool isCloseRange;
};

}  // namespace Torvesk::Kestrova::Player::v3
