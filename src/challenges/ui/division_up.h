#pragma once

#include <array>

#include "menus/screens.h"
#include "players/catalogues/picture.h"

namespace Engine {
class Animator;
class ParticleSystem;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {

/// Tells at a cycle's end whether the player has gone up a division, or only that a new cycle begins. Its animator
/// has the triggers "show", "showCycle", "hide" and "hideCycle"; both closings end with `HideEventOut`.
class DivisionUp : public DivisionUpPopup {
 public:
  void OnFirstFrame() override;
  void Show() override;
  void Hide() override;

  void Setup(bool divisionUp, int oldDiv, int newDiv, bool doubleRewards) override;
  void TriggerHide() override;
  void CountPromotion() override;
  void BackClicked();

  void EventParticles();
  void EventArrowSound();
  void EventSpriteSwap();
  void HideEventOut();

  Ref<Node> newCycleObj, divisionLogoObj, divisionTextsObj;
  Ref<UiImage> divisionSprite;
  std::array<SpritePtr, 5> divisionSprites;
  Ref<ParticleSystem> particle;
  Ref<UiText> divisionNameOld, divisionNameNew, doubleRewardsText;
  Ref<Animator> animator;

 private:
  SpritePtr oldSprite, newSprite;
  bool isDivisionUp = true, _isShown = false, _closing = false, _counted = false;
  int _newDivision = 0;
  bool _doubleRewards = false;
};

}  // namespace Torvesk::Kestrova
