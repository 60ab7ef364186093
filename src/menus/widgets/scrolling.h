#pragma once

#include "core/prelude.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"

namespace Torvesk::Kestrova {

/// Fades a vertical list's upper and lower edges, except where it is scrolled to its end.
class ScrollWithGradients : public UiComponent {
 public:
  void OnCreate() override;
  void OnFirstFrame() override { OnScrolled({0, 1}); }

  ScrollView* Rect() const { return scrollRect; }
  void OnScrolled(Vector2 position);
  /// Brings a point of the world to the list's origin.
  void ScrollTo(Vector3 position);
  void GradientsActive(bool active);

  Ref<ScrollView> scrollRect;
  /// The upper fade and the lower one.
  Ref<UiImage> hornyGradient, dolnyGradient;

 private:
  float hornaAlphaBase = 1, dolnaAlphaBase = 1;
};

namespace UIExtensions {

inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

/// Brings an item as near to the middle of the view as the list's ends allow; up and down, a list that rests on rows
/// then stands on the row nearest to that.
void ScrollToCenter(ScrollView& scrollRect, const UiRect& target, int axis = kVertical);
/// The anchored position of the content at which a point of the world lies at the list's origin.
Vector2 ContentPositionFor(const ScrollView& scrollRect, Vector3 point);

}  // namespace UIExtensions
}  // namespace Torvesk::Kestrova
