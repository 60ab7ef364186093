#pragma once

namespace Torvesk::Kestrova {

/// Turns the current, empty world into the game: registers its scenes and prefabs, and asks for the first scene.
void StartGame();

}  // namespace Torvesk::Kestrova
