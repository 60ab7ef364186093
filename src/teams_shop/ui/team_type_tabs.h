#pragma once

#include "core/game_types.h"
#include "core/prelude.h"
#include "engine/animation/animator.h"

namespace Torvesk::Kestrova {

/// The animators of a screen's Nations and Clubs buttons.
struct TeamTypeTabs {
  /// With no type, neither is lit.
  void Light(std::optional<TeamType> type) const {
    nationsButton->SetBool("active", type == TeamType::Nation);
    clubsButton->SetBool("active", type == TeamType::Club);
  }

  Ref<Animator> nationsButton, clubsButton;
};

}  // namespace Torvesk::Kestrova
