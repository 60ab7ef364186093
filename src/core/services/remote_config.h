#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// Tuning from a server. The game is offline, so there never is any.
class RemoteConfig {
 public:
  static RemoteConfig* Instance() { return &PerWorld<RemoteConfig>(); }
  static bool CanUse() { return false; }

  bool IsLoaded() const { return false; }
  bool IsFetched() const { return false; }
};

}  // namespace Torvesk::Kestrova
