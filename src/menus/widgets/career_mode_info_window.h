#pragma once

#include <array>

#include "core/widgets/career_mode_info_rank.h"
#include "core/widgets/coins_button.h"
#include "core/widgets/game_window.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

/// The base of the panels that describe a challenge level.
class CareerModeInfoWindow : public GameWindow {
 public:
  static constexpr const char* GameModeFormat = "{0}: {1}";
  static constexpr const char* RankDescFormat = "- {0}";
  static constexpr int NumRanks = 3;

  void Update() override {
    if (!IsHidden() && glowik && glowik->node->IsActiveInHierarchy())
      glowik->node->Rotate({0, 0, kGlowSpeed * Time::Delta()});
  }

  Ref<UiText> title, gameMode;
  Ref<UiImage> image;
  Ref<CoinsButton> coinsButton;
  std::array<CareerModeInfoRank, NumRanks> ranks;
  /// Turns behind the picture.
  Ref<UiRect> glowik;

 private:
  static constexpr float kGlowSpeed = 4;  // degrees a second
};

}  // namespace Torvesk::Kestrova
