#include "tools/driver/screen_reader.h"

#include "core/text/loc.h"
#include "core/widgets/finger.h"
#include "engine/data/text.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/world_text.h"
#include "players/indicators/player_name_display.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova::ScreenReader {
namespace {

constexpr float kFaintestAlpha = 0.02f;
/// Drawing fainter than this in front of a text still lets it be read.
constexpr float kCoveringAlpha = 0.3f;
/// The slacks below are pixels of a screen this high, the largest that the game is judged on, and shrink with a smaller
/// one: a layout that overlaps by a fraction of a unit fails on a small copy of a shape as it would on a large one.
constexpr float kJudgedHeight = 2160;
/// How far edges may miss each other.
constexpr float kEdgeSlack = 1;
/// How far drawing may reach into the box around a text's lines, which holds the room above and below its letters.
constexpr float kLinesSlack = 3;

/// Of a tappable that its mask leaves less than this, nothing shows.
constexpr float kShownPixel = 1;

/// How near, in ems of a button's words, a picture of the button beside them may come: nearer, the words fill the
/// button and touch its icon. A word shrunk to fit leaves half a sliver on the icon's side, and the symbol's own edge
/// shows little of its box, so a fifth of an em still let a word that reads as touching its icon pass.
constexpr float kBesideGap = 0.25f;
/// The share of its room that a label which fills it may leave on a side.
constexpr float kFilledSliver = 0.1f;

float OnThisScreen(float pixels) { return pixels * Screen::Size().y / kJudgedHeight; }
float Slack() { return OnThisScreen(kEdgeSlack); }
float TextSlack() { return OnThisScreen(kLinesSlack); }

/// Active nodes, leaving out hidden canvases, which hold most of a menu.
void ForEachShown(Node& node, const std::function<void(Node&)>& visit) {
  const Canvas* canvas = node.Get<Canvas>();
  if (!node.IsActive() || (canvas && !canvas->IsEnabled())) return;
  visit(node);
  for (Node* child : node.Children()) ForEachShown(*child, visit);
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

/// A name label hangs a fixed way below its footballer wherever the play takes him: under the controls and the top
/// bar, over the other label and past the screen's edge. Like lettering in the world, it is checked only for
/// overflowing its own box.
bool FollowsAFootballer(const Node& node) { return node.GetInParent<NameLabels>() != nullptr; }

bool Overflows(UiText& text) {
  if (text.Layout().Overflows()) return true;
  if (text.node->GetInParent<RectMask>() || FollowsAFootballer(*text.node)) return false;
  // Lettering in the world, such as the score painted on the grass, leaves the screen as the camera turns away.
  const Canvas* canvas = text.node->GetInParent<Canvas>();
  if (canvas && canvas->Space() == CanvasSpace::World) return false;
  const Rect box = text.rect->LocalRect(), ink = text.Layout().Extent(), shown = text.rect->ScreenRect();
  const auto onScreen = [&](Vector2 corner) { return shown.Min() + (corner - box.Min()) / box.Size() * shown.Size(); };
  const Vector2 min = onScreen(ink.Min()), max = onScreen(ink.Max()) - Screen::Size();
  return std::min(min.x, min.y) < -1 || std::max(max.x, max.y) > 1;
}

/// Whether the mask is the viewport of a scroll view, which brings what it cuts into view along the axis (0 across,
/// 1 up) that it scrolls.
bool ScrollsThrough(const RectMask& mask, int axis) {
  for (const Node* node = mask.node; node; node = node->Parent()) {
    for (Component* component : node->Components()) {
      const auto* view = dynamic_cast<const ScrollView*>(component);
      if (view && &view->View() == mask.rect && (axis == 0 ? view->horizontal : view->vertical)) return true;
    }
    if (const Canvas* canvas = node->Get<Canvas>(); canvas && canvas->overrideSorting) break;
  }
  return false;
}

/// The first mask above the text, nearest first, that cuts off part of its lines, with what it cuts off across and
/// up. A scroll view's viewport cuts nothing along its scrolling, and a text that a mask leaves nothing of is not
/// shown at all.
std::pair<Node*, Vector2> CutOf(UiText& text) {
  // Lettering in the world is seen at a slant, and checked only for overflow.
  const Canvas* holder = text.node->GetInParent<Canvas>();
  if (text.Layout().Extent().IsEmpty() || (holder && holder->Space() == CanvasSpace::World) ||
      FollowsAFootballer(*text.node))
    return {};
  const Rect lines = text.rect->ScreenRectOf(text.Layout().Extent());
  std::pair<Node*, Vector2> cut;
  for (const Node* node = text.node; node; node = node->Parent()) {
    if (const RectMask* mask = node->Get<RectMask>(); mask && mask->IsEnabled()) {
      const Rect shown = mask->rect->ScreenRect(), kept = lines.Intersection(shown);
      if (kept.width <= 0 || kept.height <= 0) return {};
      Vector2 off;
      for (const int axis : {0, 1}) {
        if (ScrollsThrough(*mask, axis)) continue;
        off[axis] = std::max(shown.Min()[axis] - lines.Min()[axis], 0.0f) +
                    std::max(lines.Max()[axis] - shown.Max()[axis], 0.0f);
      }
      if (!cut.first && std::max(off.x, off.y) > TextSlack()) cut = {mask->node, off};
    }
    if (const Canvas* canvas = node->Get<Canvas>(); canvas && canvas->overrideSorting) break;
  }
  return cut;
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

/// The pattern with its placeholders {N} or {N:format} that `fill` has a word for replaced by it.
std::string Filled(std::string_view pattern, const std::vector<std::string>& fill) {
  std::string filled;
  std::size_t from = 0;
  for (std::size_t open = pattern.find('{'); open != pattern.npos; open = pattern.find('{', from)) {
    const std::size_t close = pattern.find('}', open);
    if (close == pattern.npos) break;
    const std::string_view inside = pattern.substr(open + 1, close - open - 1);
    const auto index = static_cast<std::size_t>(ParseInt(inside.substr(0, inside.find(':'))).value_or(-1));
    filled += pattern.substr(from, open - from);
    filled += index < fill.size() ? std::string_view(fill[index]) : pattern.substr(open, close + 1 - open);
    from = close + 1;
  }
  return filled += pattern.substr(from);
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

std::optional<Rect> TouchAreaOf(Node& tappable) {
  const Graphic* graphic = Canvas::HitGraphic(tappable);
  return graphic ? Canvas::TouchArea(*graphic) : SeenAt(tappable);
}

/// The canvas that sorts the node among the others: its window.
const Canvas* WindowOf(const Node& node) {
  for (const Canvas* canvas = Canvas::Holding(node); canvas;) {
    const Node* parent = canvas->node->Parent();
    const Canvas* above = parent ? Canvas::Holding(*parent) : nullptr;
    if (canvas->overrideSorting || !above) return canvas;
    canvas = above;
  }
  return nullptr;
}

/// The screen, cut by the masks above the node.
Rect ClipOf(const Node& node) {
  Rect clip = Rect::FromCorners({}, Screen::Size());
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    const RectMask* mask = above->Get<RectMask>();
    if (mask && mask->IsEnabled()) clip = clip.Intersection(mask->rect->ScreenRect());
    if (const Canvas* canvas = above->Get<Canvas>(); canvas && canvas->overrideSorting) break;
  }
  return clip;
}

bool Overlap(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.width > Slack() && both.height > Slack();
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - Slack() && inner.y >= outer.y - Slack() && inner.Max().x <= outer.Max().x + Slack() &&
         inner.Max().y <= outer.Max().y + Slack();
}

/// A sprite's pixels, kept while its texture lives.
std::shared_ptr<const Image> PixelsOf(const std::shared_ptr<Texture>& texture) {
  static std::unordered_map<const Texture*, std::pair<std::weak_ptr<Texture>, std::shared_ptr<const Image>>> known;
  std::erase_if(known, [](const auto& entry) { return entry.second.first.expired(); });
  auto& [owner, pixels] = known[texture.get()];
  if (owner.lock() != texture) {
    owner = texture;
    const bool drawnInto = dynamic_cast<const RenderTexture*>(texture.get()) != nullptr;
    Image image = drawnInto ? Image{} : texture->ToImage();
    pixels = image.width > 0 && image.height > 0 ? std::make_shared<const Image>(std::move(image)) : nullptr;
  }
  return pixels;
}

/// A graphic as it is drawn, in drawing order.
struct Drawn {
  Graphic* graphic;
  const Canvas* window;
  /// What it paints on the screen, cut by its masks; empty when it paints nothing.
  Rect painted;
  float alpha;
  /// Of a picture whose pixels can be read: the sprite's, where the whole sprite lies on the screen, and how many
  /// pixels of the screen a pixel of its border takes.
  std::shared_ptr<const Image> pixels;
  Rect uv, whole;
  SpriteBorder border;
  float borderScale = 1;

  /// Whether what it paints there shows, as far as its pixels tell.
  bool ShowsAt(Vector2 point) const {
    if (!pixels) return true;
    const float spriteWidth = uv.width * pixels->width, spriteHeight = uv.height * pixels->height;
    // Along one axis, from the screen to the sprite's pixels: a border keeps its size, the middle stretches.
    const auto along = [&](float at, float from, float size, float low, float high, float pixelsLong) {
      const float offset = at - from, rest = size - offset;
      if (offset < low * borderScale) return offset / borderScale;
      if (rest < high * borderScale) return pixelsLong - rest / borderScale;
      const float middle = size - (low + high) * borderScale;
      return low + (middle > 0 ? (offset - low * borderScale) / middle : 0.5f) * (pixelsLong - low - high);
    };
    const float x = along(point.x, whole.x, whole.width, border.left, border.right, spriteWidth);
    const float y = along(point.y, whole.y, whole.height, border.bottom, border.top, spriteHeight);
    const int column = std::clamp(static_cast<int>(uv.x * pixels->width + x), 0, pixels->width - 1);
    const int row = std::clamp(static_cast<int>(uv.y * pixels->height + y), 0, pixels->height - 1);
    return pixels->At(column, pixels->height - 1 - row).a >= 64;
  }
  /// The share of the rectangle, which lies within `painted`, that it hides.
  float Hidden(const Rect& part) const {
    if (!pixels) return 1;
    constexpr int kSamples = 12;
    int shown = 0;
    for (int i = 0; i < kSamples; ++i) {
      for (int j = 0; j < kSamples; ++j) {
        shown += ShowsAt({part.x + (i + 0.5f) * part.width / kSamples, part.y + (j + 0.5f) * part.height / kSamples});
      }
    }
    return static_cast<float>(shown) / (kSamples * kSamples);
  }
};

std::vector<Drawn> DrawingOrder() {
  std::vector<Drawn> drawn;
  const Rect screen = Rect::FromCorners({}, Screen::Size());
  Canvas::ForEachDrawn([&](Graphic& graphic, Color shown, const std::optional<Rect>& clip, const Canvas& window) {
    // A canvas in the world, such as the stadium's scoreboard, is seen at a slant and hidden by what stands in front.
    if (window.Space() == CanvasSpace::World) return;
    const std::optional<Rect> painted = graphic.PaintedRect();
    Drawn entry{&graphic, &window, painted ? graphic.rect->ScreenRectOf(*painted).Intersection(screen) : Rect{},
                shown.a};
    if (clip) entry.painted = entry.painted.Intersection(*clip);
    const auto* image = dynamic_cast<const UiImage*>(&graphic);
    const bool plain = image && image->sprite && image->fill == UiImage::Fill::None && image->lean == 0 &&
                       (image->mode == UiImage::Mode::Stretched || image->mode == UiImage::Mode::Fitted);
    if (painted && plain && (entry.pixels = PixelsOf(image->sprite->texture))) {
      entry.uv = image->sprite->uv;
      entry.whole = graphic.rect->ScreenRectOf(*painted);
      entry.border = image->sprite->border;
      // As the image draws it: a border keeps its size in units, unless the room is too small for it.
      const SpriteBorder& border = entry.border;
      float units = 100 / image->sprite->pixelsPerUnit;
      if (border.left + border.right > 0) units = std::min(units, painted->width / (border.left + border.right));
      if (border.bottom + border.top > 0) units = std::min(units, painted->height / (border.bottom + border.top));
      entry.borderScale = painted->width > 0 ? units * entry.whole.width / painted->width : 1;
    }
    drawn.push_back(std::move(entry));
  });
  return drawn;
}

/// Something a player must read or tap, with where it is drawn.
struct Exposed {
  Node* node;
  /// Of the drawn graphics, the index of its own.
  std::size_t order;
  Rect rect;
};

bool Handles(const Node& node) { return node.Get<ClickHandler>() || node.Get<PressHandler>(); }

/// Half the screen or more, as a backdrop or a modal window's shade.
bool Spreads(const Rect& rect) {
  const Vector2 screen = Screen::Size();
  return rect.width * rect.height >= screen.x * screen.y / 2;
}

/// What a text or tappable belongs to, whose own drawing covers nothing of it: the nearest tappable at or above it,
/// or else the plate that a text lies on.
const Node& WidgetOf(const Node& node, const std::unordered_map<const Node*, std::size_t>& order,
                     const std::vector<Drawn>& drawn) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (Handles(*above)) return *above;
  }
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    const auto found = order.find(above);
    if (found == order.end()) continue;
    const Rect& plate = drawn[found->second].painted;
    if (!plate.IsEmpty() && !Spreads(plate)) return *above;
  }
  return node;
}

