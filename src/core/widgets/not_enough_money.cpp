/*
 * Fills the dialog for one of two shortages, and holds the player's choice until the hiding clip
 * has ended, when HideEvent reports it.
 */
#include "core/widgets/not_enough_money.h"

#include "core/audio/sound_type.h"
#include "core/text/loc.h"
#include "engine/animation/animator.h"

namespace Torvesk::Kestrova {

void NotEnoughMoney::SetState(bool noCoins) {
  _noCoins = noCoins;
  descText->SetText(Loc::Fill("not_enough", Loc::Get(noCoins ? "label_coins" : "label_energy")));
  descImg->sprite = noCoins ? coinsSprite : energySprite;
  goButtonShop->node->SetActive(!noCoins);
  const Vector2 shop = goButtonShop->AnchoredPosition();
  // The button mirrors the shop's about the middle, 120 giving -120, or stands in the middle when
  // it is alone.
  goButtonOk->SetAnchoredPosition(shop.WithX(noCoins ? 0 : -shop.x));
}

void NotEnoughMoney::Show() {
  GameWindow::Show();
  _goToShop = false;
  node->Get<Animator>()->SetTrigger("show");
}

void NotEnoughMoney::ButtonClicked(bool toShop) {
  _goToShop = toShop;
  node->Get<Animator>()->SetTrigger("hide");
  PlaySound(SoundType::ButtonClick);
}

void NotEnoughMoney::HideEvent() {
  Hide();
  if (_goToShop) shopChosen.Raise(_noCoins);
}

}  // namespace Torvesk::Kestrova
