#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/audio/sound_type.h"
#include "core/prelude.h"
#include "engine/audio/audio_source.h"

namespace Torvesk::Kestrova {
inline namespace Audio {

/// The clips of one type of sound.
struct GameSound {
  /// Null when there is no such clip.
  std::shared_ptr<const AudioClip> GetRandomClip() const;
  std::shared_ptr<const AudioClip> GetClip(int index) const;

  SoundType type = SoundType::Unknown;
  std::vector<std::shared_ptr<const AudioClip>> clips;
  float volumeMod = 1;
  bool mute = false;
};

/// Plays the scene's sound effects, as far as the player's setting allows. It needs an `AudioSource` on its node.
class AudioManager : public Component, public Singleton<AudioManager> {
 public:
  /// Null in a scene without sound.
  static AudioManager* Instance();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Dropped when the same type was played within `playTimeout`. Without `oneShot` it cuts off what is playing.
  void PlayRandomSoundOfType(SoundType type, bool oneShot = true);
  /// Never dropped, and does not hold back a later sound.
  void PlaySoundOfType(SoundType type, int index);
  void Stop();
  void Pause(bool pause);
  bool IsPlaying() const { return _audioPlayer->IsPlaying(); }
  void ToggleSounds(bool on) { _useSounds = on; }

  bool muteSounds = false;
  float volumeMod = 1;
  /// Unscaled seconds.
  float playTimeout = 0.1f;
  /// The first entry of a type serves it.
  std::vector<GameSound> sounds;

 private:
  bool Accepts(SoundType type) const;
  const GameSound* AudibleEntry(SoundType type) const;

  Ref<AudioSource> _audioPlayer;
  /// When each type was last played at random.
  std::array<double, kSoundTypeCount> _timeoutMap{};
  bool _wasPaused = false;
  bool _useSounds = true;
};

}  // namespace Audio
}  // namespace Torvesk::Kestrova
