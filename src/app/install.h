#pragma once

namespace Torvesk::Kestrova {

/// Makes the game's scenes and prefabs known to the current world, once a save that a kill cut short is finished. It
/// loads nothing.
void InstallGame();
/// Installs the game and asks for the boot scene, which the next frame loads.
void StartGame();

/// The two halves of `InstallGame`.
void RegisterScenes();
void ProvideResources();

}  // namespace Torvesk::Kestrova
