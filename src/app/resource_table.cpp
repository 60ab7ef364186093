#include "app/install.h"
#include "engine/assets/assets.h"
#include "engine/assets/damage.h"
#include "menus/game_mode_wrapper.h"
#include "scenes/career/career_map.h"
#include "scenes/career/level_templates.h"
#include "scenes/practice/practice_scene.h"
#include "scenes/season/screens.h"
#include "scenes/teams_shop/screens.h"
#include "teams_shop/ui/quick_match_new.h"

namespace Torvesk::Kestrova {

/// The prefabs that logic asks for by path, with `Assets::LoadPrefab`.
namespace {

/// The game goes on without a picture or a sound, and without a prefab, which only code provides.
bool IsVital(std::string_view path) {
  constexpr std::array kVitalFolders{"databases/", "footballer/", "formations/", "texts/"};
  const auto isIn = [path](const char* folder) { return path.starts_with(folder); };
  return path.ends_with(".glb") || path.ends_with(".ttf") ||
         (path.ends_with(".json") && std::ranges::any_of(kVitalFolders, isIn));
}

}  // namespace

void ProvideResources() {
  SetVitalAssets(IsVital);
  ProvideDrills();
  ProvideCareerLevels();
  ProvideCompetitionScreens();
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::QuickMatch), QuickMatchPage);
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::Career_Basics), Prefabs::CareerMap);
}

}  // namespace Torvesk::Kestrova
