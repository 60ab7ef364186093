#include "app/install.h"
#include "engine/assets/assets.h"
#include "scenes/career/level_templates.h"
#include "scenes/practice/practice_scene.h"
#include "scenes/season/screens.h"

namespace Torvesk::Kestrova {

/// The prefabs that logic asks for by path, with `Assets::LoadPrefab`.
void ProvideResources() {
  ProvideDrills();
  ProvideCareerLevels();
  ProvideCompetitionScreens();
}

}  // namespace Torvesk::Kestrova
