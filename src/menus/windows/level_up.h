#pragma once

#include "core/widgets/game_window.h"
#include "engine/ui/ui_text.h"

namespace Engine {
class ParticleSystem;
}

namespace Torvesk::Kestrova {

/// Presents a new level and what it unlocks, in a scene of its own. The animator on its node has the triggers "show"
/// and "hide".
class LevelUp : public GameWindow {
 public:
  void OnFirstFrame() override;
  void Show() override;

  void Setup(int oldLvl, int newLvl);
  void TriggerHide();
  void BackClicked();

  void EventSpriteSwap() { levelSprite->sprite = newSprite; }
  void EventParticles();
  void EventArrowSound();
  void HideEventOut();

  Ref<UiImage> levelSprite;
  Ref<Node> rewardObj;
  Ref<UiText> rewardTitle, rewardText;
  Ref<UiImage> circleGlow, circle, icon;
  Ref<ParticleSystem> particle;

 private:
  std::shared_ptr<Sprite> newSprite;
};

}  // namespace Torvesk::Kestrova
