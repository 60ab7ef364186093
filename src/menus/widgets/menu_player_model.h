#pragma once

#include "core/prelude.h"
#include "engine/ui/ui_rect.h"

namespace Torvesk::Kestrova {

class ChooseKitWindow;
class MenuWindow;
class QuickMatchPlayerModel;

/// Places the 3D footballer on a screen, and passes the taps of its two buttons on.
class MenuPlayerModel : public UiComponent {
 public:
  void OnCreate() override;

  QuickMatchPlayerModel* PlayerModel() const { return playerModel; }
  void ChangeKit();
  void GoToShop();

  /// One of the two.
  Ref<MenuWindow> parentWindow;
  Ref<ChooseKitWindow> chooseKitParent;
  Ref<QuickMatchPlayerModel> playerModel;
  bool homeTeam = true;
  float modelPosX = 20;
  float modelRotationY = 165;
  float modelScale = 333;
};

}  // namespace Torvesk::Kestrova
