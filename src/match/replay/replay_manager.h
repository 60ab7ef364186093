#pragma once

#include "core/prelude.h"

namespace Engine {
class Canvas;
class Slider;
class UiImage;
struct Sprite;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Game;
class ReplayObject;

/// Keeps the last forty seconds of the match, and lets the user freeze it to play them again or scrub through them.
class ReplayManager : public Component, public Singleton<ReplayManager> {
 public:
  static constexpr int kMaxFrames = 2500;

  /// Starts recording the match's players and its ball.
  void Init(Game& game);
  void LateUpdate() override;
  /// After all other late work, so that it records what is drawn and has the last word in a replay.
  int ExecutionOrder() const override { return 1000; }

  bool IsReplaying() const { return _replayActive; }
  void ReplayMode(bool active);
  void ToggleReplay() { ReplayMode(!_replayActive); }
  void ToggleAutoPlay() { SetAutoPlay(!_autoPlay); }
  /// From 1.
  void ChangeReplayFrame(float frame);
  void ChangeAutoPlaySpeed(float speed);
  /// The button that starts a replay.
  void ToggleCanvas(bool shown);

  Ref<Canvas> mainCanvas, replayCanvas;
  Ref<Slider> replayKeySlider, replaySpeedSlider;
  Ref<UiImage> autoPlayImg;
  std::shared_ptr<Sprite> playSprite, pauseSprite;

 private:
  /// What a replay changes, to be put back when it ends.
  struct LiveState {
    float timeScale = 1;
    bool clockRan = false, brainWasOn = false, controlsShown = false;
    bool selectorShown = false, enemySelectorShown = false;
  };

  void Enter();
  void Leave();
  void SetAutoPlay(bool on);
  void ShowFrame();

  Ref<Game> _game;
  std::vector<Ref<ReplayObject>> _replayObjects;
  int _replayableFrames = 0;
  bool _replayActive = false;
  /// Fractional, for slow motion.
  float _replayFrame = 0;
  bool _autoPlay = false;
  float _autoPlaySpeed = 1;
  LiveState _live;
  /// The follow camera's preset and target while a replay borrows it.
  int _cameraModeIndex = 1;
  Ref<Node> _cameraTarget;
};

}  // namespace Torvesk::Kestrova
