#include <map>

#include "career/model/career_progress.h"
#include "career/ui/career.h"
#include "career/ui/career_detail_window.h"
#include "career/ui/career_node.h"
#include "career/ui/career_scroll_rect.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/trophy_database.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/progress/progress_manager.h"
#include "core/widgets/effects.h"
#include "engine/data/text.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "menus/widgets/career_mode.h"
#include "menus/windows/modes_ui.h"
#include "players/catalogues/team_database.h"
#include "practice/model/level_order.h"
#include "practice/model/pratcise_database.h"
#include "tests/career/map_fixture.h"
#include "tests/menus/menu_test.h"
#include "tests/support/panel_slide.h"
#include "tools/driver/map_check.h"

namespace Torvesk::Kestrova {
namespace {

class CareerMapTest : public CareerMapFixture {
 protected:
  static constexpr int kLastDrill = 64;

  static bool IsOpen(int id) { return Progress().GetProgressById(id)->open; }

  /// Every node is won and every trophy claimed; the map opens as the home page's tile opens it.
  void OpenFinished() {
    SaveBasicsDone();
    StartMenu();
    Open(GameModeType::Career_Basics);
    RunFor(1);
  }
  /// Makes the node one that is completed by its button alone.
  static void TurnIntoInfo(int id) {
    ASSERT_TRUE(
        FromJson(R"({"type": "Info"})", const_cast<CareerDefinition&>(*Database::Career().GetLevelDataById(id))));
  }
  /// A finger put down at `from`, moved to `to` over a few frames and lifted there; screen points count from the foot.
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    InputFeed::TouchDown(0, from);
    for (int step = 1; step <= steps; ++step) {
      Step();
      InputFeed::TouchMove(0, Lerp(from, to, static_cast<float>(step) / steps));
    }
    Step();
    InputFeed::TouchUp(0, to);
  }
  /// The nodes and their names that lie level with the map's view, as boxes on the screen; or only those whose middle
  /// does, which stand `mostly` in view.
  static std::vector<Rect> LevelWithTheView(bool mostly = false) {
    const Rect view = Map().scrollMain->View().ScreenRect();
    std::vector<Rect> level;
    for (const CareerNode* stop : Map().nodesTransformParent->GetAllInChildren<CareerNode>()) {
      for (const Rect seen : {stop->rect->ScreenRect(), stop->nodeNameParent->rect->ScreenRect()}) {
        const bool in = mostly ? seen.Center().y > view.y && seen.Center().y < view.Max().y
                               : seen.Max().y > view.y && seen.y < view.Max().y;
        if (in) level.push_back(seen);
      }
    }
    return level;
  }
  /// A point of the map's own ground in its left half, clear of every node and name level with the view.
  static std::optional<Vector2> Ground() {
    const Rect view = Map().scrollMain->View().ScreenRect();
    for (float x = 0.05f; x < 0.5f; x += 0.05f) {
      for (float y = 0.2f; y < 0.8f; y += 0.05f) {
        const Vector2 at = Screen::Size() * Vector2(x, y);
        const auto clear = [&](const Rect& seen) {
          return !Rect::FromCorners(seen.Min() - Vector2(40, 40), seen.Max() + Vector2(40, 40)).Contains(at);
        };
        if (view.Contains(at) && std::ranges::all_of(LevelWithTheView(), clear)) return at;
      }
    }
    return std::nullopt;
  }
  void ClaimTrophy(int id) {
    if (Map().SelectedId() != id) Select(id);
    Tap("mainmenu_reward_claim");
    Tap("tap_to_continue");
    Tap("label_continue");
    RunFor(2);
  }
};

TEST_F(CareerMapTest, EveryRecordHasANodeWithADescription) {
  constexpr int kClaimedTrophy = 8;
  OpenMap({9});
  Progress().GetProgressById(kClaimedTrophy)->open = Progress().GetProgressById(kClaimedTrophy)->completed = true;
  // Each node shows a title of its own, and a claimed trophy is marked so, with nothing more to claim.
  std::map<std::string, int> titles;
  for (const CareerDefinition& def : Database::Career().AllLevels()) {
    ASSERT_TRUE(Map().GetNodeById(def.Id())) << def.Name();
    Select(def.Id());
    EXPECT_EQ(Map().descriptionWindow->coinsButton->IsInteractable(), def.Id() == 1 || def.Id() == 9);
    EXPECT_EQ(Map().descriptionWindow->rewardObjDone->IsActive(), def.Id() == kClaimedTrophy);
    EXPECT_FALSE(ScreenReader::FindText("EMPTY"));
    // No picture is left empty: a trophy shows its own, a match without a club chosen yet a shield in its place.
    const CareerDetailWindow& window = *Map().descriptionWindow;
    EXPECT_TRUE(def.Type() != CareerNodeType::Reward || window.rewardImg->sprite) << def.Id();
    EXPECT_TRUE(!window.matchObj->IsActive() || (window.homeFlagImg->sprite && window.awayFlagImg->sprite)) << def.Id();
    // A level carries its name on the map, and tells its task under swipes too.
    if (def.IsLevel()) {
      EXPECT_NE(Map().GetNodeById(def.Id())->nodeName->Text(), Loc::kNotTranslated) << def.Id();
      EXPECT_NE(def.LocalizedLongDescriptionSwipe(), Loc::kNotTranslated) << def.Id();
    }
    const auto [first, isNew] = titles.emplace(Map().descriptionWindow->titleTxt->Text(), def.Id());
    EXPECT_TRUE(isNew) << def.Id() << " shows the title of " << first->second;
  }
}

TEST_F(CareerMapTest, TextsFitInEveryLanguageAndShape) {
  OpenMap({9});
  for (const char* language : {"de", "es", "fr", "it", "pt", "ru", "en"}) {
    Loc::ChangeLanguage(language, false);
    for (const CareerDefinition& def : Database::Career().AllLevels()) {
      Select(def.Id());
      ExpectAllTextsFit();
    }
  }
}

TEST_F(CareerMapTest, TheBackKeyDoesNotTakeTheMapFromUnderItsLastTrophy) {
  OpenMap({Core::BasicsLastTrophyNodeId});
  if (Map().SelectedId() != Core::BasicsLastTrophyNodeId) Select(Core::BasicsLastTrophyNodeId);
  Tap("mainmenu_reward_claim");
  for (int press = 0; press < 2; ++press) PressBack();
  Tap("tap_to_continue");
  Tap("label_continue");
  EXPECT_TRUE(Shows("career_won"));
  EXPECT_FALSE(Map().DelayReward());
}

TEST_F(CareerMapTest, BackClosesThePanelAndThenAsksToQuit) {
  OpenMap({9});
  Select(9);
  PressBack();
  EXPECT_FALSE(Map().descriptionWindow->node->IsActive());
  EXPECT_FALSE(Shows("quit_title"));
  PressBack();
  EXPECT_TRUE(Shows("quit_title"));
}

TEST_F(CareerMapTest, ThePanelClosesByItsButtonAndTheSelectedNodeBringsItBack) {
  OpenMap({9});
  Select(9);
  const std::optional<Vector2> close = ScreenReader::FindNode("/detail/close");
  ASSERT_TRUE(close) << ScreenReader::Describe();
  InputFeed::TouchDown(0, *close);
  InputFeed::TouchUp(0, *close);
  RunFor(0.8f);
  EXPECT_FALSE(Map().descriptionWindow->node->IsActive());
  EXPECT_EQ(Map().SelectedId(), 9);

  // The selected node again: the panel comes back, and the node is no longer selected.
  Select(9);
  EXPECT_TRUE(Map().descriptionWindow->node->IsActive());
  EXPECT_EQ(Map().SelectedId(), -1);
  // Tapped twice with the panel in, a node takes it away.
  Select(9);
  Select(9);
  EXPECT_FALSE(Map().descriptionWindow->node->IsActive());
  EXPECT_EQ(Map().SelectedId(), -1);
}

// The panel takes nothing while it slides, for a third of a second: a tap on its node or on another, or the back key,
// while it comes in leaves it coming in with that node; a tap on either while it goes leaves it going. Once it is
// still, each acts as the tests above have it.
TEST_F(CareerMapTest, ThePanelTakesNoTapNorBackKeyWhileItSlides) {
  constexpr int kOther = 3;
  OpenMap({9});
  const CareerDetailWindow& panel = *Map().descriptionWindow;
  for (const PanelSlide& slide : kPanelSlidesButBackAsItGoes) {
    SCOPED_TRACE(slide.name);
    const bool closing = slide.closing;
    Map().NodeClicked(*Map().GetNodeById(9));
    if (closing) {
      RunFor(0.5f);
      Map().CloseDetailWindow();
    }
    RunFor(0.1f);
    ASSERT_TRUE(panel.IsSliding());
    slide.Put([&](bool other) { Map().NodeClicked(*Map().GetNodeById(other ? kOther : 9)); }, [&] { PressBack(0); });
    RunFor(0.5f);
    EXPECT_FALSE(panel.IsSliding());
    EXPECT_EQ(panel.node->IsActive(), !closing);
    EXPECT_EQ(Map().SelectedId(), 9);
    EXPECT_EQ(panel.titleTxt->Text(), ToUpper(Database::Career().GetLevelDataById(9)->LocalizedTitle()));
    EXPECT_FALSE(Shows("quit_title"));
    Map().ScrollViewClicked();
    Map().ResetWindow();
    RunFor(0.5f);
  }
}

// A quick second tap on a node, made as the panel slides in under the finger, leaves the panel's play button that has
// come to lie there alone: it launched the level before the player had seen its panel. Once the panel is in, the
// button takes a tap.
TEST_F(CareerMapTest, ASecondTapOnANodeLeavesThePlayButtonSlidingUnderItAlone) {
  world->SetScreenSize({1280, 720});
  OpenMap({kLastDrill});
  const Button& play = *Map().descriptionWindow->coinsButton;
  Select(kLastDrill);
  const Rect rest = play.rect->ScreenRect();
  Map().ScrollViewClicked();
  RunFor(1);
  // The drill in the map's lower right corner, where the button comes to rest.
  Map().scrollMain->SetHorizontalPosition(0.8f);
  Map().scrollMain->SetVerticalPosition(0);
  RunFor(0.6f);
  const Rect both = Map().GetNodeById(kLastDrill)->rect->ScreenRect().Intersection(rest);
  ASSERT_FALSE(both.IsEmpty()) << "the drill lies elsewhere";
  const auto tap = [this](Vector2 at) {
    InputFeed::TouchDown(0, at);
    Step();
    InputFeed::TouchUp(0, at);
  };
  GameInfo::Instance()->ResetGame();
  tap(both.Center());
  Step(12);
  const Node* under = Pointers::HitTest(both.Center());
  ASSERT_TRUE(under && under->IsWithin(*play.node)) << "the button is not there yet";
  tap(both.Center());
  RunFor(1);
  ASSERT_NE(GameInfo::Instance()->PratciseId(), kLastDrill) << "the second tap launched the level";
  EXPECT_EQ(Map().SelectedId(), kLastDrill);
  tap(play.rect->ScreenRect().Center());
  RunFor(0.5f);
  EXPECT_EQ(GameInfo::Instance()->PratciseId(), kLastDrill);
}

TEST_F(CareerMapTest, AMatchAgainstATeamThatIsMissingShowsThePlainLevel) {
  constexpr int kOwnTeam = 9;
  const CareerDefinition& level = *Database::Career().GetLevelDataById(10);
  const int matchId = Database::Pratcises().GetPratciseById(level.PratciseId())->MatchId();
  auto& match = const_cast<PratciseMatchDefinition&>(*Database::Pratcises().GetPratciseMatchById(matchId));
  GameData::SetInt(Core::SelectedCareerTeamIDKey, kOwnTeam);
  OpenMap({10});
  Select(10);
  EXPECT_TRUE(Map().descriptionWindow->matchObj->IsActive());
  ASSERT_TRUE(FromJson(R"({"awayTeam": 9, "awayTeamAlt": 9999})", match));
  Select(2);
  Select(10);
  EXPECT_FALSE(Map().descriptionWindow->matchObj->IsActive());
}

// The map opens at a trophy that can be claimed, and at a special level only when nothing else can be played.
TEST_F(CareerMapTest, TheMapOpensAtATrophyToClaimAndAtASpecialLevelLast) {
  const struct {
    std::vector<int> playable;
    int shown;
  } cases[] = {{{2, 36, 64}, 36}, {{17, 64}, 64}, {{17}, 17}, {{2, 18}, 2}, {{18, 2}, 2}};
  for (const auto& [playable, shown] : cases) {
    SCOPED_TRACE(shown);
    OpenMap(playable);
    EXPECT_EQ(Map().scrollMain->Shown(), Map().GetNodeById(shown)->node);
    Kill();
  }
}

TEST_F(CareerMapTest, TheChosenTeamCompletesItsNodeAndOpensEveryBranch) {
  OpenMap({7});
  Select(7);
  Map().PlayClicked();
  RunFor(1);
  Menu().SelectCareerTeamByID(9, KitType::Home, 0, false);
  RunFor(3);
  EXPECT_TRUE(Progress().GetProgressById(7)->completed);
  for (const int branch : {2, 18, 30, 24, 38, 52}) EXPECT_TRUE(IsOpen(branch)) << branch;
}

// The mode's tile counts the levels won and calls for attention until the last trophy, pulsing only while nothing is
// won; its texts keep up with a change of language.
TEST_F(CareerMapTest, TheTileCallsUntilTheLastTrophyAndPulsesUntilTheFirstWin) {
  const struct {
    const char* name;
    std::function<void()> open;
    bool calls, pulses;
    const char* text;
  } cases[] = {
      {"nothing won",
       [&] {
         Progress().Create();
         Progress().SaveProgress();
         StartMenu();
       },
       true, true, "<color=#AAAAAA>0/</color><b>42</b>"},
      {"the first level won", [&] { OpenMap({}); }, true, false, "<color=#AAAAAA>1/</color><b>42</b>"},
      {"finished", [&] { StartAtHome(); }, false, false, "label_completed"},
  };
  for (const auto& [name, open, calls, pulses, text] : cases) {
    SCOPED_TRACE(name);
    open();
    Menu().SetupGameModesUI();
    CareerMode& tile = *Menu().gamemodesWindow->GetMode(GameModeType::Career_Basics);
    tile.Show();
    EXPECT_EQ(tile.serpa->IsActive(), calls);
    EXPECT_EQ(tile.serpa->Get<Effects>()->scalePingPong, pulses);
    EXPECT_EQ(tile.bottomText->Text(), std::string_view(text) == "label_completed" ? Loc::Get(text) : text);
    // The count reads the same in every language; the completed text follows it.
    for (const char* language : {"de", "en"}) {
      Loc::ChangeLanguage(language, false);
      EXPECT_EQ(tile.bottomText->Text(), std::string_view(text) == "label_completed" ? Loc::Get(text) : text)
          << language;
    }
    Kill();
  }
}

TEST_F(CareerMapTest, FocusWalksFromTrophiesToSpecialsAndWrapsRound) {
  OpenMap({17, 18, 2, 36});
  for (const int expected : {36, 2, 18, 17, 36}) {
    Map().FocusClicked();
    RunFor(0.5f);
    EXPECT_EQ(Map().SelectedId(), expected);
  }
}

TEST_F(CareerMapTest, AnInfoNodeNeitherTrapsTheFocusNorBlocksTheMap) {
  TurnIntoInfo(9);
  OpenMap({9});
  Select(9);
  Map().FocusClicked();
  RunFor(2.5f);
  EXPECT_TRUE(Map().GetNodeById(11)->IsVisible());

  Map().PlayClicked();
  EXPECT_FALSE(Map().BlockAnimation());
  RunFor(2);
  EXPECT_EQ(Map().SelectedId(), 3);
}

TEST_F(CareerMapTest, SpecialLevelsOpenWithTheirSecondTrophy) {
  OpenMap({15, 22, 36});
  ClaimTrophy(22);
  ClaimTrophy(36);
  EXPECT_FALSE(IsOpen(29) || IsOpen(35));
  ClaimTrophy(15);
  EXPECT_TRUE(IsOpen(29) && IsOpen(35));
  EXPECT_FALSE(IsOpen(17) || IsOpen(23) || IsOpen(10));
}

TEST_F(CareerMapTest, AClaimOpensOnlyTheSpecialLevelsThatItsOwnTrophyKeys) {
  OpenMap({36});
  // The trophies of nodes 15 and 22 were won earlier, but the level that they open together is still closed.
  for (const int id : {15, 22}) Progress().GetProgressById(id)->completed = true;
  ClaimTrophy(36);
  EXPECT_TRUE(IsOpen(35));
  EXPECT_FALSE(IsOpen(29));
}

// A kill while the trophy is presented keeps it with what it earns in the achievements.
TEST_F(CareerMapTest, ATrophyKilledDuringItsPresentationKeepsItsAchievement) {
  OpenMap({22});
  // Its id, not the definition: the catalogue is the old world's, which the kill ends.
  const int achievementId = Database::Trophies().GetTrophyByCareerId(22, GameType::Pratcise)->AchievementId();
  ASSERT_GT(achievementId, 0);
  Select(22);
  Tap("mainmenu_reward_claim");
  ASSERT_TRUE(RunUntil([] { return Shows("tap_to_continue"); }, 5)) << ScreenReader::Describe();
  KillNow();
  AchievementProgress& achievements = *ProgressManager::Instance()->Get<AchievementProgress>();
  ASSERT_TRUE(Progress().LoadProgress(false) && achievements.LoadProgress(false));
  EXPECT_TRUE(Progress().GetProgressById(22)->completed);
  const AchievementProgressItem* item = achievements.GetProgressById(achievementId);
  EXPECT_EQ(item ? item->CurrentProgress() : 0, 1);
}

TEST_F(CareerMapTest, TheLastTrophyLeadsHome) {
  OpenMap({11});
  ClaimTrophy(11);
  ASSERT_TRUE(Shows("career_complete"));
  Tap("label_continue");
  EXPECT_TRUE(IsHome()) << ScreenReader::Describe();
}

// Wherever the map brings a place into view, opened at any shape and then turned to every other, its left edge cuts no
// node nor the name beneath one, its top bar and bottom edge rest between rows, and the place answers a tap: early on,
// with every branch open, after a tap on a node whose panel is closed again, and finished, when it opens at its last
// trophy, shows its last drill or a drill beside the column of trophies.
TEST_F(CareerMapTest, APlaceBroughtIntoViewLeavesNoNodeCutAtAnEdgeAtEveryShape) {
  const Vector2 shapes[] = {{1024, 768}, {1280, 720}, {1680, 720}, {2520, 1080}, {2048, 1536}, {1920, 1200}};
  const std::pair<const char*, std::function<void()>> maps[] = {
      {"early", [&] { OpenMap({9}); }},
      {"branches",
       [&] {
         OpenMap({2, 18, 30, 24, 38, 52});
       }},
      {"a node's panel closed",
       [&] {
         OpenMap({2, 18, 30, 24, 38, 52});
         Select(30);
         Map().ScrollViewClicked();
         RunFor(1);
       }},
      {"finished",
       [&] {
         SaveBasicsDone();
         StartMenu();
         Open(GameModeType::Career_Basics);
         RunFor(1);
       }},
      // The last drill stands in the bottom row, which the map shows at its lower end.
      {"finished, after a tap on the last drill",
       [&] {
         SaveBasicsDone();
         StartMenu();
         Open(GameModeType::Career_Basics);
         Select(kLastDrill);
         Map().ScrollViewClicked();
         RunFor(1);
       }},
      {"finished, after a tap on a drill beside the column",
       [&] {
         OpenFinished();
         Select(20);
         Map().ScrollViewClicked();
         RunFor(1);
       }},
      {"finished, after a tap on the last trophy",
       [&] {
         SaveBasicsDone();
         StartMenu();
         Open(GameModeType::Career_Basics);
         Select(Core::BasicsLastTrophyNodeId);
         Map().ScrollViewClicked();
         RunFor(1);
       }},
  };
  for (const auto& [name, open] : maps) {
    for (const Vector2 opened : shapes) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", name, opened.x, opened.y));
      world->SetScreenSize(opened);
      open();
      ASSERT_TRUE(Map().scrollMain->Shown());
      EXPECT_THAT(MapMisfits(), testing::IsEmpty());
      for (const Vector2 turned : shapes) {
        world->SetScreenSize(turned);
        RunFor(0.5f);
        EXPECT_THAT(MapMisfits(), testing::IsEmpty()) << "turned to " << turned.x << "x" << turned.y;
      }
      Kill();
    }
  }
}

