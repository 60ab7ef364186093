#pragma once

namespace Torvesk::Kestrova {

/// Saves, in the current world, a player who has finished the basics career and so starts on the home page.
void SaveBasicsDone();
/// Also a daily challenge cycle whose five levels the player, "Zed", has won with every star, so that he leads.
void SaveDailyComplete();

}  // namespace Torvesk::Kestrova
