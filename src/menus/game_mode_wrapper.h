#pragma once

#include <string>

#include "core/game_types.h"
#include "core/prelude.h"

namespace Torvesk::Kestrova {

class GameMode;
class LoadingAnimBase;

/// Where the resource table provides a mode's `Prefab<GameMode>`.
std::string ModeScreenPath(GameModeType type);

/// One entry of the menu's registry: a mode, the path of its screen's template, and the screen while it is loaded.
class GameModeWrapper {
 public:
  static constexpr int MaxLoadAttempts = 2;

  explicit GameModeWrapper(GameModeType type) : type(type), templateReference(ModeScreenPath(type)) {}

  GameModeType Type() const { return type; }
  GameMode* Mode() const { return mode; }
  /// Sets up a screen that it did not have before.
  void SetMode(GameMode* m);
  /// Prepares the screen or, while that is not loaded, only the mode's progress.
  void Setup();

  bool CanLoad() const;
  /// Makes the screen and waits for it to announce itself. `Mode` stays null when that fails.
  Routine Load(Ref<LoadingAnimBase> anim);
  Routine Unload(Ref<LoadingAnimBase> anim);

 private:
  GameModeType type;
  Ref<GameMode> mode;
  std::string templateReference;
  /// Holds all that the template made.
  Ref<Node> _instance;
};

/// Waits a frame and turns the spinner, if there is one.
Routine SpinForAFrame(Ref<LoadingAnimBase> anim);

}  // namespace Torvesk::Kestrova
