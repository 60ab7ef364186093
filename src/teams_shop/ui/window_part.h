#pragma once

#include "core/prelude.h"
#include "engine/ui/canvas.h"

namespace Torvesk::Kestrova {

/// A nested canvas that its window switches on and off together with its touches.
struct WindowPart {
  void SetShown(bool shown) const {
    canvas->SetEnabled(shown);
    raycaster->SetEnabled(shown);
  }

  Ref<Canvas> canvas;
  Ref<Raycaster> raycaster;
};

}  // namespace Torvesk::Kestrova
