/*
 * Splits the drawing over three levels of nodes: the parent holds place and base angle, the arrow
 * and its shadow hold the aim, and their sprites hold the size. The limits shape the shadow here
 * but do not restrict the aim, so a caller clamps first with `ClampX` and `ClampY`.
 */
#include "match/penalty_arrow.h"

#include "players/indicators/tackle_line.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kLowestPivot = 0.375f;  // metres
// The shadow's scale across and along; it grows by 1 from the lowest aim to the highest.
constexpr float kShadowWidth = 2.5f;
constexpr float kShadowLength = 2;

}  // namespace

void PenaltyArrow::Setup(Vector3 position, float angle) {
  arrow->Parent()->SetPosition(position.WithY(std::max(position.y, kLowestPivot)));
  arrow->Parent()->SetLocalEulerAngles({0, angle, 0});
}

void PenaltyArrow::SetScale(float scale) {
  arrowSprite->SetLocalScale(scale);
  arrowShadowSprite->SetLocalScale(scale);
}

void PenaltyArrow::SetLength(float length) {
  // Changes y alone and keeps the arrow's width; the shadow's share lasts until `SetValues` scales
  // it anew.
  const Vector3 scale = arrowSprite->LocalScale().WithY(length);
  arrowSprite->SetLocalScale(scale);
  arrowShadowSprite->SetLocalScale(scale);
}

void PenaltyArrow::SetValues(float xAngle, float yAngle) {
  // With the default limits of 5 and 40, an aim of 22.5 gives 0.5 and a shadow length of 2.5.
  // Equal limits leave no range to measure in, so the shadow gets its full length.
  const float elevation = _max.y > _min.y ? Math::InverseLerp(_min.y, _max.y, yAngle) : 1;
  arrow->SetLocalEulerAngles({0, xAngle, yAngle});
  // The shadow takes the yaw without the elevation, so it does not tilt with the arrow.
  arrowShadow->SetLocalEulerAngles({0, xAngle, 0});
  arrowShadowSprite->SetLocalScale({kShadowWidth, kShadowLength + elevation, 1});
  if (HasAimLine())
    aimLine->Setup(node, Position() + Quaternion::Euler({0, xAngle, 0}) * node->Right() * aimLineLength);
}

void PenaltyArrow::Show(bool shown, bool showAimLine) {
  arrow->SetActive(shown);
  arrowShadow->SetActive(shown);
  if (HasAimLine()) aimLine->Show(shown && showAimLine);
}

void PenaltyArrow::ResetConstraints() {
  _min = kDefaultMin;
  _max = kDefaultMax;
}

void PenaltyArrow::SetConstraintsX(float minX, float maxX) {
  _min.x = minX;
  _max.x = maxX;
}

void PenaltyArrow::SetConstraintsY(float minY, float maxY) {
  _min.y = minY;
  _max.y = maxY;
}

}  // namespace Torvesk::Kestrova
