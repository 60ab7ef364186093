#pragma once

namespace Torvesk::Kestrova::Core {

// Build indices; the scene table in src/app follows them.
inline constexpr int SceneBoot = 0;
inline constexpr int SceneMainMenu = 1;
inline constexpr int SceneMain = 2;
inline constexpr int SceneMainBg = 3;
inline constexpr int SceneMatchDay = 4;
inline constexpr int SceneCrowd = 5;
inline constexpr int SceneMainMenuRewardScreen = 6;
inline constexpr int ScenePratcise = 7;
inline constexpr int SceneStadionKingdom = 8;
inline constexpr int SceneTrophyRoom = 9;
inline constexpr int SceneLevelUp = 10;
inline constexpr int SceneStadionDruhy = 11;
inline constexpr int SceneCrowdDruhy = 12;
inline constexpr int SceneDivisionUp = 13;
inline constexpr int SceneSplash = 14;
inline constexpr int SceneMainTest = 15;
inline constexpr int SceneTouchTest = 15;

// Every mode screen is a prefab, so none has a scene of its own.
inline constexpr int SubSceneCareerBasics = 0;
inline constexpr int SubSceneCareerDailyChallenge = 0;
inline constexpr int SubSceneCareerCopa = 0;
inline constexpr int SubSceneCareerLoC = 0;
inline constexpr int SubSceneQuickMatch = 0;
inline constexpr int SubSceneCareerEuro = 0;
inline constexpr int SubSceneCareerQatar = 0;

}  // namespace Torvesk::Kestrova::Core
