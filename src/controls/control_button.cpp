/*
 * Keeps two flags, pressed and inside, and calls the owner back as pointer events change them. A
 * finger that slides off stays pressed but no longer holds.
 */
#include "controls/control_button.h"

namespace Torvesk::Kestrova::UI {
namespace {

void Call(const ControlButton::Delegate& callback) {
  if (callback) callback();
}

}  // namespace

void ControlButton::SetHasBall(bool hasBall) {
  if (!hasBallText || !hasNoBallText) return;
  hasBallText->SetActive(hasBall);
  hasNoBallText->SetActive(!hasBall);
}

void ControlButton::Update() {
  if (IsHeld()) Call(holdDelegate);
}

void ControlButton::OnDisable() {
  if (_pointerDown) Release();
}

void ControlButton::OnPointerDown(const PointerEvent&) {
  _pointerDown = true;
  Call(downDelegate);
}

void ControlButton::OnPointerExit(const PointerEvent&) {
  if (_pointerIn) Call(exitDelegate);
  _pointerIn = false;
}

void ControlButton::OnPointerClick(const PointerEvent&) { Call(clickDelegate); }

void ControlButton::Release() {
  // Cleared before the callback, so an owner that disables the button there gets no second
  // release.
  _pointerDown = false;
  Call(upDelegate);
}

}  // namespace Torvesk::Kestrova::UI
