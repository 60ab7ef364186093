#pragma once

#include <vector>

#include "ball/ball_controller.h"
#include "engine/animation/animator.h"

namespace Torvesk::Kestrova {

/// The frames of one clip event of one animator, and those in which the ball, looked at once a frame, has just left
/// its owner.
struct Releases {
  Releases(Animator& animator, std::string_view event) {
    animator.ClipEvent(event).Subscribe(&animator, [this](int) { events.push_back(Time::FrameCount()); });
  }

  /// True once the ball is free.
  bool Watch(const BallController& ball) {
    const bool held = ball.HasOwner();
    if (_held && !held) freed.push_back(Time::FrameCount());
    _held = held;
    return !held;
  }

  std::vector<int> freed, events;

 private:
  bool _held = true;
};

}  // namespace Torvesk::Kestrova
