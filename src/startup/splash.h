#pragma once

#include "core/prelude.h"

namespace Engine {
class Canvas;
}

namespace Torvesk::Kestrova {

class LoadingAnimBase;

/// The title screen. It counts the session and readies the basics career; a tap then leads a newcomer to the first
/// level and everybody else to the menu.
class Splash : public Component {
 public:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(StartUp()); }
  void Update() override;

  Ref<LoadingAnimBase> loadingAnim;
  /// Holds the prompt.
  Ref<Canvas> tapCanvas;

 private:
  Routine StartUp();
  Routine LoadScene(int scene);
  void SetLoading(bool loading);

  bool _isLoading = true;
};

}  // namespace Torvesk::Kestrova
