#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// The barest way to boot, for weak devices: drops to a low resolution and goes on to the splash screen.
class GameSetup : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace Torvesk::Kestrova
