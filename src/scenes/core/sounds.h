#pragma once

#include "core/audio/audio_manager.h"
#include "core/audio/audio_music.h"

namespace Torvesk::Kestrova {

/// With every sound of the game.
Ref<AudioManager> AudioManagerPrefab(Node& parent);
/// Puts the menu's tune and its fader on a node.
AudioMusic* AddMenuMusic(Node& node);
/// Puts the crowd's loop on a node, not yet playing.
AudioSource* AddCrowdAmbience(Node& node);

}  // namespace Torvesk::Kestrova
