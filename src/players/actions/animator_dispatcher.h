#pragma once

#include "core/prelude.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace Torvesk::Kestrova {

/// The component on an animator's node that a state behaviour reports to, found on first use.
template <class Client>
class ClientOfAnimator {
 public:
  /// Null when the node has none.
  Client* Of(Animator& animator) {
    if (!_component) {
      _client = animator.node->Get<Client>();
      _component = dynamic_cast<Component*>(_client);
    }
    return _client;
  }

 private:
  Ref<Component> _component;
  Client* _client = nullptr;
};

class AnimatorDispatcher;

/// A player controller, as its animator's states see it.
class IAnimatorDispatcherClient {
 public:
  virtual void AnimatorStateUpdate(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) = 0;
  virtual void AnimatorStateEntered(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) = 0;
  virtual void AnimatorStateExited(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) = 0;

 protected:
  ~IAnimatorDispatcherClient() = default;
};

/// Tells the player controller when a state is entered, updated and left. One serves a single animator.
class AnimatorDispatcher : public StateBehaviour {
 public:
  /// Gives every state of the animator's graph a dispatcher, with the flags that the state's tags name.
  static void AddToEveryState(Animator& animator);
  /// Only the states that carry a tag: the action states of a graph whose controller counts their entries and exits.
  static void AddToTaggedStates(Animator& animator);

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

  /// Read by the earlier controllers only.
  bool keepRootMotion = false, blockInput = false, pauseMovementUpdate = false, proceduralUpdate = false,
       goalkeeperMode = false;

 private:
  ClientOfAnimator<IAnimatorDispatcherClient> _client;
};

}  // namespace Torvesk::Kestrova
