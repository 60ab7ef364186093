/*
 * Walks the nodes below one canvas to draw them, to report them to a visitor or to find what lies
 * under a point. On the way down a `Look` gathers tint, greying, zoom and clip; it is passed by
 * value, so a branch cannot affect its siblings. Drawing goes from parent to child and first to
 * last, and the hit test goes the opposite way, so the first hit is what was drawn last. The
 * static queries start at one rectangle instead and climb, cutting it by the masks they meet.
 */
#include "engine/ui/canvas_walk.h"

#include <ranges>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

constexpr float kInvisibleAlpha = 0.004f;
/// Canvas units by which a graphic may reach outside its rectangle and still be drawn at a mask's edge.
constexpr float kCullMargin = 200;

template <class T>
T* IfEnabled(const Ref<T>& component) {
  return component && component->IsEnabled() ? component.Get() : nullptr;
}

// Scales by `zoom` and moves back by what the centre would have shifted. With the centre at 10 and
// a zoom of 2, 10 maps to -10 + 20 = 10 and 12 maps to 14.
Matrix4 ZoomAbout(Vector3 centre, float zoom) {
  return Matrix4::Compose(centre * (1 - zoom), {}, Vector3::kOne * zoom);
}

Rect Grown(const Rect& rect, float margin) {
  return Rect::FromCorners(rect.Min() - Vector2::kOne * margin, rect.Max() + Vector2::kOne * margin);
}

}  // namespace

// Greyed before it is tinted, so a coloured tint still shows on a greyed graphic.
Color CanvasWalk::Shown(Color color, const Look& look) {
  if (look.greyed) color = Color(color.Luminance(), color.Luminance(), color.Luminance(), color.a);
  return color * look.tint;
}

// The walk's own canvas is exempt, or one that overrides sorting would skip itself. A nested
// canvas that overrides sorting is left to its own walk, and a disabled one hides its whole
// branch.
bool CanvasWalk::Skips(const Node& node, const UiRect* rect) const {
  const Canvas* nested = rect && &node != _canvas.node ? rect->_canvas.Get() : nullptr;
  return !node.IsActive() || (nested && (!nested->IsEnabled() || nested->overrideSorting));
}

void CanvasWalk::Draw(DrawList& list) const {
  Look look;
  // Groups above still fade a canvas that is walked on its own. Masks above are not gathered, so
  // they do not cut it.
  for (const Node* above = _canvas.node->Parent(); above; above = above->Parent()) {
    const UiRect* rect = UiRect::On(*above);
    if (const CanvasGroup* group = rect ? IfEnabled(rect->_group) : nullptr) look.tint.a *= group->alpha;
  }
  Draw(*_canvas.node, look, list);
}

void CanvasWalk::Draw(const Node& node, Look look, DrawList& list) const {
  const UiRect* rect = UiRect::On(node);
  if (Skips(node, rect)) return;
  if (rect) {
    look.tint = look.tint * rect->tint;
    look.greyed = look.greyed || rect->greyed;
    if (const CanvasGroup* group = IfEnabled(rect->_group)) look.tint.a *= group->alpha;
    // Alphas multiply on the way down: a group at 0.05 inside another at 0.05 leaves 0.0025, and
    // the branch ends here.
    if (look.tint.a < kInvisibleAlpha) return;
    if (rect->zoom != 1) {
      const Vector3 centre = node.TransformPoint(Vector3(rect->LocalRect().Center()));
      // The outer zoom stands on the left and so applies last. The centre is taken from the node's
      // unzoomed pose, which the outer zoom then moves along with the rest.
      look.zoom = look.zoom.value_or(Matrix4{}) * ZoomAbout(centre, rect->zoom);
    }
    // Drawn before the mask below is applied, so a mask's own graphic is not cut by it, and before
    // the children, which therefore cover it.
    if (Graphic* graphic = IfEnabled(rect->_graphic)) Draw(*graphic, look, list);
    if (IfEnabled(rect->_mask)) {
      // Measured in the space of the walk's canvas, the same one whose matrix is given to the draw
      // list with the clip.
      const Rect window = rect->BoundsIn(*_canvas.node);
      look.clip = look.clip ? look.clip->Intersection(window) : window;
      if (look.clip->IsEmpty()) return;
    }
  }
  for (const Node* child : node.Children()) Draw(*child, look, list);
}

void CanvasWalk::Visit(const Visitor& visit) const {
  Look look;
  for (const Node* above = _canvas.node->Parent(); above; above = above->Parent()) {
    const UiRect* rect = UiRect::On(*above);
    if (const CanvasGroup* group = rect ? IfEnabled(rect->_group) : nullptr) look.tint.a *= group->alpha;
  }
  Visit(*_canvas.node, look, std::nullopt, visit);
}

// Follows the same rules as `Draw` for skipping, tinting and fading, so the two have to change
// together. The clip is in screen pixels here, and zoom is not taken into account.
void CanvasWalk::Visit(const Node& node, Look look, std::optional<Rect> screenClip, const Visitor& visit) const {
  const UiRect* rect = UiRect::On(node);
  if (Skips(node, rect)) return;
  if (rect) {
    look.tint = look.tint * rect->tint;
    look.greyed = look.greyed || rect->greyed;
    if (const CanvasGroup* group = IfEnabled(rect->_group)) look.tint.a *= group->alpha;
    if (look.tint.a < kInvisibleAlpha) return;
    if (Graphic* graphic = IfEnabled(rect->_graphic)) {
      const Color shown = Shown(graphic->color, look);
      if (shown.a >= kInvisibleAlpha) visit(*graphic, shown, screenClip);
    }
    if (IfEnabled(rect->_mask)) {
      screenClip = screenClip ? screenClip->Intersection(rect->ScreenRect()) : rect->ScreenRect();
      if (screenClip->IsEmpty()) return;
    }
  }
  for (const Node* child : node.Children()) Visit(*child, look, screenClip, visit);
}

