/*
 * Follows the debug error log from the events that feed it to the list that shows it. The log is
 * one shared instance: it takes engine messages, failed saves and loads, and direct calls, and
 * scene loads decide whether it is emptied and whether messages are kept. The later tests cover
 * the paging control by itself and then the list, which shows one page of entries and refills
 * itself as messages come in or the page turns.
 */
#include "tools/benches/error_log.h"

#include "core/constants/scenes.h"
#include "core/saves/progress_file.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"
#include "players/soccer_player.h"
#include "tests/benches/bench_test.h"

namespace Torvesk::Kestrova::Benches {
namespace {

class ErrorLogTest : public BenchTest {
 protected:
  // The item text joins the kind, the message and, where there is one, the player's name or the
  // trace, so one comparison checks order and content together.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const DebugError& error : DebugErrors::Instance().CollectedErrors()) texts.push_back(error.ItemText());
    return texts;
  }
};

TEST_F(ErrorLogTest, HearsTheLogAndTheFailedFilesAndNamesThePlayerOnlyWhenAskedTo) {
  DebugErrors& errors = DebugErrors::Instance();
  SoccerPlayer& striker = Make<SoccerPlayer>("Kowal");
  // The player has to be registered before the message comes in, because a later lookup by name
  // has just the registered players to choose from.
  errors.RegisterPlayer(&striker);
  Engine::Log::Info("Player Kowal lost the ball");
  // The name by itself makes no link: this entry ends without ", Kowal" although he is registered.
  Engine::Log::Warning("Kowal again, without the word");
  Core::SaveResponseEvent().Raise("careerProgress", static_cast<int>(Core::SaveResponse::ExIO));
  errors.OnLoadFail("copaProgress", 17);
  errors.Log("thrown", "at the kick-off", LogType::Exception);
  EXPECT_THAT(Texts(),
              testing::ElementsAre("Log: Player Kowal lost the ball, Kowal", "Warning: Kowal again, without the word",
                                   "Save: careerProgress: 4", "Load: copaProgress: 17",
                                   "Exception: thrown\n<size=22>at the kick-off</size>"));
  EXPECT_EQ(errors.CollectedErrors()[0].RefPlayer(), &striker);
  // A failed save is filed as an error, though its text starts with "Save".
  EXPECT_EQ(errors.CollectedErrors()[2].Type(), LogType::Error);

  // The match forgets the players, on a load of its own only.
  errors.OnSceneLoaded(Core::SceneMain, LoadMode::Additive);
  errors.Log("Player Kowal shoots", {}, LogType::Log);
  EXPECT_EQ(errors.CollectedErrors().back().RefPlayer(), &striker);
  errors.OnSceneLoaded(Core::SceneMain, LoadMode::Single);
  errors.Log("Player Kowal scores", {}, LogType::Log);
  EXPECT_EQ(errors.CollectedErrors().back().RefPlayer(), nullptr);
}

TEST_F(ErrorLogTest, TheWhitelistDecidesAtEachSingleLoadAndSparesTheFiles) {
  DebugErrors& errors = DebugErrors::Instance();
  errors._useWhitelist = true;
  // The list mixes a blacklisted scene that clears the log, an empty slot that has to be skipped,
  // the whitelisted scene 2 and an entry of neither kind.
  errors.sceneSettings = {DebugErrorsScene{5, DebugErrorsSceneContext::SceneBlacklist, true}, std::nullopt,
                          DebugErrorsScene{2, DebugErrorsSceneContext::SceneWhitelist, false},
                          DebugErrorsScene{9, DebugErrorsSceneContext::None, true}};
  errors.Log("before", {}, LogType::Log);
  // Scene 7 is in no entry, so it is not whitelisted and "dropped" below is not kept. "before"
  // goes too, as the first entry asks for clearing.
  errors.OnSceneLoaded(7, LoadMode::Single);
  EXPECT_FALSE(errors.IsWhitelisted());
  EXPECT_TRUE(errors.CollectedErrors().empty()) << "a clear-on-enter entry came first";
  errors.Log("dropped", {}, LogType::Log);
  errors.OnSaveFail("seasonProgress", 3);
  // An additive load of the whitelisted scene decides nothing: the log stays closed and the failed
  // save stays in it.
  errors.OnSceneLoaded(2, LoadMode::Additive);
  EXPECT_FALSE(errors.IsWhitelisted());
  EXPECT_THAT(Texts(), testing::ElementsAre("Save: seasonProgress: 3"));
  // The first entry empties the log on the way to the match's, whatever its own scene.
  errors.OnSceneLoaded(2, LoadMode::Single);
  errors.Log("kept", {}, LogType::Log);
  EXPECT_THAT(Texts(), testing::ElementsAre("Log: kept"));
}

TEST_F(ErrorLogTest, PagesAreCountedAndTheirButtonsAnswerWhereTheyLead) {
  UIPagination& pagination = Make<UIPagination>("pages");
  pagination.pageNum = Make<UiText>("label");
  pagination.firstPage = Make<Button>("first");
  pagination.nextPage = Make<Button>("next");
  // No items still make one page, and the page asked for, 4, is pulled back to 1.
  pagination.Setup(0, 3, 4);
  EXPECT_EQ(pagination.pageNum->Text(), "1 / 1");
  EXPECT_FALSE(pagination.firstPage->IsInteractable() || pagination.nextPage->IsInteractable());

  // Ten items at three a page need four pages, so page 9 becomes 4, which starts at item (4 - 1) *
  // 3 = 9.
  pagination.Setup(10, 3, 9);
  EXPECT_EQ(pagination.NumPages(), 4);
  EXPECT_EQ(pagination.CurrentPage(), 4);
  EXPECT_EQ(pagination.StartItem(), 9);
  EXPECT_TRUE(pagination.firstPage->IsInteractable());
  EXPECT_FALSE(pagination.nextPage->IsInteractable());
  pagination.FirstPageClicked();
  EXPECT_EQ(pagination.CurrentPage(), 4) << "without a client the buttons do nothing";
}

TEST_F(ErrorLogTest, TheListShowsThePageOfEntriesAndTakesItsItemsBackWhenItTurns) {
  DebugErrorsGUI* made = nullptr;
  {
    const CreationScope scope;
    made = Node::Create("list").Add<DebugErrorsGUI>();
    DebugErrorsGUI& gui = *made;
    gui.scroll = gui.node->AddChild<ScrollView>("scroll");
    gui.contentParent = gui.scroll->node->AddChild<UiRect>("content");
    gui.scroll->content = gui.contentParent;
    gui.poolParent = gui.node->AddChild<UiRect>("pool");
    gui.pagination = gui.node->AddChild<UIPagination>("pages");
    // Items are made under whichever parent is passed in, so the list can place them itself.
    gui.itemPrefab = [](Node& parent) { return Ref<UiText>(parent.AddChild<UiText>("item")); };
    gui.numItemsPerPage = 2;
  }
  DebugErrorsGUI& gui = *made;
  Step();
  Engine::Log::Info("one");
  Engine::Log::Warning("two");
  Engine::Log::Info("three");
  // The messages reach the list without a step between. The third one opens a second page, and the
  // first stays in view with its two items.
  ASSERT_EQ(gui.Items().size(), 2u);
  EXPECT_EQ(gui.Items()[1]->Text(), "Warning: two");
  EXPECT_EQ(gui.Items()[1]->color, gui.Items()[0]->color) << "the kind shows in the words alone";
  // Items stack downwards: the second lies one item height below the first.
  EXPECT_EQ(gui.Items()[1]->rect->AnchoredPosition().y, -gui.Items()[0]->rect->Height());
  EXPECT_EQ(gui.scroll->VerticalPosition(), 0);

  gui.pagination->LastPageClicked();
  ASSERT_EQ(gui.Items().size(), 1u);
  EXPECT_EQ(gui.Items()[0]->Text(), "Log: three");
  // The last page needs one item for three entries at two a page, so the other one waits under the
  // pool's parent to be used again.
  EXPECT_EQ(gui.poolParent->node->ChildCount(), 1);
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
