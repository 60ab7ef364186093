/*
 * Feeds hand-built maps at rest to RestMisfits and checks which complaint, if any, comes back as
 * text. Map supplies a plain view, each test alters the fields its case is about, and Expect
 * compares the result with the wording the Case asks for. The sizes let a case be worked out by
 * hand: y grows upward, and a move is how far the stops shift within the view. Two tests stand
 * apart from this path: one checks WayEnd against a table, the other steps a Driver once and
 * measures live nodes with StillCorners.
 */
#include "tools/driver/map_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/widgets/effects.h"
#include "scenes/kit/kit.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// A view 1000 units wide and 600 high about the middle, with stops as `{name, {x, y, width, height}}`.
MapAtRest Map(std::vector<MapAtRest::Stop> stops, bool across = true) {
  MapAtRest map;
  map.view = {-500, -300, 1000, 600};
  // The view's right edge lies at 500, so nothing narrows it until a case lowers this value to let
  // a panel begin further left.
  map.clearTo = 500;
  map.scrolls = {across, !across};
  // Bounds on the shift of the stops, across first and then up. A range that starts at 0 bars any
  // move left or down.
  map.reach = {std::pair(-1000.0f, 1000.0f), std::pair(-1000.0f, 1000.0f)};
  map.stops = std::move(stops);
  return map;
}

struct Case {
  const char* what;
  MapAtRest map;
  /// Bits of the one line that the map fails with; none where it passes.
  std::vector<std::string> fails;
};

// An empty `fails` demands no misfit at all. Otherwise there must be exactly one, and every bit
// must occur in that same line.
void Expect(const Case& test) {
  SCOPED_TRACE(test.what);
  const std::vector<std::string> misfits = RestMisfits(test.map);
  if (test.fails.empty()) {
    EXPECT_THAT(misfits, IsEmpty());
    return;
  }
  // A wrong count returns from here, so an empty result is never indexed below. It leaves only
  // this helper, and the caller's loop goes on to the next case.
  ASSERT_EQ(misfits.size(), 1u) << testing::PrintToString(misfits);
  for (const std::string& bit : test.fails) EXPECT_THAT(misfits[0], HasSubstr(bit));
}

TEST(RestMisfitsTest, ACutStopFailsWhereARestWithinReachCutsNone) {
  MapAtRest atTheWaysEnd = Map({{"sliver", {-540, -50, 100, 100}}, {"last", {380, -50, 60, 100}}});
  atTheWaysEnd.reach[0] = {0, 1000};
  // Moving 49 left would show "half" whole at 201 to 301, but bring "hidden" to 271, where the
  // panel cuts it. Hence the expected way is right, which leaves 1 unit of "half" in sight.
  MapAtRest underAPanel = Map({{"half", {250, -50, 100, 100}}, {"hidden", {320, -50, 100, 100}}});
  underAPanel.clearTo = 300;
  // "sliver" needs at least 39 units right and "cut" at least 79 either way, so a reach of 30
  // holds no rest that clears them.
  MapAtRest pastTheEnds = Map({{"sliver", {-540, -50, 100, 100}}, {"cut", {420, -50, 160, 100}}});
  pastTheEnds.reach[0] = {-30, 30};
  MapAtRest underTheBar = Map({{"top", {0, 250, 100, 100}}, {"low", {0, -200, 100, 100}}}, false);
  // Nine links span 990 of the view's 1000 units. While the row runs past both sides, a join at
  // one side therefore leaves a link cut 10 units in at the other.
  std::vector<MapAtRest::Stop> chain;
  // Its joins never meet both sides at once.
  for (int link = 0; link < 18; ++link) chain.push_back({"link", Rect{-950.0f + 110 * link, -50, 110, 100}, {}});
  // A node whose name, wider than it, reaches past the right edge: below the view's foot, or level with the view.
  const auto named = [](float nameAt) {
    const Rect node{400, -300 + nameAt + 40, 60, 60}, name{380, -300 + nameAt, 160, 40};
    // The box around both parts crosses the right edge in either case. With the name 50 below the
    // foot only the node is level with the view, and it ends at 460, so the parts have to be
    // judged separately for that case to pass.
    return Map({{"named", Rect::FromCorners(name.Min(), {name.Max().x, node.Max().y}), {node, name}}});
  };
  // The expected moves stop one unit short of the exact edge: a stop with 40 units cut off is
  // whole after 39, and one with 10 units shown is gone after 9.
  const Case cases[] = {
      {"left behind, the nearer",
       Map({{"sliver", {-590, -50, 100, 100}}, {"whole", {0, -50, 100, 100}}}),
       {"sliver is cut by the map's left edge at rest, 10 of 100 units shown", "9 units left"}},
      {"shown whole, the nearer",
       Map({{"most", {-540, -50, 100, 100}}, {"whole", {0, -50, 100, 100}}}),
       {"most is cut by the map's left edge at rest, 60 of 100 units shown", "39 units right"}},
      {"shown whole where the way's end keeps it from going left", atTheWaysEnd, {"sliver", "39 units right"}},
      {"cut where the panel begins, beside one wholly under it",
       underAPanel,
       {"half is cut by the map's right edge at rest, 50 of 100 units shown", "49 units right"}},
      {"cut by the top bar",
       underTheBar,
       {"top is cut by the top bar at rest, 50 of 100 units shown", "49 units down"}},
      {"no clean rest within the map's ends", pastTheEnds, {}},
      {"stops that meet all the way leave no clean rest", Map(chain), {}},
      {"a stop above the view is not level with it", Map({{"above", {-540, 320, 100, 100}}}), {}},
      {"whole stops", Map({{"whole", {-480, -50, 100, 100}}, {"edge", {399, -50, 100, 100}}}), {}},
      {"a name cut at the side below the foot, its node whole", named(-50), {}},
      {"a name cut at the side in view",
       named(20),
       {"named is cut by the map's right edge at rest, 120 of 160 units shown", "39 units left"}},
  };
  for (const Case& test : cases) Expect(test);
}

