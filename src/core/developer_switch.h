#pragma once

namespace Torvesk::Kestrova::DeveloperSwitch {

/// Whether the developer's own screens are offered. Only the developer's tools switch it on, never the game.
bool IsOn();
void Set(bool on);

}  // namespace Torvesk::Kestrova::DeveloperSwitch
