/*
 * Passes the bar's buttons on to the main menu and animates the bar itself. HeaderActive only sets
 * the goals for position and scale; Update then moves towards them frame by frame through Slide
 * and BlendScaler, and does nothing while the window is hidden.
 */
#include "menus/windows/top_left_menu.h"

#include "core/game_info.h"
#include "core/util/ease_out.h"
#include "core/widgets/counter_text.h"
#include "match/hud/achievement_popup.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {
namespace {

// A second
constexpr float kSlideSpeed = 4, kScalerSpeed = 8;

}  // namespace

float TopLeftMenu::GetCurvedValue(float t) { return EaseOut(t); }

void TopLeftMenu::HomeButton() { mainMenu->ResetWindows(true); }
void TopLeftMenu::SettingsClicked() { mainMenu->SettingsClicked(); }
void TopLeftMenu::BackClicked() { mainMenu->BackClicked(true); }
void TopLeftMenu::ShopButton(int tab) { mainMenu->ShopClicked(tab); }

void TopLeftMenu::ButtonsActive(bool home, bool settings, bool back) {
  HomeButtonActive(home);
  SettingsButtonActive(settings);
  backButton->SetActive(back);
}

void TopLeftMenu::HeaderActive(bool active, std::string_view text, bool shop) {
  if (active) {
    mainCanvas->SetEnabled(true);
    headerText->SetText(text);
    XpBarActive(false);
    CurrencyActive(true);
    EnergyActive(true);
    _scalerNewMatch = shop ? 1 : 0;
    _scalerTimer = 0;
    // A bar that was out takes its new scale at once, while one already shown blends to it in
    // BlendScaler. The test needs the previous state, so _showHeader may only change after it.
    if (!_showHeader) canvasScaler->SetMatch(_scalerNewMatch);
  }
  _headerAnim = true;
  _showHeader = active;
}

void TopLeftMenu::CurrencyActive(bool active) {
  currencyText->SetState(active);
  // The won coins are taken out of GameInfo as they are read, so the next call finds 0 and does
  // not animate them again.
  const int won = GameInfo::Instance()->CoinsToAdd();
  GameInfo::Instance()->SetCoinsToAdd(0);
  currencyText->UpdateCurrency(won);
  if (won != 0) UpdateCurrency(won);
}

void TopLeftMenu::EnergyActive(bool active) {
  energyText->SetState(active);
  energyText->UpdateEnergy();
}

void TopLeftMenu::UpdateCurrency(int value) { currencyText->UpdateCurrencyAnim(value); }
void TopLeftMenu::UpdateEnergy(int value) { energyText->UpdateEnergyAnim(value); }

void TopLeftMenu::Update() {
  if (IsHidden()) return;
  if (_headerAnim) Slide();
  BlendScaler();
  energyText->Poll();
}

void TopLeftMenu::Slide() {
  const float target = _showHeader ? 1 : 0;
  // A full slide takes a quarter of a second, in unscaled time so that it does not depend on the
  // game's time scale. A reversal midway carries on from the current position.
  _animTimer = Math::MoveTowards(_animTimer, target, kSlideSpeed * Time::UnscaledDelta());
  _headerAnim = _animTimer != target;
  // The canvas and buttons go off only once the bar is out of sight; earlier they would vanish
  // during the slide.
  if (!_headerAnim && !_showHeader) {
    mainCanvas->SetEnabled(false);
    ButtonsActive(false, false, false);
    XpBarActive(false);
  }
  const float y = -kHeight * GetCurvedValue(_animTimer);
  mainTr->SetAnchoredPosition({0, y});
  if (AchievementPopup* popup = AchievementPopup::Instance()) popup->SetHeaderPositionY(y);
}

void TopLeftMenu::BlendScaler() {
  if (canvasScaler->Match() == _scalerNewMatch) return;
  _scalerTimer += kScalerSpeed * Time::Delta();
  // Both the starting value and the share change each frame, so the blend speeds up. From 0 to 1
  // with frames of 0.02 seconds, the shares 0.16, 0.32 and 0.48 give about 0.16, 0.43 and 0.70.
  canvasScaler->SetMatch(Math::Lerp(canvasScaler->Match(), _scalerNewMatch, _scalerTimer));
}

}  // namespace Torvesk::Kestrova
