/*
 * Finds where a canvas stands among others and fits the outermost one to its view, as an overlay
 * in pixels or as a plane before a camera. Setters, scaler changes and new parents all end in
 * `Fit`, which either computes an aim for `FitTo` or releases the canvas through `StopFitting`.
 * Lookups of the parent canvas are cached against the generation of the shared `CanvasList`.
 * Drawing, visiting and visibility are passed on to `CanvasWalk`.
 */
#include "engine/ui/canvas.h"

#include <bit>
#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_list.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace Engine {

Canvas::Canvas() : _list(PerWorld<CanvasList>()) {
  rect->_canvas = this;
  Fit();
  // Last: a canvas below that looked for its parent before the node held this one looks again.
  _list.Add(*this);
}

Canvas::~Canvas() { _list.Remove(*this); }

void Canvas::SetSpace(CanvasSpace space) {
  _space = space;
  Fit();
}

void Canvas::SetCamera(Camera* camera) {
  _camera = camera;
  Fit();
}

void Canvas::SetPlaneDistance(float distance) {
  _planeDistance = distance;
  Fit();
}

// Null also for camera space without a camera, which is what makes such a canvas act as an
// overlay. Only world space falls back to the main camera.
Camera* Canvas::EventCamera() const {
  const Canvas& root = Root();
  if (root._space == CanvasSpace::World && !root._camera) return Camera::Main();
  return root._space == CanvasSpace::Overlay ? nullptr : root._camera.Get();
}

Canvas* Canvas::ParentCanvas() const {
  Canvas* parent = _parentCanvas.Get();
  // A reference that is empty although a parent had been found means that the parent was destroyed
  // since, so the cache does not count then, even in the same generation.
  if (_parentFoundAt == _list.Generation() && (parent || !_hasParentCanvas)) return parent;
  parent = node->Parent() ? node->Parent()->GetInParent<Canvas>() : nullptr;
  _parentCanvas = parent;
  _hasParentCanvas = parent != nullptr;
  _parentFoundAt = _list.Generation();
  return parent;
}

Canvas* Canvas::Holding(const Node& node) {
  for (const Node* step = &node; step; step = step->Parent()) {
    const UiRect* rect = UiRect::On(*step);
    if (Canvas* canvas = rect ? rect->_canvas.Get() : step->Get<Canvas>()) return canvas;
  }
  return nullptr;
}

Canvas& Canvas::Root() const {
  const Canvas* parent = ParentCanvas();
  return parent ? parent->Root() : const_cast<Canvas&>(*this);
}

bool Canvas::IsShown() const {
  if (!IsActiveAndEnabled()) return false;
  const Canvas* parent = ParentCanvas();
  return !parent || parent->IsShown();
}