// The early map, opened and turned from shape to shape, leaves no ground along its left edge as wide as a node past
// that edge would need to come in whole: turned to 16:10 it rested with the first node just past the left edge and the
// ground that it would fill empty.
TEST_F(CareerMapTest, ATurnedEarlyMapLeavesNoGroundThatANodePastTheLeftEdgeWouldFill) {
  const Vector2 shapes[] = {{1280, 720}, {1920, 1200}, {1024, 768}, {1680, 720}, {2520, 1080}, {2048, 1536}};
  for (const Vector2 opened : shapes) {
    world->SetScreenSize(opened);
    OpenMap({9});
    for (const Vector2 turned : shapes) {
      SCOPED_TRACE(fmt::format("opened at {}x{}, turned to {}x{}", opened.x, opened.y, turned.x, turned.y));
      world->SetScreenSize(turned);
      RunFor(0.5f);
      const Rect view = Map().scrollMain->View().ScreenRect();
      // The ground between the left edge and the nearest node in view, and how far the map would move to bring the
      // nearest node past that edge in whole.
      float ground = view.width, need = std::numeric_limits<float>::max();
      for (const CareerNode* stop : Map().nodesTransformParent->GetAllInChildren<CareerNode>()) {
        const Rect ring = stop->rect->ScreenRect();
        if (!stop->node->IsActiveInHierarchy() || ring.Max().y <= view.y || ring.y >= view.Max().y) continue;
        if (ring.Max().x <= view.x + 1) {
          need = std::min(need, view.x - ring.x);
        } else if (ring.x < view.Max().x - 1) {
          ground = std::min(ground, std::max(ring.x - view.x, 0.0f));
        }
      }
      EXPECT_GT(need, ground) << ground << " px of ground at the left, where a node needs " << need;
    }
    Kill();
  }
}

