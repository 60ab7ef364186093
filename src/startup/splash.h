#pragma once

#include "core/prelude.h"

namespace Engine {
class Canvas;
}

namespace Torvesk::Kestrova {

class CareerProgress;
class LoadingAnimBase;

/// Reads the basics career as the title screen does: a release before the JSON records wrote another form, which is
/// converted, and a record of an earlier version is upgraded; with no file, the career starts anew.
void LoadCareerAtStart(CareerProgress& career);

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
