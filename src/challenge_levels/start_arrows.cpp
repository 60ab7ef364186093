/*
 * Shows up to two arrows at full strength and later fades them out, passing over one that is not
 * set.
 */
#include "challenge_levels/start_arrows.h"

#include "core/widgets/effects.h"

namespace Torvesk::Kestrova {

void StartArrows::ShowArrows() {
  for (Effects* shown : {arrow.Get(), arrow2.Get()}) {
    if (shown) shown->SetAlphaLerp(kAlpha, true);
  }
  _arrowsShown = true;
}

void StartArrows::FadeArrows(bool both) {
  // Only the first call after a show starts a fade.
  if (!std::exchange(_arrowsShown, false)) return;
  for (Effects* shown : {arrow.Get(), both ? arrow2.Get() : nullptr}) {
    if (shown) shown->AlphaLerp(kAlpha, 0);
  }
}

}  // namespace Torvesk::Kestrova
