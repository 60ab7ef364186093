#pragma once

#include <array>

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// Each clip plants its own feet, but blends between clips, and code that turns or moves the body, would drag them over
/// the grass. This holds a foot where it came down and lets it catch up by a step. It is for the eye alone: physics and
/// clip events meet the legs as the animator posed them. Add it to the root, after whatever else moves the skeleton.
class FootPlanting : public Component {
 public:
  void OnCreate() override;
  void OnDisable() override;
  void FixedStep() override;
  void LateUpdate() override;

 private:
  struct Leg {
    /// Moves the foot without turning it, as far as the leg reaches.
    void MoveFoot(Vector3 shift);
    /// Gives the leg back to the animator.
    void Relax();

    Ref<Node> thigh, shin, foot, toes;
    bool planted = false, moved = false;
    Vector3 footprint;
    /// From where the animator has the foot to where it is shown; level.
    Vector3 lag;
  };

  /// `slack` is the lag in metres at which a planted foot steps.
  void Place(Leg& leg, bool upright, float slack);

  Ref<Node> _hips;
  std::array<Leg, 2> _legs;
};

}  // namespace Torvesk::Kestrova
