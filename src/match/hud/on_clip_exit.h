#pragma once

#include "match/hud/transition_screen.h"
#include "players/actions/animator_dispatcher.h"

namespace Torvesk::Kestrova {

/// Tells the transition screen that its wipe has been played.
class OnClipExit : public StateBehaviour {
 public:
  void OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) override {
    if (auto* screen = _s.Of(animator)) screen->OnTransitionEnded();
  }

 private:
  ClientOfAnimator<UI::TransitionScreen> _s;
};

}  // namespace Torvesk::Kestrova