/// Whether drawing there keeps a player from reading a text, or from seeing where to tap: of a tappable, a quarter of
/// it or its middle. A picture hides only where its pixels show, which rounded art, rings and frames leave clear.
bool Hides(const Drawn& front, const Rect& exposed, bool isText) {
  const Rect both = front.painted.Intersection(exposed);
  if (both.width <= (isText ? TextSlack() : 0) || both.height <= (isText ? TextSlack() : 0)) return false;
  const float hidden = front.Hidden(both);
  // Of a text, a stroke across its lines is enough: two samples of the twelve by twelve.
  if (isText) return hidden >= 2.0f / (12 * 12);
  return hidden * both.width * both.height >= exposed.width * exposed.height / 4 ||
         (front.painted.Contains(exposed.Center()) && front.ShowsAt(exposed.Center()));
}

/// Whether the drawing takes the touch over the whole rectangle as a modal window's shade does.
bool TakesTheTouch(const Drawn& drawn, const Rect& rect) {
  if (!drawn.graphic->catchesPointers) return false;
  const std::optional<Rect> area = Canvas::TouchArea(*drawn.graphic);
  return area && Holds(*area, rect) && Spreads(*area);
}

/// The nearest enabled mask above the node, on the same window.
const RectMask* MaskAbove(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (const RectMask* mask = above->Get<RectMask>(); mask && mask->IsEnabled()) return mask;
    if (const Canvas* canvas = above->Get<Canvas>(); canvas && canvas->overrideSorting) break;
  }
  return nullptr;
}

