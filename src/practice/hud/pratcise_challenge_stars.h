#pragma once

#include <vector>

#include "core/game_types.h"
#include "core/levels/level_definitions.h"
#include "core/prelude.h"
#include "players/catalogues/picture.h"

namespace Engine {
class Canvas;
class UiImage;
}  // namespace Engine

namespace Torvesk::Kestrova {

/// An icon that pulses twice in the middle of the screen and then flies to its place in the top bar.
class PratciseChallengeIcon : public Component {
 public:
  void TimerAnimation();
  void Update() override;
  /// While it pulses or flies to its place.
  bool Animating() const { return playAnimation; }

  Ref<Node> iconTr, startTransform, endTransform;

 protected:
  /// Beats of the animation a second.
  float _rate = 2;

 private:
  void Pose();

  float timer = 0;
  bool playAnimation = false;
};

/// The stars that a challenge level would earn just now, beside the icon of what it measures.
class PratciseChallengeStars : public PratciseChallengeIcon {
 public:
  PratciseChallengeStars() { _rate = 3; }

  void Init(GameType gameType, LevelChallengeType challengeType);
  void UpdateIcons(int stars);
  void IconAnimation() { TimerAnimation(); }

  Ref<Canvas> canvas;
  std::vector<Ref<UiImage>> icons;
  SpritePtr trophySprite, starCopaSprite, starLocSprite, starQatarSprite;
  SpritePtr attemptsSprite, attemptsLocSprite, scoreSprite, timeSprite;

 private:
  const SpritePtr& StarOf(GameType gameType) const;
  SpritePtr IconOf(GameType gameType, LevelChallengeType challengeType) const;
};

}  // namespace Torvesk::Kestrova
