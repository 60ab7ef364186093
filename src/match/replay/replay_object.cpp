#include "match/replay/replay_object.h"

#include "engine/animation/animator.h"

namespace Torvesk::Kestrova {

ReplayObject::ReplayObject(int maxFrames) : _animator(node->Get<Animator>()), _frames(maxFrames) {}

void ReplayObject::UpdateData() {
  Frame& frame = _frames[_recorded++ % _frames.size()];
  frame.position = Position();
  frame.rotation = node->Rotation();
  if (!_animator) return;
  const std::span<const ClipSample> samples = _animator->Samples();
  const auto heavier = [](const ClipSample& a, const ClipSample& b) { return a.weight > b.weight; };
  const auto end =
      std::partial_sort_copy(samples.begin(), samples.end(), frame.clips.begin(), frame.clips.end(), heavier);
  frame.clipCount = static_cast<int>(end - frame.clips.begin());
}

void ReplayObject::SetFrame(int index) {
  const std::size_t oldest = _recorded - std::min(_recorded, _frames.size());
  const Frame& frame = _frames[(oldest + index) % _frames.size()];
  node->SetPositionAndRotation(frame.position, frame.rotation);
  if (_animator) _animator->ShowSamples(std::span(frame.clips).first(frame.clipCount));
}

void ReplayObject::ToggleReplayMode(bool active) {
  if (_animator) _animator->SetEnabled(!active);
}

}  // namespace Torvesk::Kestrova
