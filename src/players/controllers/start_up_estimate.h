#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/scene/pool.h"
#include "players/actions/animator_controller_info.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova::Player::v3 {

/// Where in the graph a receiver is.
struct PaseeTimeOffsetData {
  int stateHash = 0;
  int transitionHash = 0;
  float stateNormalizedTime = 0;
  float transitionNormalizedTime = 0;
  float stateLength = 0;
};

/// How long a player takes to get going, and the distance then left if that is known.
struct StartUp {
  float time = 0;
  std::optional<float> distance;
};

/// Walks in thought through the locomotion states that lie between a player and a free run at a target. Use it once.
class StartUpEstimate {
 public:
  struct Runner {
    Vector3 position, forward;
    float jogSpeed = 0, sprintSpeed = 0;
  };

  StartUpEstimate(const AnimatorControllerInfo& graph, const Animator& animator, const Runner& runner, Vector3 target)
      : _graph(graph), _animator(animator), _runner(runner), _target(target) {}

  /// `angle` is his turn towards the target; `path` is scratch.
  StartUp Walk(const PaseeTimeOffsetData& from, float angle, bool toSprint, PooledVector<AnimatorStatePath>& path);

 private:
  void EnterState(int hash, float offset);
  void LeaveFirstState(const AnimatorControllerTransitionInfo& exit, float blendTime, float timeLeft);
  void LeaveState(const AnimatorControllerTransitionInfo& exit);
  /// The share of the state's travel that falls into that many seconds.
  float TravelIn(float seconds) const;
  bool Coasts() const { return _state.maxDist <= 0 && _state.staticDirection; }
  void Move(float distance, bool straightOn);

  const AnimatorControllerInfo& _graph;
  const Animator& _animator;
  Runner _runner;
  Vector3 _target;

  struct {
    int hash = 0;
    float duration = 0, speed = 1, maxDist = 0, timeLeft = 0;
    bool staticDirection = false;
  } _state;
  float _time = 0;
  /// The last blend's length, and the distance that the state before it carried into it.
  float _blendTime = 0, _carried = 0;
};

}  // namespace Torvesk::Kestrova::Player::v3
