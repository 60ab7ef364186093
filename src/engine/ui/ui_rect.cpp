/*
 * Derives a node's local position from anchors in the parent's rectangle plus an offset, acting as
 * the node's pose driver. Setters store a value and call Place, which writes the position, or
 * Refresh, which also updates the size and passes a change on to children and layout rules.
 * OnPositionSet works backwards, from a position to the offset. Screen points go through
 * ScreenToWorld and ScreenToLocal before they are tested against a rectangle.
 */
#include "engine/ui/ui_rect.h"

#include <typeinfo>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

template <class Projection>
Rect Around(const std::array<Vector3, 4>& corners, Projection project) {
  // All four corners are projected, since under rotation or perspective any of them may be the
  // extreme one.
  Vector3 min = project(corners[0]), max = min;
  for (const Vector3& corner : std::span(corners).subspan(1)) {
    const Vector3 point = project(corner);
    min = Min(min, point);
    max = Max(max, point);
  }
  return Rect::FromCorners(min.XY(), max.XY());
}

void ApplyLayoutRules(const Node& node) {
  for (Component* component : node.Components()) {
    if (auto* rule = dynamic_cast<LayoutRule*>(component)) rule->Apply();
  }
}

}  // namespace

// The node's present position becomes the offset from the anchor point, read before Place
// overwrites it.
UiRect::UiRect() : _anchoredPosition(node->LocalPosition().XY()) {
  node->SetPoseDriver(this);
  Place();
}

UiRect::~UiRect() {
  // Another driver may have taken over the node since, and it must stay.
  if (node->GetPoseDriver() == this) node->SetPoseDriver(nullptr);
}

UiRect* UiRect::On(const Node& node) {
  // The class is final, so its type alone tells; a bone's driver, or none, leaves the search.
  if (PoseDriver* driver = node.GetPoseDriver(); driver && typeid(*driver) == typeid(UiRect)) {
    if (auto* rect = static_cast<UiRect*>(driver); rect->IsAlive()) return rect;
  }
  return node.Get<UiRect>();
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Refresh();
}

void UiRect::SetPivot(Vector2 pivot) {
  _pivot = pivot;
  Refresh();
  // Refresh stops before the children if the size is unchanged, as it can be after a new pivot, so
  // they are refreshed here.
  RefreshChildren();
}

void UiRect::SetAnchoredPosition(Vector2 position) {
  _anchoredPosition = position;
  Place();
}

void UiRect::SetSizeDelta(Vector2 delta) {
  _sizeDelta = delta;
  Refresh();
}

void UiRect::SetOffsets(Vector2 min, Vector2 max) {
  // Stored without placing, because SetSizeDelta does that. Offsets of 10 and -10 with a pivot of
  // 0.5 give position 0 and a size delta of -20.
  _anchoredPosition = min + (max - min) * _pivot;
  SetSizeDelta(max - min);
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
  const Vector2 min = LocalRect().Min(), max = LocalRect().Max();
  return {node->TransformPoint({min.x, min.y, 0}), node->TransformPoint({min.x, max.y, 0}),
          node->TransformPoint({max.x, max.y, 0}), node->TransformPoint({max.x, min.y, 0})};
}

