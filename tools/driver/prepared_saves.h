#pragma once

namespace Torvesk::Kestrova {

/// Saves, in the current world, a player who has finished the basics career and so starts on the home page.
void SaveBasicsDone();

}  // namespace Torvesk::Kestrova