TEST(RestMisfitsTest, ARestKeepsThePlaceBroughtIntoViewWholeAndMovesBothWaysAtOnce) {
  // A map that scrolls both ways, with a row cut by the top bar and a place near its foot.
  const auto both = [](std::vector<MapAtRest::Stop> stops) {
    MapAtRest map = Map(std::move(stops));
    map.scrolls = {true, true};
    return map;
  };
  // Clearing "top" takes 99 units down, which would push "drill" from -290 to -389, past the foot
  // at -300. Going up instead is barred beyond 50.
  MapAtRest placeAtTheFoot = both({{"top", {0, 200, 100, 200}}, {"drill", {-300, -290, 100, 100}}});
  placeAtTheFoot.place = placeAtTheFoot.stops[1];
  placeAtTheFoot.reach[1] = {-1000, 50};
  // The same stops without a place to keep: now the move of 99 down counts as a clean rest, though
  // it cuts "drill" at the foot.
  MapAtRest noPlace = placeAtTheFoot;
  noPlace.place.reset();
  MapAtRest atItsFoot = noPlace;
  atItsFoot.atFoot = true;
  // Showing the sliver whole brings the next one in cut, unless the map goes up as well and that one passes under the
  // bar.
  MapAtRest bothWays = both({{"sliver", {-590, 0, 100, 100}}, {"high", {-620, 240, 100, 40}}});
  // Only moves right are open. At 89 right "sliver" is whole, but "high" spans -531 to -431 and is
  // cut at the left; 59 up lifts its lower edge to 299, which leaves just one unit below the bar.
  bothWays.reach[0] = {0, 100};
  MapAtRest besideThePanel = Map({{"cut", {-540, -50, 100, 100}}, {"chosen", {150, -50, 100, 100}}});
  besideThePanel.clearTo = 280;
  besideThePanel.place = besideThePanel.stops[1];
  // With no way left, "cut" could only be shown by going 39 right, which takes the chosen stop's
  // right edge from 250 to 289, past the panel at 280.
  besideThePanel.reach[0] = {0, 1000};
  MapAtRest heldAtFocus = besideThePanel;
  heldAtFocus.stops.push_back({"next", Rect{450, -50, 100, 100}, {}});
  heldAtFocus.clearTo = 500;
  // Both "cut" and "next" now cross a side of the view, yet the map passes because its place, at
  // 150 to 250, is whole.
  heldAtFocus.heldAtFocus = true;
  MapAtRest underThePanel = heldAtFocus;
  // The panel now begins inside the place. One line is expected, about the place alone, although
  // the neighbours are still cut.
  underThePanel.clearTo = 200;
  // Taken to the way's end: the tie cut at the left shows whole only where the trophy goes off at the right.
  MapAtRest atTheEnd = Map({{"tie", {-760, -50, 520, 100}}, {"trophy", {280, -100, 200, 200}}});
  atTheEnd.reach[0] = {0, 1000};
  // Showing the tie whole takes 259 units right, which moves the trophy from 280 to 539, out of
  // the view. As an end that is in sight at rest, it rules that move out.
  atTheEnd.ends = {atTheEnd.stops[1].box};
  MapAtRest endOffScreen = atTheEnd;
  // The stop and the end move together to 600, so the end is already out of sight at rest and no
  // longer holds the map back.
  endOffScreen.stops[1].box.x = 600;
  endOffScreen.ends = {endOffScreen.stops[1].box};
  const Case cases[] = {
      {"clearing the bar would cut the place at the foot", placeAtTheFoot, {}},
      {"a map at its end keeps the end whole", atTheEnd, {}},
      {"an end out of sight is not kept", endOffScreen, {"tie is cut by the map's left edge", "259 units right"}},
      {"with no place the bar's cut is near a clean rest",
       noPlace,
       {"top is cut by the top bar at rest, 100 of 200 units shown", "99 units down"}},
      {"at its foot the map stays there", atItsFoot, {}},
      {"one move changes both",
       bothWays,
       {"sliver is cut by the map's left edge at rest, 10 of 100 units shown", "89 units right and 59 units up"}},
      {"showing the cut stop whole would put the place under the panel", besideThePanel, {}},
      {"a cup's map held at its focus leaves its neighbours where it put them", heldAtFocus, {}},
      {"a cup's map held at its focus with its place under the panel",
       underThePanel,
       {"chosen, the place the map brought into view, is not whole beside the panel"}},
  };
  for (const Case& test : cases) Expect(test);
}

