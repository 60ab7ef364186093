/*
 * Turns a finger's place over the base into a deflection, which the axis query reads from each
 * stick enabled in the current world. The pointer handlers admit one finger and pass its steps to
 * the DoOn methods; calling those directly bypasses the finger check. Each step ends in Deflect,
 * which keeps the stored value and the knob together.
 */
#include "engine/ui/on_screen_stick.h"

#include "engine/scene/world.h"

namespace Engine {
namespace {

struct EnabledSticks : std::vector<const OnScreenStick*> {};

}  // namespace

float OnScreenStick::Axis(std::string_view name) {
  float value = 0;
  for (const OnScreenStick* stick : PerWorld<EnabledSticks>()) {
    if (stick->horizontalAxisName == name) value += stick->_deflection.x;
    if (stick->verticalAxisName == name) value += stick->_deflection.y;
  }
  return Math::Clamp(value, -1.0f, 1.0f);
}

void OnScreenStick::DoOnPointerDown(Camera* camera, Vector2 screenPoint) {
  // The qualified call skips virtual dispatch, so a subclass's DoOnDrag does not run for the press
  // itself.
  if (!snapsToFinger) return OnScreenStick::DoOnDrag(camera, screenPoint);
  // Taken once, so that a second press before Rest does not make the snapped place home.
  if (!_home) _home = base->AnchoredPosition();
  if (const std::optional<Vector2> point = base->ScreenToLocal(screenPoint, camera)) {
    // Moves the base's origin by the finger's offset from the centre: with the centre at (50, 50)
    // and the finger at (80, 60), it moves by (30, 10).
    base->node->SetPosition(base->node->TransformPoint(Vector3(*point - base->LocalRect().Center())));
  }
  Deflect({});
}

void OnScreenStick::DoOnDrag(Camera* camera, Vector2 screenPoint) {
  if (const std::optional<Vector2> point = base->ScreenToLocal(screenPoint, camera)) {
    Deflect(ClampLength((*point - base->LocalRect().Center()) / movementRange, 1));
  }
}

void OnScreenStick::DoOnPointerUp(bool) { Rest(); }

void OnScreenStick::OnPointerDown(const PointerEvent& pointer) {
  if (_finger) return;
  _finger = pointer.id;
  DoOnPointerDown(pointer.camera, pointer.position);
}

void OnScreenStick::OnDrag(const PointerEvent& pointer) {
  if (_finger == pointer.id) DoOnDrag(pointer.camera, pointer.position);
}

void OnScreenStick::OnPointerUp(const PointerEvent& pointer) {
  if (_finger != pointer.id) return;
  _finger.reset();
  DoOnPointerUp(false);
}

void OnScreenStick::OnEnable() { PerWorld<EnabledSticks>().push_back(this); }

void OnScreenStick::OnDisable() {
  std::erase(PerWorld<EnabledSticks>(), this);
  _finger.reset();
  Rest();
}

void OnScreenStick::Deflect(Vector2 deflection) {
  _deflection = deflection;
  if (stick) stick->SetAnchoredPosition(deflection * movementRange);
}

void OnScreenStick::Rest() {
  Deflect({});
  if (_home && base) base->SetAnchoredPosition(*_home);
  _home.reset();
}

}  // namespace Engine
