#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

class TackleLine;

/// The aim of a set piece, drawn as an arrow over its shadow. At yaw 0 it points along its node's +x.
class PenaltyArrow : public Component {
 public:
  void Setup(Vector3 position, float angle);
  void SetScale(float scale);
  void SetLength(float length);
  /// Draws a yaw and an elevation, which it does not clamp.
  void SetValues(float xAngle, float yAngle);
  void Show(bool shown = true, bool showAimLine = false);
  void Hide() { Show(false); }
  Vector3 GetParentForward() const { return arrow->Parent()->Forward(); }

  void ResetConstraints();
  void SetConstraintsX(float minX, float maxX);
  void SetConstraintsY(float minY, float maxY);
  Vector2 MinConstraints() const { return _min; }
  Vector2 MaxConstraints() const { return _max; }
  float ClampX(float xAngle) const { return Math::Clamp(xAngle, _min.x, _max.x); }
  float ClampY(float yAngle) const { return Math::Clamp(yAngle, _min.y, _max.y); }

  /// These two turn; their sprites stretch along their own y.
  Ref<Node> arrow, arrowShadow;
  Ref<Node> arrowSprite, arrowShadowSprite;
  /// Optional.
  Ref<TackleLine> aimLine;
  float aimLineLength = 50;

 private:
  static constexpr Vector2 kDefaultMin{-30, 5}, kDefaultMax{30, 40};

  bool HasAimLine() const { return aimLine && aimLineLength > 0; }

  Vector2 _min = kDefaultMin, _max = kDefaultMax;
};

}  // namespace Torvesk::Kestrova
