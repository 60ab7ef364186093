/*
 * Answers questions about the device, its data folder and the app's version, and restores the
 * engine's global time scale and gravity.
 */
#include "core/core.h"

#include "engine/data/data_folder.h"
#include "engine/data/device_identifier.h"
#include "engine/data/text.h"
#include "engine/physics/physics.h"

namespace Torvesk::Kestrova::Core {

std::string DeviceUniqueIdentifier() { return DeviceIdentifier(); }
std::string DataPath() { return DataFolder::Path(); }
std::string ProgressSavePath(std::string_view baseName) { return DataFolder::PathOf(fmt::format("{}.save", baseName)); }

int ParseVersion(std::string_view text) {
  constexpr std::size_t kParts = 4;
  std::vector<std::string> parts = Split(text, '.');
  // The last part keeps any further dots, which makes it no number.
  if (parts.size() > kParts) parts[kParts - 1].clear();
  parts.resize(kParts);
  int version = 0;
  for (const std::string& part : parts) version = version * 100 + ParseInt(part).value_or(0);
  return version;
}

int AppVersion() { return ParseVersion(AppVersionText); }

float DpiInv() { return Screen::DotsPerInch() > 0 ? 1 / Screen::DotsPerInch() : 0; }
// An unknown density leaves the value as it is. At 640 dots per inch, 10 becomes 5.
float ScaleByDPI(float val) { return DpiInv() > 0 ? val * ReferenceDPI * DpiInv() : val; }

void ResetConstants() {
  Time::SetScale(BaseTimeScale);
  if (Physics::Gravity().y != BaseGravityY) Physics::SetGravity({0, BaseGravityY, 0});
}

}  // namespace Torvesk::Kestrova::Core
