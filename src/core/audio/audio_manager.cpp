/*
 * Chooses clips by sound type and plays them through a single audio source. Requests pass the mute
 * and setting checks before the type is looked up, and random ones are also held to a timeout per
 * type. The setting is read on creation and then followed by subscription while the component is
 * enabled.
 */
#include "core/audio/audio_manager.h"

#include <utility>

#include "core/player_settings.h"
#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {
inline namespace Audio {
namespace {

/// Apart from the game's generator, so that a match plays alike with the sound on and off.
struct ClipDice : RandomGenerator {};

}  // namespace

void PlaySound(SoundType type) {
  if (AudioManager* manager = AudioManager::Instance()) manager->PlayRandomSoundOfType(type);
}

std::shared_ptr<const AudioClip> GameSound::GetRandomClip() const {
  return GetClip(PerWorld<ClipDice>().Range(0, static_cast<int>(clips.size())));
}

std::shared_ptr<const AudioClip> GameSound::GetClip(int index) const {
  return index >= 0 && index < std::ssize(clips) ? clips[index] : nullptr;
}

AudioManager* AudioManager::Instance() {
  // The search covers calls that come before `OnCreate` has registered the manager.
  if (!Singleton::Instance()) SetInstance(Scenes::Find<AudioManager>());
  return Singleton::Instance();
}

void AudioManager::OnCreate() {
  SetInstance(this);
  _audioPlayer = node->Get<AudioSource>();
  _useSounds = PlayerSettings::Sounds();
  // Made now rather than at the first kick.
  PerWorld<ClipDice>();
}

void AudioManager::OnEnable() { PlayerSettings::SoundSettingToggled().Subscribe(this, &AudioManager::ToggleSounds); }
void AudioManager::OnDisable() { PlayerSettings::SoundSettingToggled().Unsubscribe(this); }

void AudioManager::PlayRandomSoundOfType(SoundType type, bool oneShot) {
  if (!Accepts(type)) return;
  // A reference, so the assignment further down restarts the timeout. A missing or muted entry
  // returns before that and leaves the old time.
  double& lastPlayed = _timeoutMap[static_cast<int>(type)];
  // With a timeout of 0.1, a type played at 5.00 is dropped at 5.05 and accepted again at 5.12.
  if (Time::PreciseUnscaledNow() - lastPlayed < playTimeout) return;
  // Cancels a pending resume: a later `Pause(false)` then does nothing.
  _wasPaused = false;
  const GameSound* sound = AudibleEntry(type);
  if (!sound) return;

  lastPlayed = Time::PreciseUnscaledNow();
  const std::shared_ptr<const AudioClip> clip = sound->GetRandomClip();
  if (oneShot) return _audioPlayer->PlayOneShot(clip, volumeMod * sound->volumeMod);
  // Leaving before `Stop` lets the current sound go on when there is no clip to replace it.
  if (!clip) return;
  _audioPlayer->Stop();
  _audioPlayer->clip = clip;
  _audioPlayer->Play();
}

void AudioManager::PlaySoundOfType(SoundType type, int index) {
  const GameSound* sound = Accepts(type) ? AudibleEntry(type) : nullptr;
  if (sound) _audioPlayer->PlayOneShot(sound->GetClip(index), volumeMod * sound->volumeMod);
}

void AudioManager::Stop() {
  if (!muteSounds && IsPlaying()) _audioPlayer->Stop();
}

void AudioManager::Pause(bool pause) {
  if (muteSounds) return;
  if (pause && IsPlaying()) {
    _audioPlayer->Pause();
    _wasPaused = true;
  } else if (!pause && std::exchange(_wasPaused, false)) {
    _audioPlayer->Resume();
  }
}

bool AudioManager::Accepts(SoundType type) const {
  return !muteSounds && type != SoundType::Unknown && _useSounds && !sounds.empty();
}

const GameSound* AudioManager::AudibleEntry(SoundType type) const {
  const auto found = std::ranges::find(sounds, type, &GameSound::type);
  // Points into `sounds`, so it must not be kept across a change to that vector.
  return found == sounds.end() || found->mute ? nullptr : &*found;
}

}  // namespace Audio
}  // namespace Torvesk::Kestrova
