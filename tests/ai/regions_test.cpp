/*
 * Pins down the pitch grid that the AI reasons on: how positions map to cells, which cells lines,
 * cones and areas yield and in what order, and how weights and flags rank them. The fixture builds
 * a grid for each test, and Listed turns cells into text so that one comparison checks content,
 * order and empty places. Weights and flags stay on the grid between queries, so tests that run
 * several cases call ClearAll in between. The last tests cover the helpers that settle contested
 * cells and draw at random.
 */
#include "ai/regions/regions.h"

#include <random>

#include "ai/roulette_random.h"
#include "ai/v1/region_marks.h"
#include "scenes/ai/ai_prefabs.h"
#include "tests/engine/support/world_test.h"

namespace Torvesk::Kestrova {
namespace {

using enum RegionFlags;

// An empty place is written as a dash, so results padded with nulls can be compared as well.
std::string Listed(Regions::Cells cells) {
  std::string text;
  for (const Region* region : cells) text += region ? region->ToString() : "-";
  return text;
}

class RegionsTest : public WorldTest {
 protected:
  RegionsTest() { grid.Setup(Prefab<RegionFactory>(Prefabs::RegionGrid).Instantiate()); }

  Regions& grid = *Node::Create("view").Add<Regions>();
};

TEST_F(RegionsTest, TheGridCoversThePitchAndNoMore) {
  // The pitch runs from -100 to 100 in x and from -65 to 65 in z. The low edges belong to it and
  // the high ones do not; height is ignored, as the 9 in the next check shows.
  EXPECT_EQ(grid.WorldPosToRegion({-100, 0, -65})->Index, 0);
  EXPECT_EQ(grid.WorldPosToRegion({0, 9, 0})->ToString(), "[21,12]");
  // NaN compares false with everything, so a check that merely looked for values beyond an edge
  // would let it through.
  for (const Vector3 outside : {Vector3(-100.001f, 0, 0), Vector3(100, 0, 0), Vector3(0, 0, 65), Vector3(NAN, 0, 0)}) {
    EXPECT_FALSE(grid.WorldPosToRegion(outside)->IsValid());
  }
  // From the right, cells count back from the far corner [42,24], so index 1 is [42 - 1, 24].
  EXPECT_EQ(grid.IndexToRegion(1, FieldSide::Right)->ToString(), "[41,24]");

  // The boxes: seven columns from each goal line, rows 5 to 19.
  const struct {
    Cell cell;
    FieldSide side;
    bool inside;
  } boxes[] = {{{6, 5}, FieldSide::Left, true},     {{7, 5}, FieldSide::Left, false},
               {{6, 4}, FieldSide::Left, false},    {{36, 19}, FieldSide::Right, true},
               {{35, 19}, FieldSide::Right, false}, {{36, 20}, FieldSide::Right, false}};
  // With 43 columns the right box begins at 43 - 7 = 36, so 35 is just outside it, as 7 is on the
  // left.
  for (const auto& [cell, side, inside] : boxes)
    EXPECT_EQ(Regions::IsInPenaltyArea(cell, side), inside) << cell.x << ',' << cell.y;
}

TEST_F(RegionsTest, LinesConesAndRings) {
  // A line leaves out its starting cell and includes its end, so one that goes nowhere is empty.
  EXPECT_EQ(Listed(grid.Trajectory({4, 4}, {4, 4})), "");
  EXPECT_EQ(Listed(grid.Trajectory({0, 0}, {0, 2})), "[0,1][0,2]");
  EXPECT_EQ(Listed(grid.Trajectory({2, 2}, {0, 0})), "[1,1][0,0]");
  // At row 1 this line is at x = 0.5, halfway between two cells, and both are listed.
  EXPECT_EQ(Listed(grid.Trajectory({0, 0}, {1, 2})), "[0,1][1,1][1,2]");
  // Top means lower y. A straight heading takes the row ahead and one cell to either side of it.
  EXPECT_EQ(Listed(grid.GetRegionsInDirection({5, 5}, Heading::Top, {1, 1})), "[4,4][5,4][6,4]");
  EXPECT_EQ(Listed(grid.GetRegionsInDirection({5, 5}, Heading::BottomLeft, {1, 1})), "[4,5][4,6][5,6]");
  // A diagonal heading takes a square with the starting cell as its corner and leaves that cell
  // out: 3 * 3 - 1 = 8.
  EXPECT_EQ(grid.GetRegionsInDirection({5, 5}, Heading::TopRight, {2, 2}).size(), 8u);
  // A corner cell has three of its eight neighbours on the pitch.
  EXPECT_EQ(Listed(grid.GetNeighbouringRegionsRing({0, 0}, 1)), "[0,1][1,0][1,1]");
}

TEST_F(RegionsTest, AnAreaIsCutToThePitchAndWalkedAsItIsGathered) {
  const auto walked = [&](Cell start, Cell end) {
    std::vector<Region*> cells;
    grid.ForEachInArea(start, end, [&](Region& region) { cells.push_back(&region); });
    return cells;
  };
  // The two ways cover the same cells in different orders: gathering finishes each column before
  // the next, walking finishes each row. Code that depends on the order cannot swap one for the
  // other.
  EXPECT_EQ(Listed(grid.GetNeighbouringRegions({0, 0}, 1)), "[0,0][0,1][1,0][1,1]");
  EXPECT_EQ(Listed(walked({-1, -1}, {1, 1})), "[0,0][1,0][0,1][1,1]");
  // The corners may come in either order. Columns 41 to 43 and rows 23 to 26 are cut to 41 to 42
  // and 23 to 24.
  EXPECT_EQ(Listed(grid.GetRegionArea({43, 23}, {41, 26})), "[41,23][41,24][42,23][42,24]");
  EXPECT_EQ(Listed(walked({43, 23}, {41, 26})), "[41,23][42,23][41,24][42,24]");
  // An area wholly off the pitch yields nothing; it is not pulled in to the nearest edge.
  EXPECT_TRUE(grid.GetRegionArea({43, 0}, {50, 3}).empty());
  EXPECT_TRUE(walked({0, -5}, {3, -1}).empty());
}

TEST_F(RegionsTest, HeadingsAndSides) {
  using enum PositionRelationship;
  // Headings are sectors of 45 degrees centred on their direction, with Bottom at 0. The boundary
  // at 22.5 still belongs to Bottom, and 360 comes round to it again.
  EXPECT_EQ(Regions::AngleToHeading(22.5f), Heading::Bottom);
  EXPECT_EQ(Regions::AngleToHeading(22.6f), Heading::BottomRight);
  EXPECT_EQ(Regions::AngleToHeading(270), Heading::Left);
  EXPECT_EQ(Regions::AngleToHeading(360), Heading::Bottom);
  const struct {
    Heading heading;
    Cell offset;
    PositionRelationship expected;
  } cases[] = {{Heading::Left, {0, -1}, Left},       {Heading::Right, {0, 1}, Left},
               {Heading::Top, {1, 0}, Left},         {Heading::Bottom, {-1, 0}, Left},
               {Heading::Top, {-1, 0}, Right},       {Heading::Bottom, {5, -1}, Back},
               {Heading::TopRight, {-1, -1}, Right}, {Heading::BottomRight, {2, -1}, Front},
               {Heading::BottomLeft, {0, 0}, Front}, {Heading::Right, {0, 0}, Same}};
  // The offset is judged from the cell at the origin by someone facing the heading. Facing Top,
  // Left is towards higher x. His own cell is Same for the straight heading tested here but Front
  // for the diagonal one.
  for (const auto& [heading, offset, expected] : cases)
    EXPECT_EQ(Regions::GetRegionsRelationship({0, 0}, offset, heading), expected);

  // A diagonal is its two straight headings together, and so is the hand it has on each side: looking up and to
  // the left, his left lies up and to the right, where the lefts of looking up and of looking left meet.
  const struct {
    Heading diagonal, first, second;
  } diagonals[] = {{Heading::TopLeft, Heading::Top, Heading::Left},
                   {Heading::TopRight, Heading::Top, Heading::Right},
                   {Heading::BottomLeft, Heading::Bottom, Heading::Left},
                   {Heading::BottomRight, Heading::Bottom, Heading::Right}};
  // Finds which of the four straight neighbours lies on the given side; the zero cell means that
  // none does.
  const auto sideOf = [](Heading heading, PositionRelationship side) {
    for (const Cell offset : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      if (Regions::GetRegionsRelationship({0, 0}, offset, heading) == side) return offset;
    }
    return Cell{};
  };
  for (const auto& [diagonal, first, second] : diagonals) {
    for (const PositionRelationship side : {Left, Right}) {
      // For TopLeft, the left of Top is {1, 0} and the left of Left is {0, -1}, so {1, -1} must be
      // on the left.
      const Cell a = sideOf(first, side), b = sideOf(second, side);
      EXPECT_EQ(Regions::GetRegionsRelationship({0, 0}, {a.x + b.x, a.y + b.y}, diagonal), side)
          << static_cast<int>(diagonal) << " " << static_cast<int>(side);
    }
  }
}

TEST(RegionTest, ACopyOfACellHasABreakdownOfItsOwn) {
  Region cell(2, 3, 40);
  cell.SetWeightTypeValue(RegionWeightType::GoalRegion, 5, false);
  Region copy = cell;
  Region assigned;
  assigned = cell;
  // The original changes only after both copies are taken, so storage shared with either would
  // show here as a 0 in place of the 5.
  cell.SetWeightTypeValue(RegionWeightType::GoalRegion, 1, true);
  cell.ClearWeightTypeValues();
  for (const Region* other : {&copy, &assigned}) {
    EXPECT_EQ(other->WeightTypeInfo()[static_cast<int>(RegionWeightType::GoalRegion)], 5);
    EXPECT_EQ(other->WeightTypeInfo()[static_cast<int>(RegionWeightType::CurrentRegion)], 0);
  }
  EXPECT_EQ(cell.WeightTypeInfo()[static_cast<int>(RegionWeightType::GoalRegion)], 0);
}

TEST_F(RegionsTest, TheBestCellIsHeaviestThenNearestThenFurthestForward) {
  for (const Cell cell : {Cell{10, 5}, {12, 5}, {11, 8}}) grid.Mark(*grid.At(cell), MOVERANGE_FLAG, 2);
  grid.Mark(*grid.At({30, 20}), MOVERANGE_FLAG, 3);
  grid.Mark(*grid.At({11, 5}), TEAMON_FLAG, 9);
  // Ahead of a team mate: a place to pass to, but not to run to.
  grid.Mark(*grid.At({14, 5}), TEAMFOV_FLAG, 1);
  std::array<Region*, 6> best;
  ASSERT_TRUE(grid.GetBestRegions({11, 5}, false, true, FieldSide::Left, best));
  // Weight 3 leads although it is far off. [12,5] and [10,5] tie on weight and distance, and for
  // the left side the higher column goes first. The team mate's cell and the one ahead of him are
  // left out, and the two places over are null.
  EXPECT_EQ(Listed(best), "[30,20][12,5][10,5][11,8]--");
  grid.GetBestRegions({11, 5}, true, true, FieldSide::Right, best);
  // With both switches on, the team mate's cells join in, and [11,5] leads with its 9. The tie
  // between columns 10 and 12 now falls the other way.
  EXPECT_EQ(Listed(best), "[11,5][30,20][10,5][12,5][11,8][14,5]");
  grid.GetBestRegions({11, 5}, true, false, FieldSide::Right, best);
  EXPECT_EQ(Listed(best), "[30,20][12,5][10,5][11,8]--");

  // Across the whole pitch weight stops counting: 64 steps away, 30 loses to a near 1.
  grid.ClearAll();
  grid.Mark(*grid.At({42, 22}), MOVERANGE_FLAG, 30);
  grid.Mark(*grid.At({41, 22}), MOVERANGE_FLAG, 30);
  grid.Mark(*grid.At({5, 5}), MOVERANGE_FLAG, 1);
  // Distance is columns plus rows. [41,22] is 63 away, so its weight still counts and it wins;
  // [42,22] is 64 away and falls behind [5,5].
  grid.GetBestRegions({0, 0}, false, true, FieldSide::Left, best);
  EXPECT_EQ(Listed(best), "[41,22][5,5][42,22]---");
}

TEST_F(RegionsTest, TheQueueGivesUpItsCellsInThePairwiseOrderAndTiesAsTheyCame) {
  // Few weights and places, so that there are many ties, and some cells 64 or more steps from the reference.
  std::mt19937 random(11);
  std::vector<Region> cells;
  for (int i = 0; i < 200; ++i) {
    Region& cell = cells.emplace_back(static_cast<int>(random() % 50), static_cast<int>(random() % 30), i);
    // Weights run from -1 to 3.
    cell.Weight = static_cast<int>(random() % 5) - 1;
  }
  for (const bool attacking : {false, true}) {
    for (const FieldSide side : {FieldSide::Left, FieldSide::Right}) {
      // Covers taking none, a few, all, and ten more than there are; the surplus places must come
      // back null.
      for (const std::size_t wanted : {0u, 7u, 200u, 210u}) {
        RegionPriorityQueue queue(cells.size());
        // The slow reference order below asks this same queue's HasHigherPriority, so the test
        // checks the order of removal, not the rule itself.
        queue.SetParams({{3, 2}, attacking, side});
        std::vector<Region*> expected;
        for (Region& cell : cells) {
          queue.Enqueue(cell);
          expected.push_back(&cell);
        }
        // Each in turn the first of those that nothing left goes before.
        std::vector<Region*> ordered;
        while (!expected.empty() && ordered.size() < wanted) {
          // min_element returns the first of equals, which is what makes ties come out in the
          // order they were added.
          const auto next = std::ranges::min_element(
              expected, [&](const Region* a, const Region* b) { return queue.HasHigherPriority(*a, *b); });
          ordered.push_back(*next);
          expected.erase(next);
        }
        ordered.resize(wanted, nullptr);
        std::vector<Region*> best(wanted);
        queue.TakeBest(best);
        EXPECT_EQ(best, ordered) << attacking << static_cast<int>(side) << ' ' << wanted;
      }
    }
  }
}

TEST_F(RegionsTest, ACarrierSeesFurtherAndWiderTheLongerHeHasTheBall) {
  // Each cell weighs as much as its column number, so [33,12] leads as soon as it is seen.
  for (const Cell cell : {Cell{18, 12}, {15, 12}, {33, 12}}) grid.Mark(*grid.At(cell), TEAMON_FLAG, cell.x);
  std::array<Region*, 3> best;
  for (const auto& [handling, expected] :
       {std::pair{0.0f, "[18,12]--"}, {50.0f, "[33,12][18,12]-"}, {100.0f, "[33,12][18,12][15,12]"}}) {
    grid.GetBestRegions({42, 12}, FieldSide::Left, Cell{20, 12}, handling, best);
    EXPECT_EQ(Listed(best), expected);
  }
}

TEST_F(RegionsTest, ATeamMatesCellIsRaisedByItsNearnessToAColumnAndByAFreeCellAhead) {
  // Columns within a quarter of the pitch of the reference double their raise. A cell ahead is free while it weighs
  // nothing, and the cells are raised in order, so towards -x the cell ahead may have had its own raise already.
  const struct {
    FieldSide side;
    int refX;
    std::vector<Cell> mates;
    Cell weighted;
    std::vector<int> expected;
  } cases[] = {
      {FieldSide::Left, 42, {{40, 12}}, {39, 12}, {41 * 2 + 3}},
      {FieldSide::Left, 42, {{10, 5}}, {11, 5}, {11}},
      {FieldSide::Right, 0, {{20, 3}, {21, 3}}, {22, 3}, {23 + 3, 22}},
      {FieldSide::Right, 0, {{9, 3}}, {10, 3}, {(43 - 9) * 2 + 3}},
  };
  // Going left to right, a mate's raise is his column plus 1; the other way it is 43 minus his
  // column. At 40, 2 columns from the reference, 41 doubles to 82 and the free cell ahead adds 3.
  // At 10 there is no doubling, and the weighted [11,5] blocks the extra 3. In the third case 20
  // is raised first, to 26, so it no longer counts as free for the mate at 21, who gets just 22.
  for (const auto& [side, refX, mates, weighted, expected] : cases) {
    grid.ClearAll();
    grid.AddWeight(*grid.At(weighted), 1);
    for (const Cell mate : mates) grid.SetFlag(*grid.At(mate), TEAMON_FLAG);
    grid.DistRegionWeights(refX, 1, side, 3);
    for (std::size_t i = 0; i < mates.size(); ++i)
      EXPECT_EQ(grid.At(mates[i])->Weight, expected[i]) << mates[i].x << ',' << mates[i].y;
  }
}

TEST_F(RegionsTest, AnOffsetOutlastsSoManyClears) {
  Region& region = *grid.At({3, 3});
  region.AddOffset(10, 2);
  // ClearAll puts the offset back as the weight twice, and the third clear leaves nothing.
  for (const int expected : {10, 10, 0}) {
    grid.ClearAll();
    EXPECT_EQ(region.Weight, expected);
  }
}

TEST_F(RegionsTest, AContestedCellGoesToItsFirstMarker) {
  int a = 0, b = 0, c = 0;
  AI::v1::RegionMarks<int> marks;
  marks.MarkRegion(*grid.IndexToRegion(7), &a);
  marks.MarkRegion(*grid.IndexToRegion(8), &b);
  marks.MarkRegion(*grid.IndexToRegion(7), &c);
  std::vector<int*> losers;
  // Cell 7 was marked by a and then by c, so a keeps it and c is handed back to choose again. Cell
  // 8 has one marker and is not locked at all.
  marks.LockOvermarked(losers);
  EXPECT_THAT(losers, testing::ElementsAre(&c));
  EXPECT_EQ(marks.GetLockee(7), &a);
  EXPECT_FALSE(marks.RegionIsLocked(8));
}

TEST_F(RegionsTest, TheRouletteKeepsChancesAcrossRebuilds) {
  RouletteRandom wheel(-1);
  EXPECT_EQ(wheel.GetRandomItem(), -1);
  wheel.AddItem(7, 30);
  wheel.AddItem(8, 99);
  wheel.Clear();
  // Item 7 keeps its first chance of 30 and the 1000 is ignored. Item 8 is not added again, so
  // AfterClear drops it.
  wheel.AddItem(7, 1000);
  wheel.AddItem(9, 10);
  wheel.AfterClear();
  std::map<int, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[wheel.GetRandomItem()];
  // Chances of 30 and 10 give item 7 three quarters of 4000 draws. The standard deviation is about
  // 27, so a margin of 120 is rarely missed by luck.
  EXPECT_NEAR(drawn[7], 3000, 120);
  EXPECT_EQ(drawn[7] + drawn[9], 4000);
  // The argument is an item to leave out, and 9 is the only other one.
  EXPECT_EQ(wheel.GetRandomItem(7), 9);
}

}  // namespace
}  // namespace Torvesk::Kestrova
