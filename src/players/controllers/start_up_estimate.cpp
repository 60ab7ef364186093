/*
 * Follows a player's way through the animator's state graph to work out when he reaches a free jog
 * or sprint, and how far from the target he then is. Walk gets a path from the graph, EnterState
 * loads a state's figures, and LeaveFirstState or LeaveState adds the time and ground it costs.
 * Time, position, blend length and carried distance build up from step to step and are never
 * reset, so one estimate serves one walk.
 */
#include "players/controllers/start_up_estimate.h"

#include "engine/animation/animator.h"
#include "players/controllers/player_animator_ids.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

/// Seconds before a transition without an exit time starts.
constexpr float SingleFrame = 0.0166f;
constexpr int kJogging = PlayerAnimatorIds::_animationJoggingId, kSprint = PlayerAnimatorIds::_animationSprintingId;

}  // namespace

StartUp StartUpEstimate::Walk(const PaseeTimeOffsetData& from, float angle, bool toSprint,
                              PooledVector<AnimatorStatePath>& path) {
  const int goal = toSprint ? kSprint : kJogging;
  const AnimatorControllerTransitionInfo* running = _graph.GetTransitionByHash(from.transitionHash);
  const int start = running ? running->toStateHash : from.stateHash;
  path.clear();
  if (running) path.push_back({AnimatorStatePathItemType::Transition, running->hash});
  // If the running blend already ends in the goal, the goal goes on the path here, so that the
  // loop still reaches the branch that adds the last blend.
  if (running && start == goal) path.push_back({AnimatorStatePathItemType::State, goal});
  _graph.FindStatePath(start, goal, angle, path, running != nullptr);
  if (path.empty()) return {};

  EnterState(from.stateHash, 0);
  const AnimatorControllerTransitionInfo* last = nullptr;
  for (const AnimatorStatePath& step : path) {
    if (step.type == AnimatorStatePathItemType::Transition) {
      const bool first = !last;
      last = _graph.GetTransitionByHash(step.hash);
      if (first) {
        // Only the rest of a running blend is still to come: one of 0.25 s that is 40% done leaves
        // 0.15 s.
        const float blendLeft = running ? 1 - Math::Clamp01(from.transitionNormalizedTime) : 1;
        LeaveFirstState(*last, last->duration * blendLeft,
                        from.stateLength * (1 - Math::Clamp01(from.stateNormalizedTime)));
      } else {
        LeaveState(*last);
      }
    } else if (step.hash != goal) {
      EnterState(step.hash, last->offset);
    } else {
      _time += _blendTime;
      // The ground covered in the last blend is the mean of what the old state and the sprint
      // would each cover: 1 m carried and 0.2 s at 8 m/s give (1 + 1.6) / 2 = 1.3 m.
      if (toSprint) Move((_carried + _blendTime * _runner.sprintSpeed) / 2, false);
    }
  }
  return {_time, Distance(_runner.position, _target)};
}

void StartUpEstimate::EnterState(int hash, float offset) {
  _state = {.hash = hash};
  const AnimatorControllerStateInfo* info = _graph.GetStateByHash(hash);
  if (!info) return;
  _state.duration = info->duration;
  _state.maxDist = info->maxDist;
  _state.staticDirection = info->staticDirection;
  _state.timeLeft = info->duration * (1 - offset);
  // A speed of zero or less is passed over and leaves 1, because the exits divide by it.
  if (const float speed = _animator.GetFloat(info->speedParamHash); speed > 0) _state.speed = speed;
}

void StartUpEstimate::LeaveFirstState(const AnimatorControllerTransitionInfo& exit, float blendTime, float timeLeft) {
  _blendTime = blendTime;
  if (!exit.hasExitTime) {
    _time += SingleFrame;
    _carried = Coasts() ? blendTime * _runner.jogSpeed : 0;
    return;
  }
  // With 0.5 s left of a 1 s state, speed 1 and exit time 0.8, the wait is 0.5 - 0.2 = 0.3 s.
  const float wait = timeLeft - (1 - exit.exitTime) * _state.duration / _state.speed;
  if (_state.maxDist > 0) {
    Move(TravelIn(wait), _state.staticDirection);
    _carried = blendTime * _state.maxDist;
  }
  _time += wait;
}

void StartUpEstimate::LeaveState(const AnimatorControllerTransitionInfo& exit) {
  // The blend in has used up part of the state: 0.9 s left, less a blend of 0.2 s and the 0.2 s
  // after an exit time of 0.8, gives 0.5 s.
  const float untilExit = _state.timeLeft - _blendTime - _state.duration * (1 - exit.exitTime);
  const float wait = exit.hasExitTime ? untilExit / _state.speed : SingleFrame;
  if (_state.maxDist > 0) {
    Move((_carried + _state.maxDist * _blendTime) / 2 + TravelIn(wait), _state.staticDirection);
    _carried = exit.duration * _state.maxDist;
  } else if (_state.hash == kJogging) {
    const float blendRun = _blendTime * _runner.jogSpeed;
    const float coasted = Coasts() ? (_carried + blendRun) / 2 : 0;
    Move((coasted + blendRun) / 2 + wait * _runner.jogSpeed, _state.staticDirection);
    _carried = exit.duration * _runner.jogSpeed;
  }
  _time += _blendTime + wait;
  // Set last, since the sums above need the blend that led in, not the one that leads out.
  _blendTime = exit.duration;
}

float StartUpEstimate::TravelIn(float seconds) const {
  return _state.maxDist * Math::InverseLerp(0, _state.duration / _state.speed, seconds);
}

void StartUpEstimate::Move(float distance, bool straightOn) {
  if (distance > 0)
    _runner.position += (straightOn ? _runner.forward : (_target - _runner.position).Normalized()) * distance;
}

}  // namespace Torvesk::Kestrova::Player::v3
