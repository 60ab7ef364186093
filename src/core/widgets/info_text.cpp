/*
 * Makes links of the bracketed spans of a text. The brackets are dropped from what is shown, so
 * their places are counted in shown characters, which lets a tap be tested against the carets of
 * the laid-out text.
 */
#include "core/widgets/info_text.h"

#include "engine/ui/rich_text.h"

namespace Torvesk::Kestrova {
namespace {

bool IsBracket(char32_t character) { return character == '[' || character == ']'; }

}  // namespace

std::string InfoText::ShownText() const {
  std::string shown = Text();
  std::erase_if(shown, IsBracket);
  return shown;
}

void InfoText::OnPointerClick(const PointerEvent& pointer) {
  const std::optional<Vector2> point = rect->ScreenToLocal(pointer.position, pointer.camera);
  const std::vector<int> brackets = BracketPositions();
  // A last bracket without a partner, and spans beyond the list of links, are passed over.
  for (std::size_t span = 0; point && span < std::min(brackets.size() / 2, links.size()); ++span) {
    if (SpanContains(brackets[2 * span], brackets[2 * span + 1], *point)) World::Current().OpenUrl(links[span]);
  }
}

std::vector<int> InfoText::BracketPositions() const {
  std::vector<int> positions;
  int shown = 0;
  // "a [bc] d" gives 2 and 4: a closing bracket's place is one past the last character of its
  // span.
  for (const char32_t character : RichText::Parse(Text()).characters) {
    if (IsBracket(character)) {
      positions.push_back(shown);
    } else {
      ++shown;
    }
  }
  return positions;
}

bool InfoText::SpanContains(int first, int end, Vector2 point) {
  // Character by character, as a link may run on into the next line.
  const TextLayout& layout = Layout();
  for (int i = first; i < end; ++i) {
    const Vector2 corner = layout.CaretPosition(i);
    const bool inColumn = point.x >= corner.x && point.x < layout.CaretPosition(i + 1).x;
    if (inColumn && point.y < corner.y && point.y > corner.y - layout.LineHeight()) return true;
  }
  return false;
}

}  // namespace Torvesk::Kestrova
