/*
 * Switches a home button between its locked and unlocked looks, and plays the change between them.
 * The unlock starts by blocking the menu's buttons; events of the clip then swap the lock's
 * picture, play the particles, and finally apply the unlocked state and lift the block. The menu
 * must be set before an unlock begins.
 */
#include "menus/widgets/main_menu_button.h"

#include "core/text/loc.h"
#include "core/util/utils.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Color kLockedTint = Color::Bytes(82, 82, 82);
constexpr Color kPlainFace = Color::Bytes(0, 0, 28);
constexpr int kTrophiesToUnlock = 2;

}  // namespace

void MainMenuButton::Setup(MainMenu* menu) { mainMenu = menu; }

void MainMenuButton::OnPointerUp(const PointerEvent&) {
  // Only a locked button shakes: one whose page is still easing in takes no tap for a moment, but is not locked.
  Animator* animator = node->Get<Animator>();
  if (animator && !parent->Closed() && !node->Get<Button>()->IsSwitchedOn()) animator->SetTrigger("locked");
}

void MainMenuButton::SetState(bool locked) {
  // The lock's picture stands for the whole locked look: where it is set, the locked text must be
  // too.
  if (!lockedImg || context == MenuContext::Pratcise || context == MenuContext::Shop) return;
  bg->sprite = bgSprite;
  // White shows the sprite in its own colours; without a sprite the tint itself is the face.
  bg->color = locked ? kLockedTint : (bgSprite ? Color::kWhite : kPlainFace);
  title->color = Color::kWhite.WithAlpha(locked ? 0.5f : 1);
  if (locked && trophyRoom) {
    const std::string count = Loc::Fill("menu_unlock_num", kTrophiesToUnlock);
    lockedText->SetText(Loc::Fill("menu_unlock", Format(Core::WhiteRichText, count)));
  } else if (locked) {
    lockedText->SetText(Loc::Fill("complete_mode_unlock", Utils::WhiteBold(Loc::Get("complete_mode_unlock_basics"))));
  }
  node->Get<Button>()->SetInteractable(!locked);
  lockedImg->SetEnabled(locked);
  lockedText->SetEnabled(locked);
  if (odlesk) odlesk->SetEnabled(!locked);
}

void MainMenuButton::UnlockAnimation() {
  mainMenu->SetBlockButtons(true);
  node->Get<Animator>()->SetTrigger("unlock");
}

void MainMenuButton::EventLockSprite() {
  if (unlockSprite) lockedImg->sprite = unlockSprite;
}

void MainMenuButton::EventParticles() {
  if (particles) particles->Play();
}

void MainMenuButton::EventStateUnlocked() {
  // Goes through the virtual method, so a subclass's own look is applied as well, before the menu
  // takes taps again.
  SetState(false);
  mainMenu->SetBlockButtons(false);
}

}  // namespace Torvesk::Kestrova
