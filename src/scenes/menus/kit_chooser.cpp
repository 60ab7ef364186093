/*
 * Builds the window in which a kit is chosen: a shade to tap, a panel on the left and a player
 * model inside it. The widgets that change later are stored in the ChooseKitWindow, and both the
 * shade and the close button call its Hide. The canvas starts disabled, so the chooser is built
 * hidden.
 */
#include "menus/main_menu.h"
#include "menus/widgets/menu_player_model.h"
#include "menus/windows/choose_kit_window.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_windows.h"
#include "scenes/teams_shop/menu_player.h"

namespace Torvesk::Kestrova {

ChooseKitWindow* KitChooser(Kit::Widget parent, MainMenu& menu) {
  constexpr float kWidth = 640;
  const Kit::LayerParts layer = Kit::Layer(parent, "kit_chooser", MenuOrder::kKitChooser);
  layer.canvas->SetEnabled(false);
  auto* chooser = layer->node->Add<ChooseKitWindow>();
  chooser->mainMenu = menu;
  chooser->canvas = layer.canvas;

  const Kit::ButtonParts shade = Kit::TapArea(layer).OnClick(chooser, &ChooseKitWindow::Hide);
  shade.face->sprite = Kit::GradientSprite(Kit::kShade, Kit::kShade.WithAlpha(0.3f), Align::Right);

  UiImage* panel = Kit::Surface(layer, At::LeftStrip(0, kWidth).Named("panel"),
                                Kit::GradientSprite(Kit::kDusk, Kit::kNight, Align::Bottom));
  // Stops taps on the panel from reaching the shade beneath it, which would hide the chooser.
  panel->catchesPointers = true;
  chooser->panelTr = panel->rect;
  Kit::Solid(panel, At::RightStrip(0, 4), Kit::kLime);
  Kit::Glow(panel, At::Center(0, -20, 620, 820), Kit::kCyan.WithAlpha(0.25f));
  // The title is 480 wide and centred at -50, so it ends at 190, short of the close button centred
  // at 250.
  chooser->teamName = Kit::Title(panel, At::Center(-50, 350, kWidth - 160, 80), {}, {.size = 56, .align = Align::Left});
  Kit::BareButton(panel, At::Center(250, 350, Kit::kTouchSize, Kit::kTouchSize), "close")
      .OnClick(chooser, &ChooseKitWindow::Hide);

  chooser->menuPlayerModel = MenuPlayer(panel, At::Center(0, -100, 400, 780), {.sortingOrder = MenuOrder::kKitChooser});
  chooser->menuPlayerModel->chooseKitParent = chooser;
  return chooser;
}

}  // namespace Torvesk::Kestrova
