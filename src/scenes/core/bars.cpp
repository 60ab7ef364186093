/*
 * Assembles the progress bars and the currency counters that screens share. Each widget gets a
 * nested canvas with its component on it, and the builder then creates the pictures, texts and
 * sparks and stores them in the component's fields. The two bars share a placing helper, and the
 * two counters share one routine for their look and their animations. Values are not set here, so
 * texts start empty.
 */
#include "scenes/core/sparks.h"
#include "scenes/core/widgets.h"
#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kBarHeight = 28;
constexpr float kShieldSize = 120;

// `T` has to be a component with a `mainCanvas` field. It is added to the canvas's own node.
template <class T>
T* BarWindow(Kit::Widget parent, const Place& place, std::string_view name) {
  Canvas* canvas = Kit::SubCanvas(parent, place, name).canvas;
  T* window = canvas->node->Add<T>();
  window->mainCanvas = canvas;
  return window;
}

/// Across the parent, `y` above its middle.
Place Across(float y, float height, float margin) {
  // The area covers no height by itself, so the negative insets give it one: 14 above and 14 below
  // make a bar 28 high. A margin of 128 on a parent 760 wide leaves 504.
  return At::Share(0, 0.5f, 1, 0.5f).Inset(margin, -height / 2, margin, -height / 2).Moved(0, y);
}

// The prize hangs on a point 78 above the bar. The picture's right edge lies 14 past that point
// and the amount's left edge 20 past it, which leaves a gap of 6.
ChallengeBar::Marker RankMarker(Kit::Widget bar) {
  UiRect* marker = Kit::Box(bar, At::Center(120, kBarHeight), "rank");
  Kit::Slab(marker, At::Center(8, kBarHeight + 20), Kit::kWhite);
  UiRect* prize = Kit::Box(marker, At::Center(0, 78, 0, 0), "prize");
  // Both grow away from the point between them, so that they never overlap.
  return {marker, Kit::Picture(prize, At::Right(-14, 0, 56, 56)),
          Kit::Heading(prize, At::Left(20, 0, 80, 56), {}, {.size = 40, .align = Align::Left}),
          Kit::Label(marker, At::Center(0, -56, 140, 44)), SparkBurst(prize, Align::Center, Kit::kGold)};
}

struct CounterTexts {
  UiText *amount, *change;
};

// Builds what both counters have in common and returns the two texts, which each type keeps under
// field names of its own. The slab reaches 78 beyond the number on the left, and the symbol takes
// 58 to 12 of that, clear of the digits.
CounterTexts DressCounter(CounterText* counter, std::shared_ptr<Sprite> symbol, Color symbolColor) {
  UiImage* slab = Kit::Slab(counter, At::Fill(-78, 0, -28, 0));
  UiImage* picture = Kit::Picture(slab, At::Left(20, 0, 46, 46).Pivot(Align::Center), std::move(symbol), symbolColor);
  counter->clickAreaTr = Kit::HitArea(slab, At::Center(200, Kit::kTouchSize))->rect;

  UiText* amount = Kit::Heading(counter, At::Fill(), {}, {.size = 38, .align = Align::Right});
  amount->SetWrap(false);
  UiText* change =
      Kit::Heading(counter, At::BottomRight(0, -76, 300, 50), {}, {.size = 38, .align = Align::Right, .shadow = true});

  // The change slides in, waits while the symbol swells and shrinks, then fades out.
  // `StartLerpEvent` is raised at 0.45, as the swelling begins, so the number starts to move with
  // the symbol.
  const auto changeClip = [&](const char* trigger, Vector2 from, Vector2 to) {
    return Kit::Clip(trigger, 1.2f)
        .Enable(change)
        .During(0, 0.2f)
        .FadeIn(change)
        .SlideIn(change, from)
        .During(0.45f, 0.6f)
        .Scale(picture, 1, 1.3f)
        .During(0.6f, 0.8f)
        .Scale(picture, 1.3f, 1)
        .During(0.9f, 1.2f)
        .FadeOut(change)
        .SlideOut(change, to)
        .Raise(0.45f, "StartLerpEvent", counter, &CounterText::StartLerpEvent);
  };
  const Vector2 up{0, 24};
  // A gain drifts upwards, from 24 below its place to 24 above, and a loss goes the other way.
  Kit::Animate(counter, {changeClip("plus", -up, up), changeClip("minus", up, -up)});
  return {amount, change};
}

}  // namespace

