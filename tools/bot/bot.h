#pragma once

#include <memory>

#include "tools/bot/strategy.h"

namespace Torvesk::Kestrova {

class Driver;
class GameBase;

enum class ControlScheme { Buttons, Swipe };

/// A scripted user who plays whatever match or level is running, by touch alone, and taps through its prompts. The
/// last result and the pause screen are left for whoever started it.
class Bot : public Object {
 public:
  /// `Careless` plays with no thought at all, and needs buttons.
  enum class Effort { Off, RestartsOnly, Full, Careless };

  explicit Bot(Driver& driver);

  /// The scheme becomes the user's setting, and stays it until a match or level begins; one that has already begun
  /// keeps its own.
  void Play(ControlScheme scheme, Effort effort = Effort::Full);
  void Stop() { _effort = Effort::Off; }

  /// Whether the match or level is waiting for a tap or a button that moves it on.
  static bool IsPrompted() { return Prompt().has_value(); }

 private:
  static std::optional<Vector2> Prompt();
  void Think();
  Strategy* CurrentStrategy();

  Hands _hands;
  RandomGenerator _random;
  Effort _effort = Effort::Off;
  std::optional<ControlScheme> _schemeToSet;
  /// Whether the setting has been made, outside any match or level.
  bool _schemeIsSet = false;
  /// The match or the level that the strategy was made for.
  Ref<Component> _played;
  std::unique_ptr<Strategy> _strategy;
  int _promptFrames = 0;
};

}  // namespace Torvesk::Kestrova
