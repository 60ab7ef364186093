#pragma once

#include "engine/ui/ui_text.h"
#include "menus/menu_window.h"

namespace Torvesk::Kestrova {

/// Tells the player that coins or energy are short. Its node has a raycaster, and may have an animator with the
/// triggers "show" and "hide".
class NotEnoughMoney : public MenuWindow {
 public:
  void Show() override;
  void Hide() override;

  /// Coins, or else energy; only the latter offers the shop.
  void SetState(bool noCoins);
  void ButtonClicked(bool toShop);
  void HideEvent();

  Ref<UiText> descText;
  Ref<UiImage> descImg;
  std::shared_ptr<Sprite> coinsSprite, energySprite;
  Ref<UiRect> goButtonShop, goButtonOk;
  /// Outside the menu scene: the player has asked for the shop.
  Event<> shopWanted;

 private:
  bool _noCoins = true;
  bool _goToShop = false;
};

}  // namespace Torvesk::Kestrova
