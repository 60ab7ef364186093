#include "teams_shop/ui/team_selection.h"

#include "tests/teams_shop/ui/screens_test.h"

namespace Torvesk::Kestrova {
namespace {

class TeamSelectionTest : public ScreensTest {
 protected:
  static TeamSelection& Screen() { return *Menu().selectTeamWindow.As<TeamSelection>(); }
};

TEST_F(TeamSelectionTest, ASeasonStartsWithTheChosenClubAndCanBeGivenUp) {
  Open(GameModeType::Season);
  Screen().SwitchGroup(false);
  RunFor(0.2f);
  QuickMatchTeam& tile = *Screen().teams->TileAt(4);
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
  CycleKit(*Screen().playerModel->PlayerModel(), 1);
  Tap("teamselect_accept");
  EXPECT_EQ(Menu().SelectedSeasonTeamID(), club);

  Menu().SeasonClicked(false);
  RunFor(0.3f);
  EXPECT_TRUE(Reads(Loc::Fill("match_num", 1)));
  Tap("label_startnew");
  Tap("label_yes");
  EXPECT_EQ(Menu().SelectedSeasonTeamID(), 0);
  EXPECT_TRUE(Shows("teamselect_accept"));
  PressBack();
  EXPECT_EQ(Menu().CurrentContext(), MenuContext::Events);
}

TEST_F(TeamSelectionTest, ACupOffersItsOwnTeamsOnly) {
  Screen().SetupTeamSelect(GameModeType::Copa, SelectTeamContext::CareerCopa, TeamTypeFlag::Copa, TeamType::Nation);
  EXPECT_FALSE(Screen().leftArrow->IsActive());
  EXPECT_EQ(Screen().teams->Tiles().size(), 16u);
}

}  // namespace
}  // namespace Torvesk::Kestrova