Rect UiRect::BoundsIn(const Node& space) const {
  // Going up through the local poses keeps the precision that a trip through a far-off world position would lose.
  Matrix4 toSpace;
  const Node* step = node;
  for (; step && step != &space; step = step->Parent()) {
    toSpace = Matrix4::Compose(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * toSpace;
  }
  // The climb ran past the root, so `space` is not an ancestor and only the way through the world
  // is left.
  if (!step) toSpace = space.WorldMatrix().Inverse() * node->WorldMatrix();
  const Bounds bounds = Bounds{Vector3(LocalRect().Center()), Vector3(_size / 2)}.Transformed(toSpace);
  return Rect::FromCorners(bounds.Min().XY(), bounds.Max().XY());
}

std::optional<Vector3> UiRect::ScreenToWorld(Vector2 screenPoint, const Camera* camera) const {
  // Without a camera, screen and world coordinates coincide, and the point takes the rectangle's
  // depth.
  if (!camera) return Vector3(screenPoint, Position().z);
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  const std::optional<float> distance = Plane{Forward(), Position()}.Hit(ray);
  return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

std::optional<Vector2> UiRect::ScreenToLocal(Vector2 screenPoint, const Camera* camera) const {
  const std::optional<Vector3> point = ScreenToWorld(screenPoint, camera);
  // Only the plane's two axes are undone, so a scale of zero in depth does no harm.
  const Vector3 right = node->WorldMatrix().Column(0), up = node->WorldMatrix().Column(1), normal = Cross(right, up);
  const float area = normal.LengthSquared();
  // A zero scale along either axis leaves no area to divide by, so the point has no local place.
  if (!point || area == 0) return std::nullopt;
  const Vector3 offset = *point - Position();
  // Solves offset = x * right + y * up. With axes 2 long, an offset of (6, 2, 0) gives (48, 16) /
  // 16, which is (3, 1).
  return Vector2(Dot(Cross(offset, up), normal), Dot(Cross(right, offset), normal)) / area;
}

bool UiRect::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
  return ContainsScreenPoint(screenPoint, camera, LocalRect());
}

bool UiRect::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera, const Rect& local) const {
  const std::optional<Vector2> point = ScreenToLocal(screenPoint, camera);
  return point && local.Contains(*point);
}

Rect UiRect::ScreenRectOf(const Rect& local) const {
  const Canvas* canvas = Canvas::Holding(*node);
  const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
  const Vector2 min = local.Min(), max = local.Max();
  const std::array corners{node->TransformPoint({min.x, min.y, 0}), node->TransformPoint({min.x, max.y, 0}),
                           node->TransformPoint({max.x, max.y, 0}), node->TransformPoint({max.x, min.y, 0})};
  return Around(corners, [&](Vector3 corner) { return camera ? camera->WorldToScreenPoint(corner) : corner; });
}

void UiRect::NotifyContentChanged() {
  // The node's own rules run before the parent's, so the parent arranges it after they have had
  // their effect.
  ApplyLayoutRules(*node);
  if (const Node* parent = node->Parent()) ApplyLayoutRules(*parent);
}

// The inverse of Place: if the anchor point is at 50 and the node is moved to 70, the offset
// becomes 20, and the next Place keeps it there.
void UiRect::OnPositionSet(Node&) { _anchoredPosition = node->LocalPosition().XY() - AnchorPoint(); }

Rect UiRect::ParentRect() const {
  const UiRect* parent = node->Parent() ? On(*node->Parent()) : nullptr;
  // Without a parent rectangle the anchors have no effect, and the offset is the local position
  // itself.
  return parent ? parent->LocalRect() : Rect{};
}

Vector2 UiRect::AnchorPoint() const {
  const Rect parent = ParentRect();
  // With anchors at 0.25 and 0.75 and a pivot of 0.5, the point is halfway across the parent.
  return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void UiRect::Place() {
  const Vector3 position(AnchorPoint() + _anchoredPosition, node->LocalPosition().z);
  // Only x and y are driven; depth, rotation and scale are passed back as they were.
  node->SetDrivenPose(position, node->LocalRotation(), node->LocalScale());
}

void UiRect::Refresh() {
  Place();
  const Vector2 size = AnchorSpan() + _sizeDelta;
  // The new size is stored before rules run, so a rule that leads back here with the same size
  // ends at this line instead of recursing.
  if (std::exchange(_size, size) == size) return;
  RefreshChildren();
  NotifyContentChanged();
}

void UiRect::RefreshChildren() {
  for (const Node* child : node->Children()) {
    // A child is always placed again, but its own children follow only if its size changed too.
    if (UiRect* rect = On(*child)) rect->Refresh();
  }
}

}  // namespace Engine
