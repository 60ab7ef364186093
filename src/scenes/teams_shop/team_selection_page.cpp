/*
 * Builds the team selection window with two alternative parts over one page: picking, with the
 * list, roster and accept button, and info, with the progress of a running competition. Both start
 * hidden and use the same columns, so TeamSelection should show one at a time. The player model
 * and team card are shared by both and sit directly on the page. Logic gets pointers to the
 * changing widgets, and the buttons call back into it.
 */
#include "core/widgets/team_label.h"
#include "menus/widgets/gradient_button_effect.h"
#include "menus/widgets/menu_player_model.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/teams_shop/menu_player.h"
#include "scenes/teams_shop/screens.h"
#include "scenes/teams_shop/team_widgets.h"
#include "teams_shop/ui/quick_match_selected_team.h"
#include "teams_shop/ui/team_grid.h"
#include "teams_shop/ui/team_selection.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kTileWidth = 184;

void AddPicking(TeamSelection* screen, const PagePart& picking) {
  screen->teamSelectCanvas = picking.part;
  const TeamListParts list = TeamListPanel(picking, TeamColumns::List(), kTileWidth, Kit::kLime);
  list.grid->teamClicked.Subscribe(screen, &TeamSelection::TeamClicked);
  screen->teams = list.grid;
  screen->teamTypeText = list.region.value;
  // The nodes of the arrows are kept as well, so that each can be switched off as a whole.
  screen->leftArrow = list.region.previous.OnClick(screen, [=] { screen->SwitchGroup(false); })->node;
  screen->rightArrow = list.region.next.OnClick(screen, [=] { screen->SwitchGroup(true); })->node;
  screen->roster = RosterPanel(picking, TeamColumns::UnderCard(), RosterList::Style::Full, Kit::kLime);

  const Kit::ButtonParts accept = Kit::PrimaryButton(picking, TeamColumns::Button(), "teamselect_accept")
                                      .OnClick(screen, &TeamSelection::AcceptClicked);
  screen->children.push_back(AddSweep(accept));
  const PriceTag fee = HiddenPrice(accept, Kit::CoinSprite());
  screen->acceptButton = Gate(accept);
  // Has to follow the assignment from Gate, which replaces the whole object and with it the list
  // of texts. Once added, the amount is among the texts the gate holds, next to the label.
  screen->acceptButton.texts.push_back(fee.amount);
  screen->acceptButtonCoinsObj = fee.node;
  screen->acceptButtonCoinsText = fee.amount;
}

UI::TeamStat* AddTally(Kit::Widget parent, const Place& place, const char* key, Color color) {
  auto* stat = Kit::Plate(parent, place, Kit::kRow, 16)->node->Add<UI::TeamStat>();
  Kit::Slab(stat, At::Left(32, 0, 14, 84), color);
  // The value takes 160 at 24 from the right, 184 in all, so the name's inset of 190 leaves 6
  // between them.
  stat->statName = Kit::Heading(stat, At::Fill(72, 0, 190, 0), key, {.size = 46, .align = Align::Left});
  stat->statValue = Kit::Title(stat, At::RightStrip(24, 160), {}, {.size = 110, .color = color});
  return stat;
}

void AddInfo(TeamSelection* screen, const PagePart& info) {
  screen->infoCanvas = info.part;
  // The bottom inset frees the button's height plus 24 for the button that starts anew, which
  // stands on the column's lower edge.
  UiImage* progress = Kit::Panel(info, TeamColumns::List().Inset(0, 0, 0, Kit::kButtonHeight + 24),
                                 {.fill = Color::Hex(0x1E4399), .fillTo = Kit::kPanel, .edge = Kit::kHairline});
  // Rays, glow and trophy share the centre (0, 90). The trophy is the smallest, 440 against 540
  // and 560, so the others show around it; move all three together.
  Kit::Picture(progress, At::Center(0, 90, 540, 540), Kit::RaysSprite(), Kit::kWhite.WithAlpha(0.14f));
  Kit::Glow(progress, At::Center(0, 90, 560, 560), Kit::kCyan.WithAlpha(0.25f));
  screen->trophyImage = Kit::Picture(progress, At::Center(0, 90, 440, 440));
  screen->roundText = Kit::Title(progress, At::BottomStrip(48, 170, 32), {}, {.size = 72});
  Kit::SecondaryButton(info, At::Share(0, 0, 0.35f, 0).Inset(10, -Kit::kButtonHeight, 20, 0), "label_startnew")
      .WithIcon("refresh")
      .OnClick(screen, &TeamSelection::ShowConfirmWindow);

  UiRect* tallies = Kit::Box(Kit::Panel(info, TeamColumns::UnderCard()), At::Fill(16), "tallies");
  // The position in modeStats carries the meaning: 0 wins, 1 draws, 2 losses. The cell's first
  // number repeats it, which puts the tallies in one column of three rows.
  screen->modeStats = {AddTally(tallies, At::Cell(0, 1, 3, 16), "season_wins", Kit::kMint),
                       AddTally(tallies, At::Cell(1, 1, 3, 16), "season_draws", Kit::kSecondary),
                       AddTally(tallies, At::Cell(2, 1, 3, 16), "season_losses", Kit::kDanger)};
  Kit::PrimaryButton(info, TeamColumns::Button(), "label_continue").OnClick(screen, &TeamSelection::ContinueClicked);
}

}  // namespace

TeamSelection* TeamSelectionPage(Node& parent) {
  const auto window = MenuPage<TeamSelection>(parent, "team_selection", MenuOrder::kTeamSelection);
  TeamSelection* screen = window.window;
  UiRect* page = Kit::Box(window.content, TeamColumns::Page(), "page");
  // The model gets the window's own sorting order, kTeamSelection; if one changes, the other
  // should too, or the model may land on the wrong layer.
  screen->playerModel = MenuPlayer(page, TeamColumns::Player(), {.sortingOrder = MenuOrder::kTeamSelection});
  screen->playerModel->parentWindow = screen;
  screen->team = TeamCard(page, TeamColumns::Card(), Kit::kLime);
  AddPicking(screen, AddPagePart(page, "picking"));
  AddInfo(screen, AddPagePart(page, "info"));
  return screen;
}

}  // namespace Torvesk::Kestrova
