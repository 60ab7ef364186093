#pragma once

#include "core/widgets/game_window.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_text.h"

namespace Engine {
class ParticleSystem;
}

namespace Torvesk::Kestrova {

/// The player's way from one level's shield to the next. It does nothing in a scene without `Leveling`.
class XpBar : public GameWindow {
 public:
  void Update() override;

  /// An `xp` of 0 without `xpAnim` stands for the player's current total.
  void Setup(int xp = 0, bool xpAnim = false);
  /// Fills the bar up to that total.
  void StartLerp(int to);

  Ref<UiImage> currentLvl, nextLvl;
  Ref<Slider> bar;
  Ref<UiText> text;
  Ref<ParticleSystem> psSlider, psText;
  /// Fills a second.
  float lerpSpeed = 2;

 private:
  void ShowCount(int xp, int needed);

  int _baseXpTo = 0;
  int _xpNeeded = 0;
  float _oldValue = 0;
  float _timer = 0;
  bool _filling = false;
};

}  // namespace Torvesk::Kestrova
