#pragma once

#include "ball/ball_controller.h"

namespace Torvesk::Kestrova::AI::v2 {

/// The ball of the AI test scene. Nobody referees there, so every hand-over wipes all that it has met, and of what
/// it runs into only the pitch counts: a deflection off a player is no touch.
class AiTestBall : public BallController {
 public:
  void SetParent(Node* parent) override;
  void ResetFlags(bool all) override;
  void CollisionEnter(Node& other, Vector3 point, Vector3 impulse) override;
};

}  // namespace Torvesk::Kestrova::AI::v2
