/*
 * Takes one offer from "show" to "hide": the answer is stored at the press, but reaches the client
 * only when the clip has ended.
 */
#include "teams_shop/ui/ad_popup.h"

#include "core/audio/sound_type.h"
#include "engine/animation/animator.h"

namespace Torvesk::Kestrova {

void AdPopup::Setup(Component* client) {
  _client = client;
  _isUp = true;
  _goToShop = false;
  animator->SetTrigger("show");
}

void AdPopup::Answer(bool goToShop) {
  // The first answer lowers the flag, so further presses during the clip do nothing.
  if (!std::exchange(_isUp, false)) return;
  _goToShop = goToShop;
  animator->SetTrigger("hide");
  PlaySound(SoundType::ButtonClick);
}

void AdPopup::HideFinished() {
  if (auto* client = std::exchange(_client, nullptr).As<IAdPopupWindowClient>()) client->AdPopupHideCallback(_goToShop);
}

void AdPopup::Show() {
  GameWindow::Show();
  raycaster->SetEnabled(true);
}

void AdPopup::Hide() {
  raycaster->SetEnabled(false);
  GameWindow::Hide();
}

}  // namespace Torvesk::Kestrova
