#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/ui/ui_rect.h"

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

/// Where a part of a node stands when still, in the world: one that an idle effect spins and swells now and then,
/// such as a badge, at its own size and upright; any other where it is drawn.
std::array<Vector3, 4> StillCorners(const UiRect& part);

/// Whether the basics career's map or a cup's map is open and still gliding or flung, or its side panel sliding: the
/// map has not come to rest.
bool MapMoving();

/// A map at rest, in its view's units, x to the right and y up.
struct MapAtRest {
  Rect view;
  /// Where a panel over the view begins, or the view's right edge.
  float clearTo = 0;
  /// Along x and y: whether the map scrolls that way, and how far it may go from where it rests, the least (less than
  /// nothing: left or down) and the most, within its ends and the way's end.
  std::array<bool, 2> scrolls{};
  std::array<std::pair<float, float>, 2> reach{};
  /// It rests at its foot, and a rest keeps it there.
  bool atFoot = false;
  /// A stop, named, where it is drawn: the box round it and what shows beside it, such as a node's name, and those
  /// parts one by one, each cut only where it shows level with the view. With no parts the box is its one part.
  struct Stop {
    std::string name;
    Rect box;
    std::vector<Rect> parts;
  };
  std::vector<Stop> stops;
  /// A panel drawn over the map that a point of the view holds: as the map moves across, the panel stands at `pin`,
  /// kept between two of the map's places that go with it (as far as they are now, less than nothing for the left),
  /// and goes with the one it is held at. It keeps level with the map. Ground that the map does not leave empty.
  struct Pinned {
    std::string name;
    Rect drawn;
    float pin = 0;
    std::pair<float, float> between{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  };
  std::vector<Pinned> pinned;
  /// The place brought into view, the node whose panel is open or else the one last shown, if any: a rest that would
  /// cut it or put it under the panel is no clean rest.
  std::optional<Stop> place;
  /// The way's end: its last stop and the one that reaches furthest right, with what shows beside them. One that shows
  /// whole stays whole at a clean rest: a map taken to its end stays there.
  std::vector<Rect> ends;
  /// A cup's map as the game placed it to bring its place into view, at the point where the map focuses, before the
  /// player moved it: that placement is the map's own, and a stop beside the place may show cut there.
  bool heldAtFocus = false;
};

/// How far left a map at a clean rest may go where its way has an end, as a shift of the map (less than nothing: to the
/// left): to where a drag ends the way; or, while the map keeps a place brought into view, as far as that takes it
/// (`shownEnd`), but with no more room past the last stop than a map at its end may show (`roomEnd`), unless a drag
/// goes further. With no end to a drag, as far as a place shown takes it.
std::optional<float> WayEnd(std::optional<float> dragEnd, std::optional<float> shownEnd, float roomEnd);

/// A stop level with the view that its left edge, the right one as far as a panel leaves it or the top one at the bar
/// (short of the map's foot) cuts, where moving the map both ways at once, along each by up to the widest cut stop and
/// a margin each side or a quarter of the view, whichever is more, finds a rest within reach that cuts none and keeps
/// the place brought into view and the way's end whole beside the panel, where they show whole. And, with no panel over
/// the view, empty ground of more than a quarter of the view along a whole side where a stop past that side would come
/// in whole without the map moving further than the ground reaches, with the map then at such a rest. A cup's map held
/// at its focus is judged only on its place: whole beside the panel. A line each.
std::vector<std::string> RestMisfits(const MapAtRest& map);

}  // namespace Torvesk::Kestrova