/// Drawing that is part of what lies under it: a list's fade along an edge of its mask, or a badge or lock inside a
/// tappable's rectangle, on its window, that leaves the taps to it.
bool Dresses(const Drawn& front, const Node& exposed, const Rect& rect, const Node& widget) {
  if (front.graphic->catchesPointers) return false;
  const Node& node = *front.graphic->node;
  if (const RectMask* mask = MaskAbove(exposed); mask && node.IsWithin(*mask->node)) {
    const Rect edge = mask->rect->ScreenRect(), strip = front.painted;
    const bool across = std::abs(strip.width - edge.width) <= Slack() &&
                        (std::abs(strip.y - edge.y) <= Slack() || std::abs(strip.Max().y - edge.Max().y) <= Slack());
    const bool up = std::abs(strip.height - edge.height) <= Slack() &&
                    (std::abs(strip.x - edge.x) <= Slack() || std::abs(strip.Max().x - edge.Max().x) <= Slack());
    if (across || up) return true;
  }
  return Handles(widget) && front.window == WindowOf(exposed) && Holds(rect, front.painted);
}

std::optional<std::string> Cover(const Exposed& exposed, const std::vector<Drawn>& drawn,
                                 const std::unordered_map<const Node*, std::size_t>& order) {
  const Node& widget = WidgetOf(*exposed.node, order, drawn);
  const bool isText = exposed.node->Get<UiText>() != nullptr;
  for (std::size_t index = exposed.order + 1; index < drawn.size(); ++index) {
    if (TakesTheTouch(drawn[index], exposed.rect)) return std::nullopt;
  }
  for (std::size_t index = exposed.order + 1; index < drawn.size(); ++index) {
    const Drawn& front = drawn[index];
    if (front.alpha < kCoveringAlpha || !Hides(front, exposed.rect, isText)) continue;
    // Two texts over each other are never meant, whatever they belong to.
    const bool textOverText = isText && dynamic_cast<const UiText*>(front.graphic);
    if (!textOverText && (front.graphic->node->IsWithin(widget) || Dresses(front, *exposed.node, exposed.rect, widget)))
      continue;
    const Rect both = front.painted.Intersection(exposed.rect);
    return fmt::format("{} on {:.0f}x{:.0f} px at {:.0f},{:.0f}", front.graphic->node->Path(), both.width, both.height,
                       both.x, both.y);
  }
  return std::nullopt;
}

