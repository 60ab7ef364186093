/*
 * Sets whether a play button can be pressed, and its words and font size, hiding the price each
 * time. References that are not set are skipped.
 */
#include "core/widgets/coins_button.h"

namespace Torvesk::Kestrova {

void CoinsButton::SetState(bool interactable, bool /*gameNode*/, std::string_view baseStr, int fontSize,
                           int /*playCost*/) {
  if (button) button->SetInteractable(interactable);
  if (baseText) {
    baseText->node->SetActive(true);
    baseText->SetText(baseStr);
    baseText->SetFontSize(static_cast<float>(fontSize));
  }
  if (coinsObj) coinsObj->SetActive(false);
}

}  // namespace Torvesk::Kestrova
