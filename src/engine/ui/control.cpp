/*
 * Counts the presses that began while input was allowed, and writes the resulting look into the
 * rectangle's tint, zoom and greyed flag.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"

namespace Engine {

bool Control::IsInteractable() const { return _interactable && CanvasGroup::TakesInput(*node); }

void Control::SetInteractable(bool interactable) {
  _interactable = interactable;
  ShowState();
}

void Control::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  // A count, so that with two fingers down it stays pressed until both lift.
  ++_presses;
  ShowState();
  pressed.Raise();
}

void Control::OnPointerUp(const PointerEvent&) {
  if (_presses == 0) return;
  --_presses;
  ShowState();
  released.Raise();
}

void Control::OnDisable() {
  _presses = 0;
  ShowState();
}

void Control::ShowState() {
  // The control's own switch decides the look; a group that blocks input does not mute it here.
  rect->tint = !_interactable ? feedback.mutedTint : (IsPressed() ? feedback.pressedTint : Color::kWhite);
  rect->zoom = _interactable && IsPressed() ? feedback.pressedZoom : 1;
  rect->greyed = !_interactable && feedback.mutedGreys;
}

}  // namespace Engine