/// Art of a text's own widget, drawn behind it, that its words run into: a picture beside the words rather than the
/// plate or backdrop they lie on, so that it neither lies under the text's node nor holds its lines, but its pixels
/// show under them where nothing drawn between, such as the text's plate, hides it.
std::optional<std::string> RunInto(const Exposed& exposed, const std::vector<Drawn>& drawn,
                                   const std::unordered_map<const Node*, std::size_t>& order) {
  const Node& widget = WidgetOf(*exposed.node, order, drawn);
  if (&widget == exposed.node) return std::nullopt;
  for (std::size_t index = 0; index < exposed.order; ++index) {
    const Drawn& art = drawn[index];
    const Node& node = *art.graphic->node;
    if (!art.pixels || art.alpha < kCoveringAlpha || !node.IsWithin(widget) || exposed.node->IsWithin(node) ||
        Holds(art.painted, exposed.rect) || !Hides(art, exposed.rect, true))
      continue;
    const Rect both = art.painted.Intersection(exposed.rect);
    const auto hidden = [&](const Drawn& between) {
      constexpr float kWhole = 0.9f;
      return between.alpha >= kCoveringAlpha && Holds(between.painted, both) && between.Hidden(both) >= kWhole;
    };
    const auto behind = drawn.begin() + static_cast<std::ptrdiff_t>(index) + 1;
    if (std::any_of(behind, drawn.begin() + static_cast<std::ptrdiff_t>(exposed.order), hidden)) continue;
    return fmt::format("{} on {:.0f}x{:.0f} px at {:.0f},{:.0f}", node.Path(), both.width, both.height, both.x, both.y);
  }
  return std::nullopt;
}

