#pragma once

#include "core/widgets/pratcise_bubble.h"
#include "practice/pratcise_data.h"

namespace Torvesk::Kestrova {

struct ControlSet;

/// What the ten drills share: one task, put in a bubble, and attempts that are simply won or lost.
class Drill : public PratciseData {
 public:
  void Play() override { OpenPlay(); }
  void Success(bool checkpoint = false) final;
  void Fail(bool checkpoint = false) final;

  /// Where the intro bubble points.
  Ref<UiRect> bubbleFocusPoint;

 protected:
  /// Once an attempt, after the host has been told.
  virtual void AttemptEnded(bool /*success*/) {}

  /// These, and running, tricks and sliding by swipe, which every drill allows.
  void Allow(ControlSet actions);
  /// Puts the task into the intro bubble and the hint. Without a direction the arrow picks its own.
  void SetupBubbles(std::optional<PratciseBubbleDirection> arrow = {});
};

}  // namespace Torvesk::Kestrova
