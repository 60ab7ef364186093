#pragma once

#include <string>
#include <vector>

namespace Torvesk::Kestrova {

/// While a cup's map is open as it opened, before the player took it elsewhere, and with no level's panel over it:
/// what keeps its next node, the one that asks for the player, from a tap without a drag (put away under a panel,
/// off the screen, or under something that takes the tap), a node, tie or gate behind it that the map's left edge
/// cuts, and one that its notice lies over. The same of the basics career's map wherever it has brought a place into
/// view, before a drag and with no level's panel over it: there the next node is that place, and the left edge may cut
/// no node nor the name beneath one, nor the top bar a node with its name, and the place shows whole with its name, nor
/// its hint lie over one. On the tournament's bracket while its hint shows: a tie or a play button under the hint, and
/// a hint of more than a few lines. A line each; none for any other screen.
std::vector<std::string> MapMisfits();

}  // namespace Torvesk::Kestrova
