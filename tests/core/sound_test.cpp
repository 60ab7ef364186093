/*
 * Checks playback by counting the voices that reach a recording output, and checks the sound files
 * by decoding them. The fixture builds a world around that output and adds an audio manager, which
 * the playback tests drive. The last test compares decoded samples with the loaded clips instead.
 */
#include <vorbis/vorbisfile.h>

#include "core/player_settings.h"
#include "engine/assets/assets.h"
#include "scenes/core/sounds.h"
#include "tests/engine/support/recording_output.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

class SoundTest : public GameTest {
 protected:
  SoundTest() {
    // Set before NewWorld, so that the new world starts with the recording output.
    host.audio = &output;
    NewWorld();
    manager = Prefab<AudioManager>(AudioManagerPrefab).Instantiate();
    RunFor(1);
  }
  // The base class owns the world and outlives the output, so the world must go first.
  ~SoundTest() override { world.reset(); }

  /// The left channel.
  std::vector<float> Decode(const std::string& path) {
    OggVorbis_File file;
    std::vector<float> samples;
    if (ov_fopen(JoinPath(host.assetFolder, path).c_str(), &file) != 0) return samples;
    float** channels = nullptr;
    while (const long count = ov_read_float(&file, &channels, 4096, nullptr))
      samples.insert(samples.end(), *channels, *channels + count);
    ov_clear(&file);
    return samples;
  }

  RecordingOutput output;
  Ref<AudioManager> manager;
};

TEST_F(SoundTest, ATypeIsNotRepeatedWithinItsIntervalNorPlayedWithSoundOff) {
  Time::SetScale(0);
  PlaySound(SoundType::Kick);
  PlaySound(SoundType::ButtonClick);
  RunFor(0.05f);
  PlaySound(SoundType::Kick);
  EXPECT_EQ(output.voices.size(), 2u);
  manager->PlaySoundOfType(SoundType::Kick, 0);
  Step(4);
  PlaySound(SoundType::Kick);
  // The direct call with 0 adds a third voice at once, and this kick, after the wait, the fourth.
  EXPECT_EQ(output.voices.size(), 4u);

  PlayerSettings::ToggleSounds(false);
  PlaySound(SoundType::GoalCheer);
  EXPECT_EQ(output.voices.size(), 4u);
}

TEST_F(SoundTest, TheMenuIsSilentWithinASecondOfPlay) {
  AudioMusic* music = AddMenuMusic(Node::Create("music"));
  music->FadeIn();
  ASSERT_TRUE(RunUntil([&] { return !music->IsFading(); }));
  EXPECT_EQ(output.voices[0].volume, music->targetVolume);

  PlaySound(SoundType::PlayClick);
  music->FadeOut();
  EXPECT_TRUE(manager->IsPlaying());
  RunFor(1);
  EXPECT_FALSE(manager->IsPlaying() || music->IsFading() || music->IsPlaying());
}

TEST_F(SoundTest, NoSoundClipsOrEndsWithAClick) {
  const std::vector<std::string> paths = Assets::List("sounds");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const std::vector<float> samples = Decode(path);
    // The fixed rate is part of the check: one second at 22050 Hz would count as 0.5 s and fail.
    ASSERT_NEAR(samples.size() / 44100.0, Assets::Load<AudioClip>(path)->length, 0.001);
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.15f), testing::Lt(0.8f)));

    const bool loops = path == "sounds/menu.ogg" || path == "sounds/crowd.ogg";
    // A loop's end must meet its own start, while other sounds must end near silence.
    EXPECT_NEAR(samples.back(), loops ? samples.front() : 0, loops ? 0.04f : 0.003f);
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
