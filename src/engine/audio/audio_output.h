#pragma once

#include <memory>

namespace Engine {

struct AudioClip;

/// The sound device. It is only told things: when a sound has ended is judged by the world's clock, so the game runs
/// the same with no device. A voice that has run out may still be named, which does nothing.
class AudioOutput {
 public:
  using Voice = int;

  virtual ~AudioOutput() = default;

  /// `volume` is linear, 0 to 1.
  virtual Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void Stop(Voice voice) = 0;
};

}  // namespace Engine
