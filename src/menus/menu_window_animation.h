#pragma once

#include "menus/menu_window.h"
#include "players/actions/animator_dispatcher.h"

namespace Torvesk::Kestrova {

/// Tells a window that the state in which it opens or closes has been left.
class MenuWindowAnimation : public StateBehaviour {
 public:
  explicit MenuWindowAnimation(MenuWindowAnimationType animationType) : animationType(animationType) {}

  void OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) override {
    if (MenuWindow* window = _m.Of(animator)) window->AnimationFinished(animationType);
  }

  MenuWindowAnimationType animationType;

 private:
  ClientOfAnimator<MenuWindow> _m;
};

}  // namespace Torvesk::Kestrova
