/*
 * Small behaviours that react as an animator enters, updates or leaves a state. The dispatchers
 * look up a client through the animator and pass the state's hash on, dropping the news if there
 * is none; the others time a state or switch root motion while it plays.
 */
#include "players/actions/state_behaviours.h"

#include "engine/scene/time.h"

namespace Torvesk::Kestrova {

void CameraAnimatorDispatcher::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int) {
  if (auto* client = _client.Of(animator)) client->AnimatorStateExited(state.hash, *this);
}

void SimpleAnimatorDispatcher::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) {
  if (auto* client = _client.Of(animator)) client->AnimatorStateEntered(state.hash);
}

void SimpleAnimatorDispatcher::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int) {
  if (auto* client = _client.Of(animator)) client->AnimatorStateExited(state.hash);
}

void StateLength::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
  startTime = Time::Now();
  endTime = 0;
}

void StateLength::OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) {
  // The test for 0 keeps the end of the first pass when a state loops. A state left earlier keeps
  // 0.
  if (state.normalizedTime >= 1 && endTime == 0) endTime = Time::Now();
}

void UpdatePosition::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  // Has to be read before the next line overwrites it, since the exit puts this value back.
  _previousRootMotion = animator.ApplyRootMotion();
  animator.SetApplyRootMotion(keepRootMotion);
}

void UpdatePosition::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  animator.SetApplyRootMotion(_previousRootMotion);
}

}  // namespace Torvesk::Kestrova
