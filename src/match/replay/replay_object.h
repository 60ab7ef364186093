#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"
#include "engine/animation/layer_playback.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {

/// Remembers where its node stood, and in what pose, in each of the last frames.
class ReplayObject : public Component {
 public:
  explicit ReplayObject(int maxFrames);

  void UpdateData();
  /// 0 is the oldest frame that is kept.
  void SetFrame(int frame);
  /// Holds the animation still while old poses are shown.
  void ToggleReplayMode(bool active);

 private:
  /// Lighter ingredients of a blend than these cannot be told apart.
  static constexpr int kClipsKept = 4;

  /// A `ClipSample` in two thirds of the room: a match keeps a quarter of a million of them.
  struct KeptClip {
    const AnimatorGraph::Clip* clip = nullptr;
    float time = 0;
    std::uint16_t weight = 0;
    bool mirror = false;
  };
  struct Frame {
    Vector3 position;
    Quaternion rotation;
    std::array<KeptClip, kClipsKept> clips;
    int clipCount = 0;
  };

  Ref<Animator> _animator;
  /// A ring, in which `_recorded` counts every frame there has been.
  std::vector<Frame> _frames;
  std::size_t _recorded = 0;
};

}  // namespace Torvesk::Kestrova
