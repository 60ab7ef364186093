#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

/// Lets its content be dragged about behind a viewport; the content glides on and springs back from its ends.
class ScrollView : public UiComponent, public DragHandler {
 public:
  /// (0, 0) shows the content's lower left, (1, 1) its upper right. Not clamped, and right at once after the content
  /// was moved or resized. Content smaller than the view has one resting place, which its pivot chooses.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalPosition() const { return NormalizedPosition().x; }
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetHorizontalPosition(float position) { SetNormalizedPosition(0, position); }
  void SetVerticalPosition(float position) { SetNormalizedPosition(1, position); }
  void StopMovement() { velocity = {}; }
  /// Of a list that rests on rows: moves it at once to the nearest of its resting places.
  void RestOnNearestRow();
  /// Of a list that rests on rows and was moved by something other than a finger: glides it to the nearest of its
  /// resting places, as once a finger lets it go.
  void Settle();
  bool IsDragging() const { return _dragger.has_value(); }
  /// The content stands past an end, as it does while it springs back after a pull.
  bool PastAnEnd() const { return Overshoot({}) != Vector2::kZero; }
  /// The viewport, or without one its own rectangle.
  UiRect& View() const { return viewport ? *viewport : *rect; }
  /// The content's active children, or those of the one box that holds them all, or else what `givesRows` gives;
  /// leaving out any as tall as the view.
  std::vector<const UiRect*> Rows() const;

  void OnDragArmed(const PointerEvent& pointer) override;
  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;
  void LateUpdate() override;
  void OnDisable() override;

  /// A child of the view.
  Ref<UiRect> content;
  Ref<UiRect> viewport;
  bool horizontal = true;
  bool vertical = true;
  /// Whether the content can be pulled past its ends.
  bool elastic = true;
  bool inertia = true;
  /// Of a list that scrolls up and down: once a finger has let it go, or the view has changed size, it comes to rest
  /// with its top edge at a row's top, or at either end, rather than anywhere in a row.
  bool restsOnRows = false;
  /// Where the rows are not the content's children, as the ties of a tree are: those that show.
  std::function<std::vector<const UiRect*>()> givesRows;
  /// Canvas units a second.
  Vector2 velocity;
  /// With the normalised position, late in any frame in which the content moved or changed size, whoever did it.
  Event<Vector2> scrolled;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  void SetNormalizedPosition(int axis, float position);
  /// In the view's space, and grown to at least the view's size.
  Rect ContentBounds() const;
  /// What would bring the content back within its ends after it was moved by `shift`.
  Vector2 Overshoot(Vector2 shift) const;
  void Glide(float deltaTime);
  /// Where the content would stand, up and down, with its top edge at the row's top nearest to it, or at its end.
  float NearestRowRest() const;

  std::optional<int> _dragger;
  /// The finger that came down on the list and stopped it, until it is lifted or drags.
  std::optional<int> _stoppedBy;
  /// Let go by a finger, or its view changed size, and not yet at rest on a row.
  bool _settling = false;
  /// The view's size in the last frame.
  Vector2 _restedIn;
  Vector2 _grabPoint, _grabbedPosition, _lastPosition;
  std::optional<Rect> _reportedBounds;
};

}  // namespace Engine
