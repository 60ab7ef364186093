// The developer's select of the mini-games, in the real menu.

#include "devtools/levels_debug/levels_debug.h"
#include "core/constants/scenes.h"
#include "core/developer_switch.h"
#include "core/game_info.h"
#include "core/widgets/coins_button.h"
#include "core/widgets/icon_sprite.h"
#include "engine/ui/canvas.h"
#include "menus/widgets/career_mode.h"
#include "menus/windows/modes_ui.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {
namespace {

using enum GameModeType;

class LevelsDebug : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    DeveloperSwitch::Set(true);
  }
  void TearDown() override {
    DeveloperSwitch::Set(false);
    MenuTest::TearDown();
  }

  LevelsDebugUI& Select() {
    Open(Debug);
    auto* select = Menu().GetModeByType<LevelsDebugUI>(Debug);
    if (!select) throw std::runtime_error("no select");
    return *select;
  }
  /// By the id that it was made with, or the panel's own name.
  void Touch(const std::string& path) {
    ASSERT_TRUE(RunUntil([&] { return ScreenReader::FindNode(path).has_value(); }, 2)) << path;
    const Vector2 point = *ScreenReader::FindNode(path);
    InputFeed::TouchDown(0, point);
    InputFeed::TouchUp(0, point);
  }
  void Touch(int id) { Touch(fmt::format("/nodes/node_{}", id)); }
  void TapNode(int id) {
    Touch(id);
    RunFor(0.6f);
  }
};

TEST_F(LevelsDebug, ItsTileLeadsTheEventsOnlyForTheDeveloper) {
  StartAtHome();
  ASSERT_FALSE(Menu().gamemodesWindow->GetOrder().empty());
  EXPECT_EQ(Menu().gamemodesWindow->GetOrder().front()->Type(), Debug);

  DeveloperSwitch::Set(false);
  StartMenu();
  EXPECT_FALSE(Menu().gamemodesWindow->GetMode(Debug));
}

TEST_F(LevelsDebug, ANodeOpensItsPanelAndBackClosesItThenLeaves) {
  StartAtHome();
  LevelsDebugUI& select = Select();
  Touch(2);
  RunFor(0.3f);
  EXPECT_TRUE(select.scrollMain->IsGliding()) << "the row eases to the node over half a second";
  RunFor(0.3f);
  EXPECT_FALSE(select.scrollMain->IsGliding());
  EXPECT_EQ(select.SelectedNode(), 2);
  EXPECT_TRUE(select.levelInfoTr->IsOpened());
  EXPECT_NE(select.levelInfo->gameMode->Text().find(Loc::Get("challenge_type_score")), std::string::npos);
  EXPECT_EQ(select.levelInfo->title->Text(), "ConesRunCareer");
  EXPECT_EQ(select.levelInfo->ranks[0].reward->Text(), "80") << "a rank without a reward pays the base one";

  // Another node refills the open panel.
  TapNode(1);
  EXPECT_EQ(select.SelectedNode(), 1);
  EXPECT_NE(select.levelInfo->gameMode->Text().find(Loc::Get("challenge_type_time")), std::string::npos);
  // The selected one closes it.
  TapNode(1);
  EXPECT_EQ(select.SelectedNode(), 0);
  RunFor(0.5f);
  EXPECT_FALSE(select.levelInfoTr->IsOpened());

  TapNode(2);
  PressBack(0.1f);
  ASSERT_TRUE(select.levelInfoTr->IsSliding());
  // The panel still shows on its way out, and the key waits for it.
  PressBack();
  EXPECT_FALSE(select.levelInfoTr->IsOpened());
  EXPECT_EQ(Menu().CurrentGameMode(), Debug);
  EXPECT_FALSE(select.IsHidden());
  PressBack();
  EXPECT_TRUE(select.IsHidden());
  EXPECT_FALSE(Menu().gamemodesWindow->IsHidden());
}

TEST_F(LevelsDebug, PlayOrdersTheLevelAsTheDevelopersDailyChallengeInThePracticeScene) {
  StartAtHome();
  Select();
  TapNode(2);
  Touch("/level_info/play");
  RunFor(0.2f);
  const GameInfo& order = *GameInfo::Instance();
  EXPECT_EQ(order.PratciseId(), 2);
  EXPECT_EQ(order.GameType(), GameType::DailyChallenge);
  EXPECT_TRUE(order.IsLevelsDebug());
  EXPECT_TRUE(RunUntil([] { return ActiveScene() == Core::ScenePratcise; }, 10));
}