/// A picture of a button's own, such as its icon, beside its label, which fills its room up to the side of the picture,
/// nearer to it than a button's words need: a word aligned away from the picture that still reaches that side has
/// filled its room.
std::optional<std::string> Touches(const Exposed& exposed, float fontPixels, const std::vector<Drawn>& drawn,
                                   const std::unordered_map<const Node*, std::size_t>& order) {
  const Node& widget = WidgetOf(*exposed.node, order, drawn);
  const UiText* label = exposed.node->Get<UiText>();
  if (!label || !Handles(widget) || fontPixels <= 0) return std::nullopt;
  const Rect room = label->rect->ScreenRect();
  const float aligned = Fraction(label->Style().align).x;
  // Only the button's own label: words deeper in it, such as a badge's or a count's with its inline symbol, are set
  // by their own look.
  if (exposed.node->Parent() != &widget) return std::nullopt;
  const Rect& words = exposed.rect;
  for (const Drawn& art : drawn) {
    const auto* picture = dynamic_cast<const UiImage*>(art.graphic);
    const Node& node = *art.graphic->node;
    if (!picture || picture->mode != UiImage::Mode::Fitted || art.alpha < kCoveringAlpha || art.painted.IsEmpty() ||
        !node.IsWithin(widget) || exposed.node->IsWithin(node))
      continue;
    // Beside the words, level with them, rather than above or below them, or behind them as a backdrop.
    const float level = std::min(art.painted.Max().y, words.Max().y) - std::max(art.painted.y, words.y);
    const float middle = art.painted.Center().x;
    if (level < std::min(art.painted.height, words.height) / 2 || (middle > words.x && middle < words.Max().x))
      continue;
    const bool before = middle < words.x;
    // Words shrink in steps to fit, so that a word that fills its room may leave a sliver of it.
    const float toSide = before ? words.x - room.x : room.Max().x - words.Max().x;
    const bool fills = (before ? aligned > 0 : aligned < 1) && toSide <= kFilledSliver * room.width;
    const float gap = before ? words.x - art.painted.Max().x : art.painted.x - words.Max().x;
    if (!fills || gap >= kBesideGap * fontPixels) continue;
    return fmt::format("{}, {:.0f} px away", node.Path(), std::max(gap, 0.0f));
  }
  return std::nullopt;
}

