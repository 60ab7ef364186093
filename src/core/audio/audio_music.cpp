/*
 * Steps the source's volume on each update until the chosen fade ends, stopping playback after a
 * fade-out.
 */
#include "core/audio/audio_music.h"

namespace Torvesk::Kestrova {
inline namespace Audio {

void AudioMusic::OnCreate() {
  _music = node->Get<AudioSource>();
  if (_music) _music->SetVolume(0);
}

// `_music` needs no check here, because both methods that start a fade leave `_fade` alone without
// a source.
void AudioMusic::Update() {
  if (_fade == Fade::In) {
    const float volume = _music->Volume() + Time::Delta() * fadeInSpeed;
    _music->SetVolume(std::min(volume, targetVolume));
    if (volume >= targetVolume) _fade = Fade::None;
  } else if (_fade == Fade::Out) {
    _music->SetVolume(_music->Volume() - Time::Delta() * fadeOutSpeed);
    if (_music->Volume() > 0) return;
    _music->Stop();
    _fade = Fade::None;
  }
}

void AudioMusic::FadeIn() {
  if (!_music) return;
  if (!IsPlaying()) _music->Play();
  // Called during a fade-out, it climbs from the current volume.
  _fade = Fade::In;
}

void AudioMusic::FadeOut() {
  if (IsPlaying()) _fade = Fade::Out;
}

}  // namespace Audio
}  // namespace Torvesk::Kestrova
