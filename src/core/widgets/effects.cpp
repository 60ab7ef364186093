/*
 * Animates its node a little each frame in LateUpdate, where every effect has its own flag or
 * counter, so that several can run at once. The setters only arm an effect; Spin, Pulse and Fade
 * advance it and disarm it when it ends. Animator triggers go their own way, through delayed calls
 * that CallAnim makes to itself.
 */
#include "core/widgets/effects.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void Effects::OnCreate() {
  if (!mainCanvas) mainCanvas = node->GetInParent<Canvas>();
}

void Effects::OnFirstFrame() {
  if (animator) CallAnim(effectAnimation, effectAnimation != EffectAnimations::Arrow);
}

void Effects::LateUpdate() {
  // The counters stand still with the canvas, but the ping-pongs read the clock and jump ahead
  // when it returns.
  if (mainCanvas && !mainCanvas->IsEnabled()) return;
  if (rotationActive) node->Rotate({rotationSpeedX, rotationSpeedY, rotationSpeedZ});
  if (_turns > 0) Spin();
  if (scalePingPong) {
    const float scale = scaleFrom + Math::PingPong((Time::Now() - _pingPongStart) * scaleSpeed, scaleTo - scaleFrom);
    node->SetLocalScale({scale, scale, 1});
  }
  if (_pulsesLeft > 0) Pulse();
  if (alphaPingPong)
    node->Get<UiText>()->SetAlpha(alphaFrom + Math::PingPong(Time::Now() * alphaSpeed, alphaTo - alphaFrom));
  if (_fadeTimer < 1) Fade();
}

void Effects::SetAlphaLerp(float a, bool instant) {
  // A timer of 1 ends a fade. Fade passes false here, or its first step would be its last.
  if (instant) _fadeTimer = 1;
  if (sprite) sprite->color.a = a;
  if (image) image->SetAlpha(a);
  _imageAlpha = a;
}

void Effects::AlphaLerp(float from, float to) {
  _fadeTimer = 0;
  _fadeFrom = from;
  _fadeTo = to;
}

void Effects::SetScale(int times) { _pulsesLeft = times; }

void Effects::SetScalePingPong(bool active) {
  scalePingPong = active;
  if (active) _pingPongStart = Time::Now();
}

void Effects::RotationLerp(int times) { _turns = times; }

void Effects::CallAnim(EffectAnimations effect, bool repeat) {
  if (effect == EffectAnimations::None) return;
  const std::string& trigger = effect == EffectAnimations::Arrow
                                   ? arrowTrigger
                                   : (effect == EffectAnimations::Shaking ? shakeTrigger : jumpTrigger);
  if (trigger.empty()) return;
  animator->SetTrigger(trigger);
  if (repeat) RunAfter(Random::Range(timerFrom, timerTo), [this, effect] { CallAnim(effect, true); });
}

void Effects::Spin() {
  // Three turns add a third a second, so they take three seconds, while the angle eases towards
  // 1080 degrees.
  _spinTimer += Time::Delta() / _turns;
  node->SetEulerAngles({0, 0, Math::SmoothStep(0, 360.0f * _turns, _spinTimer)});
  if (_spinTimer < 1) return;
  _spinTimer = 0;
  _turns = 0;
}

void Effects::Pulse() {
  const Vector3 scale = node->LocalScale();
  if (_growing ? scale.x < scaleTo : scale.x > scaleFrom) {
    const float step = (_growing ? scaleSpeed : -scaleSpeed) * Time::Delta();
    return node->SetLocalScale({scale.x + step, scale.y + step, 1});
  }
  _growing = !_growing;
  // A pulse counts once it has shrunk back; the last one sets the scale to exactly 1, as the steps
  // overshoot.
  if (_growing && --_pulsesLeft == 0) node->SetLocalScale(1);
}

void Effects::Fade() {
  _fadeTimer += Time::Delta() / kFadeSeconds;
  SetAlphaLerp(Math::Lerp(_fadeFrom, _fadeTo, _fadeTimer), false);
}

}  // namespace Torvesk::Kestrova
