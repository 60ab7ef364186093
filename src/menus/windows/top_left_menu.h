#pragma once

#include <string_view>

#include "engine/ui/ui_text.h"
#include "menus/menu_window.h"

namespace Torvesk::Kestrova {

class CurrencyText;
class EnergyText;

/// The bar across the top of every place but the home page: buttons, the place's name, coins and energy.
class TopLeftMenu : public MenuWindow {
 public:
  /// How far the panel slides down, in canvas units: its whole height, so that it hides whole above the screen.
  static constexpr float kHeight = 100;

  static float GetCurvedValue(float t);

  void Update() override;

  void HomeButton();
  void SettingsClicked();
  void BackClicked() override;
  void ShopButton(int tab);

  void HomeButtonActive(bool active) { homeButton->SetActive(active); }
  void SettingsButtonActive(bool active) { settingsButton->SetActive(active); }
  void ButtonsActive(bool home, bool settings, bool back);
  /// Slides the bar in or out. With `shop` it is scaled by the screen's height rather than its width.
  void HeaderActive(bool active, std::string_view text = {}, bool shop = false);
  void XpBarActive(bool active) { xpBar->SetEnabled(active); }
  void CurrencyActive(bool active);
  void EnergyActive(bool active);
  /// These two animate a change that has been made.
  void UpdateCurrency(int value);
  void UpdateEnergy(int value);
  void ExclamationPoint(bool active) { pointIndicator->SetActive(active); }

  Ref<UiRect> mainTr;
  Ref<Node> homeButton, settingsButton, backButton;
  Ref<UiText> headerText;
  Ref<Canvas> xpBar;
  Ref<Node> pointIndicator;
  Ref<CurrencyText> currencyText;
  Ref<EnergyText> energyText;
  Ref<CanvasScaler> canvasScaler;

 private:
  void Slide();
  void BlendScaler();

  float _scalerTimer = 0, _scalerNewMatch = 0;
  /// 0 is out of sight, 1 is in place.
  float _animTimer = 0;
  bool _headerAnim = false;
  bool _showHeader = false;
};

}  // namespace Torvesk::Kestrova
