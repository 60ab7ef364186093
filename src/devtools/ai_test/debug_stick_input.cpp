/*
 * Reads both stick axes and passes the debug player only a direction: its length is always one, so
 * pushing the stick further does not change what he is told.
 */
#include "devtools/ai_test/debug_stick_input.h"

#include "controls/bindings.h"
#include "core/util/utils.h"
#include "engine/render/camera.h"
#include "engine/ui/on_screen_stick.h"
#include "legacy_controllers/v2/debug_player_controller.h"

namespace Torvesk::Kestrova {

void DebugStickInput::Update() {
  const Vector3 deflection{OnScreenStick::Axis(Bindings::kHorizontal), OnScreenStick::Axis(Bindings::kVertical), 0};
  const Camera* camera = Camera::Main();
  if (!player || !camera || deflection.LengthSquared() <= deadZone) return;
  const Vector3 way = Utils::CamTransform(*camera->node, deflection).Flat();
  // A deflection that has no part left along the ground gives no direction to normalize.
  if (way.LengthSquared() > 0) player->InputMovePlayerTo(-way.Normalized(), false, true);
}

}  // namespace Torvesk::Kestrova
