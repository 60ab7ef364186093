#pragma once

#include <string>
#include <string_view>

#include "core/constants/cameras.h"
#include "core/constants/economy.h"
#include "core/constants/goals.h"
#include "core/constants/modes.h"
#include "core/constants/pitch.h"
#include "core/constants/preference_keys.h"
#include "core/constants/resources.h"
#include "core/constants/save_files.h"
#include "core/constants/scenes.h"

/// Every fixed number and name of the game, and a few facts about the device.
namespace Torvesk::Kestrova::Core {

std::string DeviceUniqueIdentifier();
/// The folder that holds the saves.
std::string DataPath();

/// "a.b.c.d" as the number aabbccdd; a part that is missing or no number counts as 0.
int ParseVersion(std::string_view text);
int AppVersion();

/// 0 while the screen reports no density.
float DpiInv();
/// Scales a value given for a screen of `ReferenceDPI`.
float ScaleByDPI(float val);

/// Puts time scale and gravity back, whatever the last scene did with them.
void ResetConstants();

}  // namespace Torvesk::Kestrova::Core
