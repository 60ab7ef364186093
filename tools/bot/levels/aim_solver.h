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
};

class AimSolver {
 public:
  /// The nearest that a flight from `from` comes to `point`.
  static float Miss(Vector3 from, Vector3 velocity, Vector3 point);

  /// With buttons: the best elevation within the arrow's limits and the best power, along the arrow's present yaw
  /// or, with `straight`, straight at the point.
  static PlannedKick ForArrow(const Moves& moves, Vector3 point, bool straight);
  /// With an elevation already chosen, only the power.
  static PlannedKick ForArrowAt(const Moves& moves, Vector3 point, int elevation, bool straight);
  /// A swipe straight at the point, as a free kick or, when the game takes one, as a penalty.
  static PlannedKick ForSwipe(const Moves& moves, Vector3 point);

  /// Call it in every frame of a set piece.
  void Take(Moves& moves, Vector3 point);
  /// Call it in every frame: it learns from each swipe, as it leaves, how far the game's reading of it strays.
  void Follow(const Moves& moves);

 private:
  /// Of the last kick, while it is still to be seen leaving.
  std::optional<PlannedKick> _pending;
  std::optional<int> _elevation;
  /// Degrees, and of the bar: what the swipes have been off by so far.
  float _yawBias = 0, _powerBias = 0;
};

/// The point to aim at for the kick that is being set up, or none to wait.
using TargetPicker = std::function<std::optional<Vector3>(const Moves&)>;

/// Takes every dead-ball kick of a level at what its picker chooses.
class SetPieceShooter : public Strategy {
 public:
  explicit SetPieceShooter(TargetPicker picker) : _picker(std::move(picker)) {}
  void Play(Moves& moves) override;

 private:
  TargetPicker _picker;
  AimSolver _solver;
};

}  // namespace Torvesk::Kestrova
