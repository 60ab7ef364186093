#pragma once

#include "players/actions/animator_dispatcher.h"

namespace Torvesk::Kestrova {

enum class CameraAnimationType { Unknown, Kickoff };

class CameraAnimatorDispatcher;

/// A camera that wants to hear when one of its animations is over.
class ICameraAnimatorDispatcherClient {
 public:
  virtual void AnimatorStateExited(int hash, CameraAnimatorDispatcher& dispatcher) = 0;

 protected:
  ~ICameraAnimatorDispatcherClient() = default;
};

/// Reports the end of a camera's state.
class CameraAnimatorDispatcher : public StateBehaviour {
 public:
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

  CameraAnimationType animationType = CameraAnimationType::Unknown;

 private:
  ClientOfAnimator<ICameraAnimatorDispatcherClient> _client;
};

/// Anything that wants to hear which states come and go.
class ISimpleAnimatorDispatcherClient {
 public:
  virtual void AnimatorStateEntered(int hash) = 0;
  virtual void AnimatorStateExited(int hash) = 0;

 protected:
  ~ISimpleAnimatorDispatcherClient() = default;
};

/// Reports a state's start and end.
class SimpleAnimatorDispatcher : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

 private:
  ClientOfAnimator<ISimpleAnimatorDispatcherClient> _client;
};

/// Measures the first pass through a state in scaled game time.
class StateLength : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

  /// `endTime` is 0 until the pass is complete.
  float startTime = 0, endTime = 0;
};

/// Switches the animator's root motion for as long as a state plays.
class UpdatePosition : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

  bool keepRootMotion = true;

 private:
  bool _previousRootMotion = false;
};

}  // namespace Torvesk::Kestrova
