/*
 * Switches two sprites so that turning either on puts the other out; turning one off leaves the
 * other alone, which is why Hide clears both.
 */
#include "players/indicators/tackle_indicators.h"

#include "engine/render/sprite_renderer.h"

namespace Torvesk::Kestrova {

bool TackleIndicators::IsTackler() const { return tackler->IsEnabled(); }

bool TackleIndicators::IsTacklee() const { return tacklee->IsEnabled(); }

void TackleIndicators::SetIsTackler(bool t) {
  tackler->SetEnabled(t);
  if (t) tacklee->SetEnabled(false);
}

void TackleIndicators::SetIsTacklee(bool t) {
  tacklee->SetEnabled(t);
  if (t) tackler->SetEnabled(false);
}

void TackleIndicators::Hide() {
  SetIsTackler(false);
  SetIsTacklee(false);
}

}  // namespace Torvesk::Kestrova
