#pragma once

#include "core/prelude.h"
#include "tests/engine/support/world_test.h"

namespace Torvesk::Kestrova {

/// A fresh world with the game installed and no scene loaded: the real asset pack, and saves in memory.
class GameTest : public WorldTest {
 protected:
  GameTest();
  void NewWorld() override;

  /// Starts again on the same files, after a clean quit or after none.
  void Restart();
  void Kill() { NewWorld(); }

  /// Runs until the scene has had its first frame.
  void LoadScene(int index);
  static int ActiveScene();

  /// Keeps the warnings of the log in `warnings` from now on, in a new world: damage from outside shows by them.
  void KeepWarnings();
  std::vector<std::string> warnings;
};

}  // namespace Torvesk::Kestrova
