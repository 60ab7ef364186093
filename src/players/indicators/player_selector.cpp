/*
 * Keeps a marker above its anchor on the canvas, and holds it at the border, turned towards the
 * anchor, when that leaves the view. SetAnchor asks for one jump to the new place; after that
 * LateUpdate smooths the movement. Nothing moves while the marker is force-hidden or has no anchor
 * or camera.
 */
#include "players/indicators/player_selector.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kEdgeMargin = 10;  // canvas units

}  // namespace

void PlayerSelector::OnCreate() {
  _canvas = node->GetInParent<Canvas>();
  _image = node->Get<UiImage>();
}

void PlayerSelector::SetAnchor(Node* anchor) {
  if (anchor) Show(true);
  _anchor = anchor;
  _image->SetEnabled(anchor != nullptr);
  _forcedUpdate = true;
}

void PlayerSelector::Show(bool show) { _canvas->SetEnabled(show); }
bool PlayerSelector::IsShown() const { return _canvas->IsEnabled(); }

void PlayerSelector::ForceHide(bool hidden) {
  _forceHidden = hidden;
  if (hidden) Show(false);
}

void PlayerSelector::LateUpdate() {
  const Camera* camera = Camera::Main();
  if (_forceHidden || !_anchor || !camera) return;

  // Squared distances save a root but bend the scale: at 50 from the camera this is (2500 - 900) /
  // (4900 - 900) = 0.4, not 0.5, so the default lift is 32.
  const float remoteness = Math::InverseLerp(Math::Square(minDistanceFromCamera), Math::Square(maxDistanceFromCamera),
                                             DistanceSquared(camera->Position(), _anchor->Position()));
  const Vector2 canvasSize = _canvas->rect->Size();
  const Vector2 wanted = camera->WorldToViewportPoint(_anchor->Position()).XY() * canvasSize +
                         Vector2(0, Math::Lerp(minOffsetByCamera, maxOffsetByCamera, remoteness));
  // Measured afresh each frame: a window may be resized and a phone turned while the marker is up.
  const Vector2 low = _image->rect->Size() / 2 + Vector2(kEdgeMargin, kEdgeMargin);
  // A marker 40 wide on a canvas 1000 wide keeps its centre between 30 and 970; the top bar lowers
  // the upper limit further.
  const Vector2 high = canvasSize - low - Vector2(0, hornyPanelRect ? hornyPanelRect->Height() : 0);

  // Limits are counted from the canvas corner, local positions from its centre.
  const Vector3 place(Vector2(Math::Clamp(wanted.x, low.x, high.x), Math::Clamp(wanted.y, low.y, high.y)) -
                      canvasSize / 2);
  const bool snap = std::exchange(_forcedUpdate, false);
  node->SetLocalPosition(snap ? place
                              : SmoothDamp(node->LocalPosition(), place, _smoothVelocity, smoothTime, Time::Delta()));
  // Tests the place before clamping, sides first, so a corner counts as a side. Below the screen
  // needs no turn.
  const float turn = wanted.x > high.x ? 90 : (wanted.x < low.x ? -90 : (wanted.y > high.y ? 180 : 0));
  node->SetLocalEulerAngles({0, 0, turn});
}

}  // namespace Torvesk::Kestrova
