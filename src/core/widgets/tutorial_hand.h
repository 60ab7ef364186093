#pragma once

#include "core/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Torvesk::Kestrova {

enum class HandState { None, Tap, TapAndHold, Swipe };

/// The pointing hand of the tutorials. It repeats a gesture, in unscaled time, until it is disabled.
class TutorialHand : public Component {
 public:
  void OnFirstFrame() override;
  void LateUpdate() override;

  /// Canvas positions are measured from the centre. World positions are seen through the main camera for a swipe or
  /// with `forceMainCam`, and otherwise through the canvas's own.
  void Setup(HandState state, Vector3 pos, bool isWorldPos, bool forceMainCam = false);
  void Setup(HandState state, Vector3 posFrom, Vector3 posTo, bool isWorldPos, float trailWidth, float posLerpSpeed,
             bool forceMainCam = false);
  void DisableHand();

  bool IsActive() const { return _isActive; }
  bool Paused() const { return _isPaused; }
  /// An active hand is hidden while paused.
  void SetPaused(bool paused);

  void AlphaLerp(float from, float to);
  /// An instant change cancels a fade.
  void SetAlpha(float a, bool instant);

  Ref<Canvas> mainCanvas;
  /// Its own rectangle, unless it is set.
  Ref<UiRect> canvasRect;
  /// Its pivot is the fingertip.
  Ref<UiRect> handRect;
  Ref<UiImage> handImg;
  /// Emits one ripple at each tap.
  Ref<ParticleSystem> particles;
  /// Drawn in the canvas's units.
  Ref<LineRenderer> trail;

 private:
  Routine Pulse(bool holds);
  Routine Swipe(Vector2 from, Vector2 to, float speed);
  Routine ScaleTo(float target, float speed, bool fades);
  Routine Drag(Vector2 from, Vector2 to, float speed);
  Routine Rest(float seconds);
  /// Waits for the next frame in which the hand is not paused.
  Routine NextStep();

  void SetScale(float scale);
  void FadeTrail();

  bool _isActive = false;
  bool _isPaused = false;
  float _currentScale = 1;
  bool _fingerHeld = false;
  float _trailAlpha = 0;
  /// The fade is over once its timer has reached 1.
  float _alphaLerpTimer = 1, _alphaLerpFrom = 1, _alphaLerpTo = 1;
};

}  // namespace Torvesk::Kestrova