// The finished map opens at its last trophy, with the way's end at the right edge at every shape, keeps so when turned,
// and a drag ends with the rows it shows there too; with the trophy's panel open the trophy shows beside the panel.
TEST_F(CareerMapTest, TheFinishedMapOpensAtItsLastTrophyWithTheWaysEndAtTheRightEdge) {
  const Vector2 shapes[] = {{2520, 1080}, {1024, 768}, {1280, 720}, {2048, 1536}, {1920, 1200}, {2960, 1440}};
  // The way ends with the name of the last drill, along the map's foot, further right than the trophy: so no node is
  // cut at the right edge whatever the height that the map is dragged to.
  // The left edge may still move on past a node's name, which leaves a little room, where going back to show it whole
  // would take the end past the right edge; after a panel closes at the foot, past a whole column of names.
  // Let go by a finger, the map ends instead with the furthest node level with the view, and more room where it cannot
  // come nearer without cutting a node at the left edge (1280x720, 17 %).
  const auto expectEnd = [](const char* when, float mostRoom = 0.15f, bool letGo = false) {
    const Rect view = Map().scrollMain->View().ScreenRect();
    const Rect trophy = Map().GetNodeById(Core::BasicsLastTrophyNodeId)->rect->ScreenRect();
    float end = letGo ? view.x : trophy.Max().x;
    if (letGo) {
      for (const Rect& seen : LevelWithTheView()) end = std::max(end, seen.Max().x);
    } else {
      for (const CareerNode* stop : Map().nodesTransformParent->GetAllInChildren<CareerNode>())
        end = std::max({end, stop->rect->ScreenRect().Max().x, stop->nodeNameParent->rect->ScreenRect().Max().x});
    }
    EXPECT_LE(trophy.Max().x, view.Max().x) << when << ": the trophy whole";
    EXPECT_LE(end, view.Max().x + 1) << when << ": the end whole";
    EXPECT_LT(view.Max().x - end, view.width * mostRoom) << when << ": room past the end";
  };
  for (const Vector2 opened : shapes) {
    SCOPED_TRACE(fmt::format("{}x{}", opened.x, opened.y));
    world->SetScreenSize(opened);
    OpenFinished();
    expectEnd("opened", 0.15f, true);
    // The column of trophies that it now shows, each name clear of the trophy's light below it.
    EXPECT_THAT(MapMisfits(), testing::IsEmpty());
    EXPECT_THAT(ScreenReader::Misfits(), testing::IsEmpty());
    for (const Vector2 turned : shapes) {
      world->SetScreenSize(turned);
      RunFor(0.5f);
      expectEnd(fmt::format("turned to {}x{}", turned.x, turned.y).c_str(), 0.15f, true);
    }
    world->SetScreenSize(opened);
    RunFor(0.5f);
    InputFeed::TouchDown(0, Screen::Size() * Vector2(0.5f, 0.5f));
    for (const float x : {0.45f, 0.35f, 0.25f, 0.15f}) {
      Step();
      InputFeed::TouchMove(0, Screen::Size() * Vector2(x, 0.5f));
    }
    Step();
    InputFeed::TouchUp(0, Screen::Size() * Vector2(0.15f, 0.5f));
    RunFor(3);
    expectEnd("dragged", 0.2f, true);
    Select(Core::BasicsLastTrophyNodeId);
    RunFor(1);
    const Rect trophy = Map().GetNodeById(Core::BasicsLastTrophyNodeId)->rect->ScreenRect();
    EXPECT_FALSE(Map().descriptionWindow->Covers(*Map().GetNodeById(Core::BasicsLastTrophyNodeId)->rect));
    EXPECT_GE(trophy.Min().x, Map().scrollMain->View().ScreenRect().Min().x);
    // A closed panel leaves no room where it stood: the map comes back to the end of its way.
    for (const int node : {Core::BasicsLastTrophyNodeId, kLastDrill}) {
      if (Map().SelectedId() != node) Select(node);
      Map().ScrollViewClicked();
      RunFor(1);
      expectEnd(fmt::format("node_{}'s panel closed", node).c_str(), 0.2f, true);
    }
    Kill();
  }
}

