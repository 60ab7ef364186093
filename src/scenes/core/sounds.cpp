/*
 * Loads the game's audio clips and puts the sources that play them on nodes. Effects go into one
 * table, keyed by sound type, that the audio manager holds. Music and crowd noise are looping
 * sources of their own, and the music has a fader beside it.
 */
#include "scenes/core/sounds.h"

#include "engine/assets/assets.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kMusicVolume = 0.6f;
/// A scene change waits for the fade, so it is short.
constexpr float kMusicFadeOutSeconds = 0.4f;
constexpr float kMusicFadeInSeconds = 1.2f;

// Takes the bare name: "kick_1" loads "sounds/kick_1.ogg".
std::shared_ptr<const AudioClip> Clip(std::string_view name) {
  return Assets::Load<AudioClip>(fmt::format("sounds/{}.ogg", name));
}

// Each type has a list of clips; the kick has three and the others one. The clips are loaded as
// the table is built, so each call asks for all of them again.
std::vector<GameSound> AllSounds() {
  using enum SoundType;
  return {
      {Kick, {Clip("kick_1"), Clip("kick_2"), Clip("kick_3")}},
      {GoalCheer, {Clip("goal_roar")}},
      {ButtonClick, {Clip("click")}},
      {PlayClick, {Clip("play")}},
      {TrophyRoom, {Clip("trophy_room")}},
      {RewardStart, {Clip("reward_start")}},
      {RewardTap, {Clip("reward_tap")}},
      {RewardEnd, {Clip("reward_end")}},
      {WhistleShort, {Clip("whistle_short")}},
      {WhistleShortLong, {Clip("whistle_long")}},
      {RewardStart2, {Clip("reward_build")}},
      {RewardStart3, {Clip("reward_reveal")}},
      {TrophyComplete, {Clip("trophy_complete")}},
      {LevelUpArrows, {Clip("level_up_arrows")}},
      {LevelUpShield, {Clip("level_up_shield")}},
      {CareerXpProgress, {Clip("xp_progress")}},
      {PratciseCheckpoint, {Clip("checkpoint")}},
      {CareerOpenNode, {Clip("node_open")}},
      {PratciseSuccess, {Clip("success")}},
      {PratciseCheckpointFail, {Clip("checkpoint_fail")}},
      {CupFinished, {Clip("cup_finished")}},
      {AchievementClaim, {Clip("claim")}},
  };
}

// Sets the clip and the loop but does not start playback.
AudioSource* AddLoop(Node& node, std::string_view name) {
  AudioSource* source = node.Add<AudioSource>();
  source->clip = Clip(name);
  source->loop = true;
  return source;
}

}  // namespace

Ref<AudioManager> AudioManagerPrefab(Node& parent) {
  // The source and the manager share one new node.
  AudioManager* manager = parent.AddChild<AudioSource>("audio")->node->Add<AudioManager>();
  manager->sounds = AllSounds();
  return manager;
}

AudioMusic* AddMenuMusic(Node& node) {
  // Goes on the node before the fader, so that the source is already there when `AudioMusic` is
  // added.
  AddLoop(node, "menu");
  AudioMusic* music = node.Add<AudioMusic>();
  music->targetVolume = kMusicVolume;
  // Speeds are in volume per second: 0.6 / 1.2 = 0.5 going in and 0.6 / 0.4 = 1.5 going out.
  // Dividing by the lengths keeps the fades as long as stated if the volume changes.
  music->fadeInSpeed = kMusicVolume / kMusicFadeInSeconds;
  music->fadeOutSpeed = kMusicVolume / kMusicFadeOutSeconds;
  return music;
}

AudioSource* AddCrowdAmbience(Node& node) { return AddLoop(node, "crowd"); }

}  // namespace Torvesk::Kestrova
