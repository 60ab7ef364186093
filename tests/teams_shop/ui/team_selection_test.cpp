/*
 * Plays the team selection screen through the running menu, for a season, a cup and the careers,
 * and checks what the menu holds afterwards. The usual path is to open the screen by a menu call,
 * let time run, click a tile, turn the kit, and then accept or go back. The menu keeps its state
 * between these steps, so a check rests on all the taps before it.
 */
#include "teams_shop/ui/team_selection.h"

#include "teams_shop/model/team_customization_progress.h"
#include "tests/teams_shop/ui/screens_test.h"

namespace Torvesk::Kestrova {
namespace {

class TeamSelectionTest : public ScreensTest {
 protected:
  // Looked up through the menu on each call, so no test holds on to a window. The menu's window
  // must be a TeamSelection by then, as the result is dereferenced.
  static TeamSelection& Screen() { return *Menu().selectTeamWindow.As<TeamSelection>(); }
};

TEST_F(TeamSelectionTest, ASeasonStartsWithTheChosenClubAndCanBeGivenUp) {
  Open(GameModeType::Season);
  Screen().SwitchGroup(false);
  RunFor(0.2f);
  QuickMatchTeam& tile = *Screen().teams->TileAt(4);
  // Read before the click, to be compared with the menu's season team once a kit is accepted.
  const int club = tile.TeamID();
  EXPECT_TRUE(tile.TeamDef().HasType(TeamTypeFlag::Other));
  ASSERT_EQ(Database::Players().GetTeamCaptainId(club), Database::Players().GetPlayerByTeamId(club, 1)->PlayerId())
      << "a club whose keeper is captain is the harder case";
  tile.Click();
  Step(4);

  CycleKit(*Screen().playerModel->PlayerModel(), 2);
  Tap("teamselect_accept");
  EXPECT_EQ(Menu().SelectedSeasonTeamID(), 0) << "the locked kit is on";
  Tap("menu_shop");
  PressBack();
  ASSERT_TRUE(Shows("label_others")) << "back from the shop, the club is still the marked one";
  // One more step leads from the locked kit to one that can be accepted, so the same tap now
  // stores the club.
  CycleKit(*Screen().playerModel->PlayerModel(), 1);
  Tap("teamselect_accept");
  EXPECT_EQ(Menu().SelectedSeasonTeamID(), club);

  Menu().SeasonClicked(false);
  RunFor(0.3f);
  EXPECT_TRUE(Reads(Loc::Fill("match_num", 1)));
  // Giving up takes two taps, the second to confirm. The season team is then 0 again, as it was
  // before a club was accepted, and the selection is back on screen.
  Tap("label_startnew");
  Tap("label_yes");
  EXPECT_EQ(Menu().SelectedSeasonTeamID(), 0);
  EXPECT_TRUE(Shows("teamselect_accept"));
  PressBack();
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Events);
}

TEST_F(TeamSelectionTest, ACupOffersItsOwnTeamsOnly) {
  Menu().SelectCupTeam(GameModeType::Copa);
  EXPECT_FALSE(Screen().leftArrow->IsActive());
  EXPECT_EQ(Screen().teams->Tiles().size(), 16u);
}

TEST_F(TeamSelectionTest, TheTilesShareANarrowListAndTheFrameKeepsToItsTile) {
  Menu().SelectCupTeam(GameModeType::Copa);
  RunFor(0.2f);
  TeamGrid& grid = *Screen().teams;
  QuickMatchTeam& marked = *grid.TileAt(5);
  marked.Click();
  RunFor(0.5f);
  // The tile was clicked once, before the sizes change, so the frame has to follow it through
  // aspect ratios of about 1.33, 2.33 and 1.78.
  for (const Vector2 size : {Vector2(1024, 768), Vector2(1680, 720), Vector2(1280, 720)}) {
    world->SetScreenSize(size);
    Step(3);
    const Rect view = grid.scrollRect->View().ScreenRect();
    for (QuickMatchTeam* tile : grid.Tiles()) {
      const Rect seen = tile->rect->ScreenRect();
      EXPECT_TRUE(seen.x >= view.x && seen.Max().x <= view.Max().x) << tile->node->name << " at " << size.x;
      // Where there is room, as wide as the screen was made for.
      if (size.x > 1024) {
        EXPECT_NEAR(tile->rect->Width(), 184, 0.01f) << size.x;
      }
    }
    EXPECT_NEAR(grid.selector->ScreenRect().Center().x, marked.rect->ScreenRect().Center().x, 1) << size.x;
    EXPECT_GT(grid.selector->Width(), marked.rect->Width()) << size.x;
  }
}

TEST_F(TeamSelectionTest, AMapKeepsTheAcceptedTeamAndKitAndBackChangesNeither) {
  for (const GameModeType mode : {GameModeType::Career_Basics, GameModeType::Copa}) {
    // Marks a tile and turns its kit once but accepts nothing: the caller does that, or goes back.
    // Returns the team under the tile.
    const auto pick = [&](int index) {
      Menu().PreviousSelectedContext.Default();
      mode == GameModeType::Copa ? Menu().SelectCupTeam(mode) : Menu().SelectCareerTeam();
      RunFor(0.2f);
      Screen().teams->TileAt(index)->Click();
      Step(4);
      CycleKit(*Screen().playerModel->PlayerModel(), 1);
      return Screen().teams->TileAt(index)->TeamID();
    };
    const int accepted = pick(1);
    Tap("teamselect_accept");
    EXPECT_TRUE(Screen().IsHidden());
    // Another tile than the accepted one, so that a Back which stored its team would show in the
    // comparison below.
    pick(2);
    Screen().BackClicked();
    RunFor(0.5f);

    int team = 0, kitId = 0;
    KitType kit{};
    Menu().GetCurrentModeKit(mode, team, kit, kitId);
    // One turn of the kit counts as Away. The call fills kitId too, but only team and kit type are
    // compared.
    EXPECT_EQ(std::pair(team, kit), std::pair(accepted, KitType::Away));
  }
}

TEST_F(TeamSelectionTest, TheClubCareerStartsWithTheChosenClubAndPreviewsItsNewName) {
  Menu().RealCareerClicked(true);
  RunFor(0.2f);
  const int club = Screen().teams->TileAt(0)->TeamID(), opponent = Screen().teams->TileAt(1)->TeamID();
  Tap("teamselect_accept");
  ASSERT_EQ(Menu().SelectedRealCareerTeamID(), club);

  // The name is set after the club is accepted and before the preview opens, which has to show it.
  TeamCustomizationProgress::Instance()->SetTeam(club, 0, "My Club");
  Menu().ShowMatchPreview(GameType::RealCareer, club, opponent, "Round 1", 1, 0);
  RunFor(0.5f);
  EXPECT_TRUE(Reads("My Club") && Reads("1/2"));
}

}  // namespace
}  // namespace Torvesk::Kestrova
