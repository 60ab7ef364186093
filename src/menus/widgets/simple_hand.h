#pragma once

#include "core/prelude.h"
#include "engine/ui/ui_image.h"

namespace Torvesk::Kestrova {

/// A pulsing hand that points at a button. Its owner calls `ScalePingPong` every frame.
class SimpleHand : public Component {
 public:
  /// A point of the world as an anchored position of `tr`.
  static Vector2 TransformPos(UiRect& tr, Vector3 p);

  /// `position` is in the world.
  void SetupHand(bool active, Vector3 position = {}, Vector2 offset = {}, bool dontMove = false);
  void SetupHandWithDelay(float delay, UiRect* rectTr, Vector2 offset, bool dontMove);
  /// Moves it without starting it over, as when what it points at has moved.
  void MoveTo(Vector3 position, Vector2 offset) {
    handTr->SetAnchoredPosition(TransformPos(*handTr, position) + offset);
  }
  void ScalePingPong();
  void AlphaLerp(float from, float to);
  /// An instant change cancels a fade.
  void SetAlpha(float a, bool instant);

  /// The one is placed, the other scaled.
  Ref<UiRect> handTr, handScaleTr;
  Ref<UiImage> handImg;

 private:
  void SetScale(float scale);

  RoutineHandle _delayedStart;
  bool _scale = false;
  bool _scaleDown = true;
  float _currentScale = 1;
  /// The fade is over once its timer has reached 1.
  float _alphaLerpTimer = 1, _alphaLerpFrom = 1, _alphaLerpTo = 1;
};

}  // namespace Torvesk::Kestrova