TEST(RestMisfitsTest, APinnedPanelGoesOnlyWhereItIsHeld) {
  // A panel cut by the right edge, held there by its pin while its place on the map lies further right, or gone with
  // its place past the pin.
  const auto gate = [](float pin, float place) {
    MapAtRest map = Map({});
    // With the pin at 500 and the place at 900 the pin decides, and shifting the map does not free
    // the panel. With the place at 500, short of a pin at 800, the panel goes along with the map,
    // so 79 right leaves 1 of its 80 shown units.
    map.pinned = {{"gate", {420, -50, 200, 100}, pin, {-std::numeric_limits<float>::infinity(), place}}};
    return map;
  };
  const Case cases[] = {
      {"held at the edge", gate(500, 900), {}},
      {"gone with its place",
       gate(800, 500),
       {"gate is cut by the map's right edge at rest, 80 of 200 units shown", "79 units right"}},
  };
  for (const Case& test : cases) Expect(test);
}

TEST(RestMisfitsTest, EmptyGroundAlongASideFailsWhereTheNextRowWouldComeInWhole) {
  // With the defaults the ground runs from the foot at -300 to the row at 0, and "next" at -450 is
  // whole after 150 units up.
  const auto rows = [](float below, float row = 0) {
    return Map({{"row", {0, row, 100, 100}}, {"next", {0, below, 100, 100}}}, false);
  };
  MapAtRest atItsFoot = rows(-450);
  // The next row needs 150 units up, and the reach ends at 100.
  atItsFoot.reach[1] = {-1000, 100};
  MapAtRest underAPanel = rows(-450);
  underAPanel.pinned = {{"panel", {-500, -280, 1000, 100}}};
  MapAtRest besideALevelsPanel = rows(-450);
  besideALevelsPanel.clearTo = 200;
  // In the passing cases, -720 to the row's top at 100 is 820 units, more than the view's 600; a
  // row at -150 leaves 150 of 600 empty, exactly a quarter; and a row at 120 would end at 370
  // after the move, across the bar at 300.
  const Case cases[] = {
      {"the next row comes in 150 units up",
       rows(-450),
       {"300 units of empty ground along its foot, where next past it would come in whole 150 units on"}},
      {"the next row is too far to fit", rows(-720), {}},
      {"ground of a quarter of the view is the map's spacing", rows(-420, -150), {}},
      {"the map's foot is near", atItsFoot, {}},
      {"a panel pinned over the ground", underAPanel, {}},
      {"beside a level's panel", besideALevelsPanel, {}},
      {"bringing it in would cut the row above at the bar", rows(-450, 120), {}},
  };
  for (const Case& test : cases) Expect(test);
}

