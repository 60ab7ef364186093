#pragma once

#include <functional>
#include <optional>

#include "tools/bot/strategy.h"

// How the bot aims a dead ball at a point, with the arrow or with a swipe. It plays each candidate kick out by the
// ball's own law of flight on an empty pitch, and takes the one that passes nearest.
namespace Torvesk::Kestrova {

/// A kick worked out in advance.
struct PlannedKick {
  /// Degrees, for the arrow; a swipe has none of its own.
  float elevation = 0;
  /// Of the bar, 0 to 1.
  float power = 0;
  /// Metres by which the predicted flight passes the point.
  float miss = Math::kInfinity;
  /// Metres a second, as the ball should leave the spot.
  Vector3 launch;
  /// For a swipe: its way across the screen, when the game's reading of it is known.
  std::optional<Vector2> swipe;
};

/// Something that the flight must clear on its way: it must be above `height` metres once it is `distance` metres
/// along the ground from the spot.
struct Hurdle {
  float distance = 0, height = 0;
};

/// Metres: what a kick over a wall of mannequins has to clear.
inline constexpr float kOverMannequins = 2.2f;

class AimSolver {
 public:
  /// The nearest that a flight from `from` comes to `point`, and a penalty for each metre it stays under the hurdle.
  static float Miss(Vector3 from, Vector3 velocity, Vector3 point, std::optional<Hurdle> hurdle = {});

  /// With buttons: the best elevation within the arrow's limits and the best power, along the arrow's present yaw
  /// or, with `straight`, straight at the point.
  static PlannedKick ForArrow(const Moves& moves, Vector3 point, bool straight, std::optional<Hurdle> hurdle = {});
  /// With an elevation already chosen, only the power.
  static PlannedKick ForArrowAt(const Moves& moves, Vector3 point, int elevation, bool straight,
                                std::optional<Hurdle> hurdle = {});
  /// A swipe straight at the point, as a free kick or, when the game takes one, as a penalty.
  static PlannedKick ForSwipe(const Moves& moves, Vector3 point, std::optional<Hurdle> hurdle = {});

  /// A free-kick swipe, read as the game reads one: the screen's line through the goal's frame gives its way.
  static PlannedKick ForFreeKickSwipe(const Moves& moves, Vector3 point, std::optional<Hurdle> hurdle = {});

  /// Call it in every frame of a set piece.
  void Take(Moves& moves, Vector3 point, std::optional<Hurdle> hurdle = {});
  /// Call it in every frame: it learns from each swipe, as it leaves, how far the game's reading of it strays.
  void Follow(const Moves& moves);

 private:
  /// Of the last kick, while it is still to be seen leaving.
  std::optional<PlannedKick> _pending;
  std::optional<int> _elevation;
  /// A free-kick swipe is planned once for its spot and point.
  std::optional<PlannedKick> _swipePlan;
  Vector3 _plannedFrom, _plannedAt;
  /// Degrees, and of the bar: what the swipes have been off by so far.
  float _yawBias = 0, _powerBias = 0;
};

/// The point to aim at for the kick that is being set up, or none to wait.
using TargetPicker = std::function<std::optional<Vector3>(const Moves&)>;
/// What lies in the way of that kick, if anything.
using HurdlePicker = std::function<std::optional<Hurdle>(const Moves&)>;

/// Takes every dead-ball kick of a level at what its picker chooses.
class SetPieceShooter : public Strategy {
 public:
  explicit SetPieceShooter(TargetPicker picker, HurdlePicker hurdle = {})
      : _picker(std::move(picker)), _hurdle(std::move(hurdle)) {}
  void Play(Moves& moves) override;

 private:
  TargetPicker _picker;
  HurdlePicker _hurdle;
  AimSolver _solver;
};

}  // namespace Torvesk::Kestrova
