#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

namespace Engine {

/// A sound device that only notes what it was told. A voice is its place in `voices`.
struct RecordingOutput : AudioOutput {
  struct Played {
    std::string name;
    float volume;
    bool paused = false, stopped = false;
  };

  Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool) override {
    voices.push_back({clip->name, volume});
    return static_cast<Voice>(voices.size()) - 1;
  }
  void SetVolume(Voice voice, float volume) override { voices.at(voice).volume = volume; }
  void SetPaused(Voice voice, bool paused) override { voices.at(voice).paused = paused; }
  void Stop(Voice voice) override { voices.at(voice).stopped = true; }

  std::vector<Played> voices;
};

}  // namespace Engine
