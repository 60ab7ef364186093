/*
 * Assembles the main menu's node tree under a given root. MenuBackground makes the MainMenu and
 * registers the modes, then AddPlaces and AddPopups build the windows and store them in that
 * menu's fields. The order matters: the modes are registered before any tile asks the menu for its
 * index, and the windows exist before the loop that gives their canvases the camera.
 */
#include "scenes/menus/menu_scene.h"

#include "career/ui/basics_career_mode.h"
#include "challenges/ui/achievements_ui.h"
#include "challenges/ui/daily_challenge_career_mode.h"
#include "challenges/ui/daily_quests_ui.h"
#include "core/developer_switch.h"
#include "core/economy/leveling.h"
#include "core/layers.h"
#include "devtools/levels_debug/levels_debug.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_scene.h"
#include "menus/main_menu.h"
#include "menus/windows/choose_kit_window.h"
#include "menus/windows/cup_finished.h"
#include "menus/windows/help_window.h"
#include "menus/windows/main_menu_buttons_window.h"
#include "menus/windows/main_menu_tutorial.h"
#include "menus/windows/settings.h"
#include "players/appearance/player_name_render.h"
#include "scenes/challenges/achievement_banner.h"
#include "scenes/challenges/challenge_pages.h"
#include "scenes/challenges/daily_map.h"
#include "scenes/core/notices.h"
#include "scenes/core/sounds.h"
#include "scenes/core/widgets.h"
#include "scenes/cups/cup_maps.h"
#include "scenes/menus/dialogs.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_windows.h"
#include "scenes/menus/mode_list.h"
#include "scenes/players/name_render_prefab.h"
#include "scenes/season/screens.h"
#include "scenes/teams_shop/screens.h"
#include "season/ui/user_profile.h"
#include "season/ui/user_profile_detail.h"
#include "teams_shop/ui/shop_ui.h"
#include "teams_shop/ui/team_customization.h"
#include "teams_shop/ui/team_selection.h"