// The finished map opens as it rests: a short drag towards the way's end, already in sight, leaves the last trophy
// where a tap finds it. It opened with room past the end and slid back 215-535 px once the finger let go.
TEST_F(CareerMapTest, AShortDragTowardsTheEndOfTheFinishedMapLeavesTheTrophyWhereItStood) {
  const Vector2 shapes[] = {{1024, 768}, {2048, 1536}, {1280, 720}, {2340, 1080}, {2520, 1080}, {2960, 1440}};
  for (const Vector2 opened : shapes) {
    SCOPED_TRACE(fmt::format("{}x{}", opened.x, opened.y));
    world->SetScreenSize(opened);
    OpenFinished();
    const CareerNode& trophy = *Map().GetNodeById(Core::BasicsLastTrophyNodeId);
    const Vector2 stood = trophy.rect->ScreenRect().Center();
    InputFeed::TouchDown(0, Screen::Size() * Vector2(0.6f, 0.5f));
    for (const float x : {0.58f, 0.55f, 0.52f, 0.5f}) {
      Step();
      InputFeed::TouchMove(0, Screen::Size() * Vector2(x, 0.5f));
    }
    RunFor(0.3f);
    InputFeed::TouchUp(0, Screen::Size() * Vector2(0.5f, 0.5f));
    RunFor(3);
    const Rect now = trophy.rect->ScreenRect();
    EXPECT_TRUE(now.Contains(stood)) << "moved by " << now.Center().x - stood.x << " px";
    Kill();
  }
}