bool CanvasGroup::TakesInput(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const CanvasGroup* group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

// Without a camera, an overlay is on the screen but a canvas in world space is not, as nothing
// relates it to the screen.
bool Canvas::IsOnScreen() const {
  if (!IsShown()) return false;
  const Camera* camera = EventCamera();
  return camera ? camera->IsActiveAndEnabled() && !camera->targetTexture : Space() != CanvasSpace::World;
}

void Canvas::Fit() {
  if (_space == CanvasSpace::World || ParentCanvas()) return StopFitting();
  const Camera* camera = EventCamera();
  // An overlay has one world unit to a pixel: on a 1280 by 720 screen it is 720 units high, with
  // its centre at (640, 360).
  if (!camera) return FitTo(Screen::Size(), Screen::Height(), Vector3(Screen::Size() / 2), {});
  FitTo(camera->PixelSize(), 2 * camera->HalfExtentAt(_planeDistance).y,
        camera->Position() + camera->Forward() * _planeDistance, camera->node->Rotation());
}

// For an overlay on a 1280 by 720 view with the default scaler, the factor is 1280 / 1920 = 0.667,
// the size 1920 by 1080 and the node's scale 720 / 1080 = 0.667, so the rectangle covers the view
// exactly.
void Canvas::FitTo(Vector2 viewSize, float worldHeight, Vector3 position, Quaternion rotation) {
  _fitted = true;
  const CanvasScaler* scaler = rect->_scaler.Get();
  _scaleFactor = scaler && scaler->IsEnabled() ? scaler->ScaleFor(viewSize) : 1;
  const Vector2 size = viewSize / _scaleFactor;
  const auto aim = std::bit_cast<AimBits>(Aim{size, worldHeight, position, rotation});
  // The size, the scale and the pose, its parent's included, all count in the node's transform version.
  if (_settled && _settled->first == aim && _settled->second == node->TransformVersion()) return;
  // The parent's scale is divided out, since the local scale is multiplied by it again on the way
  // to the world.
  const float scale = worldHeight / size.y / (node->Parent() ? node->Parent()->WorldScale().y : 1);

  // Writing a pose makes every node below work out its own again, so an unchanged one is left alone.
  bool changed = false;
  if (rect->Size() != size) {
    rect->SetSize(size);
    changed = true;
  }
  if (node->LocalScale().y != scale) {
    node->SetLocalScale(scale);
    changed = true;
  }
  if (Position() != position || Forward() != rotation * Vector3::kForward || node->Rotation() != rotation) {
    node->SetPositionAndRotation(position, rotation);
    changed = true;
  }
  // Settled only once a whole pass found nothing to write. The writes above change the transform
  // version, so a fit that made them has to be confirmed by the next.
  if (changed) {
    _settled.reset();
  } else {
    _settled.emplace(aim, node->TransformVersion());
  }
}

/// What was fitted to a view now fills its parent, or in world space starts afresh.
void Canvas::StopFitting() {
  // Acts once, on the change from fitted to not fitted; later calls must not undo a pose that
  // others have set since.
  if (!std::exchange(_fitted, false)) return;
  _settled.reset();
  node->SetLocalScale(1);
  node->SetLocalRotation({});
  node->SetLocalPosition({});
  if (_space == CanvasSpace::World) return;
  // Anchors at the parent's corners with no offsets make the rectangle follow its parent's size.
  rect->SetAnchors(Vector2::kZero, Vector2::kOne);
  rect->SetOffsets({}, {});
}

std::optional<Rect> Canvas::VisibleRect(const UiRect& rect) { return CanvasWalk::VisibleRect(rect); }
std::optional<Rect> Canvas::TouchArea(const Graphic& graphic) { return CanvasWalk::TouchArea(graphic); }

// Searches depth first, a node before its children. Another node that answers taps ends its
// branch, so a panel never gets the graphic of a button inside it.
Graphic* Canvas::HitGraphic(const Node& tappable) {
  const auto handles = [](const Node& node) { return node.Get<ClickHandler>() || node.Get<PressHandler>(); };
  const std::function<Graphic*(const Node&)> search = [&](const Node& node) -> Graphic* {
    if (!node.IsActive() || (&node != &tappable && handles(node))) return nullptr;
    if (Graphic* graphic = node.Get<Graphic>(); graphic && graphic->IsEnabled() && graphic->catchesPointers)
      return graphic;
    for (const Node* child : node.Children())
      if (Graphic* found = search(*child)) return found;
    return nullptr;
  };
  return search(tappable);
}

void Canvas::ForEachDrawn(const DrawnVisitor& visit) {
  // The list comes front first and is walked backwards, so that what is visited later covers what
  // came before.
  for (const Canvas* window : PerWorld<CanvasList>().FrontToBack() | std::views::reverse) {
    CanvasWalk(*window).Visit(
        [&](Graphic& graphic, Color shown, const std::optional<Rect>& clip) { visit(graphic, shown, clip, *window); });
  }
}

void Canvas::OnParentChanged() {
  // Every canvas below hears of it too, but one of them may be asked before its turn.
  _list.Reparented();
  Fit();
}

// Taking it out and adding it again moves it to the end, which puts it in front of canvases of
// equal rank. It also avoids a second entry, as the constructor has added it already.
void Canvas::OnEnable() {
  _list.Remove(*this);
  _list.Add(*this);
  PerWorld<RenderScene>().Add(*static_cast<CanvasSource*>(this));
  Fit();
}

// It stays in the canvas list, where ranking passes over it while it is disabled.
void Canvas::OnDisable() { PerWorld<RenderScene>().Remove(*static_cast<CanvasSource*>(this)); }

CanvasPlacement Canvas::Placement() const {
  const Canvas& root = Root();
  const bool lacksCamera = root._space == CanvasSpace::Camera && !root._camera;
  return {lacksCamera ? CanvasSpace::Overlay : root._space, root._camera, node->layer, sortingOrder, root.Position()};
}

void Canvas::Fill(DrawList& list) {
  // A nested canvas that does not sort itself is drawn by the walk of the canvas above it; filling
  // it here as well would draw it twice.
  if (!SortsItself() || !IsShown()) return;
  Root().Fit();
  CanvasWalk(*this).Draw(list);
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  _reference = resolution;
  Refit();
}

void CanvasScaler::SetMatch(float match) {
  _match = match;
  _expands = false;
  Refit();
}

// Calling it without `least` also drops one given earlier, so the reference counts again.
void CanvasScaler::Expand(std::optional<Vector2> least) {
  _expands = true;
  _least = least;
  Refit();
}

// A view of 2160 by 1080 against 1920 by 1080 has the ratios 1.125 and 1. Match 0 gives 1.125,
// match 1 gives 1, and 0.5 their geometric mean, about 1.06. Expanding takes the smaller, 1, so
// the canvas becomes 2160 by 1080 and falls short in neither direction.
float CanvasScaler::ScaleFor(Vector2 viewSize) const {
  if (_expands) {
    const Vector2 ratio = viewSize / _least.value_or(_reference);
    return std::min(ratio.x, ratio.y);
  }
  const Vector2 ratio = viewSize / _reference;
  return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::Refit() {
  if (Canvas* canvas = node->Get<Canvas>()) canvas->Fit();
}

}  // namespace Engine
