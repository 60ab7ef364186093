/*
 * Connects the menu to the coin and energy counters, which hold the amounts, and passes each
 * non-zero change on to the top left menu for display.
 */
#include "core/economy/currency.h"
#include "core/economy/energy.h"
#include "core/widgets/not_enough_money.h"
#include "menus/main_menu.h"
#include "menus/windows/top_left_menu.h"

namespace Torvesk::Kestrova {

int MainMenu::GetCoins() const { return Currency::Instance()->Coins(); }

// Too few coins open the "not enough money" window even when `checkOnly` is set. With 50 coins a
// sum of 50 passes and 51 fails.
bool MainMenu::UseCoins(int sum, bool checkOnly) {
  if (GetCoins() < sum) {
    notEnoughMoneyWindow->SetState(true);
    notEnoughMoneyWindow->Show();
    return false;
  }
  if (!checkOnly) GiveCoins(-sum, true);
  return true;
}

void MainMenu::GiveCoins(int reward, bool animate) {
  Currency::Instance()->UpdateByValue(reward);
  if (animate) UpdateCurrency(reward);
}

void MainMenu::UpdateCurrency(int value) {
  if (value != 0) topLeftMenu->UpdateCurrency(value);
}

void MainMenu::RefillEnergy(int num) {
  Energy::Instance()->UpdateByValue(num);
  UpdateEnergyText(num);
}

void MainMenu::UpdateEnergyText(int value) {
  if (value != 0) topLeftMenu->UpdateEnergy(value);
}

int MainMenu::GetCurrentEnergy() const { return Energy::Instance()->EnergyCount(); }
bool MainMenu::IsEnergyCapped() const { return Energy::Instance()->IsCapped(); }

bool MainMenu::IsRefilling(int& nextRefillSeconds, int& count) {
  // Both outputs are cleared first, so they hold 0 if the call below leaves them alone.
  nextRefillSeconds = count = 0;
  return Energy::Instance()->IsRefilling(nextRefillSeconds, count);
}

}  // namespace Torvesk::Kestrova
