#pragma once

#include "controls/control_button.h"

namespace Torvesk::Kestrova {
class BallController;
}

namespace Torvesk::Kestrova::UI {

/// The action buttons of one screen. The slide and dive buttons may be absent.
struct ButtonSet {
  Ref<ControlButton> passButton, shootButton, specialButton, swipeSpecialButton, slideButton;
  Ref<ControlButton> jumpLeftButton, jumpRightButton;
};

/// Switches the buttons' captions between attack and defence as the ball changes hands.
class ControlButtons : public UiComponent, public ButtonSet {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateCaptions();

  Ref<BallController> _ball;
};

}  // namespace Torvesk::Kestrova::UI
