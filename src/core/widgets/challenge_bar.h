#pragma once

#include <array>

#include "core/game_types.h"
#include "core/widgets/game_window.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_text.h"

namespace Engine {
class ParticleSystem;
}

namespace Torvesk::Kestrova {

class BaseChallengeDefinition;

/// The three-star bar of a challenge level's result: coins along it for a daily challenge, stars for a cup.
class ChallengeBar : public GameWindow {
 public:
  static constexpr int kTopRank = 3;

  /// What stands at one rank along the bar.
  struct Marker {
    Ref<UiRect> rect;
    Ref<UiImage> icon;
    Ref<UiText> scoreText, thresholdText;
    Ref<ParticleSystem> explosion;
  };

  void Update() override;

  /// Does nothing for a level with fewer than three ranks.
  void Setup(const BaseChallengeDefinition& definition, GameType gameType, int oldRank, int newRank, int result,
             bool doubleRewards);
  /// Fills the bar to the result, lighting each rank that it passes.
  void StartLerp();

  /// This result, and the best one before it.
  Ref<Slider> bar, oldBar;
  Ref<ParticleSystem> psSlider;
  std::array<Marker, kTopRank + 1> ranks;
  /// For the daily challenge, for Copa and Euro, for LoC and for Qatar.
  std::array<std::shared_ptr<Sprite>, 4> icons;

 private:
  void SetupMarker(int rank, const BaseChallengeDefinition& definition, bool doubleRewards);
  void MarkRank(int rank);
  Routine RankAnim(int rank);

  GameType _gameType = GameType::Unknown;
  int _oldRank = 0;
  std::array<bool, kTopRank + 1> _marked{};
  float _newValue = 0;
  float _timer = 0;
  bool _filling = false;
};

}  // namespace Torvesk::Kestrova
