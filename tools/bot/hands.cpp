/*
 * Turns each frame's wishes into touch events. A running gesture overwrites the thumb's wish
 * first, then each finger compares its wish with what is down and sends at most one lift, landing
 * or move.
 */
#include "tools/bot/hands.h"

#include "engine/input/input.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {

void Hands::HoldStick(Vector2 centre, Vector2 offset) {
  // The stick jumps under the finger, so its centre is where that landed.
  if (_stick.down) centre = _stick.down->landing;
  _stick.wish = Wish{centre, centre + offset};
}

void Hands::Begin(const Gesture& gesture) {
  if (_gesture) return;
  _gesture = gesture;
  // A thumb that is holding something must first come up.
  _gestureFrame = _thumb.down ? -1 : 0;
}

void Hands::Feed() {
  if (_gesture) AdvanceGesture();
  for (Finger* finger : {&_stick, &_thumb, &_aside}) finger->Feed();
}

void Hands::AdvanceGesture() {
  // At least 2, so that the travel from frame 1 to the last has a span.
  const int frames = std::max(Math::RoundToInt(_gesture->seconds * Driver::kFramesPerSecond), 2);
  const int frame = _gestureFrame++;
  _thumb.wish.reset();
  if (frame > frames) {
    _gesture.reset();
  } else if (frame >= 0) {
    // With 3 frames, frame 0 lands, 1 adds the lead, 2 half the travel, 3 all of it, and 4 lifts.
    const float progress = Math::InverseLerp(1, frames, frame);
    _thumb.wish = Wish{_gesture->start, _gesture->start + _gesture->lead + _gesture->travel * progress};
  }
}

void Hands::Finger::Feed() {
  const std::optional<Wish> wanted = std::exchange(wish, {});
  // A changed landing point lifts now; the new touch lands on the next call, if still wished for.
  if (down && (!wanted || wanted->landing != down->landing)) {
    InputFeed::TouchUp(source, down->position);
    down.reset();
  } else if (wanted && !down) {
    InputFeed::TouchDown(source, wanted->landing);
    down = Wish{wanted->landing, wanted->landing};
  } else if (wanted && wanted->position != down->position) {
    InputFeed::TouchMove(source, wanted->position);
    down = wanted;
  }
  heldFor = down ? heldFor + 1.0f / Driver::kFramesPerSecond : 0;
}

}  // namespace Torvesk::Kestrova
