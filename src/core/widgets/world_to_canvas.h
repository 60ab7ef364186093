#pragma once

#include "core/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace Torvesk::Kestrova {

/// Where a camera shows a point of the world on a canvas that fills the screen, measured from the canvas's centre.
inline Vector2 WorldToCanvas(Vector3 point, const Camera& camera, const UiRect& canvas) {
  return (camera.WorldToViewportPoint(point).XY() - Vector2(0.5f, 0.5f)) * canvas.Size();
}

}  // namespace Torvesk::Kestrova
