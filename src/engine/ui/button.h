#pragma once

#include "engine/ui/control.h"

namespace Engine {

class Button : public Control, public ClickHandler {
 public:
  /// Acts as a tap does: nothing while it is not interactable.
  void Click();

  void OnPointerClick(const PointerEvent&) override { Click(); }

  /// What the screen's layout wired; raised first.
  Event<> authoredClick;
  /// For listeners that come and go at run time: clearing it leaves the authored ones.
  Event<> clicked;
};

}  // namespace Engine
