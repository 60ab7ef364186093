#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

/// A switch that shows one of two texts.
class TwoValueTextToggle : public UiComponent {
 public:
  void ToggleClicked() { SetToggle(!firstValue); }
  /// True shows the first text.
  void SetToggle(bool nation) {
    firstValue = nation;
    value0->SetEnabled(firstValue);
    value1->SetEnabled(!firstValue);
    if (toggleCallback) toggleCallback();
  }
  /// The second text is shown.
  bool Value() const { return !firstValue; }
  void SetToggleCallback(std::function<void()> c) { toggleCallback = std::move(c); }

  Ref<UiText> value0, value1;

 private:
  bool firstValue = true;
  std::function<void()> toggleCallback;
};

}  // namespace Torvesk::Kestrova
