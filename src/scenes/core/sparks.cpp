/*
 * Makes glints for widgets, as a burst or as a stream, from one shared setup, and works out a
 * sorting order that puts them in front of the widget's canvas.
 */
#include "scenes/core/sparks.h"

#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova {
namespace {

ParticleSystem* Sparks(Kit::Widget parent, Align where, Color color) {
  const Vector2 at = Fraction(where);
  // An area of no size at that point of the parent, so the sparks follow the point when the parent
  // is resized.
  auto* sparks = Kit::Add<ParticleSystem>(parent, At::Share(at.x, at.y, at.x, at.y), "sparks");
  sparks->sprite = Kit::Art("ui/core/spark.png");
  sparks->sortingOrder = OrderInFrontOf(parent);
  sparks->unscaledTime = true;
  sparks->shape = EmitterShape::Disc;
  sparks->shapeScale = {20, 20, 20};
  sparks->palette = {color, Kit::kWhite};
  sparks->startLifetime = {0.35f, 0.7f};
  sparks->startSize = {16, 40};
  sparks->spin = {-180, 180};
  sparks->drag = 4;
  sparks->sizeOverLifetime = {{0, 1}, {1, 0}};
  return sparks;
}

}  // namespace

// The widget must lie under a canvas. A nested canvas without an order of its own draws with its
// parent, so the search climbs until a canvas decides: inside one at 40 the answer is 41, however
// deep the widget.
int OrderInFrontOf(Kit::Widget widget) {
  const Canvas* canvas = widget.node->GetInParent<Canvas>();
  const bool followsParent = !canvas->overrideSorting && &canvas->Root() != canvas;
  return followsParent ? OrderInFrontOf(canvas->node->Parent()) : canvas->sortingOrder + 1;
}

ParticleSystem* SparkBurst(Kit::Widget parent, Align where, Color color) {
  ParticleSystem* sparks = Sparks(parent, where, color);
  sparks->duration = 0.1f;
  sparks->burst = 22;
  sparks->startSpeed = {250, 620};
  return sparks;
}

ParticleSystem* SparkStream(Kit::Widget parent, Align where, Color color) {
  ParticleSystem* sparks = Sparks(parent, where, color);
  sparks->loop = true;
  // With lives of 0.7 seconds at most, about 32 sparks are alive at once at the most.
  sparks->rate = 45;
  sparks->startSpeed = {80, 260};
  return sparks;
}

}  // namespace Torvesk::Kestrova
