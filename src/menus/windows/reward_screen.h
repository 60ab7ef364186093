#pragma once

#include <vector>

#include "core/widgets/game_window.h"
#include "engine/ui/ui_text.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Effects;

/// Presents a trophy, in a scene of its own: it rises, waits for a tap, spins, and is put away. The animator on its
/// node has the triggers "show", "tap" and "hide".
class RewardScreen : public GameWindow {
 public:
  void OnFirstFrame() override;
  void Update() override;
  /// The camera has perspective for as long as the screen is shown.
  void Show() override;
  void Hide() override;

  /// `type` is the trophy's id.
  void TriggerShow(int type);
  void TriggerTap();
  void TriggerHide();
  void AchievementUpdate();
  void BackClicked();

  // Events of the clips
  void TriggerPart2();
  void TriggerPart3();
  void ShowEventOut() { _waitForTap = true; }
  void FadeIn() { FadeGlow(0, 1); }
  void FadeOut() { FadeGlow(1, 0); }
  void EventOut();

  /// These are tinted.
  std::vector<Ref<UiText>> texts;
  std::vector<Ref<UiImage>> images;
  Ref<UiText> trophyName;
  Ref<UiImage> fullGlow;
  Ref<MeshRenderer> trophyMeshRenderer;
  Ref<Node> trophyTransform;
  Ref<Effects> trophyEffects;
  Ref<ParticleSystem> particles;
  float baseTrophyScale = 1000;

 private:
  void FadeGlow(float from, float to);

  int _rewardId = 0;
  bool _waitForTap = false;
  bool _closing = false;
  float _glowTarget = 1;
};

}  // namespace Torvesk::Kestrova
