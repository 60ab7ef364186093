/*
 * Fills the table from which scenes are loaded, tying an index from the core constants to a name
 * and a builder function. The builders are only handed over here, so registering builds no scene.
 * InstallGame runs this before StartGame loads Core::SceneBoot, which must be in the table by
 * then.
 */
#include "app/install.h"
#include "core/constants/scenes.h"
#include "engine/scene/scenes.h"
#include "scenes/challenges/challenge_pages.h"
#include "scenes/challenges/daily_map.h"
#include "scenes/core/widgets.h"
#include "scenes/devtools/ai_test_scene.h"
#include "scenes/match/match_scene.h"
#include "scenes/menus/menu_scene.h"
#include "scenes/practice/practice_scene.h"
#include "scenes/stadium/stadium_scenes.h"
#include "scenes/startup/startup_scenes.h"

namespace Torvesk::Kestrova {

/// In the order of their build indices.
void RegisterScenes() {
  Scenes::Register({Core::SceneBoot, "Boot", BuildBootScene});
  Scenes::Register({Core::SceneMainMenu, "MainMenu", BuildMenuScene});
  // The name need not follow the constant: Core::SceneMain is registered as Match, and
  // Core::SceneMainTest below as AiTest.
  Scenes::Register({Core::SceneMain, "Match", BuildMatchScene});
  Scenes::Register({Core::SceneMainBg, "MainBg", BuildLoadingBackgroundScene});
  Scenes::Register({Core::SceneMatchDay, "MatchDay", BuildLineUpScene});
  Scenes::Register({Core::SceneMainMenuRewardScreen, "RewardScreen", BuildRewardScene});
  Scenes::Register({Core::ScenePratcise, "Pratcise", BuildPracticeScene});
  Scenes::Register({Core::SceneTrophyRoom, "TrophyRoom", Prefabs::BuildTrophyRoomScene});
  Scenes::Register({Core::SceneLevelUp, "LevelUp", BuildLevelUpScene});
  Scenes::Register({Core::SceneDivisionUp, "DivisionUp", Prefabs::BuildDivisionUpScene});
  Scenes::Register({Core::SceneSplash, "Splash", BuildSplashScene});
  Scenes::Register({Core::SceneMainTest, "AiTest", BuildAiTestScene});
  // The stadiums keep their own list and are added after the fixed scenes.
  RegisterStadiumScenes();
}

}  // namespace Torvesk::Kestrova
