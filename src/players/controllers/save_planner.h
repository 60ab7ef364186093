#pragma once

#include "players/controllers/jump_animation_settings.h"

namespace Torvesk::Kestrova {
class Branka;
class ProceduralAnimation;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Player::v3 {

/// The geometry of one shot: whether a save can put the keeper's hands (or foot) on the ball's line, by a plain dive,
/// a stretched one or a step before it.
class SavePlanner {
 public:
  struct Shot {
    Vector3 ball;
    /// Where the ball will pass him, and in how many seconds.
    Vector3 crossing;
    float timeToGoal = 0;
    /// Seconds by which he misreads it.
    float accuracyOffset = 0;
    /// At a penalty he may not step.
    bool isPenalty = false;
  };

  /// `ground` is the height that he stands at; `stepSpeed` is in metres per second.
  SavePlanner(const Node& keeper, float ground, float stepSpeed, const Branka& goal, const Shot& shot);

  /// Completes a candidate that knows its timing and kind. False when that save cannot stop this shot.
  bool Fit(const ProceduralAnimation& save, JumpAnimationSettings& candidate) const;
  /// Notes where he meets the ball, and when and where the ball passes nearest to that.
  void SetupIntersectPoint(Vector3 intersectPoint, JumpAnimationSettings& settings) const;

 private:
  /// A save laid out in the world. Stretching it slides its touch along the line from `origin` in `direction`.
  struct Dive {
    const ProceduralAnimation& save;
    /// The touch of the plain dive, and of one that did not travel.
    Vector3 touch, origin;
    Vector3 direction;
    float travel;
  };

  Dive LayOut(const ProceduralAnimation& save) const;
  bool Meet(const Dive& dive, JumpAnimationSettings& candidate) const;
  bool Stretch(const Dive& dive, Vector3 meeting, JumpAnimationSettings& candidate) const;
  bool Step(const Dive& dive, Vector3 touch, JumpAnimationSettings& candidate) const;
  /// Where a level line crosses the ball's, at its own height.
  bool CrossBallLine(Vector3& crossing, Vector3 from, Vector3 direction) const;
  /// The ball would be in the goal by then, or be caught over the line.
  bool IsTooDeep(Vector3 point, const JumpAnimationSettings& candidate) const;
  static bool IsGoodEnough(const JumpAnimationSettings& candidate);

  const Node& _keeper;
  Vector3 _position;
  float _stepSpeed;
  const Branka& _goal;
  Shot _shot;
};

}  // namespace Torvesk::Kestrova::Player::v3
