#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
class Graphic;
}

namespace Torvesk::Kestrova {

/// The scroll view of a map. It tells a tap from the end of a drag, and brings a place into view on request.
class CareerScrollRect : public ScrollView, public ClickHandler {
 public:
  void JumpTo(const Node& target);
  /// A `leisurely` glide takes longer over a longer way. Ignored during another one, unless it is forced.
  void GlideTo(const Node& target, bool leisurely, bool force = false);
  bool IsGliding() const { return scrolling; }
  /// Moves the end of the glide under way, which may then lie past the map's ends.
  void ShiftGlide(float x) { scrollEndPos.x += x; }

  void OnDrag(const PointerEvent& pointer) override;
  void OnPointerClick(const PointerEvent&) override { isClick = true; }
  void Update() override;
  void LateUpdate() override;

  /// A cup map's glides take half a second and ease in and out; the career's are quicker and even.
  bool easedGlide = false;

  /// A tap on the map itself.
  Event<> tapped;

  /// Takes the touches. A target is shown as far from the middle as this is, on the other side.
  Ref<Graphic> dragImage;
  /// Backdrops that keep the same normalised position.
  std::vector<Ref<ScrollView>> scrollParallaxes;

 private:
  void UpdateParallax();

  bool wasDragging = false, isClick = false;
  bool scrolling = false;
  Vector2 scrollStartPos, scrollEndPos;
  /// The glide's progress, 0 to 1, and what it gains in a second.
  float scrollTimer = 0, scrollSpeedModifier = 0;
};

}  // namespace Torvesk::Kestrova
