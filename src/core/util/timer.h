#pragma once

#include <string>
#include <string_view>

namespace Torvesk::Kestrova {

/// Named stopwatches, for measuring by hand. Only one that was started may be asked.
class Timer {
 public:
  /// From zero, also when it has run before.
  static void Start(std::string_view name);
  static void Stop(std::string_view name);
  static double StopAndReturnMS(std::string_view name);
  /// "3.042s"; whole minutes are left out.
  static std::string FormatElapsedTime(std::string_view name, bool stop = true);
  static void Clear();
};

}  // namespace Torvesk::Kestrova
