#pragma once

#include "core/widgets/game_window.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {

class MainMenu;

enum class MenuWindowAnimationType { Open, Close };

/// A screen of the menu scene. It can be opened and closed by an animator on its node, which then needs the bool
/// "closed" and a `MenuWindowAnimation` on both of its moving states.
class MenuWindow : public GameWindow {
 public:
  void OnCreate() override;
  void PreSetup() override;

  bool Closed() const { return _closed; }
  virtual bool IsAnimating() const { return _isAnimating; }
  virtual void AnimationFinished(MenuWindowAnimationType type);
  virtual void Close() { AnimateTo(true); }
  virtual void Open() { AnimateTo(false); }

  /// Returns to the home page, unless the screen steps back inside itself.
  virtual void BackClicked();
  /// These two come from a player model on the screen.
  virtual void KitChanged() {}
  virtual void GoToShop() {}

  /// The scene's menu, unless it is set.
  Ref<MainMenu> mainMenu;

 private:
  void AnimateTo(bool closed);

  bool _closed = false;
  bool _isAnimating = false;
};

}  // namespace Torvesk::Kestrova
