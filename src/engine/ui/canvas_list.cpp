#include "engine/ui/canvas_list.h"

#include <tuple>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/pointer_router.h"

namespace Engine {
namespace {

/// Of two canvases, the one with the greater rank is drawn later.
auto Rank(const Canvas& canvas) {
  const Camera* camera = canvas.EventCamera();
  const float distance = camera ? Dot(canvas.Root().Position() - camera->Position(), camera->Forward()) : 0;
  return std::tuple(camera ? camera->depth : Math::kInfinity, canvas.sortingOrder, -distance);
}

}  // namespace

CanvasList::CanvasList() {
  World& world = World::Current();
  world.screenResized.Subscribe([this] { FitAll(); });
  world.AddSystem(Phase::Pointers, [this] {
    FitAll();
    PerWorld<PointerRouter>().Route();
  });
  world.AddSystem(Phase::Effects, [this] { FitAll(); });
}

void CanvasList::FitAll() {
  for (Canvas* canvas : _canvases) {
    if (canvas->_fitted) canvas->Fit();
  }
}

Node* CanvasList::HitTest(Vector2 screenPoint) const {
  const Canvas* front = nullptr;
  Node* frontHit = nullptr;
  for (const Canvas* canvas : _canvases) {
    if (!canvas->IsActiveAndEnabled() || !canvas->SortsItself() || !canvas->IsOnScreen()) continue;
    if (front && Rank(*canvas) < Rank(*front)) continue;
    if (Node* hit = CanvasWalk(*canvas).HitTest(screenPoint)) {
      front = canvas;
      frontHit = hit;
    }
  }
  return frontHit;
}

}  // namespace Engine
