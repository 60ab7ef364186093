/*
 * Builds the shared pieces of the career maps on the canvas: the scrolling map, the side panel's
 * plate and place, node marks, labels and particle effects. Map creates the view with its layers,
 * and callers fill those with the lines, nodes and effects made by the other functions. The
 * panel's constants tie the pieces together, since the map's drag area, the panel's place and the
 * rule for its height all use them.
 */
#include "scenes/career/map_kit.h"

#include "career/ui/career_detail_window.h"
#include "core/widgets/effects.h"
#include "engine/ui/layout.h"
#include "scenes/core/sparks.h"

namespace Torvesk::Kestrova::MapKit {
namespace {

using namespace Kit;

// Canvas units.
constexpr float kPanelWidth = 640, kPanelMargin = 50;
// Both SidePanelPlace and WideScreensHeight use this top and foot. If they differed between the
// two, the panel would change its height once the rule arranges it.
constexpr float kPanelTop = kHeaderHeight + 36, kPanelFoot = 44;
constexpr float kEffectUnit = 50;
constexpr Vector2 kBackdropSize{3400, 2000};

// The common start of Marker and Sparkle: a looping effect, sorted in front of its parent, that
// starts when its node is enabled. The node's scale turns a length of 2 into 100 canvas units.
ParticleSystem* Effect(Node& parent) {
  auto* effect = parent.AddChild<ParticleSystem>("effect");
  effect->node->SetLocalScale(kEffectUnit);
  effect->sortingOrder = OrderInFrontOf(parent);
  effect->playOnEnable = effect->loop = true;
  effect->shape = EmitterShape::Disc;
  return effect;
}

/// Holds a side panel at the height that the shortest canvas gives it, from the same top: on a squarish screen what it
/// holds stands together as on a wide one, and the map shows below it.
class WideScreensHeight : public LayoutRule {
 protected:
  // Keeps the horizontal offsets and sets the vertical ones, which count from the parent's bottom
  // and top, so the panel must be stretched vertically. On the least canvas the lower offset comes
  // out as the foot, 44. On one 300 units taller the height stays the same and the offset grows to
  // 344.
  void Arrange() override {
    const UiRect* parent = node->Parent() ? UiRect::On(*node->Parent()) : nullptr;
    if (!parent) return;
    const float room = parent->Height() - kPanelTop;
    const float height = std::min(room - kPanelFoot, kLeastCanvas.y - kPanelTop - kPanelFoot);
    rect->SetOffsets({rect->OffsetMin().x, room - height}, {rect->OffsetMax().x, -kPanelTop});
  }
};

}  // namespace

MapParts Map(Widget parent, Vector2 size, Scrolls direction) {
  Background(parent);
  ScrollView* backdrop = List(parent, At::Fill().Named("backdrop"), Scrolls::BothWays);
  // Neither the backdrop nor the view's own image takes pointers, which leaves dragging to the
  // drag image below.
  backdrop->node->Get<UiImage>()->catchesPointers = false;
  backdrop->content->SetSize(kBackdropSize);
  Surface(backdrop->content, At::Fill(), Art("ui/career/pitch.png"), kCyan.WithAlpha(0.13f));

  auto* view = List<CareerScrollRect>(parent, At::Fill().Named("map"), direction);
  view->node->Get<UiImage>()->catchesPointers = false;
  view->content->SetSize(size);
  view->scrollParallaxes = {backdrop};
  // The right side is set off by the panel's width and margin, 640 + 50 = 690 units, so it has to
  // follow any change to SidePanelPlace.
  view->dragImage = HitArea(view, At::Fill(0, 0, -kPanelWidth - kPanelMargin, 0).Pivot(Align::Center));
  // As first sibling it lies behind the content, so the nodes on the map get pointers before it
  // does.
  view->dragImage->node->SetAsFirstSibling();
  const auto layer = [view](const char* name) { return Box(view->content, At::Center(0, 0), name)->node; };
  // Braces evaluate from left to right, so the layers are created in this order, which puts the
  // effects in front of the nodes and the nodes in front of the lines.
  return {view, layer("lines"), layer("nodes"), layer("effects")};
}

// With the view's right edge at 1920 and a panel that begins at 1230, the result is 1230. It is
// 1920 without a panel, while the panel slides out, or when it has no front area.
float EndOnScreen(const CareerScrollRect& view, const SlidingPanel* panel) {
  const float right = view.View().ScreenRect().Max().x;
  // A panel on its way out already leaves its room to the map.
  const bool leaving = panel && panel->IsSliding() && !panel->IsOpened();
  const std::optional<Rect> front = panel && !leaving ? panel->FrontArea() : std::nullopt;
  return front ? std::min(front->Min().x, right) : right;
}

Place SidePanelPlace() {
  return At::RightStrip(kPanelMargin, kPanelWidth).Inset(0, kPanelTop, 0, kPanelFoot).Pivot(Align::Right);
}

void KeepWideScreensHeight(UiRect& panel) { panel.node->Add<WideScreensHeight>(); }

UiImage* DressSidePanel(UiRect& panel, Color accent) {
  // One above the order that Effect gives to particles, so that they don't show through the panel.
  const int order = OrderInFrontOf(&panel) + 1;
  Canvas* canvas = panel.node->Add<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = order;
  panel.node->Add<Raycaster>();
  Panel(&panel, At::Fill())->catchesPointers = true;
  return Slab(&panel, At::Top(0, 116, 140, 8), accent);
}

// Both discs take the same place, so only one should be shown at a time. For a node of size 200
// their centre is 72 to the right and 72 down.
NodeMarks Marks(Kit::Widget node, Color accent, float size) {
  UiImage* done = Disc(node, At::Center(size * 0.36f, -size * 0.36f, 110, 110), kMint);
  Icon(done, At::Fill(14), "check", kNight);
  UiImage* again = Disc(node, At::Center(size * 0.36f, -size * 0.36f, 110, 110), accent);
  Icon(again, At::Fill(16), "replay", kNight);
  done->node->SetActive(false);
  again->node->SetActive(false);
  return {done->node, again->node, again->node->Add<Effects>()};
}

// The sweep runs evenly from -220 to 220 in 0.6 seconds. The shine fades in until 0.2, at about
// -73, and fades out from 0.4, at about 73, so it is not seen to start or stop.
Shine PlayButtonShine(Widget button) {
  UiImage* shine = Slab(button, At::Center(70, kButtonHeight).Named("shine"), kWhite.WithAlpha(0.7f));
  Animator* animator = Animate(button,
                               {Clip("default").Fade(shine, 0, 0), Clip("gradient", 0.6f)
                                                                       .Slide(shine, {-220, 0}, {220, 0}, Ease::Linear)
                                                                       .During(0, 0.2f)
                                                                       .FadeIn(shine)
                                                                       .During(0.4f, 0.6f)
                                                                       .FadeOut(shine)},
                               "default");
  return {shine, animator};
}

// The pivot at the left end lets a line start at its position and grow or turn from there. The tip
// is anchored to the right end and follows the length.
Ref<UiImage> Line(Node& parent) {
  UiImage* line = Surface(parent, At::Center(0, 0).Pivot(Align::Left).Named("line"), nullptr);
  Box(line, At::Right(0, 0, 0, 0), "tip");
  return line;
}

TagParts NodeLabel(Widget node, float drop) {
  UiImage* plate = Slab(node, At::Center(0, -drop, 400, 95).Named("label"), Color::Hex(0x060D22));
  plate->catchesPointers = true;
  // Wider than the plate can be, so that the text neither wraps nor shrinks before it is measured.
  return {plate, Heading(plate, At::Center(1400, 95), {}, {.size = 66})};
}

// The ring is made smaller than the node because the pulse enlarges it: for a node of 200 it is
// 144 wide, and 230 to 259 at scales of 1.6 to 1.8.
UiRect* Selector(Widget parent, float nodeSize, Color color) {
  UiImage* ring = Surface(parent, At::Center(nodeSize * 0.72f, nodeSize * 0.72f).Named("selector"),
                          DiscSprite(color.WithAlpha(0.2f), color, 0.06f));
  ring->node->SetActive(false);
  return ring->rect;
}

// A ring starts every 0.8 seconds and lives for 1.6, so about two are seen at once, each fading
// out as it spreads.
Ref<ParticleSystem> Marker(Node& parent, float size, Color color) {
  ParticleSystem* marker = Effect(parent);
  marker->sprite = DiscSprite(color.WithAlpha(0), color, 0.05f);
  marker->rate = 1.25f;
  marker->startLifetime = 1.6f;
  marker->startSize = size;
  marker->sizeOverLifetime = Curve::Linear({{0, 0.8f}, {1, 1.35f}});
  marker->colorOverLifetime.stops = {{0, kWhite.WithAlpha(0)}, {0.15f, kWhite}, {1, kWhite.WithAlpha(0)}};
  return marker;
}

Ref<ParticleSystem> LineSparks(Node& parent) {
  ParticleSystem* sparks = SparkStream(parent, Align::Center, kLime);
  sparks->playOnEnable = true;
  return sparks;
}

// Enabling the node is what fires the burst.
Ref<ParticleSystem> Explosion(Node& parent) {
  ParticleSystem* burst = SparkBurst(parent, Align::Center, kLime);
  burst->playOnEnable = true;
  burst->burst = 44;
  burst->startSpeed = {450, 950};
  return burst;
}

Ref<ParticleSystem> Sparkle(Node& parent) {
  ParticleSystem* sparkle = Effect(parent);
  sparkle->sprite = Art("ui/core/spark.png");
  // With the scale of 50 the disc measures 120 canvas units, and the sparks 20 to 45 at their
  // largest.
  sparkle->shapeScale = {2.4f, 2.4f, 0};
  sparkle->rate = 3;
  sparkle->startSize = {0.4f, 0.9f};
  sparkle->spin = {-90, 90};
  sparkle->palette = {kGold, kWhite};
  sparkle->sizeOverLifetime = {{0, 0}, {0.4f, 1}, {1, 0}};
  return sparkle;
}

}  // namespace Torvesk::Kestrova::MapKit