TEST(WayEndTest, ARestGoesNoFurtherPastTheWaysEndThanAMapAtItsEndMayShow) {
  constexpr std::nullopt_t kNone = std::nullopt;
  const struct {
    const char* what;
    std::optional<float> dragEnd, shownEnd;
    float roomEnd;
    std::optional<float> wayEnd;
  } cases[] = {
      {"after a drag, where the drag ends it", -100, kNone, -300, -100},
      {"a place shown far past the end is held to the room at an end", -100, -900, -300, -300},
      {"a place shown short of that room", -100, -200, -300, -200},
      {"a drag that goes past that room", -400, -900, -300, -400},
      {"no end to a drag", kNone, -900, -300, -900},
      {"no end at all", kNone, kNone, -300, kNone},
  };
  // The ends are negative, so further means smaller. Where both ends are given, the shown end is
  // first held to the room, then the further of that and the drag's end wins: -900 held to -300
  // beats -100, but loses to -400. With one end given, that one stands unchanged.
  for (const auto& [what, dragEnd, shownEnd, roomEnd, wayEnd] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(WayEnd(dragEnd, shownEnd, roomEnd), wayEnd);
  }
}

TEST(StillCornersTest, APartThatAnIdleEffectSpinsAndSwellsIsMeasuredUprightAtItsOwnSize) {
  // Two badges on a node, turned and swollen as a badge's idle pop leaves them for a moment: one with the effect.
  Ref<UiRect> popping, turned, twin;
  Driver driver{{.start = [&] {
    InstallGame();
    const CreationScope scope;
    const auto screen = Kit::Layer(Node::Create("map"), "screen");
    UiRect* node = Kit::Box(screen, At::Center(100, 50, 200, 200), "node");
    // Stays upright at its own size in the same spot as the other two, and so gives the measure
    // for a badge at rest.
    twin = Kit::Box(node, At::BottomRight(0, 0, 60, 60), "twin");
    popping = Kit::Box(node, At::BottomRight(0, 0, 60, 60), "popping");
    popping->node->Add<Effects>();
    turned = Kit::Box(node, At::BottomRight(0, 0, 60, 60), "turned");
    for (UiRect* badge : {popping.Get(), turned.Get()}) {
      badge->node->SetLocalScale(1.3f);
      badge->node->SetLocalEulerAngles({0, 0, 40});
    }
  }}};
  // The nodes are measured only after a step, and the references that the start function fills are
  // checked before use.
  driver.Step();
  ASSERT_TRUE(popping && turned && twin);
  // Takes the upright bounds of the four corners, so a turned square measures wider than its side.
  // A side of 60 swollen to 78 and turned by 40 degrees spans about 110, some 1.8 times the twin,
  // well above the 1.5 asked for at the end.
  const auto box = [](const std::array<Vector3, 4>& corners) {
    Vector3 least = corners[0], most = corners[0];
    for (const Vector3& corner : corners) least = Min(least, corner), most = Max(most, corner);
    return Rect::FromCorners(least.XY(), most.XY());
  };
  const Rect still = box(twin->WorldCorners());
  const Rect seen = box(StillCorners(*popping));
  EXPECT_NEAR(seen.x, still.x, 0.01f);
  EXPECT_NEAR(seen.y, still.y, 0.01f);
  EXPECT_NEAR(seen.width, still.width, 0.01f);
  EXPECT_NEAR(seen.height, still.height, 0.01f);
  // One that no idle effect moves is measured as it is drawn.
  EXPECT_GT(box(StillCorners(*turned)).width, still.width * 1.5f);
}

}  // namespace
}  // namespace Torvesk::Kestrova
