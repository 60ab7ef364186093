#include "app/install.h"
#include "engine/assets/assets.h"
#include "menus/game_mode_wrapper.h"
#include "scenes/career/career_map.h"
#include "scenes/career/level_templates.h"
#include "scenes/practice/practice_scene.h"
#include "scenes/season/screens.h"
#include "scenes/teams_shop/screens.h"
#include "teams_shop/ui/quick_match_new.h"

namespace Torvesk::Kestrova {

/// The prefabs that logic asks for by path, with `Assets::LoadPrefab`.
void ProvideResources() {
  ProvideDrills();
  ProvideCareerLevels();
  ProvideCompetitionScreens();
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::QuickMatch), QuickMatchPage);
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::Career_Basics), Prefabs::CareerMap);
}

}  // namespace Torvesk::Kestrova
