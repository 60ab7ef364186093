#pragma once

#include <optional>

#include "core/game_state.h"
#include "core/widgets/game_window.h"

namespace Engine {
class Slider;
}

namespace Torvesk::Kestrova {
class BallOwner;
}

namespace Torvesk::Kestrova::UI {

/// The bar that fills beside a player while his kick is charged.
class PowerBooster : public GameWindow {
 public:
  static constexpr float ShotPowerSpeed = 1.5f;  // per real second

  void Hide() override;
  void LateUpdate() override;

  /// The kind of kick decides the bar's size and place. A match names it by its state, a level by its mode.
  void SetMode(PratciseGameMode mode, GameState state, bool farSide = false, bool isSwipe = false);
  void SetMode(GameState state, bool farSide = false, bool isSwipe = false) {
    SetMode(PratciseGameMode::Unknown, state, farSide, isSwipe);
  }
  /// Shows the bar at a player or at a point; null and zero only detach it.
  void SetTarget(BallOwner* player);
  void SetTarget(Vector3 position);
  bool HasTarget() const { return _trackedPlayer || _trackedPos; }

  float ShotPower() const;
  bool SliderIsMaxed() const { return ShotPower() >= 1; }
  void ResetShotPower();
  /// Both answer whether the bar is full. A shorter swipe never lowers it.
  bool UpdateShotPower();
  bool UpdateShotPowerBySwipe(float swipeDist);
  /// The swipe, in viewport units, that fills the bar.
  void SetMaxSwipeViewportDistance(float distance);

  Ref<UiRect> bar;
  Ref<Slider> shotPowerSlider;
  /// Canvas units below the tracked point and, for the goal kick, to its left.
  float positionOffset = 0, penaltyPositionOffset = 0, cornerPositionOffset = 0, cornerFarSidePositionOffset = 0;
  float throwinPositionOffset = 0, freekickPositionOffset = 0;
  Vector2 brankarKickinOffset;

 private:
  Vector2 Offset() const;

  GameState _kick = GameState::Match;
  bool _aimsFromFarSide = false;
  Ref<BallOwner> _trackedPlayer;
  std::optional<Vector3> _trackedPos;
  float _maxSwipeViewportDistance = 0.4f;
};

}  // namespace Torvesk::Kestrova::UI
