#pragma once

#include "menus/game_mode.h"
#include "menus/widgets/gradient_button_effect.h"
#include "menus/widgets/scrolling.h"
#include "menus/widgets/simple_hand.h"
#include "menus/widgets/two_value_text_toggle.h"
#include "scenes/kit/kit.h"

// What the screens of the menu scene are built from, beyond the widget kit.
namespace Torvesk::Kestrova {

/// The sorting orders of the menu scene. A screen has those up to the next for its models, sparks and popups.
namespace MenuOrder {
inline constexpr int kBackground = 0;
inline constexpr int kHome = 1;
inline constexpr int kModeScreen = 2;
inline constexpr int kQuickMatch = 10;
inline constexpr int kTeamSelection = 15;
/// The mode list, the settings, the shop and the team editor.
inline constexpr int kSection = 20;
inline constexpr int kKitChooser = 26;
inline constexpr int kTopBar = 30;
/// A screen's own dialog, which covers the top bar.
inline constexpr int kScreenDialog = 35;
inline constexpr int kResult = 40;
inline constexpr int kPopup = 50;
inline constexpr int kTutorial = 60;
inline constexpr int kQuestion = 70;
}  // namespace MenuOrder

/// A hidden window over the menu's background and under its top bar: lay it out in `At::Page()`.
template <class T>
Kit::WindowParts<T> MenuPage(Kit::Widget parent, std::string name, int sortingOrder = MenuOrder::kSection) {
  const Kit::WindowParts<T> page = Kit::Window<T>(parent, std::move(name), sortingOrder);
  page.canvas->SetEnabled(false);
  return page;
}

/// Likewise for a mode's template. The resource table provides that at `ModeScreenPath(type)`.
template <class T>
Kit::WindowParts<T> ModePage(Kit::Widget parent, std::string name, GameModeType type,
                             int sortingOrder = MenuOrder::kModeScreen) {
  const Kit::WindowParts<T> page = MenuPage<T>(parent, std::move(name), sortingOrder);
  page.window->type = type;
  return page;
}

/// Gives a vertical list its two fades, into the colour behind it.
ScrollWithGradients* AddEdgeFades(ScrollView& list, Color ground = Kit::kPanel);
/// Adds the sweeping light to a button. Put it among its window's `children` for it to rest while that is hidden.
GradientButtonEffect* AddSweep(Kit::Widget button);
TwoValueTextToggle* TextToggle(Kit::Widget parent, const Place& place, const Kit::Words& first,
                               const Kit::Words& second);
/// Hidden. Its fingertip is at the middle of the parent until it is placed.
SimpleHand* PointingHand(Kit::Widget parent);

}  // namespace Torvesk::Kestrova
