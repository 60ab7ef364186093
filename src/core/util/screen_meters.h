#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class UiText;
}

namespace Torvesk::Kestrova {

/// Frame-rate meter. Shipped code adds team-AI timings to it, so it lives below the developer tools.
class FPS : public Component {
 public:
  static constexpr std::string_view fpsFormat = "{0:0.0} ms ({1:0.} fps)";
  /// Weight of the newest frame in the smoothed frame time.
  static constexpr float kSmoothing = 0.1F;

  /// Milliseconds of one team-AI turn, summed until the end of the frame.
  static void AddAITimer(double milliseconds);
  static double AITimer();
  static double AIHitCount();

  /// After every other update of the frame.
  int ExecutionOrder() const override { return 2000; }
  void LateUpdate() override;

  float deltaTime = 0;
  Ref<UiText> fpsText;
};

/// Free text slots. Shipped code sends labelled values to it; they go nowhere.
class ScreenDebug : public Component, public Singleton<ScreenDebug> {
 public:
  void OnCreate() override { SetInstance(this); }
  static void Debug(int slot, std::string_view text);

  std::vector<Ref<UiText>> debugSlots;
};

}  // namespace Torvesk::Kestrova
