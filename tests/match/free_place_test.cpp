/*
 * Checks where HighestFreePlace puts a box on a screen that is partly taken, and when it finds no
 * place. An answer is the middle of the box's upper edge, with y growing upwards. Height comes
 * first and nearness to the middle second. Place fills in the shared screen, top line and gap, so
 * that a test varies just the taken areas and the box.
 */
#include "match/hud/free_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace Torvesk::Kestrova {
namespace {

// A box of 400 by 100 on a screen of 1000 by 600, kept 10 clear, hung from its upper edge no higher than 590.
constexpr Rect kScreen{0, 0, 1000, 600};
constexpr Vector2 kBox{400, 100};
constexpr float kTop = 590, kGap = 10;

std::optional<Vector2> Place(const std::vector<Rect>& taken, Vector2 box = kBox) {
  return HighestFreePlace(kScreen, box, kTop, kGap, taken);
}

TEST(FreePlaceTest, RestsAsHighAsItCanAndThenNearTheMiddle) {
  // The button from 450 to 550 puts the box's right edge at 440 and its middle at 240; the other
  // side gives 760, equally far from 500. A gap from 291 to 710 leaves 399 within the margins, one
  // too few.
  const struct {
    const char* what;
    std::vector<Rect> taken;
    Vector2 place;
  } cases[] = {
      {"nothing", {}, {500, 590}},
      {"what lies below its band", {{0, 0, 1000, 479}}, {500, 590}},
      {"a top bar above its highest line, however close", {{0, 590, 1000, 10}}, {500, 590}},
      {"a title across the top", {{0, 540, 1000, 60}}, {500, 530}},
      {"a button in the top middle: beside it, the left side first on a tie", {{450, 500, 100, 100}}, {240, 590}},
      {"a button right of the middle", {{720, 500, 100, 100}}, {500, 590}},
      {"a button left of the middle: as near it as the gap allows", {{300, 500, 100, 100}}, {610, 590}},
      {"a gap just as wide as it, with its margins", {{0, 400, 290, 200}, {710, 400, 290, 200}}, {500, 590}},
      {"a gap too narrow: under both", {{0, 400, 291, 200}, {710, 400, 290, 200}}, {500, 390}},
      {"a title, then a body in the middle: beside the body, under the title",
       {{0, 540, 1000, 60}, {250, 300, 300, 230}},
       {760, 530}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const std::optional<Vector2> place = Place(test.taken);
    ASSERT_TRUE(place);
    EXPECT_NEAR(place->x, test.place.x, 0.01f);
    EXPECT_NEAR(place->y, test.place.y, 0.01f);
  }
}

TEST(FreePlaceTest, KeepsItsMiddleWithinItsReach) {
  const std::vector<Rect> title{{300, 500, 400, 100}};
  const std::optional<Vector2> beside = HighestFreePlace(kScreen, {200, 100}, kTop, kGap, title);
  ASSERT_TRUE(beside);
  EXPECT_NEAR(beside->x, 190, 0.01f) << "beside the title, at the top";
  // Beside the title the middle would be 190 or 810, both 310 from the centre and beyond a reach
  // of 250.
  const std::optional<Vector2> under = HighestFreePlace(kScreen, {200, 100}, kTop, kGap, title, 250);
  ASSERT_TRUE(under);
  EXPECT_NEAR(under->x, 500, 0.01f) << "under it, in the middle";
  EXPECT_NEAR(under->y, 490, 0.01f);
}

TEST(FreePlaceTest, FindsNoPlaceWhereEveryBandIsTakenOrTheBoxIsTooLarge) {
  std::vector<Rect> rows;
  // Rows such as 5 to 95 and 105 to 195 leave strips of 10.
  for (int row = 0; row < 6; ++row) rows.push_back({0, 100.0f * row + 5, 1000, 90});
  EXPECT_FALSE(Place(rows)) << "rows all down the screen";
  EXPECT_FALSE(Place({}, {990, 100})) << "wider than the screen within its margins";
  EXPECT_FALSE(Place({}, {400, 600})) << "taller";
  // Exactly 1000 less both margins.
  EXPECT_TRUE(Place({}, {980, 100}));
}

}  // namespace
}  // namespace Torvesk::Kestrova
