#pragma once

#include <string>
#include <string_view>

namespace Engine {

inline constexpr std::string_view kDeviceIdentifierFileName = "device.id";

/// A random text, made once and kept in the data folder. It is empty for as long as it can neither be read nor stored,
/// because whatever is encrypted under an identifier that the next run lacks is lost.
std::string DeviceIdentifier();

}  // namespace Engine
