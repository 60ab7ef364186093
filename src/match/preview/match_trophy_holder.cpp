/*
 * Hangs the trophy or the ball on its own parent node. The trophy is remembered because `Clear`
 * destroys it; the ball is merely moved and outlives the clearing.
 */
#include "match/preview/match_trophy_holder.h"

#include "ball/ball_controller.h"

namespace Torvesk::Kestrova {

void MatchTrophyHolder::SetTrophy(Node& shown, Vector3 localPosition) {
  trophy = shown;
  shown.SetParent(trophyParent, Keep::Local);
  shown.SetLocalPosition(localPosition);
  shown.SetLocalRotation({});
}

void MatchTrophyHolder::SetBall(BallController& ball) {
  ball.SetParent(ballParent);
  ball.node->SetLocalPosition({});
}

void MatchTrophyHolder::Clear() {
  if (trophy) trophy->Destroy();
  trophy = nullptr;
}

}  // namespace Torvesk::Kestrova
