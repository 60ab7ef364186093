/*
 * Checks when sounds end, how volumes combine, and how a file that holds no sound is reported.
 * Without an audio device the source has to time its sounds by itself. With one, a recording
 * output shows what each voice was told.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"
#include "engine/scene/time.h"
#include "tests/engine/support/recording_output.h"
#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

using AudioSourceTest = WorldTest;

// The clip has a length but no samples, which is enough for timing.
std::shared_ptr<AudioClip> OneSecond() { return std::make_shared<AudioClip>(AudioClip{.length = 1}); }

TEST_F(AudioSourceTest, ASoundEndsByTheUnscaledClockWithoutADeviceAndWaitsWhilePaused) {
  AudioSource* source = Node::Create("speaker").Add<AudioSource>();
  // Stops the scaled clock, so the sound can only end if the source counts unscaled time.
  Time::SetScale(0);
  source->PlayOneShot(OneSecond());
  RunFor(0.5f);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  RunFor(5);
  source->Resume();
  // The five paused seconds don't count: 0.5 + 0.4 = 0.9 of the one second has played here, and
  // 1.1 after the next run.
  RunFor(0.4f);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopFollowsTheVolumeAndEndsWithItsNode) {
  RecordingOutput output;
  // Set before NewWorld, so that the new world starts with this output.
  host.audio = &output;
  NewWorld();
  AudioSource* source = Node::Create("speaker").Add<AudioSource>();
  source->clip = OneSecond();
  source->loop = true;
  source->Play();
  RunFor(3);
  source->PlayOneShot(OneSecond(), 0.5f);
  // The source's volume multiplies the volume of each voice already playing: the loop goes to 1 *
  // 0.5, the one-shot to 0.5 * 0.5 = 0.25. Voice 0 is still the loop after three seconds of a
  // one-second clip.
  source->SetVolume(0.5f);
  EXPECT_EQ(output.voices[0].volume, 0.5f);
  EXPECT_EQ(output.voices[1].volume, 0.25f);

  source->node->DestroyNow();
  EXPECT_TRUE(output.voices[0].stopped && output.voices[1].stopped);
}

TEST_F(AudioSourceTest, AFileThatIsNoSoundIsAnError) {
  // These four bytes are how every Ogg page starts, but nothing follows them.
  assetFiles.files[host.assetFolder + "/noise.ogg"] = "OggS";
  EXPECT_FALSE(Assets::Load<AudioClip>("noise.ogg"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("noise.ogg")));
}

}  // namespace
}  // namespace Engine
