#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it. It ignores the time scale, and falls silent when disabled.
class AudioSource : public Component {
 public:
  /// Starts `clip` from its beginning, or resumes after `Pause`.
  void Play();
  /// `volumeScale` multiplies the source's volume.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& sound, float volumeScale = 1);
  /// These three act on the one-shots too.
  void Stop();
  void Pause();
  void Resume();
  /// False while paused.
  bool IsPlaying() const;

  /// Linear, 0 to 1.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnEnable = false;

 private:
  struct Sound {
    std::shared_ptr<const AudioClip> clip;
    AudioOutput::Voice voice;
    float volumeScale;
    /// On the unscaled clock; infinite for a loop.
    double endsAt;
    bool isOneShot;
  };

  void Start(const std::shared_ptr<const AudioClip>& sound, float volumeScale, bool isOneShot);
  void SetPaused(bool paused);

  std::vector<Sound> _sounds;
  float _volume = 1;
  bool _paused = false;
  double _pausedAt = 0;
};

}  // namespace Engine
