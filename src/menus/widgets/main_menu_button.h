#pragma once

#include "core/prelude.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "menus/menu_context.h"

namespace Engine {
class ParticleSystem;
}

namespace Torvesk::Kestrova {

class MainMenu;
class MenuWindow;

/// The locked and unlocked looks of a home button. Its node has a `Button`, and an animator with the triggers "locked"
/// and "unlock".
class MainMenuButton : public UiComponent, public PressHandler {
 public:
  void OnPointerUp(const PointerEvent&) override;

  MenuContext Context() const { return context; }
  Color BaseColor() const { return baseColor; }
  void Setup(MainMenu* menu);
  virtual void SetState(bool locked);

  /// Blocks the menu until the clip's last event.
  void UnlockAnimation();
  void EventLockSprite();
  void EventParticles();
  void EventStateUnlocked();

  MenuContext context = MenuContext::None;
  /// Of the background's glow while it is pressed.
  Color baseColor = Color::kWhite;
  Ref<MainMenu> mainMenu;
  Ref<MenuWindow> parent;
  Ref<UiImage> bg;
  Ref<UiText> title;
  /// A button without a lock keeps its look.
  Ref<UiImage> lockedImg;
  Ref<UiText> lockedText;
  std::shared_ptr<Sprite> bgSprite, unlockSprite;
  Ref<ParticleSystem> particles;
  /// The glare of an unlocked button.
  Ref<UiImage> odlesk;
  bool trophyRoom = false;
};

}  // namespace Torvesk::Kestrova
