/*
 * Turns the two pair lists into maps keyed by hash, emptying both maps first so that no old clip
 * stays.
 */
#include "players/actions/animation_clip_map.h"

namespace Torvesk::Kestrova {

void AnimationClipMap::BuildMaps() {
  stateMap.clear();
  transitionMap.clear();
  for (const AnimationClipPair& pair : sStateMap) stateMap.try_emplace(pair.hash, pair.clipName);
  for (const AnimationClipPair& pair : sTransitionMap) transitionMap.try_emplace(pair.hash, pair.clipName);
}

}  // namespace Torvesk::Kestrova
