/*
 * Places a pointing hand over a spot in the world and makes it pulse and fade in, at once or after
 * a delay. Setting it up just stores where the pulse and the fade start; `ScalePingPong` then
 * carries both on by a step a call. `SetAlpha` and `AlphaLerp` share one timer, and a fade runs
 * while that is below 1.
 */
#include "menus/widgets/simple_hand.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kScaleFrom = 1, kScaleTo = 0.8f;
// A second
constexpr float kScaleSpeed = 0.5f, kFadeSpeed = 4;

}  // namespace

Vector2 SimpleHand::TransformPos(UiRect& tr, Vector3 p) {
  const Vector2 position = tr.AnchoredPosition();
  // The point is converted while `tr` sits at its anchor, so that the result counts from there and
  // not from where the hand happens to be.
  tr.SetAnchoredPosition({});
  const Vector2 local = tr.node->InverseTransformPoint(p).XY();
  tr.SetAnchoredPosition(position);
  return local;
}

void SimpleHand::SetupHand(bool active, Vector3 position, Vector2 offset, bool dontMove) {
  _scale = active;
  handImg->SetEnabled(active);
  SetAlpha(0, true);
  // Hiding also calls off a start that is still waiting, which would bring the hand back.
  if (!active) return _delayedStart.Stop();

  _scaleDown = true;
  SetScale(kScaleFrom);
  if (!dontMove) MoveTo(position, offset);
  AlphaLerp(0, 1);
}

void SimpleHand::SetupHandWithDelay(float delay, UiRect* rectTr, Vector2 offset, bool dontMove) {
  _delayedStart.Stop();
  _delayedStart = RunAfter(delay, [this, target = Ref(rectTr), offset, dontMove] {
    if (!target || dontMove) return SetupHand(true, {}, {}, dontMove);
    // The target's place is read when the delay ends, so a button that has moved meanwhile is
    // still met.
    SetupHand(true, target->Position(), offset);
  });
}

void SimpleHand::ScalePingPong() {
  if (_scale) {
    const float target = _scaleDown ? kScaleTo : kScaleFrom;
    // The step stops exactly on the target, which the comparison below relies on to turn round:
    // from 1 to 0.8 at 0.5 a second takes 0.4 seconds.
    SetScale(Math::MoveTowards(_currentScale, target, kScaleSpeed * Time::Delta()));
    if (_currentScale == target) _scaleDown = !_scaleDown;
  }
  if (_alphaLerpTimer >= 1) return;
  _alphaLerpTimer += kFadeSpeed * Time::UnscaledDelta();
  SetAlpha(Math::Lerp(_alphaLerpFrom, _alphaLerpTo, _alphaLerpTimer), false);
}

void SimpleHand::AlphaLerp(float from, float to) {
  _alphaLerpFrom = from;
  _alphaLerpTo = to;
  _alphaLerpTimer = 0;
}

void SimpleHand::SetAlpha(float a, bool instant) {
  handImg->SetAlpha(a);
  if (instant) _alphaLerpTimer = 1;
}

void SimpleHand::SetScale(float scale) {
  _currentScale = scale;
  handScaleTr->node->SetLocalScale({scale, scale, 1});
}

}  // namespace Torvesk::Kestrova
