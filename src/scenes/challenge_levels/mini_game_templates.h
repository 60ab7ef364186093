#pragma once

namespace Torvesk::Kestrova {

/// The templates of the mini-games, at the paths that the practice catalogue names.
void ProvideMiniGames();

}  // namespace Torvesk::Kestrova
