#include "tools/driver/list_check.h"

#include <fmt/format.h>

#include "core/prelude.h"
#include "engine/ui/scroll_view.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

/// Pixels of a screen 2160 high that an edge may miss a row by.
constexpr float kSlack = 1;
constexpr float kJudgedHeight = 2160;
/// How near its lower end, as a share of what it scrolls, a list counts as being there.
constexpr float kAtTheEnd = 0.002f;

std::optional<std::string> CutAtTheTop(const ScrollView& list) {
  if (!list.vertical || list.horizontal || !list.content || list.IsDragging() || list.velocity != Vector2::kZero)
    return std::nullopt;
  const Rect view = list.View().ScreenRect(), content = list.content->ScreenRect();
  // Not scrolling at all, pulled past an end and springing back, or at the lower end.
  if (content.height <= view.height + 1 || content.Max().y < view.Max().y - 0.5f || content.y > view.y + 0.5f)
    return std::nullopt;
  if (content.y >= view.y - kAtTheEnd * (content.height - view.height)) return std::nullopt;
  const float slack = kSlack * Screen::Size().y / kJudgedHeight, edge = view.Max().y;
  for (const UiRect* row : list.Rows()) {
    const Rect seen = row->ScreenRect();
    if (seen.Max().y > edge + slack && seen.y < edge - slack)
      return fmt::format("{} rests cut by its list's top edge, {:.0f} of {:.0f} px shown", row->node->Path(),
                         edge - seen.y, seen.height);
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> ListMisfits() {
  std::vector<std::string> misfits;
  ScreenReader::ForEachShown([&](Node& node) {
    const ScrollView* list = node.Get<ScrollView>();
    if (!list || !list->IsEnabled()) return;
    if (std::optional<std::string> misfit = CutAtTheTop(*list)) misfits.push_back(std::move(*misfit));
  });
  return misfits;
}

}  // namespace Torvesk::Kestrova
