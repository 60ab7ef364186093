#include "menus/widgets/two_value_text_toggle.h"
#include "scenes/menus/menu_kit.h"
#include "teams_shop/ui/quick_match.h"
#include "teams_shop/ui/select_team_window.h"
#include "teams_shop/ui/team_filter.h"
#include "teams_shop/ui/team_stats_ui.h"
#include "tests/teams_shop/ui/screens_test.h"

// The two plain pickers, which the menu does not show, in the least layouts that hold them.
namespace Torvesk::Kestrova {
namespace {

using PickersTest = ScreensTest;

TeamStatsUI* Stats(Kit::Widget parent) {
  auto* stats = Kit::Add<TeamStatsUI>(parent, At::Fill(), "stats");
  for (Ref<UI::TeamStat>* stat : {&stats->attack, &stats->midfield, &stats->defense}) {
    *stat = Kit::Add<UI::TeamStat>(stats, At::Fill(), "stat");
    (*stat)->statValue = Kit::Label(*stat, At::Fill());
  }
  return stats;
}

Ref<SelectTeamWindow> CarouselWindow(Node& parent) {
  SelectTeamWindow* window = Kit::Window<SelectTeamWindow>(parent, "carousel").window;
  window->selectedTeamName = Kit::Label(window, At::Fill());
  window->titleText = Kit::Label(window, At::Fill());
  window->stats = Stats(window);
  window->scrollRect = Kit::Add<SelectTeamScrollRect>(window, At::Fill(), "cards");
  window->scrollRect->parent = window;
  window->scrollRect->scrollPositionController = window->scrollRect->node->Add<CarouselScroller>();
  window->scrollRect->cellPrefab = [](Node& cards) {
    auto* card = Kit::Add<SelectTeamScrollCell>(cards, At::Center(200, 200), "card");
    card->logo = Kit::Picture(card, At::Fill());
    return card;
  };
  return window;
}

TeamSelectMenu* Chooser(QuickMatch* window, TeamSelectType side) {
  auto* chooser = Kit::Add<TeamSelectMenu>(window, At::Fill(), "chooser");
  chooser->parentMenu = window;
  chooser->type = side;
  chooser->bg = Kit::Picture(chooser, At::Fill());
  chooser->teamLogo = Kit::Picture(chooser, At::Fill());
  chooser->teamLogoBg = Kit::Picture(chooser, At::Fill());
  chooser->activeParts = {Kit::Box(chooser, At::Fill())->node};
  chooser->stats = Stats(chooser);
  chooser->container = Kit::Box(chooser, At::Fill());
  chooser->teamNamePrefab = [](Node& names) {
    return Kit::Label(names, At::Center(300, 60))->node->Add<TeamSelectName>();
  };
  return chooser;
}

Ref<QuickMatch> ChoosersWindow(Node& parent) {
  QuickMatch* window = Kit::Window<QuickMatch>(parent, "choosers").window;
  window->homeSelect = Chooser(window, TeamSelectType::Home);
  window->awaySelect = Chooser(window, TeamSelectType::Away);
  window->teamTypeToggle = TextToggle(window, At::Fill(), "quickmatch_nations", "quickmatch_clubs");
  return window;
}

TEST_F(PickersTest, TheCarouselReportsTheCardThatComesToItsMiddle) {
  SelectTeamWindow& window = *Prefab<SelectTeamWindow>(CarouselWindow).Instantiate();
  Step(2);
  const TeamList teams = SortedTeams(TeamType::Nation, TeamTypeFlag::Europe);
  EXPECT_EQ(window.selectedTeamName->Text(), ToUpper(teams[0]->Name()));

  SelectTeamScrollCell& third = *window.scrollRect->CellList()[2];
  third.OnPressedCell();
  RunFor(0.5f);
  EXPECT_EQ(window.scrollRect->SelectedTeamID(), teams[2]->ID());
  EXPECT_EQ(window.stats->attack->statValue->Text(), std::to_string(teams[2]->Stats().Attack()));
  EXPECT_NEAR(third.node->LocalPosition().x, 0, 0.1f);
}

TEST_F(PickersTest, TheNameChoosersWrapAndOrderTheirTeams) {
  QuickMatch& window = *Prefab<QuickMatch>(ChoosersWindow).Instantiate();
  Step(2);
  window.teamTypeToggle->ToggleClicked();
  EXPECT_TRUE(window.homeSelect->SelectCountryIndex(-5));
  EXPECT_FALSE(window.homeSelect->SelectCountryIndex(0));
  window.homeSelect->LeftClicked();
  window.PlayClicked();
  EXPECT_EQ(GameInfo::Instance()->HomeTeamId(), SortedTeams(TeamType::Club, TeamTypeFlag::None).back()->ID());
  EXPECT_EQ(GameInfo::Instance()->AwayTeamId(), 11);

  // A chooser starts lit as it was laid out; only a change of side dims or lights it.
  TeamSelectMenu& away = *window.awaySelect;
  window.SwitchSide(TeamSelectType::Home);
  EXPECT_EQ(away.bg->color.a, 0.65f);
  EXPECT_EQ(away.teamLogo->color.a, 0.5f);
  EXPECT_FALSE(away.activeParts[0]->IsActive());
  EXPECT_EQ(window.homeSelect->bg->color.a, 1) << "the home chooser was active already";
}

}  // namespace
}  // namespace Torvesk::Kestrova
