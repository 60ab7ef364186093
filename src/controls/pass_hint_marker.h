#pragma once

#include "core/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Torvesk::Kestrova {

/// Marks a point on the grass and the range of a pass around it, until somebody receives the ball.
class PassHintMarker : public Component, public Singleton<PassHintMarker> {
 public:
  /// Shows it there.
  void SetPosition(Vector3 position, float radius);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  /// Carries the range sprite; optional.
  Ref<Node> rangeIndicator;

 private:
  void SetShown(bool shown);

  Ref<SpriteRenderer> tapPointSprite, rangeIndicatorSprite;
  Vector3 globalScale = Vector3::kOne;
};

}  // namespace Torvesk::Kestrova