// A node brought into view beside its panel shows whole beside it with its name, at the widest shapes and in the
// longest names, whichever node is tapped.
TEST_F(CareerMapTest, ATappedNodeAndItsNameShowBesideThePanel) {
  const auto beside = [](int id) {
    const CareerNode& tapped = *Map().GetNodeById(id);
    const Rect view = Map().scrollMain->View().ScreenRect();
    for (const UiRect* part : {tapped.rect, tapped.nodeNameParent->rect}) {
      const Rect seen = part->ScreenRect();
      EXPECT_FALSE(Map().descriptionWindow->Covers(*part)) << "node_" << id << "'s " << part->node->name;
      EXPECT_GE(seen.x, view.x - 1) << "node_" << id << "'s " << part->node->name;
    }
  };
  for (const char* language : {"de", "ru"}) {
    Loc::ChangeLanguage(language, false);
    for (const Vector2 shape : {Vector2{2960, 1440}, Vector2{1024, 768}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", language, shape.x, shape.y));
      world->SetScreenSize(shape);
      OpenFinished();
      for (const int id : {6, 17, 30, Core::BasicsLastTrophyNodeId, kLastDrill}) {
        Select(id);
        RunFor(0.5f);
        beside(id);
      }
      Kill();
    }
  }
}

// A node brought into view beside its panel stays so as the screen turns, with no node cut by the top bar: one put
// away under the panel where the map stood before the turn was left out of the rest, and came back with its ring
// under the bar at 2048x1536 in French and Russian (PERFECT TIMING, 120 of its 152 units shown) once the map had
// moved it clear.
TEST_F(CareerMapTest, ATurnBesideThePanelLeavesNoNodeUnderTheBar) {
  const Vector2 shapes[] = {{1280, 720}, {1680, 720}, {2520, 1080}, {2048, 1536}, {1024, 768}};
  for (const char* language : {"fr", "ru"}) {
    SCOPED_TRACE(language);
    Loc::ChangeLanguage(language, false);
    world->SetScreenSize({1024, 768});
    OpenFinished();
    for (const Vector2 shape : shapes) {
      world->SetScreenSize(shape);
      RunFor(0.5f);
    }
    Drag(Screen::Size() * Vector2(0.5f, 0.5f), Screen::Size() * Vector2(0.8f, 0.5f), 18);
    RunFor(3);
    Select(20);
    RunFor(1);
    for (const Vector2 shape : shapes) {
      SCOPED_TRACE(fmt::format("turned to {}x{}", shape.x, shape.y));
      world->SetScreenSize(shape);
      RunFor(0.5f);
      const Rect view = Map().scrollMain->View().ScreenRect();
      for (const CareerNode* stop : Map().nodesTransformParent->GetAllInChildren<CareerNode>()) {
        const Rect ring = stop->rect->ScreenRect();
        if (!stop->node->IsActiveInHierarchy() || ring.Max().x <= view.x || ring.x >= view.Max().x) continue;
        EXPECT_FALSE(ring.y < view.Max().y - 1 && ring.Max().y > view.Max().y + 1)
            << "node_" << stop->careerId << " cut by the bar, " << view.Max().y - ring.y << " of " << ring.height
            << " px shown";
      }
      EXPECT_FALSE(Map().descriptionWindow->Covers(*Map().GetNodeById(20)->rect));
    }
    Kill();
  }
}

// A drag to the map's top or its foot ends there: above the top row and below the drills along the foot, names and
// all, the map leaves less room than a node's height, where it left about 400 px above the column of trophies at 4:3.
TEST_F(CareerMapTest, ADragToEitherEndLeavesNoRoomPastTheRowsThere) {
  for (const Vector2 shape : {Vector2(1024, 768), Vector2(1920, 1200), Vector2(2520, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
    world->SetScreenSize(shape);
    OpenFinished();
    float top = -std::numeric_limits<float>::max(), foot = std::numeric_limits<float>::max(), node = 0;
    const auto measure = [&] {
      // The rows level with the view: the map's top and foot lie further along it where they are higher or lower.
      const Rect view = Map().scrollMain->View().ScreenRect();
      top = -std::numeric_limits<float>::max(), foot = std::numeric_limits<float>::max();
      for (const CareerNode* stop : Map().nodesTransformParent->GetAllInChildren<CareerNode>()) {
        for (const Rect seen : {stop->rect->ScreenRect(), stop->nodeNameParent->rect->ScreenRect()}) {
          if (seen.Max().x > view.x && seen.x < view.Max().x)
            top = std::max(top, seen.Max().y), foot = std::min(foot, seen.y);
        }
      }
      // Less than the room for another row, a node with its name.
      const CareerNode& drill = *Map().GetNodeById(kLastDrill);
      const Rect disc = drill.rect->ScreenRect(), name = drill.nodeNameParent->rect->ScreenRect();
      node = std::max(disc.Max().y, name.Max().y) - std::min(disc.y, name.y);
    };
    // Screen points count from the foot: a finger moved down brings the top into view.
    for (const auto& [from, to, name] : {std::tuple{0.8f, 0.1f, "top"}, std::tuple{0.1f, 0.8f, "foot"}}) {
      for (int drag = 0; drag < 3; ++drag) {
        InputFeed::TouchDown(0, Screen::Size() * Vector2(0.5f, from));
        for (int step = 1; step <= 4; ++step) {
          Step();
          InputFeed::TouchMove(0, Screen::Size() * Vector2(0.5f, Math::Lerp(from, to, step / 4.0f)));
        }
        Step();
        InputFeed::TouchUp(0, Screen::Size() * Vector2(0.5f, to));
        RunFor(2);
      }
      measure();
      const Rect view = Map().scrollMain->View().ScreenRect();
      const float room = std::string_view(name) == "top" ? view.Max().y - top : foot - view.y;
      EXPECT_LT(room, node) << "room past the " << name;
      // Where the screen's height holds the foot row or the one under the bar but not both, the bar's row is whole.
      const bool underTheBar =
          std::ranges::any_of(Map().nodesTransformParent->GetAllInChildren<CareerNode>(), [&](const CareerNode* stop) {
            const Rect seen = stop->rect->ScreenRect();
            return seen.Max().x > view.x && seen.x < view.Max().x && seen.y < view.Max().y &&
                   seen.Max().y > view.Max().y + 1;
          });
      EXPECT_FALSE(underTheBar) << "a node cut by the bar at the " << name;
      if (std::string_view(name) == "top") {
        EXPECT_GE(room, 0) << "the top row whole";
      }
    }
    Kill();
  }
}

// Dragged into a corner of the map, where it has no node, the map does not rest on empty ground: it slides on until a
// node shows whole with its name. The foot at the left end showed only slivers of names under the top bar.
TEST_F(CareerMapTest, ADragIntoAnEmptyCornerEndsWithANodeInView) {
  const auto drag = [&](Vector2 from, Vector2 to) {
    for (int time = 0; time < 4; ++time) {
      InputFeed::TouchDown(0, Screen::Size() * from);
      for (int step = 1; step <= 4; ++step) {
        Step();
        InputFeed::TouchMove(0, Screen::Size() * Lerp(from, to, step / 4.0f));
      }
      Step();
      InputFeed::TouchUp(0, Screen::Size() * to);
      RunFor(1);
    }
  };
  const auto wholeNodes = [&] {
    const Rect view = Map().scrollMain->View().ScreenRect();
    int whole = 0;
    for (const CareerNode* stop : Map().nodesTransformParent->GetAllInChildren<CareerNode>()) {
      const auto inside = [&](const Rect& seen) {
        return seen.x >= view.x && seen.y >= view.y && seen.Max().x <= view.Max().x && seen.Max().y <= view.Max().y;
      };
      whole += inside(stop->rect->ScreenRect()) && inside(stop->nodeNameParent->rect->ScreenRect());
    }
    return whole;
  };
  // Screen points count from the foot: a finger moved down brings the top into view, one moved right the left end.
  const std::pair<float, float> ups[] = {{0.15f, 0.85f}, {0.85f, 0.15f}}, sides[] = {{0.15f, 0.9f}, {0.9f, 0.15f}};
  for (const Vector2 shape : {Vector2(2960, 1440), Vector2(2520, 1080), Vector2(1280, 720), Vector2(1024, 768)}) {
    world->SetScreenSize(shape);
    OpenFinished();
    for (const auto& [upFrom, upTo] : ups) {
      for (const auto& [sideFrom, sideTo] : sides) {
        SCOPED_TRACE(fmt::format("{}x{}, dragged to {} {}", shape.x, shape.y, upTo > upFrom ? "the top" : "the foot",
                                 sideTo > sideFrom ? "at the left" : "at the right"));
        drag({0.5f, upFrom}, {0.5f, upTo});
        drag({sideFrom, 0.5f}, {sideTo, 0.5f});
        RunFor(2);
        EXPECT_GT(wholeNodes(), 0);
      }
    }
    Kill();
  }
}

// A finger that drags the map and lets go has not tapped it: the panel of the selected node stays open. A tap at the
// same place still closes it.
TEST_F(CareerMapTest, LettingGoOfADragLeavesTheOpenPanelOpen) {
  world->SetScreenSize({1024, 768});
  OpenMap({9});
  Select(9);
  ASSERT_TRUE(Map().descriptionWindow->IsOpened());
  const std::optional<Vector2> ground = Ground();
  ASSERT_TRUE(ground) << ScreenReader::Describe();
  Drag(*ground, *ground + Vector2(160, 60));
  RunFor(1);
  EXPECT_TRUE(Map().descriptionWindow->IsOpened());
  EXPECT_EQ(Map().SelectedId(), 9);
  const Vector2 at = *ground + Vector2(160, 60);
  InputFeed::TouchDown(0, at);
  InputFeed::TouchUp(0, at);
  RunFor(1);
  EXPECT_FALSE(Map().descriptionWindow->IsOpened()) << "the drag's place was not the map's own ground";
}

// The glide that brings a map let go to its rest takes a finger from its first frame to its last: a drag on the map's
// ground carries the map, a tap there closes the open panel, and a tap on a node opens it. From the glide's second
// frame the ground took nothing, and a node slid from under a tap; a drag from a node that ended the glide left the
// ground dead.
TEST_F(CareerMapTest, TheGlideToARestTakesTouches) {
  enum class Touch { kDragOnGround, kTapOnGround, kTapOnNode, kDragOnNodeThenGround };
  for (const Touch touch :
       {Touch::kDragOnGround, Touch::kTapOnGround, Touch::kTapOnNode, Touch::kDragOnNodeThenGround}) {
    constexpr const char* kNames[] = {"a drag on the ground", "a tap on the ground", "a tap on a node",
                                      "a drag on a node, then on the ground"};
    SCOPED_TRACE(kNames[static_cast<int>(touch)]);
    world->SetScreenSize({1024, 768});
    OpenFinished();
    Select(kLastDrill);
    RunFor(1);
    ASSERT_TRUE(Map().descriptionWindow->IsOpened());
    Ref<CareerScrollRect> scroll = Map().scrollMain;
    // Let go off its rest, from the left of the panel.
    for (float shift = 0.1f; shift < 0.5f && !scroll->IsGliding(); shift += 0.07f) {
      Drag(Screen::Size() * Vector2(0.05f, 0.5f), Screen::Size() * Vector2(0.05f + shift, 0.55f), 18);
      for (int frame = 0; frame < 120 && !scroll->IsGliding(); ++frame) Step();
    }
    ASSERT_TRUE(scroll->IsGliding());
    Step(), Step();
    ASSERT_TRUE(scroll->IsGliding()) << "the glide is over before its third frame";
    const std::optional<Vector2> ground = Ground();
    ASSERT_TRUE(ground) << ScreenReader::Describe();
    // A node whole in the left half of the view, clear of the panel.
    const Rect view = Map().scrollMain->View().ScreenRect();
    Ref<CareerNode> whole;
    for (CareerNode* stop : Map().nodesTransformParent->GetAllInChildren<CareerNode>()) {
      const Rect seen = stop->rect->ScreenRect();
      if (stop->careerId != kLastDrill && seen.x > view.x && seen.Max().x < Screen::Size().x / 2 && seen.y > view.y &&
          seen.Max().y < view.Max().y)
        whole = stop;
    }
    ASSERT_TRUE(whole);
    const Vector2 onNode = whole->rect->ScreenRect().Center();
    const float before = scroll->content->AnchoredPosition().x;
    const Vector2 right{Screen::Size().x * 0.25f, 0};
    // A good part of the finger's way, in the view's units: some goes to the drag's threshold and the glide.
    const auto followed = [&](float from) {
      return scroll->content->AnchoredPosition().x - from >
             right.x / 3 * scroll->View().Width() / scroll->View().ScreenRect().width;
    };
    switch (touch) {
      case Touch::kDragOnGround:
        Drag(*ground, *ground + right);
        EXPECT_TRUE(followed(before));
        break;
      case Touch::kTapOnGround:
      case Touch::kTapOnNode: {
        const Vector2 at = touch == Touch::kTapOnNode ? onNode : *ground;
        // An unhurried tap, held for the rest of the glide.
        InputFeed::TouchDown(0, at);
        for (int frame = 0; frame < 12; ++frame) Step();
        InputFeed::TouchUp(0, at);
        RunFor(1);
        EXPECT_EQ(Map().descriptionWindow->IsOpened(), touch == Touch::kTapOnNode);
        if (touch == Touch::kTapOnNode) {
          EXPECT_EQ(Map().SelectedId(), whole->careerId);
        }
        break;
      }
      case Touch::kDragOnNodeThenGround: {
        Drag(onNode, onNode + Vector2(0, 40));
        const std::optional<Vector2> after = Ground();
        ASSERT_TRUE(after);
        const float from = scroll->content->AnchoredPosition().x;
        Drag(*after, *after + right);
        EXPECT_TRUE(followed(from));
        break;
      }
    }
    Kill();
  }
}

// A map turned to another shape while it glides to its rest comes to rest anew, with no node nor name cut at either
// side.
TEST_F(CareerMapTest, AMapTurnedDuringItsGlideToARestRestsWithNoSideCut) {
  world->SetScreenSize({1280, 720});
  OpenFinished();
  Ref<CareerScrollRect> scroll = Map().scrollMain;
  for (float shift = 0.1f; shift < 0.5f && !scroll->IsGliding(); shift += 0.07f) {
    Drag(Screen::Size() * Vector2(0.05f, 0.5f), Screen::Size() * Vector2(0.05f + shift, 0.55f), 18);
    for (int frame = 0; frame < 120 && !scroll->IsGliding(); ++frame) Step();
  }
  ASSERT_TRUE(scroll->IsGliding());
  world->SetScreenSize({1024, 768});
  RunFor(3);
  const Rect view = scroll->View().ScreenRect();
  for (const Rect& seen : LevelWithTheView()) {
    for (const float side : {view.x, view.Max().x}) {
      EXPECT_FALSE(seen.x < side - 1 && seen.Max().x > side + 1) << "cut at " << side;
    }
  }
}

// Let go anywhere, the map shows no more empty ground to the right of the nodes that stand mostly in view than its
// end's margin and the room to show a node whole: at its top the rows end well short of the drills along its foot,
// which reach furthest right, and left 65 % of the view empty at 2340x1080; a sliver of the last trophy's row at the
// foot of the view held it there too. No node level with the view rests cut at the right side.
TEST_F(CareerMapTest, AMapLetGoLeavesNoEmptyGroundRightOfTheRowsInView) {
  const Vector2 shapes[] = {{1024, 768}, {2048, 1536}, {1920, 1200}, {2340, 1080}, {2520, 1080}, {2960, 1440}};
  // Screen points count from the foot: a finger moved down brings the top into view, one moved left the right end.
  const struct {
    const char* name;
    Vector2 upFrom, upTo;
    bool upLast;
  } heights[] = {{"dragged to the top and the right end", {0.5f, 0.85f}, {0.5f, 0.15f}, false},
                 {"dragged to the right end, then the top", {0.5f, 0.85f}, {0.5f, 0.15f}, true},
                 {"dragged to the right end as it opened", {0.5f, 0.5f}, {0.5f, 0.5f}, false},
                 {"dragged to the foot and the right end", {0.5f, 0.15f}, {0.5f, 0.85f}, false}};
  for (const Vector2 shape : shapes) {
    for (const auto& [name, upFrom, upTo, upLast] : heights) {
      SCOPED_TRACE(fmt::format("{}x{}, {}", shape.x, shape.y, name));
      world->SetScreenSize(shape);
      OpenFinished();
      const auto up = [&] {
        if (upFrom.y != upTo.y) Drag(Screen::Size() * upFrom, Screen::Size() * upTo);
        RunFor(1);
      };
      for (int time = 0; time < 3; ++time) {
        if (!upLast) up();
        Drag(Screen::Size() * Vector2(0.9f, 0.5f), Screen::Size() * Vector2(0.15f, 0.5f));
        RunFor(1);
      }
      for (int time = 0; upLast && time < 3; ++time) up();
      RunFor(2);
      const Rect view = Map().scrollMain->View().ScreenRect();
      float reach = view.x;
      for (const Rect& seen : LevelWithTheView(true)) reach = std::max(reach, seen.Max().x);
      for (const Rect& seen : LevelWithTheView()) {
        EXPECT_FALSE(seen.x < view.Max().x - 1 && seen.Max().x > view.Max().x + 1) << "cut at the right edge";
      }
      EXPECT_LT(view.Max().x - reach, view.width * 0.15f) << "room right of the rows in view";
      Kill();
    }
  }
}

// Flung about, the finished map comes to rest with no node nor its name cut by a side where a clean rest lies near: a
// rest that still cut one looked no further than the widest stop cut, and not again from where it came to rest, so
// at 4:3 it left BURST OF PACE with 46 of its 204 units cut at the right edge (a clean rest lay 366 units right and 222
// down), and SLIDE TACKLE 106 of 186 after a turn to twice that.
TEST_F(CareerMapTest, AFlungMapRestsWithNoNodeCutAtASideWhereACleanRestLiesNear) {
  // Screen points count from the foot.
  const std::pair<Vector2, Vector2> flings[] = {
      {{0.7f, 0.5f}, {0.3f, 0.5f}}, {{0.6f, 0.3f}, {0.4f, 0.7f}}, {{0.3f, 0.5f}, {0.7f, 0.5f}}};
  world->SetScreenSize({1024, 768});
  OpenFinished();
  for (const Vector2 shape : {Vector2(1024, 768), Vector2(2048, 1536), Vector2(1280, 720), Vector2(2340, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
    world->SetScreenSize(shape);
    RunFor(3);
    for (const auto& [from, to] : flings) {
      Drag(Screen::Size() * from, Screen::Size() * to, 5);
      RunFor(4);
    }
    EXPECT_THAT(MapMisfits(), testing::IsEmpty());
  }
}

// Let go in any corner, or along a player's way into the foot of the first branch, the map shows no empty ground above
// or below the nodes that stand mostly in view where more rows lie past the other edge: at the left end of the foot the
// first row hung under the top bar over some 550 of 700 px of empty ground, with the branch above out of view. So it
// stays when the screen is then turned to another shape.
TEST_F(CareerMapTest, AMapLetGoLeavesNoEmptyGroundAboveOrBelowTheRowsInView) {
  const Vector2 shapes[] = {{1024, 768}, {1280, 720}, {2048, 1536}, {2340, 1080}, {2520, 1080}, {2960, 1440}};
  // Screen points count from the foot: a finger moved down brings the top into view, one moved right the left end.
  // The frames of each drag, and what it is: a quick one flings the map.
  using Route = std::vector<std::tuple<Vector2, Vector2, int>>;
  const auto corner = [](float upTo, float sideTo) {
    Route route;
    for (int time = 0; time < 4; ++time) route.emplace_back(Vector2{0.5f, 1 - upTo}, Vector2{0.5f, upTo}, 4);
    for (int time = 0; time < 4; ++time) route.emplace_back(Vector2{1 - sideTo, 0.5f}, Vector2{sideTo, 0.5f}, 4);
    return route;
  };
  const std::pair<const char*, Route> routes[] = {
      {"the top at the left", corner(0.15f, 0.85f)},
      {"the top at the right", corner(0.15f, 0.15f)},
      {"the foot at the left", corner(0.85f, 0.85f)},
      {"the foot at the right", corner(0.85f, 0.15f)},
      {"the foot of the first branch", Route{{{0.2f, 0.5f}, {0.9f, 0.5f}, 60},
                                             {{0.2f, 0.5f}, {0.9f, 0.5f}, 60},
                                             {{0.3f, 0.2f}, {0.95f, 0.85f}, 18},
                                             {{0.3f, 0.2f}, {0.95f, 0.85f}, 18}}}};
  // The room between the rows that stand mostly in view and the edge past which the map has none, where it has more
  // past the other edge; nothing where the view holds the rows. A node and its name stand as one.
  const auto emptyRoom = [&] {
    const Rect view = Map().scrollMain->View().ScreenRect();
    float foot = std::numeric_limits<float>::max(), top = -foot;
    bool below = false, above = false;
    for (const CareerNode* stop : Map().nodesTransformParent->GetAllInChildren<CareerNode>()) {
      const Rect node = stop->rect->ScreenRect(), name = stop->nodeNameParent->rect->ScreenRect();
      const Rect seen = Rect::FromCorners({std::min(node.x, name.x), std::min(node.y, name.y)},
                                          {std::max(node.Max().x, name.Max().x), std::max(node.Max().y, name.Max().y)});
      if (seen.Max().x <= view.x || seen.x >= view.Max().x) continue;
      below = below || seen.Center().y < view.y, above = above || seen.Center().y > view.Max().y;
      if (seen.Center().y > view.y && seen.Center().y < view.Max().y)
        foot = std::min(foot, seen.y), top = std::max(top, seen.Max().y);
    }
    return std::pair{above && !below ? foot - view.y : 0, below && !above ? view.Max().y - top : 0};
  };
  for (const Vector2 shape : shapes) {
    for (const auto& [name, route] : routes) {
      SCOPED_TRACE(fmt::format("{}x{}, dragged to {}", shape.x, shape.y, name));
      world->SetScreenSize(shape);
      OpenFinished();
      for (const auto& [from, to, frames] : route) {
        Drag(Screen::Size() * from, Screen::Size() * to, frames);
        RunFor(1);
      }
      RunFor(2);
      // Less than the room for another row, a node with its name: where there is more, a row comes in whole.
      const auto row = [] {
        const CareerNode& drill = *Map().GetNodeById(kLastDrill);
        const Rect node = drill.rect->ScreenRect(), name = drill.nodeNameParent->rect->ScreenRect();
        return std::max(node.Max().y, name.Max().y) - std::min(node.y, name.y);
      };
      float node = row();
      const auto [underRows, overRows] = emptyRoom();
      EXPECT_LT(underRows, node) << "room below the rows in view";
      EXPECT_GE(underRows, 0) << "the foot row whole";
      EXPECT_GE(overRows, 0) << "the top row whole";
      EXPECT_LT(overRows, node) << "room above the rows in view";
      const Vector2 turned = shape.x < shape.y * 1.5f ? Vector2{2520, 1080} : Vector2{1024, 768};
      world->SetScreenSize(turned);
      RunFor(2);
      const auto [underTurned, overTurned] = emptyRoom();
      node = row();
      EXPECT_LT(underTurned, node) << "room below the rows in view, turned to " << turned.x << "x" << turned.y;
      EXPECT_LT(overTurned, node) << "room above the rows in view, turned to " << turned.x << "x" << turned.y;
      Kill();
    }
  }
}

// A node put away under the panel takes its marker and a trophy's sparkle with it, as it does its lines, and they come
// back with it: they hang over the map, and glittered above and below the panel where no trophy showed.
TEST_F(CareerMapTest, ANodePutAwayUnderThePanelTakesItsSparkleAndMarker) {
  world->SetScreenSize({1024, 768});
  SaveBasicsDone();
  StartMenu();
  Open(GameModeType::Career_Basics);
  const auto effectsFollowTheirNodes = [&](const char* when) {
    int putAway = 0;
    for (const CareerNode* mapNode : Map().nodesTransformParent->GetAllInChildren<CareerNode>(Inactive::Include)) {
      const bool shown = mapNode->node->IsActiveInHierarchy();
      for (const ParticleSystem* effect : {mapNode->openParticles.Get(), mapNode->sparkle.Get()}) {
        if (!effect) continue;
        EXPECT_EQ(effect->node->IsActiveInHierarchy(), shown) << when << ": node_" << mapNode->careerId;
        putAway += !shown;
      }
    }
    return putAway;
  };
  // The drills beside the column of trophies, whose panel covers that column.
  int putAway = 0;
  for (const int id : {20, 21, 27, 41}) {
    Select(id);
    RunFor(1);
    putAway += effectsFollowTheirNodes(fmt::format("node_{}'s panel open", id).c_str());
  }
  EXPECT_GT(putAway, 0) << "no trophy was under the panel";
  Map().ScrollViewClicked();
  RunFor(1);
  EXPECT_EQ(effectsFollowTheirNodes("the panel closed"), 0);
}

// With a level's panel open, a node whose name would reach under the panel is put away with it, in every language and
// after a turn to every shape: the name of the level after the selected one is the longest in some languages.
TEST_F(CareerMapTest, NoNodeNorItsNameShowsUnderThePanel) {
  OpenMap({9});
  Select(9);
  for (const char* language : {"en", "de", "es", "fr", "it", "pt", "ru"}) {
    Loc::ChangeLanguage(language, false);
    for (const Vector2 shape : {Vector2(1280, 720), Vector2(1024, 768), Vector2(1680, 720), Vector2(2048, 1536)}) {
      world->SetScreenSize(shape);
      RunFor(0.5f);
      for (const std::string& misfit : ScreenReader::Misfits())
        ADD_FAILURE() << language << " at " << shape.x << "x" << shape.y << ": " << misfit;
    }
  }
}

TEST_F(CareerMapTest, AMatchWithoutTwoPossibleOpponentsIsNotOrdered) {
  const CareerDefinition& level = *Database::Career().GetLevelDataById(10);
  const int matchId = Database::Pratcises().GetPratciseById(level.PratciseId())->MatchId();
  auto& match = const_cast<PratciseMatchDefinition&>(*Database::Pratcises().GetPratciseMatchById(matchId));
  for (const char* teams : {R"({"awayTeam": 0, "awayTeamAlt": 4})", R"({"awayTeam": 4, "awayTeamAlt": 4})"}) {
    ASSERT_TRUE(FromJson(teams, match));
    EXPECT_FALSE(OrderCareerLevel(level)) << teams;
  }
}

TEST_F(CareerMapTest, TheFinalIsAgainstAnotherClubInAKitThatStandsOut) {
  constexpr int kUsualOpponent = 9, kOtherOpponent = 4;
  GameData::SetInt(Core::SelectedCareerTeamIDKey, kUsualOpponent);
  OpenMap({10});
  Progress().SetCurrentKit(KitType::Alternative, 9999, true);
  Select(10);
  Map().PlayClicked();

  const GameInfo& order = *GameInfo::Instance();
  EXPECT_EQ(order.AwayTeamId(), kOtherOpponent);
  EXPECT_EQ(order.HomeTeamKitType(), KitType::Home);
  const TeamDefinition& away = *Database::Teams().GetTeamById(kOtherOpponent);
  EXPECT_NE((order.AwayTeamKitType() == KitType::Home ? away.HomeJersey() : away.AwayJersey()).Type(),
            Database::Teams().GetTeamById(kUsualOpponent)->HomeJersey().Type());
}

}  // namespace
}  // namespace Torvesk::Kestrova
