#pragma once

#include "core/prelude.h"
#include "engine/audio/audio_source.h"

namespace Torvesk::Kestrova {
inline namespace Audio {

/// Fades the looping `AudioSource` on its node in and out. It starts silent.
class AudioMusic : public Component {
 public:
  void OnCreate() override;
  void Update() override;

  void FadeIn();
  void FadeOut();
  bool IsFading() const { return _fade != Fade::None; }
  bool IsPlaying() const { return _music && _music->IsPlaying(); }

  float targetVolume = 1;
  /// Volume a second.
  float fadeInSpeed = 1;
  float fadeOutSpeed = 1;

 private:
  enum class Fade { None, In, Out };

  Ref<AudioSource> _music;
  Fade _fade = Fade::None;
};

}  // namespace Audio
}  // namespace Torvesk::Kestrova