TEST_F(LevelsDebug, ThePanelsCloseButtonSlidesItOutAndKeepsTheSelection) {
  StartAtHome();
  LevelsDebugUI& select = Select();
  TapNode(2);
  const std::optional<Vector2> close = ScreenReader::FindNode("/level_info/close");
  ASSERT_TRUE(close) << ScreenReader::Describe();
  InputFeed::TouchDown(0, *close);
  InputFeed::TouchUp(0, *close);
  RunFor(0.6f);
  EXPECT_FALSE(select.levelInfoTr->IsOpened());
  EXPECT_FALSE(select.levelInfo->node->IsActive());
  EXPECT_EQ(select.SelectedNode(), 2);
}

TEST_F(LevelsDebug, ANodeThatNamesNoLevelHasNoNameAndOpensNothing) {
  StartAtHome();
  LevelsDebugUI& select = Select();
  auto& stray = dynamic_cast<LevelsDebugNode&>(*select._allNodes.front());
  stray.levelId = 9999;
  select.Setup();
  EXPECT_EQ(stray.nodeName->Text(), "");
  TapNode(1);
  EXPECT_EQ(select.SelectedNode(), 0);
  EXPECT_FALSE(select.levelInfoTr->IsOpened());
}

TEST_F(LevelsDebug, TheMenuComesBackToTheLevelLastStarted) {
  StartAtHome();
  GameInfo::Instance()->SetLevelsDebugGame(22);
  StartMenu();
  ASSERT_EQ(Menu().CurrentGameMode(), Debug);
  EXPECT_TRUE(ScreenReader::FindNode("/nodes/node_22")) << "in view";
  EXPECT_FALSE(ScreenReader::FindNode("/nodes/node_1"));
}

// Hiding the screen parks the panel, also one that is on its way out; a node's panel shows its canvas again.
TEST_F(LevelsDebug, HidingParksThePanelEvenWhileItSlidesOut) {
  StartAtHome();
  LevelsDebugUI& select = Select();
  TapNode(2);
  select.ScrollViewClicked();
  ASSERT_TRUE(select.levelInfoTr->IsSliding());
  select.Hide();
  EXPECT_FALSE(select.levelInfoTr->IsSliding());
  EXPECT_FALSE(select.levelInfoTr->node->IsActive());

  select.Show();
  select.levelInfo->normalModeCanvas->SetEnabled(false);
  TapNode(2);
  EXPECT_TRUE(select.levelInfo->normalModeCanvas->IsEnabled());
}

// The select keeps no record, so a node shows neither stars nor marks; the replay mark turns only while it shows.
TEST_F(LevelsDebug, ANodeHidesItsMarksAndLightsTheStarsItIsGiven) {
  StartAtHome();
  LevelsDebugUI& select = Select();
  auto& levelNode = dynamic_cast<LevelsDebugNode&>(*select._allNodes.front());
  for (const Node* mark : {levelNode.completed.Get(), levelNode.done.Get(), levelNode.repeatable.Get()}) {
    EXPECT_FALSE(mark->IsActive());
  }
  levelNode.starSpriteOn = IconSprite("star");
  levelNode.starSpriteOff = IconSprite("lock");
  levelNode.SetupStars(2);
  ASSERT_EQ(levelNode.stars.size(), 3u);
  EXPECT_EQ(levelNode.stars[1]->sprite, levelNode.starSpriteOn);
  EXPECT_EQ(levelNode.stars[2]->sprite, levelNode.starSpriteOff);

  const auto turn = [&] { return levelNode.repeatable->LocalEulerAngles().z; };
  levelNode.RepeatAnimation();
  RunFor(0.2f);
  EXPECT_EQ(turn(), 0) << "hidden";
  levelNode.repeatable->SetActive(true);
  levelNode.RepeatAnimation();
  RunFor(0.2f);
  EXPECT_NE(turn(), 0);
}

// The panel's play button says play and shows no price; no level has one, whatever cost a caller passes.
TEST_F(LevelsDebug, ThePlayButtonNeverShowsAPrice) {
  StartAtHome();
  LevelsDebugUI& select = Select();
  TapNode(2);
  CoinsButton& play = *select.levelInfo->coinsButton;
  EXPECT_EQ(play.baseText->Text(), Loc::Get("pratcise_play"));
  EXPECT_TRUE(play.button->IsInteractable());
  EXPECT_FALSE(play.coinsObj->IsActive());

  play.SetState(false, false, "later", 40, 500);
  EXPECT_EQ(play.baseText->Text(), "later");
  EXPECT_EQ(play.baseText->FontSize(), 40);
  EXPECT_FALSE(play.button->IsInteractable());
  EXPECT_FALSE(play.coinsObj->IsActive());
}

// The select never steps aside for a match preview, so giving one up brings nothing back over whatever shows.
TEST_F(LevelsDebug, AGivenUpPreviewBringsNothingBack) {
  StartAtHome();
  const Ref<LevelsDebugUI> select = &Select();
  select->Hide();
  Menu().CancelMatchPreview();
  RunFor(0.3f);
  EXPECT_TRUE(select->IsHidden());
}

}  // namespace
}  // namespace Torvesk::Kestrova