std::string Line(std::string_view what, const Sighting& sighting) {
  const Vector2 min = sighting.rect.Min() / Screen::Size(), max = sighting.rect.Max() / Screen::Size();
  const std::string pixels = sighting.pixels > 0 ? fmt::format(" {:.1f}px", sighting.pixels) : "";
  return fmt::format("{} {} {:.3f},{:.3f} {:.3f},{:.3f}{}{}{}\n", what, sighting.node->Path(), min.x, min.y, max.x,
                     max.y, pixels, sighting.overflows ? " OVERFLOW" : "", sighting.cutBy ? " CUT" : "");
}

}  // namespace

void ForEachShown(const std::function<void(Node&)>& visit) {
  for (Node* root : Scenes::Roots()) ForEachShown(*root, visit);
}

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
      std::tie(texts.back().cutBy, texts.back().cut) = CutOf(*text);
      texts.back().pixels = OnScreenSize(*text);
    }
    if (const WorldText* text = node.Get<WorldText>()) add(*text, StripTags(text->Text()));
  });
  return texts;
}

std::vector<Sighting> Tappables() {
  std::vector<Sighting> tappables;
  ForEachShown([&](Node& node) {
    const bool handles = node.Get<ClickHandler>() || node.Get<PressHandler>();
    const std::optional<Rect> rect = handles && SeenAt(node) ? TouchAreaOf(node) : std::nullopt;
    if (rect && Answerer(rect->Center()) == &node) tappables.push_back({&node, *rect});
  });
  return tappables;
}

