/*
 * Applies the configured position, turn and scale to the footballer once, at creation, and
 * forwards kit changes and shop visits.
 */
#include "menus/widgets/menu_player_model.h"

#include "menus/menu_window.h"
#include "menus/windows/choose_kit_window.h"
#include "teams_shop/ui/quick_match_player_model.h"

namespace Torvesk::Kestrova {

void MenuPlayerModel::OnCreate() {
  Node& model = *playerModel->node;
  model.SetLocalPosition(model.LocalPosition().WithX(modelPosX));
  model.SetLocalEulerAngles({0, modelRotationY, 0});
  model.SetLocalScale(modelScale);
  // Side and kit go together: the home team starts in its home kit, the other in its away kit.
  playerModel->SetDefaultTeamSide(homeTeam ? TeamSide::Home : TeamSide::Away, homeTeam ? KitType::Home : KitType::Away);
  playerModel->SetParentWindow(parentWindow);
}

void MenuPlayerModel::ChangeKit() { playerModel->CycleKitType(); }

// The kit window goes first when both are set.
void MenuPlayerModel::GoToShop() { chooseKitParent ? chooseKitParent->GoToShop() : parentWindow->GoToShop(); }

}  // namespace Torvesk::Kestrova