namespace Torvesk::Kestrova {
namespace {

using enum GameModeType;

// The modes the menu knows, in the order in which they enter menu->gameModes. An entry here does
// not give a mode a tile: QuickMatch and RealCareer have no row in kLooks, so DressModeTile would
// fail for them.
constexpr GameModeType kRegistry[] = {Career_Basics, DailyChallenges, Copa,  LOC,  Season, Tournament, QuickMatch,
                                      Euro,          RealCareer,      Qatar, Debug};

Camera* MenuCamera(Node& root) {
  Camera* camera = root.AddChild<Camera>("camera");
  camera->node->tag = Camera::kMainTag;
  camera->orthographic = true;
  // For the reward screen, which gives it perspective.
  camera->fieldOfView = 24;
  camera->clear = CameraClear::Color;
  camera->backgroundColor = Kit::kNight;
  // Draws every layer but the shirt print, by inverting a mask that holds that layer alone.
  camera->cullingMask = ~LayerMask{Layers::kShirtPrint}.bits;
  return camera;
}

Light* ModelLight(Node& root, std::string name, Vector3 angles, Color color, float intensity) {
  Light* light = root.AddChild<Light>(std::move(name));
  light->node->SetLocalEulerAngles(angles);
  light->color = color;
  light->intensity = intensity;
  // The light reaches the default and UI layers only, so it leaves the shirt print layer unlit.
  light->cullingMask = LayerMask{Layers::kDefault, Layers::kUi}.bits;
  return light;
}

MainMenu* MenuBackground(Node& root) {
  const Kit::WindowParts<MainMenu> parts = Kit::Window<MainMenu>(root, "menu", MenuOrder::kBackground);
  MainMenu* menu = parts.window;
  menu->bgSprite = Kit::Art("ui/menus/background.png");
  menu->bgImage = Kit::Surface(parts, At::Fill().Named("background"), menu->bgSprite);
  menu->bgEffectImage = Kit::Surface(parts, At::Fill().Named("press_glow"),
                                     Kit::GradientSprite(Kit::kWhite, Kit::kWhite.WithAlpha(0), Align::Top));
  for (const GameModeType type : kRegistry) menu->gameModes.emplace_back(type);
  return menu;
}

void AddPlaces(Node& root, MainMenu& menu) {
  menu.mainButtonsWindow = HomePage(root, menu);
  menu.gamemodesWindow = ModeList(root, menu);
  AddCompetitionTiles(*menu.gamemodesWindow);
  AddCupTiles(*menu.gamemodesWindow);
  // DressModeTile appends to careerModes, so these calls put basics before the daily tile and
  // debug last.
  AddModeTile<BasicsCareerMode>(*menu.gamemodesWindow, Career_Basics);
  Prefabs::DressDailyTile(*AddModeTile<DailyChallengeCareerMode>(*menu.gamemodesWindow, DailyChallenges));
  // Debug is in kRegistry whether or not the switch is on; the switch decides only whether it gets
  // a tile.
  if (DeveloperSwitch::IsOn()) AddModeTile<LevelsDebugCareerMode>(*menu.gamemodesWindow, Debug);

  Settings* settings = SettingsPage(root);
  menu.settingsWindow = settings;
  // The music source is taken from the settings page, so that page must be built first.
  menu.bgMusic = settings->audioMusic;
  menu.helpWindow = HelpPage(root);

  menu.selectTeamWindow = TeamSelectionPage(root);
  menu.profileCard = ProfileCard(root);
  menu.squadView = SquadPage(root);
  menu.teamCustomizationWindow = TeamCustomizationPage(root);
  menu.shopWindow = ShopPage(root);
  menu.dailyQuestsWindow = Prefabs::DailyQuestsPage(root);
  menu.achievementsWindow = Prefabs::AchievementsPage(root);
  menu.chooseKitWindow = KitChooser(root, menu);
}

void AddPopups(Node& root, MainMenu& menu) {
  menu.cupFinishedWindow = CupFinishedDialog(root);
  menu.cupFinishedWindow->mainMenu = menu;
  menu.helpPopupWindow = HelpDialog(root);
  menu.notEnoughMoneyWindow = NotEnoughMoneyDialog(root, MenuOrder::kPopup);
  // True opens the shop at its coins, false at its energy. The handler refers to the menu itself,
  // so it may run only while the menu exists.
  menu.notEnoughMoneyWindow->shopChosen.Subscribe(
      &menu, [&menu](bool noCoins) { menu.ShopClicked(noCoins ? ShopTab::kCoins : ShopTab::kEnergy, false); });
  menu.tutorial = TutorialOverlay(root);
  menu.confirmWindow = ConfirmDialog(root);
  menu.gameModeLoadingAnim = BusyScreen(root);
  menu.loadingAnim = LoadingScreen(root);
  // Assigned without a call, unlike the windows above, so no banner is added to the root here.
  menu.achievementsPopup = Prefabs::AchievementBanner;
}

}  // namespace

void BuildMenuScene(Node& root) {
  RenderScene::Current().environment = {};
  Camera* camera = MenuCamera(root);
  AudioManagerPrefab(root);
  root.AddChild<Leveling>("leveling");

  MainMenu* menu = MenuBackground(root);
  AddPlaces(root, *menu);
  AddTopBar(root, *menu);
  AddPopups(root, *menu);
  // Inactive nodes are included so that windows hidden at this point get the camera too. Only a
  // canvas that is its own root is set; nested ones are skipped. A canvas added after this loop
  // would not get the camera from it.
  for (Canvas* canvas : root.GetAllInChildren<Canvas>(Inactive::Include)) {
    if (&canvas->Root() == canvas) canvas->SetCamera(camera);
  }

  menu->playerModelDirectionalLight = {ModelLight(root, "key_light", {28, 24, 0}, Color::Hex(0xFFF4E2), 0.95f),
                                       ModelLight(root, "rim_light", {8, -112, 0}, Color::Hex(0x7FD4FF), 0.45f)};
  menu->playerNameRender = PlayerNameRenderPrefab(root);
  // The callback holds a plain pointer, so it may be called only while the menu exists.
  menu->playerNameRender->realCareerLogo = std::bind_front(&MainMenu::RealCareerLogo, menu);
}

}  // namespace Torvesk::Kestrova
