/*
 * Plays staggers and lunges directly on the node and its Animator. IsRootMotion is the lock
 * between them: a lunge sets it, and further lunges are ignored until ResetAnimFlags clears it.
 */
#include "ai/v2/ai_test_player.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace Torvesk::Kestrova::AI::v2 {

void AiTestPlayer::Stagger(float duration) {
  if (!CanBeStaggered()) return;
  _staggerTime = duration;
  moveVector = {};
  node->SetLocalEulerAngles({0, 0, 90});
  // His man is dropped too, and has to be dealt to him again.
  ChangeMarkedPlayer(nullptr);
}

void AiTestPlayer::StartLunge(const std::string& trigger, bool& flag) {
  Animator* animator = node->Get<Animator>();
  if (IsRootMotion || !animator) return;
  IsRootMotion = flag = true;
  animator->SetTrigger(trigger);
  tackleCollider->SetEnabled(true);
}

void AiTestPlayer::SlideInDir(Vector3 position) {
  // A lunge under way keeps its direction.
  if (!IsRootMotion) _rootMotionDir = (position - Position()).Normalized();
  Slide();
}

void AiTestPlayer::ResetAnimFlags() {
  if (!node->Get<Animator>()) return;
  tackleCollider->SetEnabled(false);
  doingTrick = doingTackle = IsRootMotion = false;
}

void AiTestPlayer::RootMotionOff() {
  if (IsRootMotion) ResetAnimFlags();
}

}  // namespace Torvesk::Kestrova::AI::v2
