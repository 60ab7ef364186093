#pragma once

#include <optional>

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// Three fingers on the screen. Whatever is held must be asked for again in every frame, or `Feed` lets go of it; a
/// gesture, once begun, runs to its end. Points are in pixels.
class Hands {
 public:
  /// A finger lands, moves at once by `lead`, then evenly by `travel`, and lifts.
  struct Gesture {
    Vector2 start, lead, travel;
    float seconds = 0.05f;
  };

  /// The left thumb lands on `centre` and rests `offset` from it.
  void HoldStick(Vector2 centre, Vector2 offset);
  void LiftStick() { _stick.wish.reset(); }
  /// The right thumb stays down until it is asked to be somewhere else, or for a gesture.
  void Hold(Vector2 point) { _thumb.wish = Wish{point, point}; }
  /// Another finger, for a second button.
  void HoldAside(Vector2 point) { _aside.wish = Wish{point, point}; }
  /// By the right thumb; ignored while it is busy.
  void Begin(const Gesture& gesture);
  void Press(Vector2 point, float seconds) { Begin({.start = point, .seconds = seconds}); }
  void Tap(Vector2 point) { Begin({.start = point}); }

  bool IsBusy() const { return _gesture.has_value(); }
  /// Seconds since they landed; 0 while they are up.
  float StickHeldFor() const { return _stick.heldFor; }
  float ThumbHeldFor() const { return _thumb.heldFor; }

  /// Reports this frame's touches to the game.
  void Feed();

 private:
  struct Wish {
    Vector2 landing, position;
  };

  struct Finger {
    void Feed();

    long source;
    std::optional<Wish> wish, down;
    float heldFor = 0;
  };

  void AdvanceGesture();

  // Their numbers stay clear of those that scripts use.
  Finger _stick{-101}, _thumb{-102}, _aside{-103};
  std::optional<Gesture> _gesture;
  int _gestureFrame = 0;
};

}  // namespace Torvesk::Kestrova
