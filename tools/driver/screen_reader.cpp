#include "tools/driver/screen_reader.h"

#include "core/text/loc.h"
#include "engine/data/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/world_text.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova::ScreenReader {
namespace {

constexpr float kFaintestAlpha = 0.02f;

/// Active nodes, leaving out hidden canvases, which hold most of a menu.
void ForEachShown(Node& node, const std::function<void(Node&)>& visit) {
  const Canvas* canvas = node.Get<Canvas>();
  if (!node.IsActive() || (canvas && !canvas->IsEnabled())) return;
  visit(node);
  for (Node* child : node.Children()) ForEachShown(*child, visit);
}

void ForEachShown(const std::function<void(Node&)>& visit) {
  for (Node* root : Scenes::Roots()) ForEachShown(*root, visit);
}

/// A node in the world is a point.
std::optional<Rect> SeenAt(const Node& node) {
  if (const UiRect* rect = node.Get<UiRect>()) return Canvas::VisibleRect(*rect);
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vector3 point = camera->WorldToScreenPoint(node.Position());
  if (point.z <= 0 || !Rect::FromCorners({}, Screen::Size()).Contains(point.XY())) return std::nullopt;
  return Rect{point.x, point.y};
}

bool Overflows(UiText& text) {
  if (text.Layout().Overflows()) return true;
  if (text.node->GetInParent<RectMask>()) return false;
  // Lettering in the world, such as the score painted on the grass, leaves the screen as the camera turns away.
  const Canvas* canvas = text.node->GetInParent<Canvas>();
  if (canvas && canvas->Space() == CanvasSpace::World) return false;
  const Rect box = text.rect->LocalRect(), ink = text.Layout().Extent(), shown = text.rect->ScreenRect();
  const auto onScreen = [&](Vector2 corner) { return shown.Min() + (corner - box.Min()) / box.Size() * shown.Size(); };
  const Vector2 min = onScreen(ink.Min()), max = onScreen(ink.Max()) - Screen::Size();
  return std::min(min.x, min.y) < -1 || std::max(max.x, max.y) > 1;
}

float OnScreenSize(UiText& text) {
  const float height = text.rect->LocalRect().height;
  return height > 0 ? text.Layout().FittedSize() * text.rect->ScreenRect().height / height : 0;
}

/// The node that would answer a tap there.
Node* Answerer(Vector2 point) {
  const auto answers = [](Component* component) {
    const auto* control = dynamic_cast<Control*>(component);
    return component->IsActiveAndEnabled() && (!control || control->IsInteractable()) &&
           (dynamic_cast<ClickHandler*>(component) || dynamic_cast<PressHandler*>(component));
  };
  Node* node = Pointers::HitTest(point);
  while (node && std::ranges::none_of(node->Components(), answers)) node = node->Parent();
  return node;
}

/// Capitals, with single blanks between the words.
std::string Comparable(std::string_view text) {
  std::vector<std::string> words = Split(ReplaceAll(ToUpper(StripTags(text)), "\n", " "), ' ');
  std::erase(words, "");
  return Join(words, " ");
}

/// A placeholder such as {0} stands for anything.
bool FitsPattern(std::string_view text, std::string_view pattern) {
  const std::size_t open = pattern.find('{'), close = pattern.find('}', open);
  if (close == pattern.npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, open))) return false;
  for (std::size_t rest = open; rest <= text.size(); ++rest) {
    if (FitsPattern(text.substr(rest), pattern.substr(close + 1))) return true;
  }
  return false;
}

std::optional<Vector2> FindTextWhere(const std::function<bool(const std::string&)>& matches) {
  std::optional<Vector2> found;
  for (const Sighting& sighting : Texts()) {
    if (!matches(Comparable(sighting.text))) continue;
    found = sighting.rect.Center();
    const Node* answerer = Answerer(*found);
    if (answerer && sighting.node->IsWithin(*answerer)) break;
  }
  return found;
}

std::string Line(std::string_view what, const Sighting& sighting) {
  const Vector2 min = sighting.rect.Min() / Screen::Size(), max = sighting.rect.Max() / Screen::Size();
  const std::string pixels = sighting.pixels > 0 ? fmt::format(" {:.1f}px", sighting.pixels) : "";
  return fmt::format("{} {} {:.3f},{:.3f} {:.3f},{:.3f}{}{}\n", what, sighting.node->Path(), min.x, min.y, max.x, max.y,
                     pixels, sighting.overflows ? " OVERFLOW" : "");
}

}  // namespace

std::vector<Sighting> Texts() {
  std::vector<Sighting> texts;
  const auto add = [&](const auto& component, const std::string& text) {
    const bool legible = component.IsEnabled() && component.color.a >= kFaintestAlpha && !Trim(text).empty();
    const std::optional<Rect> rect = legible ? SeenAt(*component.node) : std::nullopt;
    if (rect) texts.push_back({component.node, *rect, component.Style().upperCase ? ToUpper(text) : text});
    return rect.has_value();
  };
  ForEachShown([&](Node& node) {
    if (UiText* text = node.Get<UiText>(); text && add(*text, StripTags(text->ShownText()))) {
      texts.back().overflows = Overflows(*text);
      texts.back().pixels = OnScreenSize(*text);
    }
    if (const WorldText* text = node.Get<WorldText>()) add(*text, StripTags(text->Text()));
  });
  return texts;
}

std::vector<Sighting> Tappables() {
  std::vector<Sighting> tappables;
  ForEachShown([&](Node& node) {
    const std::optional<Rect> rect = node.Get<ClickHandler>() || node.Get<PressHandler>() ? SeenAt(node) : std::nullopt;
    if (rect && Answerer(rect->Center()) == &node) tappables.push_back({&node, *rect});
  });
  return tappables;
}

std::optional<Vector2> FindText(std::string_view text) {
  return FindTextWhere([wanted = Comparable(text)](const std::string& shown) { return shown == wanted; });
}

std::optional<Vector2> FindKey(std::string_view key) {
  if (!Loc::KeyFound(key)) throw DriverError(fmt::format("the vocabulary has no key {}", key));
  return FindTextWhere(
      [pattern = Comparable(Loc::Get(key))](const std::string& shown) { return FitsPattern(shown, pattern); });
}

std::optional<Rect> FindNodeRect(std::string_view path) {
  std::optional<Sighting> found;
  ForEachShown([&](Node& node) {
    const std::optional<Rect> rect =
        path.ends_with(node.name) && node.Path().ends_with(path) ? SeenAt(node) : std::nullopt;
    if (rect && found) throw DriverError(fmt::format("both {} and {} end so", found->node->Path(), node.Path()));
    if (rect) found = Sighting{&node, *rect};
  });
  return found ? std::optional(found->rect) : std::nullopt;
}

std::optional<Vector2> FindNode(std::string_view path) {
  const std::optional<Rect> rect = FindNodeRect(path);
  return rect ? std::optional(rect->Center()) : std::nullopt;
}

std::string Describe() {
  std::string lines;
  for (const Sighting& text : Texts())
    lines += Line(fmt::format("text \"{}\"", ReplaceAll(text.text, "\n", " ")), text);
  for (const Sighting& tappable : Tappables()) lines += Line("tap", tappable);
  return lines;
}

}  // namespace Torvesk::Kestrova::ScreenReader
