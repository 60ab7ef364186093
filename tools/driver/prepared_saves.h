#pragma once

namespace Torvesk::Kestrova {

/// Saves, in the current world, a player who has finished the basics career and so starts on the home page.
void SaveBasicsDone();
/// Then, in each cup, earns enough stars on every qualification level to qualify, before any team is chosen. It
/// stands in for the levels until their mini-games can be played.
void SaveCupStars();

}  // namespace Torvesk::Kestrova
