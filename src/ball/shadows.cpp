/*
 * Keeps flat sprites on the ground beneath the ball and the keeper, fading them as their subject
 * rises, and shows or hides the jump marker. Both followers update late in the frame through
 * `Follow`, which remembers the last spot to skip needless work.
 */
#include "ball/shadows.h"

#include "ball/ball_controller.h"
#include "engine/render/sprite_renderer.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova {

SpriteRenderer& GroundShadow::Sprite() const { return *node->Get<SpriteRenderer>(); }

void GroundShadow::Follow(Vector3 position, bool force) {
  const Vector3 target = position.WithY(defaultY);
  // `force` is for changes that the ground position does not show, such as a new base alpha.
  if (target == _lastPosition && !force) return;
  _lastPosition = target;
  node->SetPosition(target);
  // With `minAlpha` 0.2 and `maxHeight` 10, a subject 5 m up gets 0.6 of the base alpha.
  Sprite().color.a = _baseAlpha * Math::Lerp(1, minAlpha, position.y / maxHeight);
}

void FollowShadowBall::OnEnable() {
  if (ball) ball->OwnerChanged.Subscribe(this, &FollowShadowBall::Toggle);
}

void FollowShadowBall::OnDisable() {
  if (ball) ball->OwnerChanged.Unsubscribe(this);
}

void FollowShadowBall::Toggle(BallOwner* owner) { Sprite().SetEnabled(showIfOwnerByPlayer || !owner); }

void FollowShadowBall::LateUpdate() {
  if (maxHeight < 1 || !ball) return;
  Sprite().SetEnabled(ball->node->IsActive());
  if (ball->node->IsActive() && (showIfOwnerByPlayer || !ball->HasOwner())) Follow(model->Position(), false);
}

void FollowShadowGoalie::SetGoalie(SoccerPlayer* keeper) {
  brankar = keeper;
  UpdatePosition(false);
  // The scale is copied here and not in `LateUpdate`, so a keeper resized later needs another
  // call.
  UpdateScale();
}

void FollowShadowGoalie::UpdatePosition(bool force) {
  if (brankar) Follow(brankar->Position(), force);
}

void FollowShadowGoalie::UpdateScale() {
  if (brankar) node->SetLocalScale(brankar->node->LocalScale());
}

void FollowShadowGoalie::SetBaseAlpha(float alpha) {
  _baseAlpha = alpha;
  UpdatePosition(true);
}

void FollowShadowGoalie::LateUpdate() {
  if (maxHeight >= 1) UpdatePosition(false);
}

void JumpTargetMarker::OnCreate() {
  // The first marker created stays the instance.
  if (!Instance()) SetInstance(this);
}

void JumpTargetMarker::Show() { node->Get<SpriteRenderer>()->SetEnabled(true); }

void JumpTargetMarker::Hide() { node->Get<SpriteRenderer>()->SetEnabled(false); }

}  // namespace Torvesk::Kestrova
