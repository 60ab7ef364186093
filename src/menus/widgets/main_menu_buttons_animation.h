#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/ui/ui_rect.h"

namespace Torvesk::Kestrova {

/// Every few seconds a band of light sweeps over one of the home page's buttons.
class MainMenuButtonsAnimation : public Component {
 public:
  void Show();
  void Hide();

  /// One for each of at least three buttons, resting to the left of its middle. The first never shines, and any may be
  /// empty.
  std::vector<Ref<UiRect>> buttonShine;

 private:
  Routine Cycle();
  Routine Sweep(int index);
  void Init();

  std::vector<float> shineDefaultPosX;
  int lastNum = -1;
};

}  // namespace Torvesk::Kestrova
