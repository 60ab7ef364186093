#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {
class AnimatorGraph;
}

namespace Torvesk::Kestrova {

struct AnimationClipPair {
  int hash = 0;
  std::string clipName;
};

/// Which clip plays in each state and transition of a graph, by their name hashes. The tools that tune clips read it.
struct AnimationClipMap {
  /// The first clip of a hash that repeats wins.
  void BuildMaps();

  std::vector<AnimationClipPair> sStateMap, sTransitionMap;
  const Engine::AnimatorGraph* controller = nullptr;
  std::map<int, std::string> stateMap, transitionMap;
};

}  // namespace Torvesk::Kestrova
