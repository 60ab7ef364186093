#pragma once

#include "core/prelude.h"

// The screens of quick match, teams and the shop. All start hidden.
namespace Torvesk::Kestrova {

class QuickMatchNew;
class ShopUI;
class TeamCustomization;
class TeamSelection;

QuickMatchNew* QuickMatchPage(Node& parent);
TeamSelection* TeamSelectionPage(Node& parent);
TeamCustomization* TeamCustomizationPage(Node& parent);
ShopUI* ShopPage(Node& parent);

}  // namespace Torvesk::Kestrova
