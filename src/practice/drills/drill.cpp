#include "practice/drills/drill.h"

#include "controls/player_input_manager.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {

void Drill::Success(bool /*checkpoint*/) {
  if (EndAttempt(true)) AttemptEnded(true);
}

void Drill::Fail(bool /*checkpoint*/) {
  if (EndAttempt(false)) AttemptEnded(false);
}

void Drill::Allow(ControlSet actions) {
  // With buttons the keeper's left dive button stands where the stick does. With swipes there are no dive buttons.
  actions.move = !actions.jumpLeft || _controls->IsSwipe();
  actions.swipeSlide = actions.trick = true;
  _controls->SetupControls(actions);
}

void Drill::SetupBubbles(std::optional<PratciseBubbleDirection> arrow) {
  PratciseBubble& bubble = *_pratcise->bubble;
  // In the words of the scheme in use: the buttons' task would send a swipe player to buttons that are not there.
  bubble.Setup(TaskText(), BubbleTip(bubbleFocusPoint), !arrow, arrow.value_or(PratciseBubbleDirection::LeftBottom));
  _pratcise->SetupHintBubble(TaskText(), _controls->IsSwipe());
}

}  // namespace Torvesk::Kestrova
