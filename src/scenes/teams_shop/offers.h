#pragma once

#include "scenes/kit/kit.h"

// The parts of the shop that face adverts and a store. The game has neither, so the player never sees them.
namespace Torvesk::Kestrova {

class AdPopup;
class IAPProduct;
class RewardedAdCycle;
class RewardedAdEnergy;

/// Every row of the shop.
inline constexpr Vector2 kShopRowSize{560, 780};

/// An empty row at the start of a list.
UiImage* ShopRow(Kit::Widget parent, Color edge = Kit::kHairline);
/// The button at a row's foot.
Kit::ButtonParts ShopRowButton(Kit::Widget row, const Kit::Words& words = {});

RewardedAdCycle* FreeCoinsRow(Kit::Widget parent);
RewardedAdEnergy* FreeEnergyRow(Kit::Widget parent);
IAPProduct* StoreProductRow(Kit::Widget parent);
/// Hidden.
AdPopup* AdPopupDialog(Kit::Widget parent);

}  // namespace Torvesk::Kestrova
