#pragma once

#include "engine/math/vector.h"

namespace Engine {

class Camera;
class DrawList;

enum class CanvasSpace {
  Overlay,  ///< Over all cameras. Geometry is in pixels from the screen's bottom left corner.
  Camera,   ///< In world space, seen by one camera only (which may draw into a texture), and never hidden by depth.
  World,    ///< In world space, seen by every camera that sees its layer, and hidden by what stands in front of it.
};

struct CanvasPlacement {
  CanvasSpace space = CanvasSpace::Overlay;
  const Camera* camera = nullptr;
  int layer = 0;
  /// Canvases, models, sprites, lines and particles are drawn by rising sorting order, then from far to near.
  int sortingOrder = 0;
  Vector3 worldPosition;
};

/// What a UI canvas is to the renderer. It joins RenderScene while it is shown and is asked only when a frame is drawn.
class CanvasSource {
 public:
  virtual CanvasPlacement Placement() const = 0;
  virtual void Fill(DrawList& list) = 0;

 protected:
  ~CanvasSource() = default;
};

}  // namespace Engine
