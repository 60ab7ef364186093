#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

// What a player can see on the current world's screen. Rectangles are in pixels.
namespace Torvesk::Kestrova::ScreenReader {

struct Sighting {
  Node* node = nullptr;
  /// The part that is neither masked nor off the screen. It may lie behind something else.
  Rect rect;
  /// Without tags; empty for what is not a text.
  std::string text;
  /// The text does not fit its box, or runs off the screen.
  bool overflows = false;
  /// Of a text that a mask above it cuts where no scrolling brings the rest into view: that mask's node, and how
  /// much of the text's lines it cuts off across and up, in pixels.
  Node* cutBy = nullptr;
  Vector2 cut;
  /// A text's font size on the screen, in pixels, as fitted to its box; 0 for a text in the world.
  float pixels = 0;
};

/// Every active node, leaving out hidden canvases, which hold most of a menu.
void ForEachShown(const std::function<void(Node&)>& visit);
/// On canvases and in the world.
std::vector<Sighting> Texts();
/// Whatever would answer a tap at the middle of its touch area, which is its `rect`.
std::vector<Sighting> Tappables();
/// What a player meets that does not fit: texts that overflow or that a mask cuts, touch areas under the smallest size
/// a finger hits or overlapping another on the same window, and texts and tappables covered by drawing in front of
/// them. A line each.
std::vector<std::string> Misfits();

/// Each gives the point to tap, or none while the thing is out of sight.
/// The whole text, in any case and however its lines break. Of several, one that answers a tap is preferred.
std::optional<Vector2> FindText(std::string_view text);
/// The text of a vocabulary key, whatever fills its placeholders, or, where `fill` is given, with its placeholders
/// {0}, {1}... filled by those words in turn (others still stand for anything). Throws `DriverError` for an unknown
/// key.
std::optional<Vector2> FindKey(std::string_view key, const std::vector<std::string>& fill = {});
/// A path or its tail. Throws `DriverError` when several visible nodes have it.
std::optional<Vector2> FindNode(std::string_view path);
/// The same node's visible part.
std::optional<Rect> FindNodeRect(std::string_view path);

/// A line for each visible text and tappable node.
std::string Describe();

}  // namespace Torvesk::Kestrova::ScreenReader
