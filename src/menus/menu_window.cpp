/*
 * Opens and closes a menu screen through its animator's "closed" flag.
 */
#include "menus/menu_window.h"

#include "engine/animation/animator.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {

void MenuWindow::OnCreate() {
  const Animator* animator = node->Get<Animator>();
  _closed = animator && animator->GetBool("closed");
}

void MenuWindow::PreSetup() {
  if (!mainMenu) mainMenu = MainMenu::Instance();
  GameWindow::PreSetup();
}

void MenuWindow::AnimateTo(bool closed) {
  // A request made during a movement is dropped, not queued. `_closed` changes when
  // AnimationFinished reports the end, so until then it still tells the old state.
  if (_isAnimating || _closed == closed) return;
  _isAnimating = true;
  node->Get<Animator>()->SetBool("closed", closed);
}

void MenuWindow::AnimationFinished(MenuWindowAnimationType type) {
  _isAnimating = false;
  _closed = type == MenuWindowAnimationType::Close;
}

void MenuWindow::BackClicked() {
  if (mainMenu) mainMenu->BackClicked(false);
}

}  // namespace Torvesk::Kestrova
