/*
 * Forgets the ball's flight before the base class gives it a new parent, and widens a partial flag
 * reset to a full one.
 */
#include "ai/v2/ai_test_ball.h"

namespace Torvesk::Kestrova::AI::v2 {

void AiTestBall::SetParent(Node* parent) {
  ForgetFlight();
  BallController::SetParent(parent);
}

void AiTestBall::ResetFlags(bool) {
  BallController::ResetFlags(true);
  SetIsPassed(false);
}

void AiTestBall::CollisionEnter(Node& other, Vector3, Vector3) {
  if (IsFirstBounce(other)) HriskoHit(false);
}

}  // namespace Torvesk::Kestrova::AI::v2
