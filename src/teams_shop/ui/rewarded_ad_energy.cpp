/*
 * Adds the energy amount to the base offer's texts and pays a claim by handing that same amount to
 * the menu.
 */
#include "teams_shop/ui/rewarded_ad_energy.h"

#include "core/text/loc.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {

void RewardedAdEnergy::UpdateTexts() {
  RewardedOffer::UpdateTexts();
  title->SetText(fmt::format("{} {}", energyReward, Loc::Get("label_energy", "ENERGY")));
}

void RewardedAdEnergy::GiveReward(int) { _mainMenu->RefillEnergy(energyReward); }

}  // namespace Torvesk::Kestrova
