/*
 * Builds an animator panel from simple line prefabs and reads back its layout and texts. Players
 * are announced through the game's switch event, and the panel takes them up in its own time, so
 * the tests step the world before they read the header. Which player is shown depends on his
 * generation, on who is shown already and on the Z key. A last test, apart from the panel, covers
 * how clip maps are built from lists.
 */
#include "tools/benches/animator_panel.h"

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "match/game.h"
#include "players/soccer_player.h"
#include "scenes/players/player_prefabs.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova::Benches {
namespace {

constexpr float kLine = 30, kHeaderLine = 40;

// Gives back a function that makes the line under whatever parent it is handed later. Height and
// text are captured by value because Line has returned by then.
Prefab<UiText> Line(float height, std::string text = {}) {
  return [height, text](Node& parent) {
    auto* line = parent.AddChild<UiText>("line");
    line->rect->SetSize({200, height});
    line->SetText(text);
    return Ref<UiText>(line);
  };
}

class AnimatorPanelTest : public GameTest {
 protected:
  // The prefabs and rows are filled in before the caller's first step, after which the tests
  // expect the lines to be there. Without a header the header prefab stays unset.
  DebugAnimator& Panel(bool withHeader, std::vector<DebugAnimatorValue> rows) {
    const CreationScope scope;
    Node& node = Node::Create("panel");
    auto* panel = node.Add<DebugAnimator>();
    panel->valuesParent = node.AddChild<UiRect>("values");
    if (withHeader) panel->debugUiHeaderPrefab = Line(kHeaderLine);
    panel->debugUiLabelPrefab = Line(kLine);
    // The text shows which rows the panel has not written to.
    panel->debugUiValuePrefab = Line(kLine, "template");
    panel->values = std::move(rows);
    return *panel;
  }
  SoccerPlayer& Footballer(Prefab<SoccerPlayer> prefab, std::string name) {
    SoccerPlayer& player = *prefab.Instantiate();
    player.node->name = std::move(name);
    return player;
  }
  static void Switch(SoccerPlayer& player) { Game::PlayerSwitched().Raise(&player); }
};

TEST_F(AnimatorPanelTest, LaysItsLinesDownwardsAndStartsEachRowByItsKind) {
  DebugAnimator& empty = Panel(true, {});
  Step();
  EXPECT_EQ(empty.valuesParent->Height(), empty.padding + kHeaderLine + empty.padding);
  EXPECT_EQ(empty.header->Text(), "None");

  // A Bool row starts as "no" and a Float row as "0.00", while a row of kind None keeps the
  // prefab's own text.
  DebugAnimator& panel = Panel(true, {{DebugAnimatorParam::LocomotionPivot, DebugAnimatorParamType::Bool},
                                      {DebugAnimatorParam::Speed, DebugAnimatorParamType::Float},
                                      {DebugAnimatorParam::None, DebugAnimatorParamType::None}});
  Step();
  std::vector<std::string> shown;
  for (const DebugAnimatorValue& row : panel.values) shown.push_back(row.Value()->Text());
  EXPECT_THAT(shown, testing::ElementsAre("no", "0.00", "template"));
  // The second row lies below a padding, the header, a padding, the first row and a padding: 5 +
  // 40 + 5 + 30 + 5 = 85 down, and negative since y grows upwards.
  EXPECT_EQ(panel.values[1].Value()->rect->AnchoredPosition().y, -(5 + kHeaderLine + 5 + kLine + 5));
  // 5 + 40 + 3 * 35 + 5 = 155.
  EXPECT_EQ(panel.valuesParent->Height(), 5 + kHeaderLine + 3 * (5 + kLine) + 5);
}

TEST_F(AnimatorPanelTest, FollowsTheFirstSecondGenerationPlayerAndMovesOnlyWhenZIsPressed) {
  DebugAnimator& panel = Panel(true, {{DebugAnimatorParam::Speed, DebugAnimatorParamType::Float}});
  SoccerPlayer& live = Footballer(Prefabs::FieldPlayer, "live");
  SoccerPlayer& first = Footballer(Prefabs::SecondGenerationFieldPlayer, "first");
  SoccerPlayer& second = Footballer(Prefabs::SecondGenerationFieldPlayer, "second");
  Step();
  Switch(live);
  // A live player is not of the second generation, so the panel does not take him up.
  EXPECT_FALSE(panel.inspectedController);
  Switch(first);
  // The panel already has the first player, so this switch waits until Z is pressed.
  Switch(second);
  Step();
  EXPECT_EQ(panel.header->Text(), "first");
  EXPECT_EQ(panel.values[0].Value()->Text(), "0.00");

  InputFeed::Key("Z", true);
  Step();
  EXPECT_EQ(panel.header->Text(), "second");
  // Released before the next switch, so that the key plays no part in what follows.
  InputFeed::Key("Z", false);
  Switch(live);
  Step();
  EXPECT_EQ(panel.header->Text(), "second") << "a player of another generation ends nothing by himself";
  // Asked outright, the panel goes by the latest switch, which was to the live player, and so is
  // left with nobody.
  panel.UpdateController();
  EXPECT_EQ(panel.header->Text(), "None");
  EXPECT_FALSE(panel.inspectedController);
}

TEST_F(AnimatorPanelTest, WithoutAHeaderItStillInspects) {
  DebugAnimator& panel = Panel(false, {{DebugAnimatorParam::Passing, DebugAnimatorParamType::Bool}});
  SoccerPlayer& player = Footballer(Prefabs::SecondGenerationFieldPlayer, "him");
  Step();
  Switch(player);
  Step();
  EXPECT_TRUE(panel.inspectedController);
  EXPECT_FALSE(panel.header);
  // With no header its padding goes too: 5 + 30 + 5 = 40.
  EXPECT_EQ(panel.valuesParent->Height(), 5 + kLine + 5);
}

TEST(AnimationClipMap, KeepsTheFirstClipOfAHash) {
  AnimationClipMap map;
  // Hash 7 comes twice: "run" stays and the later "sprint" is dropped.
  map.sStateMap = {{7, "run"}, {9, "idle"}, {7, "sprint"}};
  map.sTransitionMap = {{3, "turn"}};
  map.BuildMaps();
  EXPECT_EQ(map.stateMap, (std::map<int, std::string>{{7, "run"}, {9, "idle"}}));
  EXPECT_EQ(map.transitionMap.at(3), "turn");
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
