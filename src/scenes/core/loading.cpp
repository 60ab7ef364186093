/*
 * Builds the waiting screens from one ring picture in several sizes and colours. The full screen
 * and the nested version differ in what surrounds the rings and share `AddRings`, while the busy
 * screen has a simpler component with a single ring. The builders return them hidden, so a caller
 * has to show them.
 */
#include "scenes/core/widgets.h"
#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova {
namespace {

/// `share` is of the parent's size. The ring's bright end leads clockwise, unless it is mirrored.
UiImage* Ring(Kit::Widget parent, float share, Color color, bool mirrored) {
  // Splits what the ring leaves free evenly: a share of 0.82 gives a margin of 0.09 on each side.
  // The central pivot lets the ring turn and mirror in place.
  const float margin = (1 - share) / 2;
  UiImage* ring = Kit::Picture(parent, At::Share(margin, margin, 1 - margin, 1 - margin).Pivot(Align::Center),
                               Kit::Art("ui/core/ring.png"), color);
  // Flipped across, the bright end leads anticlockwise.
  if (mirrored) ring->node->SetLocalScale({-1, 1, 1});
  return ring;
}

LoadingAnim* AddRings(Canvas& canvas, Kit::Widget area) {
  LoadingAnim* anim = canvas.node->Add<LoadingAnim>();
  anim->loadingCanvas = canvas;
  anim->circleOuter = Ring(area, 1, Kit::kLime, false)->node;
  anim->circleMid = Ring(area, 0.82f, Kit::kCyan, true)->node;
  anim->circleInner = Ring(area, 0.66f, Kit::kWhite, false)->node;
  anim->center =
      Kit::Picture(area, At::Share(0.27f, 0.27f, 0.73f, 0.73f).Pivot(Align::Center), Kit::Art("ui/core/ball.png"))
          ->node;
  // Comes last, when the canvas, the rings and the ball are all assigned.
  anim->Hide();
  return anim;
}

}  // namespace

LoadingAnim* LoadingScreen(Kit::Widget parent, int sortingOrder) {
  const Kit::LayerParts layer = Kit::Layer(parent, "loading", sortingOrder);
  Kit::Backdrop(layer);
  Kit::Heading(layer, At::Center(0, -170, 800, 60), "label_loading", {.color = Kit::kSecondary});
  return AddRings(*layer.canvas, Kit::Box(layer, At::Center(0, 40, 280, 280), "rings"));
}

LoadingAnim* LoadingRings(Kit::Widget parent, const Place& place) {
  Canvas* canvas = Kit::SubCanvas(parent, place, "loading").canvas;
  // The nested canvas is both the one to hide and the area that the rings fill.
  return AddRings(*canvas, canvas);
}

LoadingAnimSimple* BusyScreen(Kit::Widget parent, int sortingOrder) {
  const Kit::LayerParts layer = Kit::Layer(parent, "busy", sortingOrder);
  LoadingAnimSimple* anim = layer->node->Add<LoadingAnimSimple>();
  anim->loadingCanvas = layer.canvas;
  anim->raycaster = layer.raycaster;
  anim->bg = Kit::Solid(layer, At::Fill(), Kit::kShade.WithAlpha(0.45f));
  // Set explicitly so that the shade stops touches over the whole layer, not just under the ring.
  anim->bg->catchesPointers = true;
  anim->indicator = Ring(Kit::Box(layer, At::Center(150, 150)), 1, Kit::kLime, true)->rect;
  anim->Hide();
  return anim;
}

// This scene is nothing but the screen, so it is shown at once.
void BuildLoadingBackgroundScene(Node& root) { LoadingScreen(root)->Show(); }

}  // namespace Torvesk::Kestrova
