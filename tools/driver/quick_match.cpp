/*
 * Sets up a match without the menus; the order is complete before the main scene loads.
 */
#include "tools/driver/quick_match.h"

#include "app/install.h"
#include "core/constants/scenes.h"
#include "core/game_info.h"
#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {

void QuickMatchOrder::Start() const {
  InstallGame();
  GameInfo& order = *GameInfo::Instance();
  order.ResetGame();
  order.SetQuickMatchGame(TeamType::Club);
  order.SetHomeTeamId(homeId, true, KitType::Home, 0);
  order.SetAwayTeamId(awayId, false, KitType::Home, 0);
  // The order takes half the real minutes: 10 is passed as 5.
  order.SetGameParams(stadiumId, weatherId, minutes / 2, special);
  Scenes::Load(Core::SceneMain);
}

}  // namespace Torvesk::Kestrova
