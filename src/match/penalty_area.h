#pragma once

#include "core/prelude.h"
#include "engine/physics/collider.h"

namespace Torvesk::Kestrova {

class Branka;

/// A trigger over the box that tells its goal when the keeper should watch the ball.
class PenaltyArea : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Branka> branka;
};

}  // namespace Torvesk::Kestrova