std::vector<std::string> Misfits() {
  std::vector<std::string> misfits;
  const std::vector<Drawn> drawn = DrawingOrder();
  std::unordered_map<const Node*, std::size_t> order;
  for (std::size_t index = 0; index < drawn.size(); ++index) order.try_emplace(drawn[index].graphic->node, index);

  for (const Sighting& text : Texts()) {
    if (text.overflows) misfits.push_back(text.node->Path() + " overflows");
    if (text.cutBy) {
      misfits.push_back(fmt::format("{} is cut by the mask of {}, {:.0f} px across and {:.0f} px up", text.node->Path(),
                                    text.cutBy->Path(), text.cut.x, text.cut.y));
    }
    const auto found = order.find(text.node);
    if (found == order.end() || drawn[found->second].painted.IsEmpty() || FollowsAFootballer(*text.node)) continue;
    const Exposed exposed{text.node, found->second, drawn[found->second].painted};
    if (const std::optional<std::string> front = Cover(exposed, drawn, order))
      misfits.push_back(fmt::format("{} is covered by {}", text.node->Path(), *front));
    else if (const std::optional<std::string> art = RunInto(exposed, drawn, order))
      misfits.push_back(fmt::format("{} runs into {}", text.node->Path(), *art));
    else if (const std::optional<std::string> icon = Touches(exposed, text.pixels, drawn, order))
      misfits.push_back(fmt::format("{} touches {}", text.node->Path(), *icon));
  }

  const std::vector<Sighting> tappables = Tappables();
  const float least = kFingerShare * Screen::Size().y;
  for (const Sighting& tappable : tappables) {
    const Rect area = tappable.rect, clip = ClipOf(*tappable.node);
    const Graphic* graphic = Canvas::HitGraphic(*tappable.node);
    const Rect whole = graphic ? graphic->rect->ScreenRectOf(graphic->TouchRect()) : area;
    const auto reaches = [&](int axis, bool low) {
      const float edge = low ? area.Min()[axis] : area.Max()[axis];
      if (std::abs(edge - (low ? clip.Min()[axis] : clip.Max()[axis])) <= Slack()) return true;
      return std::ranges::any_of(tappables, [&](const Sighting& other) {
        const float across = std::min(area.Max()[1 - axis], other.rect.Max()[1 - axis]) -
                             std::max(area.Min()[1 - axis], other.rect.Min()[1 - axis]);
        const float facing = low ? other.rect.Max()[axis] : other.rect.Min()[axis];
        return other.node != tappable.node && across > Slack() && std::abs(edge - facing) <= Slack();
      });
    };
    // A row that its list's mask cuts is judged whole in that direction: the list scrolls it into view.
    Vector2 size;
    for (const int axis : {0, 1}) {
      const bool cut = whole.Min()[axis] < area.Min()[axis] - Slack() || whole.Max()[axis] > area.Max()[axis] + Slack();
      size[axis] = cut ? whole.Size()[axis] : area.Size()[axis];
    }
    for (const int axis : {0, 1}) {
      if (size[axis] + Slack() >= least || (reaches(axis, true) && reaches(axis, false))) continue;
      misfits.push_back(fmt::format("{} is touched on {:.0f}x{:.0f} px, under {:.0f} px", tappable.node->Path(), size.x,
                                    size.y, least));
      break;
    }
  }
  for (auto first = tappables.begin(); first != tappables.end(); ++first) {
    for (auto second = std::next(first); second != tappables.end(); ++second) {
      if (WindowOf(*first->node) != WindowOf(*second->node) || !Overlap(first->rect, second->rect) ||
          Holds(first->rect, second->rect) || Holds(second->rect, first->rect))
        continue;
      misfits.push_back(
          fmt::format("{} and {} overlap where they are touched", first->node->Path(), second->node->Path()));
    }
  }

  // A tappable that another catches at its middle is covered too, unless that is a window in front that takes the
  // touch.
  ForEachShown([&](Node& node) {
    if (!node.Get<ClickHandler>() && !node.Get<PressHandler>()) return;
    const auto* control = node.Get<Control>();
    Graphic* graphic = Canvas::HitGraphic(node);
    const std::optional<Rect> seen = graphic && (!control || control->IsInteractable()) ? SeenAt(node) : std::nullopt;
    const auto found = graphic ? order.find(graphic->node) : order.end();
    // A backdrop that catches what nothing in front of it does lies under much by design. A tappable that its mask
    // leaves less than a pixel of shows nothing to cover.
    if (!seen || std::min(seen->width, seen->height) < kShownPixel || found == order.end() || Spreads(*seen)) return;
    const Exposed exposed{&node, found->second, *seen};
    std::optional<std::string> front = Cover(exposed, drawn, order);
    if (!front) {
      const Node* hit = Pointers::HitTest(seen->Center());
      if (!hit || hit->IsWithin(node)) return;
      const auto behind = drawn.begin() + static_cast<std::ptrdiff_t>(found->second) + 1;
      if (std::any_of(behind, drawn.end(), [&](const Drawn& d) { return TakesTheTouch(d, *seen); })) return;
      front = hit->Path();
    }
    misfits.push_back(fmt::format("{} is covered by {}", node.Path(), *front));
  });
  return misfits;
}

std::optional<Vector2> FindText(std::string_view text) {
  return FindTextWhere([wanted = Comparable(text)](const std::string& shown) { return shown == wanted; });
}

std::optional<Vector2> FindKey(std::string_view key, const std::vector<std::string>& fill) {
  if (!Loc::KeyFound(key)) throw DriverError(fmt::format("the vocabulary has no key {}", key));
  return FindTextWhere([pattern = Comparable(Filled(Loc::Get(key), fill))](const std::string& shown) {
    return FitsPattern(shown, pattern);
  });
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
