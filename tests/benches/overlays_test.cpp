/*
 * Checks the debug overlays drawn over the match: the panels for a pitch cell, the line between
 * two points, the team panel and the number that follows a player. Small helpers build the panels
 * and rows by hand, with known sizes, so that heights and positions can be worked out. Some
 * results are there as soon as the objects are made, while others need a step or the time of a
 * fade, and the waits in the tests follow that.
 */
#include "tools/benches/overlays.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "players/indicators/debug_number.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova::Benches {
namespace {

// The heights of one row and of the bare panel: with twenty rows a panel grows to 50 + 20 * 20 =
// 450.
constexpr float kRow = 20, kPanel = 50;

// The row's label and value are wired here, since the panel writes to both through the row.
template <class Row>
Prefab<Row> RowPrefab() {
  return [](Node& parent) {
    Row* row = parent.AddChild<Row>("row");
    row->node->template Add<UiRect>()->SetSize({200, kRow});
    row->label = row->node->template AddChild<UiText>("label");
    row->val = row->node->template AddChild<UiText>("value");
    return Ref<Row>(row);
  };
}

class OverlaysTest : public GameTest {
 protected:
  // The canvas sits on the parent node, where the fade looks for it. Tests read the rows straight
  // after this call, without a step, so the container and the prefab have to be set before the
  // scope closes.
  template <class Panel, class Row>
  Panel& MakePanel() {
    const CreationScope scope;
    Node& node = Node::Create("panel");
    node.Add<Canvas>();
    auto* panel = node.AddChild<Panel>("info");
    panel->panel = node.AddChild<UiRect>("back");
    panel->panel->SetSize({300, kPanel});
    panel->container = node.AddChild<UiRect>("rows");
    panel->rowPrefab = RowPrefab<Row>();
    return *panel;
  }
  template <class Row>
  static std::vector<std::string> Values(const std::vector<Ref<Row>>& rows) {
    std::vector<std::string> values;
    // Rows are looked up by the number of their kind, and a number without a row leaves an empty
    // entry, which is skipped.
    for (const Ref<Row>& row : rows) {
      if (row) values.push_back(row->val->Text());
    }
    return values;
  }
};

TEST_F(OverlaysTest, TheCellPanelsHaveARowForEachKindAndShowTheirValuesInColour) {
  auto& flags = MakePanel<RegionFlagsInfoDebug, RegionFlagsInfoDebugRow>();
  EXPECT_EQ(Values(flags.Rows()).size(), 20u);
  EXPECT_EQ(flags.panel->Height(), kPanel + kRow * 20);
  EXPECT_EQ(flags.Rows()[1]->label->Text(), "TEAMON_FLAG");
  EXPECT_EQ(flags.Rows()[1]->node->Get<UiRect>()->AnchoredPosition(), Vector2(-15, 0));
  // Row n lies n - 1 row heights down, so row 3 is at -40.
  EXPECT_EQ(flags.Rows()[3]->node->Get<UiRect>()->AnchoredPosition(), Vector2(-15, -2 * kRow));
  flags.SetInfo(0);
  EXPECT_THAT(Values(flags.Rows()), testing::Each("False"));
  EXPECT_EQ(flags.Rows()[20]->val->color, Color(1, 0, 0, 1));
  // Two flags in one value switch two rows on; row 12, next to one of them, has to stay False.
  flags.SetInfo(static_cast<int>(RegionFlags::BALL_TARGET | RegionFlags::TEAMON_FLAG));
  EXPECT_EQ(flags.Rows()[1]->val->Text(), "True");
  EXPECT_EQ(flags.Rows()[11]->val->Text(), "True");
  EXPECT_EQ(flags.Rows()[11]->val->color, Color(0, 1, 0, 1));
  EXPECT_EQ(flags.Rows()[12]->val->Text(), "False");

  auto& weights = MakePanel<RegionWeightInfoDebug, RegionWeightInfoDebugRow>();
  EXPECT_EQ(Values(weights.Rows()).size(), 25u);
  EXPECT_EQ(weights.Rows()[25]->label->Text(), "EnemyToBallTrajectory");
  RegionWeightInfoDebugRow& row = *weights.Rows()[4];
  // Kept to show later that a row returns to its own colour after it has been red.
  const Color base = row.baseColor;
  row.SetValue(-3);
  EXPECT_EQ(row.val->color, Color(1, 0, 0, 1));
  // A cell that no pass has broken down shows 0 in every row, in the rows' own colour.
  Region cell(2, 3, 40);
  weights.SetInfo(cell);
  EXPECT_THAT(Values(weights.Rows()), testing::Each("0"));
  EXPECT_EQ(row.val->color, base);
  // The first call gives 2 to each kind. With `true` the 5 is added, so row 5 shows 7; with
  // `false` the -4 replaces the 2 in row 14. Row 25 is not touched again and keeps its 2.
  cell.SetWeightTypeValue(RegionWeightType::All, 2, false);
  cell.SetWeightTypeValue(RegionWeightType::GoalRegion, 5, true);
  cell.SetWeightTypeValue(RegionWeightType::EnemyCurrentRegion, -4, false);
  weights.SetInfo(cell);
  EXPECT_EQ(weights.Rows()[5]->val->Text(), "7");
  EXPECT_EQ(weights.Rows()[5]->val->color, Color(0, 1, 0, 1));
  EXPECT_EQ(weights.Rows()[14]->val->Text(), "-4");
  EXPECT_EQ(weights.Rows()[14]->val->color, Color(1, 0, 0, 1));
  EXPECT_EQ(weights.Rows()[25]->val->Text(), "2");
  cell.ClearWeightTypeValues();
  weights.SetInfo(cell);
  EXPECT_THAT(Values(weights.Rows()), testing::Each("0"));
}

TEST_F(OverlaysTest, TheLineRunsOnTheCanvasFromTheFirstPointTowardsTheSecond) {
  DebugLines* lines = nullptr;
  {
    const CreationScope scope;
    Node& node = Node::Create("canvas");
    node.Add<Canvas>();
    lines = node.AddChild<DebugLines>("lines");
    lines->lines = {node.AddChild<UiRect>("line")};
    Node& camera = Node::Create("camera");
    camera.SetPosition({0, 0, -10});
    lines->uiCamera = camera.Add<Camera>();
  }
  Step();
  // A canvas of the screen takes the screen's size.
  const Vector2 size = lines->node->GetInParent<Canvas>()->rect->Size();
  // Viewport points run from 0 to 1 with the middle at 0.5, so taking 0.5 off and multiplying by
  // the canvas size gives a position measured from the centre.
  const Vector2 middle = lines->uiCamera->WorldToViewportPoint({}).XY();
  lines->FromTo({}, {0, 3, 0});
  const UiRect& line = *lines->lines.front();
  EXPECT_LT(Distance(line.AnchoredPosition(), (middle - Vector2(0.5f, 0.5f)) * size), 0.01f);
  EXPECT_NEAR(line.node->LocalEulerAngles().z, 90, 0.01f);
  EXPECT_EQ(line.SizeDelta().y, DebugLines::kThickness);
  // The line is laid along its own x axis and then turned, so its width is its length. Going
  // straight up, that is the viewport difference in y times the canvas height.
  EXPECT_NEAR(line.SizeDelta().x, (lines->uiCamera->WorldToViewportPoint({0, 3, 0}).y - middle.y) * size.y, 0.01f);
  // The same rect is used again: pointing left turns it to 180 degrees, and the length is now
  // measured against the canvas width.
  lines->FromTo({}, {-3, 0, 0});
  EXPECT_NEAR(line.node->LocalEulerAngles().z, 180, 0.01f);
  EXPECT_NEAR(line.SizeDelta().x, (middle.x - lines->uiCamera->WorldToViewportPoint({-3, 0, 0}).x) * size.x, 0.01f);
}

TEST_F(OverlaysTest, APanelFadesOutUnlessItIsShownAgainInTime) {
  auto& flags = MakePanel<RegionFlagsInfoDebug, RegionFlagsInfoDebugRow>();
  Canvas& canvas = *flags.node->GetInParent<Canvas>();
  flags.Show(false);
  RunFor(0.1f);
  flags.Show(true);
  // The second hide below is through within 0.3 s. Had the first one not been called off, the
  // canvas would therefore be off by the end of this wait.
  RunFor(0.3f);
  EXPECT_TRUE(canvas.IsEnabled());
  flags.Show(false);
  RunFor(0.3f);
  EXPECT_FALSE(canvas.IsEnabled());
  flags.Show(true);
  // Showing works at once, with no step in between.
  EXPECT_TRUE(canvas.IsEnabled());
}

TEST_F(OverlaysTest, TheTeamPanelMakesItsListsAndALabelLetsGoOfAPlayerWhoIsGone) {
  TeamDebugInfo* info = nullptr;
  {
    const CreationScope scope;
    Node& node = Node::Create("team_info");
    node.Add<UiRect>()->SetSize({300, 100});
    info = node.Add<TeamDebugInfo>();
    info->markedEnemiesParent = node.AddChild<UiRect>("enemies");
    info->markedPlayersParent = node.AddChild<UiRect>("players");
    info->markedPlayerPrefab = [](Node& parent) { return Ref<UiText>(parent.AddChild<UiText>("marked")); };
  }
  Step();
  EXPECT_EQ(info->markedEnemyPlayers.size(), 11u);
  EXPECT_EQ(info->markedPlayers.size(), 10u);
  // Eleven entries of 30 each add 330 to the panel's own height of 100; the eleventh begins at
  // -300.
  EXPECT_EQ(info->thisRect->Height(), 100 + 330);
  EXPECT_EQ(info->markedPlayersParent->AnchoredPosition().y, -490);
  EXPECT_EQ(info->markedEnemyPlayers[10]->rect->AnchoredPosition().y, -300);

  DebugNumber* label = nullptr;
  Node& player = Node::Create("player");
  {
    const CreationScope scope;
    label = Node::Create("label").Add<DebugNumber>();
    label->node->Add<UiText>();
    Node& camera = Node::Create("camera");
    // Nothing hands the label this camera; the tag is what marks it as the main one.
    camera.tag = Camera::kMainTag;
    camera.SetPosition({0, 0, -10});
    camera.Add<Camera>();
    label->SetParentCanvas(Node::Create("canvas").Add<Canvas>());
  }
  label->SetTrackedPlayer(&player);
  Step();
  EXPECT_TRUE(label->node->Get<UiText>()->IsEnabled());
  // The player stands in the middle of the view; his label hangs below him.
  EXPECT_LT(Distance(label->node->LocalPosition(), Vector3(0, -label->offset, 0)), 0.01f);
  // The label outlives the node that it follows. It has to notice the loss in the next steps and
  // hide its text.
  player.Destroy();
  Step(2);
  EXPECT_FALSE(label->node->Get<UiText>()->IsEnabled());
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
