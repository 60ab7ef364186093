#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// All there is in the boot scene: it brings in the splash scene.
class Bootstrap : public Component, public Singleton<Bootstrap> {
 public:
  void OnCreate() override { SetInstance(this); }
  void OnFirstFrame() override;

  /// Adds a scene in place of the one that it added last. Ignored while a load runs.
  void LoadScene(int sceneId);
  bool IsLoading() const { return _loading.IsRunning(); }

 private:
  Routine Switch(int sceneId);

  RoutineHandle _loading;
  int _currentSceneId = -1;
};

}  // namespace Torvesk::Kestrova
