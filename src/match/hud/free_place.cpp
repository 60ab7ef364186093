#include "match/hud/free_place.h"

#include <algorithm>
#include <vector>

namespace Torvesk::Kestrova {

std::optional<Vector2> HighestFreePlace(const Rect& screen, Vector2 size, float top, float gap,
                                        std::span<const Rect> taken, float reach) {
  const float middle = screen.Center().x - size.x / 2;
  const float left = std::max(screen.x + gap, middle - reach);
  const float right = std::min(screen.Max().x - gap, middle + reach + size.x), floor = screen.y + gap;
  top = std::min(top, screen.Max().y - gap);
  if (size.x <= 0 || size.y <= 0 || right - left < size.x) return std::nullopt;
  // A box that is free can rise until it reaches its highest line or comes a gap under something taken, so the
  // highest free place has one of those for its upper edge.
  // What lies wholly above its highest line, such as a top bar that it hangs from, it may come up to.
  std::vector<Rect> below;
  for (const Rect& rect : taken)
    if (!rect.IsEmpty() && rect.y < top) below.push_back(rect);
  std::vector<float> lines{top};
  for (const Rect& rect : below)
    if (rect.y - gap < top) lines.push_back(rect.y - gap);
  std::ranges::sort(lines, std::greater<>());
  std::vector<std::pair<float, float>> blocked;
  for (const float line : lines) {
    if (line - size.y < floor) break;
    // What lies across the box's band, as spans of its left edge that it may not take.
    blocked.clear();
    for (const Rect& rect : below)
      if (rect.y < line + gap && rect.Max().y > line - size.y - gap)
        blocked.emplace_back(rect.x - gap - size.x, rect.Max().x + gap);
    std::ranges::sort(blocked);
    std::optional<float> best;
    const auto offer = [&](float from, float to) {
      to = std::min(to, right - size.x);
      from = std::max(from, left);
      if (from > to) return;
      const float at = std::clamp(middle, from, to);
      if (!best || std::abs(at - middle) < std::abs(*best - middle)) best = at;
    };
    float from = left;
    for (const auto& [start, end] : blocked) {
      offer(from, start);
      from = std::max(from, end);
    }
    offer(from, right - size.x);
    if (best) return Vector2{*best + size.x / 2, line};
  }
  return std::nullopt;
}

}  // namespace Torvesk::Kestrova
