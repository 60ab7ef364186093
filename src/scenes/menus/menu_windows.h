#pragma once

#include "scenes/kit/place.h"

namespace Torvesk::Kestrova {

class ChooseKitWindow;
class Help;
class MainMenu;
class MainMenuButtonsWindow;
class MainMenuTutorial;
class Settings;

// The permanent windows of the menu scene.

MainMenuButtonsWindow* HomePage(Kit::Widget parent, MainMenu& menu);
/// Wires the menu's fields for the bar, its canvas and its XP bar.
void AddTopBar(Kit::Widget parent, MainMenu& menu);
Settings* SettingsPage(Kit::Widget parent);
Help* HelpPage(Kit::Widget parent);
ChooseKitWindow* KitChooser(Kit::Widget parent, MainMenu& menu);
MainMenuTutorial* TutorialOverlay(Kit::Widget parent);

/// The game's name in white and lime, 120 units high.
void GameTitle(Kit::Widget parent, const Place& place, Align align);

}  // namespace Torvesk::Kestrova
