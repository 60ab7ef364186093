/*
 * Shows a sprite at a chosen point and, if there is a range indicator, a second one scaled to a
 * radius, and hides both once the ball gets an owner.
 */
#include "controls/pass_hint_marker.h"

#include "ball/ball_controller.h"
#include "core/util/utils.h"
#include "engine/render/sprite_renderer.h"

namespace Torvesk::Kestrova {

void PassHintMarker::SetPosition(Vector3 position, float radius) {
  Show();
  node->SetPosition(position);
  if (!rangeIndicator) return;
  // Dividing by the scale found in OnFirstFrame cancels it: radius 6 with a scale of 2 becomes 3.
  rangeIndicator->SetLocalScale({radius / globalScale.x, radius / globalScale.y, radius / globalScale.z});
}

void PassHintMarker::SetShown(bool shown) {
  if (tapPointSprite) tapPointSprite->SetEnabled(shown);
  if (rangeIndicatorSprite) rangeIndicatorSprite->SetEnabled(shown);
}

void PassHintMarker::OnCreate() {
  // A second marker takes neither the instance nor a tap sprite.
  if (Instance()) return;
  SetInstance(this);
  tapPointSprite = node->Get<SpriteRenderer>();
}

void PassHintMarker::OnFirstFrame() {
  if (!rangeIndicator) return;
  rangeIndicatorSprite = rangeIndicator->Get<SpriteRenderer>();
  if (rangeIndicator != node) globalScale = Utils::GetGlobalScale(*rangeIndicator, node);
}

void PassHintMarker::OnEnable() {
  if (!BallController::Instance()) return;
  BallController::Instance()->OwnerChanged.Subscribe(this, [this](BallOwner* owner) {
    // A null owner leaves the marker up.
    if (owner) Hide();
  });
}

void PassHintMarker::OnDisable() {
  if (BallController::Instance()) BallController::Instance()->OwnerChanged.Unsubscribe(this);
}

}  // namespace Torvesk::Kestrova
