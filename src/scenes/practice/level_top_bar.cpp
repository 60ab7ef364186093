/*
 * Builds the bar along the top of a practice level: a hint button on the left, a pause button on
 * the right, a centred row of counters between them and a plate of stars below. LevelTopBar
 * creates the HorneUIPratcise component and stores in it the nodes and texts it will need, while
 * the two buttons call straight back into it.
 */
#include "engine/ui/layout.h"
#include "practice/hud/pratcise_challenge_stars.h"
#include "scenes/kit/kit.h"
#include "scenes/match/hud.h"
#include "scenes/practice/practice_screens.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

constexpr float kEdge = 52, kTop = 24, kHeight = 92;
constexpr float kCounterWidth = 270, kStarSize = 56;

struct CounterParts {
  Node* node;
  UiText* value;
};

// The key names the node and is also the text of its heading. The place gives just a size that
// matters, since the row's layout sets the position.
CounterParts Counter(Kit::Widget row, const char* key, const char* icon, Color accent) {
  UiImage* plate = Kit::Slab(row, At::Left(0, 0, kCounterWidth, kHeight).Named(key), Kit::kBar);
  Kit::Icon(plate, At::Left(26, 0, 56, 56), icon, accent);
  // The word above and the figure below keep apart, so that neither runs into the other on any screen.
  Kit::Heading(plate, At::TopLeft(98, 4, 160, 30), key,
               {.size = Kit::kSmallestText, .color = Kit::kSecondary, .align = Align::Left});
  return {plate->node,
          Kit::Heading(plate, At::BottomLeft(92, 2, 160, 54).Named("value"), {}, {.size = 48, .align = Align::Left})};
}

/// It hangs under the counters, so that a level without stars leaves no gap among them.
PratciseChallengeStars* Stars(Kit::Widget screen) {
  // The canvas fills the screen and not just the plate, because the start place and the icon below
  // are set from the middle of the screen.
  Canvas* canvas = Kit::SubCanvas(screen, At::Fill(), "stars").canvas;
  auto* stars = canvas->node->Add<PratciseChallengeStars>();
  stars->canvas = canvas;
  UiImage* plate = Kit::Slab(canvas, At::TopRight(kEdge, kTop + kHeight + 24, 310, 76), Kit::kBar);
  // Stars of 56 set 60 apart leave gaps of 4, and the last one ends at 280 on a plate 310 wide.
  for (const float x : {104.0f, 164.0f, 224.0f})
    stars->icons.push_back(Kit::Picture(plate, At::Left(x, 0, kStarSize, kStarSize)));

  stars->endTransform = Kit::Box(plate, At::Left(56, 0, 0, 0), "icon_place")->node;
  stars->startTransform = Kit::Box(canvas, At::Center(0, 0), "icon_start")->node;
  stars->iconTr = Kit::Picture(canvas, At::Center(kStarSize, kStarSize))->node;
  stars->starCopaSprite = stars->starLocSprite = stars->starQatarSprite = Kit::Art("practice/star.png");
  stars->trophySprite = Kit::Art("practice/trophy.png");
  stars->attemptsSprite = stars->attemptsLocSprite = Kit::IconSprite("sports_soccer");
  stars->scoreSprite = Kit::IconSprite("bolt");
  stars->timeSprite = Kit::IconSprite("timer");
  return stars;
}

}  // namespace

Ref<HorneUIPratcise> LevelTopBar(Node& parent) {
  const Kit::LayerParts layer = Kit::Layer(parent, "top_bar", MatchOrder::kTopBar);
  auto* bar = layer->node->Add<HorneUIPratcise>();
  bar->canvas = layer.canvas;
  bar->raycaster = layer.raycaster;
  Kit::IconButton(layer, At::TopLeft(kEdge, kTop, Kit::kTouchSize, Kit::kTouchSize).Named("hint"), "lightbulb")
      .OnClick(bar, &HorneUIPratcise::HintClicked);
  Kit::IconButton(layer, At::TopRight(kEdge, kTop, Kit::kTouchSize, Kit::kTouchSize).Named("pause"), "pause")
      .OnClick(bar, &HorneUIPratcise::PauseClicked);

  auto* row = Kit::Add<HorizontalLayout>(layer, At::TopStrip(kTop, kHeight), "counters");
  row->alignment = Align::Center;
  row->spacing = 6;
  const auto add = [row](Ref<Node>& part, Ref<UiText>& text, const char* key, const char* icon, Color accent) {
    const CounterParts counter = Counter(row, key, icon, accent);
    part = counter.node;
    text = counter.value;
  };
  // The order of these calls is the order in the row, from the left. All five together take 5 *
  // 270 + 4 * 6 = 1374 units.
  add(bar->objectivesObj, bar->objectivesText, "pratcise_objectives", "flag", Kit::kLime);
  add(bar->goalsObj, bar->goalsText, "challenge_result_goals", "sports_soccer", Kit::kLime);
  add(bar->attemptsObj, bar->attemptsText, "pratcise_attempts", "replay", Kit::kCyan);
  add(bar->timeObj, bar->timerText, "challenge_result_time", "timer", Kit::kWhite);
  add(bar->scoreObj, bar->scoreText, "challenge_type_score", "bolt", Kit::kGold);

  bar->timerBg = Kit::Slab(bar->timeObj, At::Fill(), Kit::kDanger.Shaded(0.7f));
  // The slab is made after the icon and the texts and would cover them, so it is moved behind
  // them, where it still hides the plate's own colour.
  bar->timerBg->node->SetAsFirstSibling();
  // Has to follow the assignment of timerBg, which it switches.
  bar->SetTimerBg(false);
  bar->challengeStars = Stars(layer);
  return bar;
}

}  // namespace Torvesk::Kestrova::Prefabs
