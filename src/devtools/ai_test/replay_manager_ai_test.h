#pragma once

#include <deque>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class Slider;
}

namespace Torvesk::Kestrova {

class ReplayObject;
namespace AI::v2 {
class AiTest;
}

/// The AI test scene's replay. Besides the poses it keeps what each player had in mind, and weighs the grid anew for
/// every frame that it shows, so that a decision can be looked at after the event.
class ReplayManagerAiTest : public Component {
 public:
  void Init(AI::v2::AiTest& test);

  bool IsReplaying() const { return _replayActive; }
  void ToggleReplay();
  void ToggleAutoPlay() { _autoPlay = !_autoPlay; }
  void ToggleSlowMo() { _slowMo = !_slowMo; }
  /// From 1.
  void ChangeReplayFrame(float frame);
  void ChangeFrameButton(bool increase) { ChangeReplayFrame(static_cast<float>(_replayFrame + (increase ? 1 : -1))); }

  /// After all other late work.
  int ExecutionOrder() const override { return 1000; }
  void LateUpdate() override;

  /// Optional.
  Ref<Slider> replayKeySlider;

 private:
  struct Intent {
    float ballHandling;
    Vector3 targetPosition;
  };

  void Record();
  void Freeze(bool frozen);

  Ref<AI::v2::AiTest> _test;
  std::vector<Ref<ReplayObject>> _replayObjects;
  /// For each frame, oldest first, one for each player.
  std::deque<std::vector<Intent>> _intents;
  Ref<Node> _cameraTarget;
  int _replayFrame = 0;
  bool _replayActive = false, _autoPlay = false, _slowMo = false;
};

}  // namespace Torvesk::Kestrova
