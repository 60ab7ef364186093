#pragma once

#include <map>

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
  /// As the system's kill would: the world ends without another write, and the game starts again on its files.
  void KillNow();

  /// A disk with room left for any one file of the data folder, but not for two of its largest together.
  void FillDisk();
  /// The files of the data folder that differ from those, by name.
  std::vector<std::string> ChangedSince(const std::map<std::string, std::string>& before) const;

  /// Runs until the scene has had its first frame.
  void LoadScene(int index);
  static int ActiveScene();

  /// Keeps the warnings of the log in `warnings` from now on, in a new world: damage from outside shows by them.
  void KeepWarnings();
  std::vector<std::string> warnings;
};

}  // namespace Torvesk::Kestrova
