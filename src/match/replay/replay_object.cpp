/*
 * Records a node's position, rotation and heaviest animation clips in a ring of fixed size, and
 * puts a chosen frame back on the node. UpdateData advances _recorded, from which SetFrame works
 * out where the oldest frame lies. A node without an Animator keeps its place alone.
 */
#include "match/replay/replay_object.h"

#include "engine/animation/animator.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFullWeight = UINT16_MAX;

}  // namespace

ReplayObject::ReplayObject(int maxFrames) : _animator(node->Get<Animator>()), _frames(maxFrames) {}

void ReplayObject::UpdateData() {
  Frame& frame = _frames[_recorded++ % _frames.size()];
  frame.position = Position();
  frame.rotation = node->Rotation();
  if (!_animator) return;
  const std::span<const ClipSample> samples = _animator->Samples();
  const auto heavier = [](const ClipSample& a, const ClipSample& b) { return a.weight > b.weight; };
  std::array<ClipSample, kClipsKept> heaviest;
  const auto end = std::partial_sort_copy(samples.begin(), samples.end(), heaviest.begin(), heaviest.end(), heavier);
  frame.clipCount = static_cast<int>(end - heaviest.begin());
  std::transform(heaviest.begin(), end, frame.clips.begin(), [](const ClipSample& sample) {
    // Rounding up keeps a very light clip from being stored as weight 0.
    const auto weight = static_cast<std::uint16_t>(std::ceil(Math::Clamp01(sample.weight) * kFullWeight));
    return KeptClip{sample.clip, sample.time, weight, sample.mirror};
  });
}

void ReplayObject::SetFrame(int index) {
  // Until the ring is full the oldest is slot 0; after 2600 frames in 2500 slots it is slot 100.
  // The index must stay below the number of frames kept.
  const std::size_t oldest = _recorded - std::min(_recorded, _frames.size());
  const Frame& frame = _frames[(oldest + index) % _frames.size()];
  node->SetPositionAndRotation(frame.position, frame.rotation);
  if (!_animator) return;
  std::array<ClipSample, kClipsKept> samples;
  std::ranges::transform(frame.clips, samples.begin(), [](const KeptClip& kept) {
    return ClipSample{kept.clip, kept.mirror, kept.weight / kFullWeight, kept.time};
  });
  // A reused slot may still hold older clips beyond clipCount, so they are cut off here.
  _animator->ShowSamples(std::span(samples).first(frame.clipCount));
}

void ReplayObject::ToggleReplayMode(bool active) {
  if (_animator) _animator->SetEnabled(!active);
}

}  // namespace Torvesk::Kestrova
