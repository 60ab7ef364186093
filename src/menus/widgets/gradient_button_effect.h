#pragma once

#include <array>

#include "core/widgets/game_window.h"

namespace Torvesk::Kestrova {

/// Three stripes of light that sweep across a button and back, between two pulsing glows. Its node has a mask.
class GradientButtonEffect : public GameWindowChild {
 public:
  void OnEnable() override { node->Get<RectMask>()->SetEnabled(true); }
  void OnDisable() override { node->Get<RectMask>()->SetEnabled(false); }
  void OnFirstFrame() override;
  void Update() override;

  void SetIsActive(bool a);

  /// Each travels to the mirror image of where it stands.
  Ref<UiImage> leftEffect, rightEffect, middleEffect;
  /// Optional.
  Ref<UiImage> glowTop, glowBottom;

 private:
  struct Stripe {
    Ref<UiImage> image;
    float startAlpha = 0, startX = 0, endX = 0;
  };

  std::array<Stripe, 3> _stripes;
  /// The seconds that it has swept.
  float _time = 0;
  bool _isActive = true;
};

}  // namespace Torvesk::Kestrova
