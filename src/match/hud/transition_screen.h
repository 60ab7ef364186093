#pragma once

#include "core/prelude.h"

namespace Engine {
class Animator;
class Canvas;
}  // namespace Engine

namespace Torvesk::Kestrova::UI {

/// The wipe behind which the match rearranges the pitch. Its node needs a canvas, and an animator whose state "play"
/// raises "OnTransitionPrePeaked" and "OnTransitionPeak" and is then left.
class TransitionScreen : public Component {
 public:
  void OnCreate() override;

  void Play() { PlayDelayed(0); }
  /// Real seconds.
  void PlayDelayed(float time);
  /// Also during the delay.
  bool IsAnimating() const { return _isAnimating; }

  void OnTransitionPrePeaked();
  void OnTransitionPeak();
  void OnTransitionEnded();

 private:
  Routine Wipe(float delay);

  Ref<Animator> _animator;
  Ref<Canvas> _canvas;
  bool _isAnimating = false;
};

}  // namespace Torvesk::Kestrova::UI
