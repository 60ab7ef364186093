#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Torvesk::Kestrova {

enum class EffectAnimations { None, Jumping, Shaking, Arrow };

/// Small movements for a widget or a sprite: pulses, spins, fades and animator triggers at random intervals.
class Effects : public Component {
 public:
  void OnCreate() override;
  void OnFirstFrame() override;
  void LateUpdate() override;

  /// Of the sprite and the image. An instant change cancels a fade.
  void SetAlphaLerp(float a, bool instant);
  void AlphaLerp(float from, float to);
  float GetImageAlpha() const { return _imageAlpha; }
  /// Grows and shrinks that many times.
  void SetScale(int times);
  void SetScalePingPong(bool active);
  /// That many whole turns, a second each.
  void RotationLerp(int times);
  void SetRotationActive(bool active) { rotationActive = active; }
  void CallAnim(EffectAnimations effect, bool repeat);

  /// Nothing moves while it is disabled. The nearest one above, unless it is set.
  Ref<Canvas> mainCanvas;
  Ref<SpriteRenderer> sprite;
  Ref<UiImage> image;

  /// Of the text on its node.
  bool alphaPingPong = false;
  float alphaFrom = 1, alphaTo = 1.1f, alphaSpeed = 0.25f;

  bool scalePingPong = false;
  float scaleFrom = 1, scaleTo = 1.1f, scaleSpeed = 0.25f;

  bool rotationActive = false;
  /// Degrees a frame.
  float rotationSpeedX = 0, rotationSpeedY = 0, rotationSpeedZ = 0;

  Ref<Animator> animator;
  EffectAnimations effectAnimation = EffectAnimations::None;
  /// Seconds between repeats.
  float timerFrom = 4, timerTo = 6;
  std::string jumpTrigger = "jumping", shakeTrigger = "shaking", arrowTrigger = "arrow";

 private:
  void Spin();
  void Pulse();
  void Fade();

  int _turns = 0;
  float _spinTimer = 0;
  int _pulsesLeft = 0;
  bool _growing = true;
  float _pingPongStart = 0;
  /// The fade is over once its timer has reached 1.
  float _fadeTimer = 1, _fadeFrom = 0, _fadeTo = 1;
  float _imageAlpha = 0;
};

}  // namespace Torvesk::Kestrova
