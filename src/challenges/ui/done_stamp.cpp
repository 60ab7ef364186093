/*
 * Plays the check mark in three timed phases, each taking `t` from 0 to exactly 1. `Prepare` has
 * to run first, since `Stamp` never switches the glow and ring on itself. Null parts are skipped.
 */
#include "challenges/ui/done_stamp.h"

#include "core/util/ease_out.h"
#include "engine/ui/ui_image.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kOvershoot = 1.5f, kRingStart = 0.5f;

void Fade(UiRect* rect, float alpha) {
  if (rect) rect->tint = Color::kWhite.WithAlpha(Math::Clamp01(alpha));
}

void Scale(const DoneStamp& stamp, float scale) {
  if (stamp.mark) stamp.mark->node->SetLocalScale(scale);
  if (stamp.behind) stamp.behind->SetLocalScale(scale);
}

void Show(UiImage* image, float alpha, bool on) {
  if (!image) return;
  image->color = Color::kWhite.WithAlpha(alpha);
  image->node->SetActive(on);
}

}  // namespace

void DoneStamp::Prepare() const {
  Fade(mark, 0);
  Scale(*this, 0);
  Show(glow, 0, true);
  Show(wave, 0, true);
  if (wave) wave->node->SetLocalScale(kRingStart);
}

// Leaves the mark's own fade and scale as they are.
void DoneStamp::Clear() const {
  Show(glow, 0, false);
  Show(wave, 0, false);
}

// `stamp` is taken by value, as the routine runs on for many frames after the call.
Routine Stamp(DoneStamp stamp, float popPace, float settlePace, Ref<UiRect> fading) {
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + popPace * Time::Delta(), 1.f);
    // At a `popPace` of 4 and frames of 0.1 seconds, `t` goes 0.4, 0.8, 1 and the mark's alpha
    // 0.8, 1, 1, because `Fade` clamps it.
    Fade(stamp.mark, 2 * t);
    Fade(fading, 1 - 2 * t);
    Scale(stamp, kOvershoot * EaseSnap(t));
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + settlePace * Time::Delta(), 1.f);
    if (stamp.glow) stamp.glow->SetAlpha(Math::Clamp01(2 * t));
    Scale(stamp, kOvershoot - (kOvershoot - 1) * EaseSnap(t));
  }
  if (stamp.wave) {
    stamp.wave->SetAlpha(1);
    stamp.wave->node->SetLocalScale(kRingStart);
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + Time::Delta(), 1.f);
    // The glow is clear after a third of a second, while the ring takes the whole one.
    if (stamp.glow) stamp.glow->SetAlpha(Math::Clamp01(1 - 3 * t));
    if (stamp.wave) {
      stamp.wave->SetAlpha(1 - EaseOut(t));
      stamp.wave->node->SetLocalScale(kRingStart + EaseOut(t));
    }
  }
}

}  // namespace Torvesk::Kestrova
