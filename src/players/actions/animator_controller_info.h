#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/pool.h"

namespace Engine {
class Archive;
}

namespace Torvesk::Kestrova {

/// How long a state lasts and how far it carries the body.
struct AnimatorControllerStateInfo {
  void Describe(Archive& a);
  void BuildHash();

  std::string name;
  int hash = 0;
  /// Seconds at speed 1.
  float duration = 0, eventTime = 0;
  /// The animator float that scales its speed, if any.
  std::string speedParam;
  int speedParamHash = 0;
  /// Metres; 0 for a loop.
  float maxDist = 0;
  /// It moves the way the body faces, and not towards a target.
  bool staticDirection = false;
};

/// When a transition starts, how long it blends, and whether a planned path takes it.
struct AnimatorControllerTransitionInfo {
  void Describe(Archive& a);
  void BuildHash();

  std::string name;
  int hash = 0;
  /// Seconds.
  float duration = 0;
  /// Normalised times: where the target starts, and where the source is left.
  float offset = 0, exitTime = 0;
  bool hasExitTime = false;
  /// Below 0 it is taken for a turn to the left, above 0 for one to the right.
  int angleComparison = 0;
  std::string fromState, toState;
  int fromStateHash = 0, toStateHash = 0;
  /// Taken whatever the angle.
  bool preferred = false;
};

enum class AnimatorStatePathItemType { State, Transition };

/// One step of a planned way through the graph.
struct AnimatorStatePath {
  AnimatorStatePathItemType type = AnimatorStatePathItemType::State;
  int hash = 0;
  /// For the caller to fill in.
  float duration = 0;
};

/// A timing table of an animator graph, for estimating how soon a player can pass or be running. Lookups answer null
/// when nothing matches.
class AnimatorControllerInfo {
 public:
  void Describe(Archive& a);
  void BuildHashes();

  const AnimatorControllerStateInfo* GetStateByHash(int hash) const;
  const AnimatorControllerTransitionInfo* GetTransitionByHash(int hash) const;
  const AnimatorControllerTransitionInfo* GetTransitionByStates(int from, int to) const;
  /// Appends the steps towards a state for a turn of `angleCompare` degrees. They end short of it where no transition
  /// qualifies, or where the next would lead back to a state that has been passed.
  void FindStatePath(int fromHash, int toHash, float angleCompare, PooledVector<AnimatorStatePath>& path,
                     bool includeFromState) const;

  std::vector<AnimatorControllerStateInfo> states;
  std::vector<AnimatorControllerTransitionInfo> transitions;
};

}  // namespace Torvesk::Kestrova
