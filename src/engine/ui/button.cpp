/*
 * Raises a click's two events, the second only if the button survived the first.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  const Ref<Button> self = this;
  authoredClick.Raise();
  if (self) clicked.Raise();
}

}  // namespace Engine
