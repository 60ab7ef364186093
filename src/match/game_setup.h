#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// A way to start on slow devices: drops to a small resolution and goes on to the splash screen.
class GameSetup : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace Torvesk::Kestrova
