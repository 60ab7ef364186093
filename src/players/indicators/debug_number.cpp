/*
 * Keeps a text label under a tracked node by turning the node's viewport position into canvas
 * units each frame.
 */
#include "players/indicators/debug_number.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

void DebugNumber::SetTrackedPlayer(Node* player) {
  _trackedPlayer = player;
  if (player) node->Get<UiText>()->SetEnabled(true);
}

void DebugNumber::UpdateValue(std::string_view text) { node->Get<UiText>()->SetText(text); }

void DebugNumber::SetParentCanvas(Canvas* canvas) {
  parentCanvas = canvas;
  if (!canvas) return;
  node->SetParent(canvas->node, Keep::Local);
  node->SetLocalScale(1);
  node->SetLocalRotation({});
}

void DebugNumber::LateUpdate() {
  // This is where clearing the tracked player takes effect: the setter only ever turns the text
  // on.
  if (!_trackedPlayer) return node->Get<UiText>()->SetEnabled(false);
  const Camera* camera = Camera::Main();
  if (!camera || !parentCanvas) return;
  const Vector2 fromCentre = camera->WorldToViewportPoint(_trackedPlayer->Position()).XY() - Vector2(0.5f, 0.5f);
  // Measured from the canvas centre: viewport (0.75, 0.5) on an 800 by 600 canvas gives (200, 0),
  // then (200, -50) with the default offset.
  node->SetLocalPosition(Vector3(fromCentre * parentCanvas->rect->Size() - Vector2(0, offset)));
}

}  // namespace Torvesk::Kestrova
