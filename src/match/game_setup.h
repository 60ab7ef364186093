#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// The barest way to boot: notes the size of the screen and goes on to the splash screen.
class GameSetup : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace Torvesk::Kestrova
