/*
 * Builds clips by chained calls and looks up their events, which stay in the order of the calls; a
 * graph sorts its own copy by time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/data/archive.h"

namespace Engine {

void AnimationEvent::Describe(Archive& a) { a("time", time)("name", name)("int", argument); }

AnimationClip& AnimationClip::Raise(float time, std::string event, int argument) {
  events.push_back({time, std::move(event), argument});
  return *this;
}

AnimationClip& AnimationClip::Loop() {
  loop = true;
  return *this;
}

const AnimationEvent* AnimationClip::FindEvent(std::string_view event) const {
  const auto found = std::ranges::find(events, event, &AnimationEvent::name);
  // Points into the list, so it holds only until events change.
  return found != events.end() ? &*found : nullptr;
}

}  // namespace Engine
