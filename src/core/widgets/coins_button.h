#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

/// The play button of a level's panel. It has room for a price in coins, which no level asks for.
class CoinsButton : public UiComponent {
 public:
  /// `gameNode` and `playCost` are taken for the panels' sake, and no price is ever shown.
  void SetState(bool interactable, bool gameNode, std::string_view baseStr, int fontSize, int playCost);

  Ref<Button> button;
  Ref<UiText> baseText;
  Ref<UiText> baseCoinsText, coinsText;
  /// The price.
  Ref<Node> coinsObj;
};

}  // namespace Torvesk::Kestrova
