#pragma once

#include "tools/bot/strategy.h"

namespace Torvesk::Kestrova {

/// A careless player with buttons. He holds the stick one way or another for spells of 0.2 to 6 seconds, sprints
/// through some of them, taps and holds any button at random moments, never aims, and now and then does nothing at
/// all. Whatever the game lets him do, he must not break it.
class Careless : public Strategy {
 public:
  void Play(Moves& moves) override;

 private:
  void BeginSpell(Moves& moves);
  void PressAnyButton(Moves& moves);

  /// Seconds.
  float _spellLeft = 0;
  /// Of the stick, while it is held.
  std::optional<Vector2> _deflection;
  bool _sprints = false, _idle = false;
};

}  // namespace Torvesk::Kestrova
