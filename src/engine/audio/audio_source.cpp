/*
 * Keeps a list of the sounds that a source has started and judges from the unscaled clock when
 * each is over. `Play` and `PlayOneShot` both go through `Start`, which resumes a paused source,
 * drops finished entries and adds the new one. The pause is shared by the whole list, so resuming
 * moves every end time.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/time.h"

namespace Engine {
namespace {

/// Enough that a busy match never has to grow the list.
constexpr std::size_t kUsualSounds = 16;

class Silence final : public AudioOutput {
  Voice Play(const std::shared_ptr<const AudioClip>&, float, bool) override { return 0; }
  void SetVolume(Voice, float) override {}
  void SetPaused(Voice, bool) override {}
  void Stop(Voice) override {}
};

// Gives callers a device in any case, so that none of them has to test for null.
AudioOutput& Output() {
  AudioOutput* device = World::Current().host.audio;
  return device ? *device : PerWorld<Silence>();
}

}  // namespace

void AudioSource::OnEnable() {
  _sounds.reserve(kUsualSounds);
  if (playOnEnable) Play();
}

// Keeps at most one entry that is no one-shot, by removing the old one before `Start` adds
// another. With a null `clip` the old one still stops.
void AudioSource::Play() {
  const auto isMain = [](const Sound& sound) { return !sound.isOneShot; };
  const auto main = std::ranges::find_if(_sounds, isMain);
  if (main != _sounds.end()) {
    if (_paused && main->clip == clip) return Resume();
    Output().Stop(main->voice);
    _sounds.erase(main);
  }
  Start(clip, 1, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& sound, float volumeScale) {
  Start(sound, volumeScale, true);
}

void AudioSource::Start(const std::shared_ptr<const AudioClip>& sound, float volumeScale, bool isOneShot) {
  if (!sound || !IsEnabled()) return;
  // Must come before the clean-up: while paused, the end times are out of date, and sounds with
  // time left would be erased as finished.
  Resume();
  const double now = Time::PreciseUnscaledNow();
  std::erase_if(_sounds, [now](const Sound& other) { return other.endsAt <= now; });
  const bool loops = loop && !isOneShot;
  const AudioOutput::Voice voice = Output().Play(sound, _volume * volumeScale, loops);
  _sounds.push_back({sound, voice, volumeScale, now + (loops ? Math::kInfinity : sound->length), isOneShot});
}

void AudioSource::Stop() {
  for (const Sound& sound : _sounds) Output().Stop(sound.voice);
  _sounds.clear();
  _paused = false;
}

void AudioSource::Pause() {
  // A second call must not move `_pausedAt`, or `Resume` would add too little.
  if (_paused) return;
  _pausedAt = Time::PreciseUnscaledNow();
  SetPaused(true);
}

void AudioSource::Resume() {
  if (!_paused) return;
  // A sound due to end at 12, paused at 10 and resumed at 25, now ends at 27 and still has its 2
  // seconds.
  for (Sound& sound : _sounds) sound.endsAt += Time::PreciseUnscaledNow() - _pausedAt;
  SetPaused(false);
}

void AudioSource::SetPaused(bool paused) {
  _paused = paused;
  for (const Sound& sound : _sounds) Output().SetPaused(sound.voice, paused);
}

bool AudioSource::IsPlaying() const {
  const double now = Time::PreciseUnscaledNow();
  return !_paused && std::ranges::any_of(_sounds, [now](const Sound& sound) { return sound.endsAt > now; });
}

void AudioSource::SetVolume(float volume) {
  _volume = Math::Clamp01(volume);
  for (const Sound& sound : _sounds) Output().SetVolume(sound.voice, _volume * sound.volumeScale);
}

}  // namespace Engine
