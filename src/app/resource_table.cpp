#include "app/install.h"

#include <set>

#include "core/saves/integrity_settings.h"
#include "core/store/krellin.h"
#include "core/text/localization_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/damage.h"
#include "menus/game_mode_wrapper.h"
#include "scenes/career/career_map.h"
#include "scenes/career/level_templates.h"
#include "scenes/challenge_levels/ball_game_templates.h"
#include "scenes/challenge_levels/course_templates.h"
#include "scenes/challenge_levels/mini_game_templates.h"
#include "scenes/challenge_levels/shot_level_templates.h"
#include "scenes/challenges/challenge_pages.h"
#include "scenes/challenges/daily_map.h"
#include "scenes/cups/cup_maps.h"
#include "scenes/devtools/levels_debug_page.h"
#include "scenes/practice/practice_scene.h"
#include "scenes/realcareer/screens.h"
#include "scenes/season/screens.h"
#include "scenes/teams_shop/screens.h"
#include "teams_shop/ui/quick_match_new.h"

namespace Torvesk::Kestrova {
namespace {

/// The settings without which the game would run and lose what it saves: the wallet's name and key, the digests' salts,
/// the languages. They are read at the start.
constexpr std::array<std::string_view, 3> kVitalSettings{"IntegritySettings.json", "KrellinSettings.json",
                                                         "prefabs/LocalizationManager.json"};

/// The folders of the data, each a file of which the game stops without once it needs it (each language's texts are
/// the data's too, and asked for on their own).
constexpr std::array<std::string_view, 3> kDataFolders{"databases/", "footballer/", "formations/"};

/// The baker's list of every file of the pack, one a line.
constexpr std::string_view kPackContents = "contents.txt";

/// The data, the texts, the settings, the fonts, the models and the shaders. The game goes on without a picture or a
/// sound, and without a prefab, which only code provides.
bool IsVital(std::string_view path) {
  const auto begins = [path](std::string_view start) { return path.starts_with(start); };
  return path.ends_with(".glb") || path.ends_with(".ttf") || path.ends_with(".glsl") ||
         (path.ends_with(".json") && (std::ranges::any_of(kDataFolders, begins) || begins("texts/") ||
                                      std::ranges::find(kVitalSettings, path) != kVitalSettings.end()));
}

/// Each language's texts, without which the game would show its keys in their place. Every language has a file for
/// each area of the game's texts, so an area that one of them holds and another lacks names a missing file.
void RequireTexts() {
  std::vector<std::string> folders;
  for (const Localization& language : LocalizationManager::GetManager()->localizations)
    folders.push_back("texts/" + language.languageLabel + "/");
  std::set<std::string> areas;
  for (const std::string& folder : folders) {
    for (const std::string& path : Assets::List(folder)) areas.insert(path.substr(path.rfind('/') + 1));
  }
  std::vector<std::string> paths = folders;
  for (const std::string& folder : folders) {
    for (const std::string& area : areas) paths.push_back(folder + area);
  }
  RequireAssets(std::vector<std::string_view>(paths.begin(), paths.end()));
}

}  // namespace

/// The prefabs that logic asks for by path, with `Assets::LoadPrefab`.
void ProvideResources() {
  SetVitalAssets(IsVital);
  // A pack without one of them is refused as the game starts, rather than once a match, a mode or a model needs it.
  RequireListedAssets(kPackContents);
  // Read whole, so that settings which are there but damaged or empty stop the game here too.
  IntegritySettings::Get();
  Qrx::Krellin::Krellin::ReadSettings();
  RequireTexts();
  ProvideDrills();
  ProvideCareerLevels();
  ProvideMiniGames();
  ProvideCourseLevels();
  ProvideShotLevels();
  ProvideBallGameLevels();
  ProvideCompetitionScreens();
  ProvideRealCareerScreen();
  ProvideCupMaps();
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::QuickMatch), QuickMatchPage);
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::Career_Basics), Prefabs::CareerMap);
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::DailyChallenges), Prefabs::DailyChallengesMap);
  Prefabs::ProvideTrophyRows();
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::Debug), Prefabs::LevelsDebugPage);
}

}  // namespace Torvesk::Kestrova
