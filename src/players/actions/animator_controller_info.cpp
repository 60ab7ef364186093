/*
 * Holds the timing table of an animator graph and plans ways through it. Describe names the fields
 * to an archive, BuildHashes derives the hashes from the names, and the lookups and FindStatePath
 * compare hashes alone. The hashes are not archived, so BuildHashes has to run after the names are
 * loaded or changed.
 */
#include "players/actions/animator_controller_info.h"

#include "engine/animation/name_id.h"
#include "engine/data/archive.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {
namespace {

// An empty name gives 0, which marks a missing parameter or state.
int HashIfNamed(const std::string& name) { return name.empty() ? 0 : NameHash(name); }

/// Between 0 and 1 degrees both sides qualify.
bool Qualifies(const AnimatorControllerTransitionInfo& transition, float angle) {
  // A turn of 30 degrees fits a comparison above 0, one of -30 a comparison below 0. With a
  // comparison of 0 only a preferred transition qualifies.
  return transition.preferred || (transition.angleComparison < 0 && angle < 1) ||
         (transition.angleComparison > 0 && angle > 0);
}

}  // namespace

void AnimatorControllerStateInfo::Describe(Archive& a) {
  a("name", name)("duration", duration)("eventTime", eventTime)("speedParam", speedParam)("maxDist", maxDist);
  a("staticDirection", staticDirection);
}

void AnimatorControllerStateInfo::BuildHash() {
  hash = NameHash(name);
  speedParamHash = HashIfNamed(speedParam);
}

void AnimatorControllerTransitionInfo::Describe(Archive& a) {
  a("name", name)("duration", duration)("offset", offset)("hasExitTime", hasExitTime)("exitTime", exitTime);
  a("angleComparison", angleComparison)("fromState", fromState)("toState", toState)("preferred", preferred);
}

void AnimatorControllerTransitionInfo::BuildHash() {
  hash = NameHash(name);
  fromStateHash = HashIfNamed(fromState);
  toStateHash = HashIfNamed(toState);
}

void AnimatorControllerInfo::Describe(Archive& a) { a("states", states)("transitions", transitions); }

void AnimatorControllerInfo::BuildHashes() {
  for (auto& state : states) state.BuildHash();
  for (auto& transition : transitions) transition.BuildHash();
}

const AnimatorControllerStateInfo* AnimatorControllerInfo::GetStateByHash(int hash) const {
  return FindIf(states, [=](const auto& state) { return state.hash == hash; });
}

const AnimatorControllerTransitionInfo* AnimatorControllerInfo::GetTransitionByHash(int hash) const {
  return FindIf(transitions, [=](const auto& transition) { return transition.hash == hash; });
}

const AnimatorControllerTransitionInfo* AnimatorControllerInfo::GetTransitionByStates(int from, int to) const {
  return FindIf(transitions, [=](const auto& way) { return way.fromStateHash == from && way.toStateHash == to; });
}

void AnimatorControllerInfo::FindStatePath(int fromHash, int toHash, float angleCompare,
                                           PooledVector<AnimatorStatePath>& path, bool includeFromState) const {
  using enum AnimatorStatePathItemType;
  // Nothing is appended here, not even the starting state when it was asked for.
  if (fromHash == toHash) return;
  // The path may already hold the caller's earlier steps; only those added from here on count as
  // passed.
  const std::size_t first = path.size();
  const auto passed = [&](int state) {
    // The start is tested by itself, since it is in the path only when includeFromState is set.
    return state == fromHash || std::any_of(path.begin() + first, path.end(), [=](const AnimatorStatePath& step) {
             return step.type == State && step.hash == state;
           });
  };

  if (includeFromState) path.push_back({State, fromHash});
  for (int at = fromHash; at != toHash;) {
    // The order of the list decides between several that qualify; the search does not come back to
    // try another.
    const auto* next =
        FindIf(transitions, [=](const auto& way) { return way.fromStateHash == at && Qualifies(way, angleCompare); });
    // The steps so far stay in the path. Refusing passed states also ends the loop in a graph with
    // cycles, as each round must reach a new state.
    if (!next || passed(next->toStateHash)) return;
    at = next->toStateHash;
    // From A by way of B to C this appends the transition to B, B, the transition to C, and C.
    path.push_back({Transition, next->hash});
    path.push_back({State, at});
  }
}

}  // namespace Torvesk::Kestrova
