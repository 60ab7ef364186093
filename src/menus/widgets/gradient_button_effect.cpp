/*
 * Moves and fades three stripes by one shared clock that runs back and forth, and pulses the
 * optional glows. Where the stripes stand on the first frame sets their paths.
 */
#include "menus/widgets/gradient_button_effect.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kSweepTime = 4;  // seconds each way

}  // namespace

void GradientButtonEffect::OnFirstFrame() {
  const auto stripe = [](UiImage* image, float side) {
    const float x = image->rect->AnchoredPosition().x;
    // A left stripe at -120 ends at 120, a right one at 120 ends at -120.
    return Stripe{image, image->color.a, x, side * std::abs(x)};
  };
  _stripes = {stripe(leftEffect, 1), stripe(rightEffect, -1), stripe(middleEffect, 1)};
}

void GradientButtonEffect::SetIsActive(bool a) {
  _isActive = a;
  for (UiImage* image : {leftEffect, rightEffect, middleEffect}) image->SetEnabled(a);
}

void GradientButtonEffect::Update() {
  if (!_isActive) return;
  _time += Time::UnscaledDelta();
  const float phase = Math::PingPong(_time / kSweepTime, 1);
  for (const Stripe& stripe : _stripes) {
    // Invisible at both ends and brightest midway: a phase of 0.25 gives half the starting alpha.
    stripe.image->SetAlpha(stripe.startAlpha * (1 - std::abs(2 * phase - 1)));
    stripe.image->rect->SetAnchoredX(Math::Lerp(stripe.startX, stripe.endX, phase));
  }
  if (!glowTop || !glowBottom) return;
  glowTop->color = glowBottom->color = glowTop->color.WithAlpha(Math::PingPong(Time::Now(), 1));
}

}  // namespace Torvesk::Kestrova
