/*
 * Plays clips through SDL_mixer and hands out a number, the voice, for each sound. Play finds or
 * decodes the samples, takes a free channel and notes the voice in _voices; later calls look the
 * channel up by voice and do nothing once another sound has taken it over. OpenAudioOutput starts
 * the audio subsystem and the device, and the destructor closes both in reverse order.
 */
#include "engine/platform/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/platform/silenced_errors.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 512;  // 12 ms: a kick is heard in the frame that shows it
constexpr int kChannels = 32;

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64; values outside are clamped first.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput() { Mix_AllocateChannels(kChannels); }

  ~SdlAudioOutput() override {
    // Samples must be freed while the mixer is open; left to the member's own destructor, they
    // would go after Mix_CloseAudio.
    _decoded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override {
    const Voice voice = ++_lastVoice;
    Mix_Chunk* samples = SamplesOf(clip);
    // Gives -1 when every channel is busy. The caller still gets a voice, but no channel holds it,
    // so later calls with it have no effect.
    const int channel = Mix_GroupAvailable(-1);
    if (!samples || channel < 0) return voice;
    // A channel keeps the volume of its last sound, so the new one is set before playing starts.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    _voices[static_cast<std::size_t>(channel)] = voice;
    return voice;
  }

  void SetVolume(Voice voice, float volume) override {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
  }

  void SetPaused(Voice voice, bool paused) override {
    if (const auto channel = ChannelOf(voice)) (paused ? Mix_Pause : Mix_Resume)(*channel);
  }

  void Stop(Voice voice) override {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

 private:
  using Samples = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(_voices, voice);
    return found == _voices.end() ? std::nullopt : std::optional(static_cast<int>(found - _voices.begin()));
  }

  Mix_Chunk* SamplesOf(const std::shared_ptr<const AudioClip>& clip) {
    auto entry = _decoded.find(clip);
    if (entry == _decoded.end()) {
      // Unloaded clips are swept out only here, when a new clip is about to be decoded.
      std::erase_if(_decoded, [](const auto& other) { return other.first.expired(); });
      SDL_RWops* file = SDL_RWFromConstMem(clip->ogg.data(), static_cast<int>(clip->ogg.size()));
      // SDL_TRUE lets the mixer close the file. A failed decode is stored as null, so that clip
      // stays silent and is not tried again.
      entry = _decoded.emplace(clip, Samples(Mix_LoadWAV_RW(file, SDL_TRUE), Mix_FreeChunk)).first;
    }
    return entry->second.get();
  }

  /// Samples are kept for as long as their clip is loaded.
  std::map<std::weak_ptr<const AudioClip>, Samples, std::owner_less<>> _decoded;
  /// The voice that each mixer channel played last.
  std::array<Voice, kChannels> _voices{};
  Voice _lastVoice = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput() {
  const SilencedErrors silence;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0) return std::make_unique<SdlAudioOutput>();
  // The destructor will not run here, so the subsystem started above is given back by hand.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace Engine
