#pragma once

#include "core/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Torvesk::Kestrova {

class SoccerPlayer;

/// The two rings that can lie under a player: one marks the user's man, the other the opponent he is going for.
class TackleIndicators : public Component {
 public:
  bool IsTackler() const;
  bool IsTacklee() const;
  /// Showing either ring hides the other.
  void SetIsTackler(bool t);
  void SetIsTacklee(bool t);
  void Hide();

  Ref<SpriteRenderer> tackler, tacklee;
};

/// Names the player whom a tackle collider belongs to.
class PlayerTackle : public Component {
 public:
  Ref<SoccerPlayer> parentPlayer;
};

}  // namespace Torvesk::Kestrova
