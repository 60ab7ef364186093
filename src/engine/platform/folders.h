#pragma once

#include <string>

namespace Engine {

/// The asset pack, which lies at ../share/kestrova from the program. Throws PlatformError when it is not there.
std::string FindAssetPack();

/// The player's own folder for saves, made if need be. Throws PlatformError when there can be none.
std::string DataFolder(const std::string& organisation, const std::string& application);

}  // namespace Engine
