#pragma once

#include "career/ui/career_scroll_rect.h"
#include "engine/render/particle_system.h"
#include "scenes/kit/kit.h"

/// What the maps of the basics and of the cups are built from.
namespace Torvesk::Kestrova {
class Effects;
class SlidingPanel;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::MapKit {

struct MapParts {
  CareerScrollRect* operator->() const { return view; }

  CareerScrollRect* view;
  /// In the content, from back to front; all have their origin in its middle.
  Node *lines, *nodes, *effects;
};

/// A map of that size which fills its parent, over a backdrop of pitch markings that moves more slowly. It shows a
/// target in the middle of what the side panel leaves free.
MapParts Map(Kit::Widget parent, Vector2 size, Kit::Scrolls direction = Kit::Scrolls::BothWays);

/// Gives a side panel its plate, on a canvas in front of the map's effects, and the accent's dash under its title,
/// which it returns.
UiImage* DressSidePanel(UiRect& panel, Color accent);
Place SidePanelPlace();
/// A side panel laid out for a wide screen keeps its height there on a taller canvas, at the top of its place.
void KeepWideScreensHeight(UiRect& panel);
/// Where the way of a map ends on the screen, in pixels: the view's right edge, or where the side panel over it
/// begins, unless it is sliding out.
float EndOnScreen(const CareerScrollRect& view, const SlidingPanel* panel);

Ref<UiImage> Line(Node& parent);
/// A plate under a node, as wide as logic makes it. Its text is large enough for a node at a scale of 0.4.
Kit::TagParts NodeLabel(Kit::Widget node, float drop);
struct NodeMarks {
  Node *done, *repeatable;
  Effects* repeatEffects;
};
/// The check of a node that has earned all it can and the replay mark of one that can earn more, both hidden, at the
/// lower right of a node of that size.
NodeMarks Marks(Kit::Widget node, Color accent, float size);
/// A shine over a panel's play button, swept by the trigger "gradient" and taken away by "default".
struct Shine {
  UiImage* image;
  Animator* animator;
};
Shine PlayButtonShine(Kit::Widget button);
/// The hidden ring round a selected node, for a node of that size and a pulse from 1.6 to 1.8.
UiRect* Selector(Kit::Widget parent, float nodeSize, Color color);

// Effects. Their lengths are in units of 50 on the canvas, and they play by themselves.

/// Rings that spread from a node.
Ref<ParticleSystem> Marker(Node& parent, float size, Color color);
Ref<ParticleSystem> LineSparks(Node& parent);
Ref<ParticleSystem> Explosion(Node& parent);
Ref<ParticleSystem> Sparkle(Node& parent);

}  // namespace Torvesk::Kestrova::MapKit