XpBar* XpBarWidget(Kit::Widget parent, const Place& place) {
  XpBar* xp = BarWindow<XpBar>(parent, place, "xp_bar");
  // The margin is the shield's width plus 8, so the bar stops 8 short of the shield at either end.
  const Kit::BarParts bar = Kit::Bar(xp, Across(-20, kBarHeight, kShieldSize + 8), Kit::kCyan);
  xp->bar = bar;
  xp->currentLvl = Kit::Picture(xp, At::Left(0, 0, kShieldSize, kShieldSize));
  xp->nextLvl = Kit::Picture(xp, At::Right(0, 0, kShieldSize, kShieldSize));
  xp->text = Kit::Heading(xp, At::Center(0, 24, 300, 52), {}, {.size = 40});
  // Hung on the fill's right edge and not on the track, so that the stream goes where the fill
  // ends.
  xp->psSlider = SparkStream(bar.fill, Align::Right, Kit::kCyan);
  xp->psText = SparkBurst(xp->text, Align::Center, Kit::kCyan);
  return xp;
}

ChallengeBar* ChallengeBarWidget(Kit::Widget parent, const Place& place) {
  ChallengeBar* challenge = BarWindow<ChallengeBar>(parent, place, "challenge_bar");
  const Place track = Across(-24, kBarHeight, 90);
  // Made before the gold bar on the same track, so that it lies beneath. The gold bar's own track
  // is switched off, or it would cover this one.
  challenge->oldBar = Kit::Bar(challenge, track, Kit::kHairline);
  const Kit::BarParts bar = Kit::Bar(challenge, track, Kit::kGold);
  bar.track->SetEnabled(false);
  challenge->bar = bar;
  challenge->psSlider = SparkStream(bar.fill, Align::Right, Kit::kGold);
  for (ChallengeBar::Marker& marker : challenge->ranks) marker = RankMarker(bar);
  // Gives each slot the star first. The front slot is replaced afterwards, so the order of the two
  // statements matters.
  challenge->icons.fill(Kit::Art("ui/core/star.png"));
  // A daily level's prizes are ladder points.
  challenge->icons.front() = Kit::LadderPointsSprite();
  return challenge;
}

CurrencyText* CoinCounter(Kit::Widget parent, const Place& place) {
  const CreationScope scope;
  auto* counter = Kit::SubCanvas(parent, place, "coins")->node->Add<CurrencyText>();
  const CounterTexts texts = DressCounter(counter, Kit::CoinSprite(), Kit::kWhite);
  counter->coinsText = texts.amount;
  counter->coinsAnimText = texts.change;
  return counter;
}

EnergyText* EnergyCounter(Kit::Widget parent, const Place& place) {
  const CreationScope scope;
  auto* counter = Kit::SubCanvas(parent, place, "energy")->node->Add<EnergyText>();
  const CounterTexts texts = DressCounter(counter, Kit::IconSprite("bolt"), Kit::kCyan);
  counter->energyText = texts.amount;
  counter->energyAnimText = texts.change;
  // Energy alone has this third text, so it is added here and not in the shared routine. It starts
  // 14 above the counter's top edge.
  counter->energyRefillText =
      Kit::Caption(counter, At::TopRight(0, -14, 120, 32), {}, {.size = Kit::kSmallestText, .align = Align::Right});
  return counter;
}

}  // namespace Torvesk::Kestrova
