#pragma once

#include "core/prelude.h"
#include "engine/ui/scroll_view.h"

namespace Torvesk::Kestrova {

/// A vertical list that can ease a tile into view. Its content is anchored and pivoted at the top centre.
class QuickMatchScrollRect : public ScrollView {
 public:
  /// Moves only as far as it takes to show the selector whole, and on to rest on a row.
  void ScrollToView(const UiRect& selector);
  void ScrollToMiddle(const Node& target, bool instant, bool force);
  /// To a local position of the content.
  void LerpScroll(Vector3 position);
  /// Ends any easing or gliding.
  void Halt();

  void Update() override { Scrolling(); }
  void OnBeginDrag(const PointerEvent& pointer) override;

 private:
  void Scrolling();
  /// Of the content's local heights, the one nearest to `y` at which it rests on a row, within its ends.
  float RowRestNear(float y);

  bool _scrollingToMiddle = false;
  bool _scrollingToView = false;
  float _scrollTimer = 0;
  Vector3 _oldPos, _newPos;
};

/// Puts a list's content at an anchored position, or as near as its ends allow.
void PlaceContentWithinEnds(ScrollView& list, Vector2 position);

}  // namespace Torvesk::Kestrova
