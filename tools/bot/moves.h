#pragma once

#include <optional>

#include "engine/math/random_generator.h"
#include "tools/bot/hands.h"

namespace Engine {
class Camera;
class UiComponent;
}  // namespace Engine

namespace Torvesk::Kestrova {

class BallController;
class PlayerInputManager;
class SoccerPlayer;

/// What a player can do in either control scheme, each turned into the touches that the scheme wants. It looks at the
/// game, and changes it through `Hands` alone. Made afresh for each frame; points are in the world.
///
/// Running, sprinting, chasing and aiming last for one frame. A kick is a gesture of several: until `IsBusy` turns
/// false, further kicks are ignored.
class Moves {
 public:
  Moves(Hands& hands, RandomGenerator& random, const PlayerInputManager& controls);

  /// The player under the user's control.
  SoccerPlayer& Me() const { return _me; }
  BallController& Ball() const;
  const PlayerInputManager& Controls() const { return _controls; }
  /// The bot's own, so that its choices leave the game's luck alone.
  RandomGenerator& Dice() const { return _random; }
  Hands& Fingers() const { return _hands; }
  bool IsSwipe() const;
  bool IsBusy() const { return _hands.IsBusy(); }

  /// Where a finger could tap that point: none when it is out of the picture or under a control.
  std::optional<Vector2> TapPoint(Vector3 point) const;
  /// The middle of a control; none while it is hidden.
  static std::optional<Vector2> Locate(const UiComponent* control);

  void Steer(Vector2 deflection);
  void Run(Vector3 direction);
  void RunTo(Vector3 point);
  void Sprint();
  void Trick();

  /// With buttons the ball goes where he faces, so keep running towards the point while the kick lasts.
  void PassTo(Vector3 point, bool through = false);
  /// `power` is 0 to 1.
  void ShootAt(Vector3 point, float power);

  /// Goes for the ball or for whoever has it.
  void Chase();
  void Slide();
  void SwitchPlayer();

  /// Call it in every frame of a set piece. With buttons it turns the arrow to the point and that elevation (degrees),
  /// and then kicks with that power; otherwise it taps the point or, for a penalty or a free kick, swipes at it.
  /// `fine` turns the arrow to within a fraction of a degree, as a far corner asks, where a pass needs less.
  void TakeSetPiece(Vector3 point, float elevation, float power, bool fine = false);
  /// A free-kick swipe that runs that way across the screen, with that `power` as in `TakeSetPiece`.
  void SwipeAlong(Vector2 direction, float power);
  /// The keeper's, at a penalty: towards that point.
  void Dive(Vector3 point);

 private:
  void PressFor(const UiComponent* button, float power);
  void TapTowards(Vector3 point);
  /// `toPoint`: the finger must end on it, as at a penalty.
  void SwipeAt(Vector3 point, float power, bool toPoint);
  /// Whether the arrow is there, or as near as it goes.
  bool TurnArrow(Vector3 point, float elevation, bool fine);

  Hands& _hands;
  RandomGenerator& _random;
  const PlayerInputManager& _controls;
  SoccerPlayer& _me;
  const Camera& _camera;
};

}  // namespace Torvesk::Kestrova
