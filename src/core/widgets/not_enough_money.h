#pragma once

#include "core/widgets/game_window.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

/// Tells the player that he is short of coins or of energy. The animator on its node has the triggers "show" and
/// "hide", which ends in `HideEvent`.
class NotEnoughMoney : public GameWindow {
 public:
  /// Only a lack of energy offers the shop.
  void SetState(bool noCoins);
  void Show() override;
  void ButtonClicked(bool toShop);
  void HideEvent();

  /// Once it has closed; with whether it is coins that he lacks.
  Event<bool> shopChosen;

  Ref<UiText> descText;
  Ref<UiImage> descImg;
  std::shared_ptr<Sprite> coinsSprite, energySprite;
  Ref<UiRect> goButtonShop, goButtonOk;

 private:
  bool _noCoins = true;
  bool _goToShop = false;
};

}  // namespace Torvesk::Kestrova
