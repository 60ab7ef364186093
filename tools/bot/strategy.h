#pragma once

#include <memory>

#include "tools/bot/moves.h"

namespace Torvesk::Kestrova {

class PratciseData;

/// How the bot plays one match or level. It is made when that begins, and may keep what it likes until the end.
class Strategy {
 public:
  virtual ~Strategy() = default;
  /// Called in every frame in which the controls are live and no prompt is waiting.
  virtual void Play(Moves& moves) = 0;
};

/// The level's own strategy or, when it has none, plain football.
std::unique_ptr<Strategy> StrategyFor(PratciseData& level);

}  // namespace Torvesk::Kestrova
