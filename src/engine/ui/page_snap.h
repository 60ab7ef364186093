#pragma once

#include "engine/ui/scroll_view.h"

namespace Engine {

/// Beside a horizontal scroll view: makes the content's active children pages as wide as the view, and settles on one.
class PageSnap : public UiComponent, public DragHandler {
 public:
  /// After pages were added or switched on; it also runs at the first frame.
  void LayOutPages();
  int PageCount() const { return _pageCount; }
  float PageWidth() const;
  /// The one nearest to the view.
  int CurrentPage() const;
  /// Slides there.
  void GoToPage(int page);

  void OnFirstFrame() override;
  void Update() override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent&) override;

  int startingPage = 0;
  /// When another page has become the nearest.
  Event<int> pageChanged;

 private:
  ScrollView& Scroll() const { return *node->Get<ScrollView>(); }

  int _pageCount = 0, _reportedPage = 0, _grabbedPage = 0;
  std::optional<int> _target;
};

}  // namespace Engine
