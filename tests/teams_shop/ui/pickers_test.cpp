/*
 * Lays out two team pickers in code, a carousel of cards and a pair of choosers that go by name,
 * and drives them as a user would. The layout functions serve as prefabs: `Instantiate` runs them,
 * and the tests let two frames pass before they touch a widget. What was picked is read from the
 * widgets or, once play is clicked, from the `GameInfo` that all tests here go through.
 */
#include <set>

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
  // The loop goes over the addresses of the panel's members, so that each one is filled in place.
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
  // Window and list refer to each other, so the list can report a pick to the window that shows
  // it.
  window->scrollRect->parent = window;
  window->scrollRect->scrollPositionController = window->scrollRect->node->Add<CarouselScroller>();
  // Only a recipe is stored here; the list calls it for its cards later, with the node that is to
  // hold them.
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
  // One box is enough to show whether the chooser switches its parts off when it is dimmed.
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
  // Off stands for nations and on for clubs, which is how the tests read `Value`.
  window->teamTypeToggle = TextToggle(window, At::Fill(), "quickmatch_nations", "quickmatch_clubs");
  return window;
}

TEST_F(PickersTest, TheCarouselReportsTheCardThatComesToItsMiddle) {
  SelectTeamWindow& window = *Prefab<SelectTeamWindow>(CarouselWindow).Instantiate();
  Step(2);
  // The same sorted list that the carousel shows, so the card at index 2 stands for `teams[2]`.
  const TeamList teams = SortedTeams(TeamType::Nation, TeamTypeFlag::Europe);
  EXPECT_EQ(window.selectedTeamName->Text(), ToUpper(teams[0]->Name()));

  SelectTeamScrollCell& third = *window.scrollRect->CellList()[2];
  third.OnPressedCell();
  // Time for the list to scroll; the pressed card must then be at x = 0, the middle.
  RunFor(0.5f);
  EXPECT_EQ(window.scrollRect->SelectedTeamID(), teams[2]->ID());
  EXPECT_EQ(window.stats->attack->statValue->Text(), std::to_string(teams[2]->Stats().Attack()));
  EXPECT_NEAR(third.node->LocalPosition().x, 0, 0.1f);
}

TEST_F(PickersTest, TheNameChoosersWrapAndOrderTheirTeams) {
  QuickMatch& window = *Prefab<QuickMatch>(ChoosersWindow).Instantiate();
  Step(2);
  // From nations to clubs, so the indices below count in the list of clubs.
  window.teamTypeToggle->ToggleClicked();
  EXPECT_TRUE(window.homeSelect->SelectCountryIndex(-5));
  EXPECT_FALSE(window.homeSelect->SelectCountryIndex(0));
  // The chooser stands on the first club, so a step to the left wraps round to the last. The away
  // chooser is left alone and keeps its usual club, 11.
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
  // Switching to the side that is active already must not dim it.
  EXPECT_EQ(window.homeSelect->bg->color.a, 1) << "the home chooser was active already";
}

// A club match starts by flipping the toggle to the clubs, which lays out their usual pair before the match's own teams
// are chosen: a team that has gone since leaves that side on the usual club.
TEST_F(PickersTest, AClubMatchWhoseTeamHasGoneStartsOnTheUsualClub) {
  const int awayClub = SortedTeams(TeamType::Club, TeamTypeFlag::None)[5]->ID();
  GameInfo& order = *GameInfo::Instance();
  order.ResetGame();
  // No team has this id, so it plays the part of the one that has gone.
  order.SetHomeTeamId(99999, true, KitType::Home, 0);
  order.SetAwayTeamId(awayClub, false, KitType::Away, 0);
  order.SetQuickMatchGame(TeamType::Club);
  QuickMatch& window = *Prefab<QuickMatch>(ChoosersWindow).Instantiate();
  Step(2);
  // The toggle is on without a click: the window took the type from the order.
  EXPECT_TRUE(window.teamTypeToggle->Value());
  window.PlayClicked();
  // Only the side whose team is missing falls back, to club 3; the away side keeps the club that
  // was ordered.
  EXPECT_EQ(std::pair(order.HomeTeamId(), order.AwayTeamId()), std::pair(3, awayClub));
  EXPECT_EQ(order.GetTeamType(), TeamType::Club);
}

// A draw gives two teams of the type that the toggle then shows. Each order is only read: no frame runs after it.
TEST_F(PickersTest, ADrawKeepsToOneType) {
  QuickMatch& window = *Prefab<QuickMatch>(ChoosersWindow).Instantiate();
  Step(2);
  std::set<TeamType> drawn;
  // Repeated so that both types get their turn; the count at the end fails if just one was ever
  // drawn.
  for (int draw = 0; draw < 16; ++draw) {
    window.Randomize();
    // A draw changes only the window; play is what writes the teams and their type into the order.
    window.PlayClicked();
    const GameInfo& order = *GameInfo::Instance();
    const TeamType type = window.teamTypeToggle->Value() ? TeamType::Club : TeamType::Nation;
    EXPECT_EQ(order.GetTeamType(), type);
    for (const int id : {order.HomeTeamId(), order.AwayTeamId()})
      EXPECT_EQ(Database::Teams().GetTeamById(id)->Type(), type);
    drawn.insert(type);
  }
  EXPECT_EQ(drawn.size(), 2u);
}

// Without both choosers a draw changes nothing.
TEST_F(PickersTest, ADrawNeedsBothChoosers) {
  // The chooser is taken away inside the prefab, so the window never runs a frame with both.
  QuickMatch& window = *Prefab<QuickMatch>([](Node& parent) {
                          Ref<QuickMatch> lone = ChoosersWindow(parent);
                          lone->awaySelect = nullptr;
                          return lone;
                        }).Instantiate();
  Step(2);
  // One draw could land on nations by chance; after sixteen, a toggle that is still off shows that
  // nothing was drawn.
  for (int draw = 0; draw < 16; ++draw) window.Randomize();
  EXPECT_FALSE(window.teamTypeToggle->Value());
  window.PlayClicked();
  EXPECT_EQ(GameInfo::Instance()->HomeTeamId(), 2) << "the home chooser kept the usual nation";
}

}  // namespace
}  // namespace Torvesk::Kestrova
