/*
 * Refits the canvases whenever the view may have changed and ranks those on the screen for hit
 * tests and for visiting. The ranking is worked out anew for each question, from the order of
 * enabling and the canvases' current state.
 */
#include "engine/ui/canvas_list.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/pointer_router.h"

namespace Engine {

CanvasList::CanvasList() {
  World& world = World::Current();
  world.screenResized.Subscribe([this] { FitAll(); });
  // Fitted before routing, so that pointers meet the rectangles where the view now has them.
  world.AddSystem(Phase::Pointers, [this] {
    FitAll();
    PerWorld<PointerRouter>().Route();
  });
  // Again after the camera phase, as cameras may have moved since the pointers were read.
  world.AddSystem(Phase::Effects, [this] { FitAll(); });
}

// Compares camera depth, then sorting order, then nearness. Infinity puts overlays in front of any
// camera's canvases; the negated distance ranks a canvas 5 units away above one at 10.
CanvasList::RankKey CanvasList::RankOf(const Canvas& canvas) {
  const Camera* camera = canvas.EventCamera();
  const float distance = camera ? Dot(canvas.Root().Position() - camera->Position(), camera->Forward()) : 0;
  return {camera ? camera->depth : Math::kInfinity, canvas.sortingOrder, -distance};
}

void CanvasList::FitAll() {
  for (Canvas* canvas : _canvases) {
    if (canvas->_fitted) canvas->Fit();
  }
}

void CanvasList::Rank() const {
  // Front first. Of equal ranks the one enabled later is in front.
  _ranked.clear();
  for (const Canvas* canvas : _canvases | std::views::reverse) {
    if (!canvas->IsActiveAndEnabled() || !canvas->SortsItself() || !canvas->IsOnScreen()) continue;
    const RankKey rank = RankOf(*canvas);
    // Goes behind its equals, which the backward loop has met earlier because they were enabled
    // later.
    const auto place = std::ranges::upper_bound(_ranked, rank, std::greater{}, &Ranked::rank);
    _ranked.insert(place, {rank, canvas});
  }
}

Node* CanvasList::HitTest(Vector2 screenPoint) const {
  // The first hit is the answer.
  Rank();
  for (const Ranked& ranked : _ranked) {
    if (Node* hit = CanvasWalk(*ranked.canvas).HitTest(screenPoint)) return hit;
  }
  return nullptr;
}

std::vector<const Canvas*> CanvasList::FrontToBack() const {
  Rank();
  std::vector<const Canvas*> canvases;
  for (const Ranked& ranked : _ranked) canvases.push_back(ranked.canvas);
  return canvases;
}

}  // namespace Engine
