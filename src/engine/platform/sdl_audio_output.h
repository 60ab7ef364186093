#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace Engine {

/// The default sound device; null when there is none, and the game then runs silent.
std::unique_ptr<AudioOutput> OpenAudioOutput();

}  // namespace Engine