void CanvasWalk::Draw(Graphic& graphic, const Look& look, DrawList& list) const {
  const Color shown = Shown(graphic.color, look);
  if (shown.a < kInvisibleAlpha) return;
  // With the margin of 200, a graphic 150 units outside the clip is still drawn, since its shadow
  // or overhang might reach in; one 250 units away is dropped.
  if (look.clip && Grown(graphic.rect->BoundsIn(*_canvas.node), kCullMargin).Intersection(*look.clip).IsEmpty()) return;
  list.SetTransform(_canvas.node->WorldMatrix());
  list.SetClip(look.clip);
  const Matrix4& localToWorld = graphic.node->WorldMatrix();
  graphic.Draw(list, look.zoom ? *look.zoom * localToWorld : localToWorld, shown);
}

Node* CanvasWalk::HitTest(Vector2 screenPoint) const {
  // Groups and raycasters live on nodes with rectangles, since they bring one.
  const Raycaster* raycaster = nullptr;
  for (const Node* above = _canvas.node; above; above = above->Parent()) {
    const UiRect* rect = UiRect::On(*above);
    if (!rect) continue;
    // The canvas's own group is left to the recursive walk, which tests it as it enters that node.
    const CanvasGroup* group = above != _canvas.node ? IfEnabled(rect->_group) : nullptr;
    if (group && !group->catchesPointers) return nullptr;
    // The nearest raycaster decides even when it is disabled: it then turns hits off rather than
    // passing the question on to one further up.
    if (!raycaster) raycaster = rect->_raycaster.Get();
  }
  return HitTest(*_canvas.node, screenPoint, _canvas.EventCamera(), raycaster && raycaster->IsEnabled());
}

Node* CanvasWalk::HitTest(Node& node, Vector2 screenPoint, const Camera* camera, bool raycasts) const {
  const UiRect* rect = UiRect::On(node);
  if (Skips(node, rect)) return nullptr;
  if (rect) {
    if (const CanvasGroup* group = IfEnabled(rect->_group); group && !group->catchesPointers) return nullptr;
    // A point outside the mask rules out the whole branch, the mask's own graphic included.
    if (IfEnabled(rect->_mask) && !rect->ContainsScreenPoint(screenPoint, camera)) return nullptr;
    // Only a nested canvas with a raycaster of its own changes the setting for its branch;
    // otherwise the one from above holds.
    if (const Raycaster* raycaster = rect->_canvas ? rect->_raycaster.Get() : nullptr)
      raycasts = raycaster->IsEnabled();
  }
  // Children are asked before the node's own graphic, and the last child first, because they are
  // drawn over it in that order.
  for (Node* child : node.Children() | std::views::reverse) {
    if (Node* hit = HitTest(*child, screenPoint, camera, raycasts)) return hit;
  }
  const Graphic* graphic = rect && raycasts ? IfEnabled(rect->_graphic) : nullptr;
  return graphic && graphic->catchesPointers && rect->ContainsScreenPoint(screenPoint, camera, graphic->TouchRect())
             ? &node
             : nullptr;
}

std::optional<Rect> CanvasWalk::VisibleRect(const UiRect& rect) {
  const std::optional<Clip> visible = Clipped(rect, rect.ScreenRect());
  return visible && visible->alpha >= kInvisibleAlpha ? std::optional(visible->rect) : std::nullopt;
}

// Alpha is not considered, just as in the hit test, so a fully transparent graphic can still have
// a touch area.
std::optional<Rect> CanvasWalk::TouchArea(const Graphic& graphic) {
  const std::optional<Clip> area = Clipped(*graphic.rect, graphic.rect->ScreenRectOf(graphic.TouchRect()));
  return area ? std::optional(area->rect) : std::nullopt;
}

std::optional<CanvasWalk::Clip> CanvasWalk::Clipped(const UiRect& rect, Rect onScreen) {
  const Canvas* canvas = Canvas::Holding(*rect.node);
  if (!rect.node->IsActiveInHierarchy() || !canvas || !canvas->IsOnScreen()) return std::nullopt;

  // Cut to the screen first, so a rectangle wholly outside it ends up empty even without masks.
  Clip clip{onScreen.Intersection(Rect::FromCorners({}, Screen::Size()))};
  bool masksApply = true;
  for (const Node* node = rect.node; node; node = node->Parent()) {
    const UiRect* above = UiRect::On(*node);
    if (!above) continue;
    if (const CanvasGroup* group = IfEnabled(above->_group)) clip.alpha *= group->alpha;
    if (masksApply && IfEnabled(above->_mask)) clip.rect = clip.rect.Intersection(above->ScreenRect());
    // Set after this node's own mask was applied, so that one still cuts while those further up do
    // not. Group alphas keep multiplying up to the top, as they do when drawing.
    if (above->_canvas && above->_canvas->overrideSorting) masksApply = false;
  }
  if (clip.rect.IsEmpty()) return std::nullopt;
  return clip;
}

}  // namespace Engine
