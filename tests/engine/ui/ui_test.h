#pragma once

#include "engine/input/input.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/support/world_test.h"

namespace Engine {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - x) < 0.02f && std::abs(arg.y - y) < 0.02f;
}

/// An overlay canvas on which a unit is a pixel of the 1280 x 720 screen.
template <class Base = WorldTest>
class OnCanvas : public Base {
 protected:
  OnCanvas() { canvas->node->template Add<Raycaster>(); }

  /// `area` is measured from the parent's bottom left.
  template <class T>
  static T* Make(Component* parent, Rect area, std::string name = "widget") {
    UiRect* rect = parent->node->AddChild<UiRect>(std::move(name));
    rect->SetAnchors({}, {});
    rect->SetOffsets(area.Min(), area.Max());
    return rect->node->template GetOrAdd<T>();
  }
  /// With a graphic that catches pointers.
  template <class T>
  static T* Touchable(Component* parent, Rect area, std::string name = "widget") {
    UiImage* image = Make<UiImage>(parent, area, std::move(name));
    image->catchesPointers = true;
    return image->node->template GetOrAdd<T>();
  }

  void Down(Vector2 point, long finger = 0) { InputFeed::TouchDown(finger, point), this->Step(); }
  void Move(Vector2 point, long finger = 0) { InputFeed::TouchMove(finger, point), this->Step(); }
  void Up(Vector2 point, long finger = 0) { InputFeed::TouchUp(finger, point), this->Step(); }
  void Tap(Vector2 point) { Down(point), Up(point); }
  /// Leaves the finger down.
  void Pull(Vector2 from, Vector2 to, int frames = 10) {
    Down(from);
    for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
  }

  Canvas* canvas = Node::Create("canvas").Add<Canvas>();
};

using UiTest = OnCanvas<>;

}  // namespace Engine
