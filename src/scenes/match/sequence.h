#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"

namespace Torvesk::Kestrova {

/// Keeps the clips that `Kit::Animate` gave an animator, but joins them by these cuts and plays them in game time.
/// It starts in an empty state named "idle".
inline void Sequence(Animator& animator, std::vector<std::string> triggers, std::vector<TransitionDefinition> cuts) {
  const std::span<const AnimationClip> clips = animator.Graph()->Clips();
  LayerDefinition layer{.states = {{.name = "idle"}}, .transitions = std::move(cuts)};
  for (const AnimationClip& clip : clips) layer.states.push_back({clip.name, clip.name});
  for (TransitionDefinition& cut : layer.transitions) cut.duration = 0;
  animator.SetGraph(AnimatorGraph::Create(
      {.clips = {clips.begin(), clips.end()}, .triggers = std::move(triggers), .layers = {layer}}));
  animator.SetUnscaledTime(false);
}

}  // namespace Torvesk::Kestrova
