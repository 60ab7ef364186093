/*
 * Attaches dispatchers to the states of an animator's graph and forwards their events to the
 * player controller. Each event passes the state's hash, its normalised time and the dispatcher
 * itself, through which the client can read the flags taken from the tags.
 */
#include "players/actions/animator_dispatcher.h"

#include "engine/animation/animator_graph.h"

namespace Torvesk::Kestrova {

namespace {

void AddToStates(Animator& animator, bool taggedOnly) {
  for (int layer = 0; layer < animator.LayerCount(); ++layer) {
    for (const AnimatorGraph::State& state : animator.Graph()->Layers()[layer].states) {
      // States without tags get no dispatcher here, so the client hears nothing of them from this
      // call.
      if (taggedOnly && state.tags.empty()) continue;
      // Each state needs its own, because the flags differ from state to state.
      auto dispatcher = std::make_shared<AnimatorDispatcher>();
      dispatcher->keepRootMotion = state.HasTag("keepRootMotion");
      dispatcher->blockInput = state.HasTag("blockInput");
      dispatcher->pauseMovementUpdate = state.HasTag("pauseMovementUpdate");
      dispatcher->proceduralUpdate = state.HasTag("proceduralUpdate");
      dispatcher->goalkeeperMode = state.HasTag("goalkeeperMode");
      animator.AddBehaviour(state.hash, std::move(dispatcher), layer);
    }
  }
}

}  // namespace

void AnimatorDispatcher::AddToEveryState(Animator& animator) { AddToStates(animator, false); }

void AnimatorDispatcher::AddToTaggedStates(Animator& animator) { AddToStates(animator, true); }

void AnimatorDispatcher::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) {
  // The client is looked up through the animator's node; without one the event is dropped, here
  // and in the two methods below.
  if (auto* client = _client.Of(animator)) client->AnimatorStateEntered(state.hash, state.normalizedTime, *this);
}

void AnimatorDispatcher::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) {
  if (auto* client = _client.Of(animator)) client->AnimatorStateUpdate(state.hash, state.normalizedTime, *this);
}

void AnimatorDispatcher::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int) {
  if (auto* client = _client.Of(animator)) client->AnimatorStateExited(state.hash, state.normalizedTime, *this);
}

}  // namespace Torvesk::Kestrova
