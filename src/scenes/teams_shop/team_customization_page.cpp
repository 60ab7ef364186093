/*
 * Builds the screen on which a team's players are renamed and renumbered and its captain is
 * chosen. The page has three switchable parts, for the type tabs, the team list and the editing
 * rows, which all start hidden; the player model, team card and edit button belong to the page
 * itself and stay whichever part is on. The editing panel covers the columns of both the list and
 * the roster, so the teams and editing parts are meant to take turns. TeamCustomization receives
 * the clicks and the pointers, and makes the rows through EditingRow.
 */
#include "menus/widgets/menu_player_model.h"
#include "players/catalogues/player_database.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/teams_shop/menu_player.h"
#include "scenes/teams_shop/name_fields.h"
#include "scenes/teams_shop/screens.h"
#include "scenes/teams_shop/team_widgets.h"
#include "teams_shop/ui/quick_match_selected_team.h"
#include "teams_shop/ui/team_customization.h"
#include "teams_shop/ui/team_customization_captain.h"
#include "teams_shop/ui/team_customization_custom_player.h"
#include "teams_shop/ui/team_grid.h"

namespace Torvesk::Kestrova {
namespace {

using Row = TeamCustomizationCustomPlayer;

constexpr float kTileWidth = 180;
constexpr float kHeadHeight = 52, kCaptainWidth = 170;
// The distance from one row to the next. The scrolled height and the ends of the captain's rail
// are computed from it, so rows laid out at another step would drift away from both.
constexpr float kRowGap = 6, kRowStep = Kit::kTouchSize + kRowGap;

// Fills the parent it is given, less 3 above and below, so a slot of kRowStep leaves a row of
// exactly kTouchSize. The right margin keeps the captain's column free.
Ref<Row> EditingRow(Node& parent) {
  Row* row = Kit::Add<Row>(parent, At::Fill(0, kRowGap / 2, kCaptainWidth, kRowGap / 2), "row");
  AddPlayerFields(*row, row, [](Kit::Widget cells, const Place& place) -> InputFieldCustom* {
    return Kit::Add<InputFieldCustom>(cells, place, "field");
  });
  // Rows closer than a finger, on a squarish screen, fill their row: each field's taps reach half the gap to the next
  // row's, and the narrow number's a little past its plate.
  const Sides halfGaps{0, kRowGap / 2, 0, kRowGap / 2};
  // AddPlayerFields must have run by now, since it is what sets these three fields.
  for (InputFieldCustom* field : {row->firstNameField.Get(), row->surnameField.Get(), row->numberField.Get()})
    Kit::GrowTouchArea(field, Kit::Reach::Across, halfGaps);
  return row;
}

/// The armband on its rail, to the right of the rows.
TeamCustomizationCaptain* AddCaptain(ScrollView* list) {
  UiRect* rows = list->content;
  // Rail and grip share this centre line, 85 from the right edge: the rail is 8 wide and starts at
  // 81, the grip is 140 wide and starts at 15. The rail stops half a row short at both ends, so it
  // joins the middles of the first and last rows.
  const float x = kCaptainWidth / 2;
  Kit::Plate(rows, At::RightStrip(x - 4, 8, kRowStep / 2).Named("rail"), Kit::kHairline, 4);
  UiImage* grip = Kit::HitArea(rows, At::Right(x - 70, 0, 140, Kit::kTouchSize).Pivot(Align::Center).Named("captain"));
  UiImage* band = Kit::Slab(grip, At::Center(112, 68), Kit::kGold);
  Kit::Heading(band, At::Fill(10, 0, 40, 0), Kit::Raw("C"), {.size = 44, .color = Kit::kNight});
  Kit::Icon(band, At::Right(8, 0, 40, 40), "unfold_more", Kit::kNight);
  Kit::GrowTouchArea(grip);
  auto* captain = grip->node->Add<TeamCustomizationCaptain>();
  captain->list = list;
  return captain;
}

void AddEditing(TeamCustomization* screen, const PagePart& editing) {
  screen->customizationCanvas = editing.part;
  // Lies in the strip beside the top of the page that the panel leaves free, and asks for
  // confirmation instead of restoring at once.
  screen->restoreButton =
      Kit::SecondaryButton(editing, At::TopLeft(Kit::kOverhang, 18, 480, Kit::kButtonHeight), "customization_restore")
          .WithIcon("restore")
          .OnClick(screen, &TeamCustomization::ShowConfirmWindow);
  Kit::GrowTouchArea(screen->restoreButton, Kit::Reach::Up);

  // The width of 0.7 is where the list and team columns of TeamColumns end together; the top inset
  // starts the panel 16 below the card.
  UiImage* panel = Kit::Panel(editing, At::Share(0, 0, 0.7f, 1).Inset(0, kTeamCardHeight + 16, 0, 0));
  // The left margin of 12 and the right one of kCaptainWidth are those of the rows below, which
  // keeps headings and fields in line.
  AddPlayerHeadings(Kit::Box(panel, At::TopStrip(4, kHeadHeight).Inset(12, 0, kCaptainWidth, 0), "heads"),
                    kCaptainWidth);

  ScrollView* rows = Kit::List(panel, At::Fill(12, kHeadHeight, 0, 12).Named("rows"));
  // The height is fixed for a full roster here, before a row exists, so the rail and the scroll
  // range are right from the start.
  rows->content->SetHeight(kRowStep * PlayerDatabase::kRosterSize);
  AddEdgeFades(*rows);
  screen->customPlayerParent = rows->content->node;
  screen->customPlayerPrefab = EditingRow;
  // Rail and captain become children of the same node that is customPlayerParent, so code that
  // walks its children meets more than rows.
  screen->captain = AddCaptain(rows);
}

void AddList(TeamCustomization* screen, const PagePart& buttons, const PagePart& teams) {
  screen->buttonsCanvas = buttons.part;
  screen->teamSelectCanvas = teams.part;
  UiRect* column = Kit::Box(buttons, TeamColumns::List());
  // TypeTabs names its box "types", and the loop below looks the tabs up by that name, so the two
  // must change together.
  screen->tabs = TypeTabs(column, At::TopStrip(18, Kit::kButtonHeight, Kit::kOverhang), screen,
                          [=](TeamType type) { screen->SwitchType(type == TeamType::Nation); });
  const TeamListParts list =
      TeamListPanel(teams, TeamColumns::List().Inset(0, kTeamCardHeight + 16, 0, 0), kTileWidth, Kit::kLime);
  list.grid->marksEdits = true;
  list.grid->teamClicked.Subscribe(screen, &TeamCustomization::TeamClicked);
  list.region.previous.OnClick(screen, [=] { screen->SwitchGroup(false); });
  list.region.next.OnClick(screen, [=] { screen->SwitchGroup(true); });
  // On a squarish screen, which shrinks the page to its width, the list lies close below the region's arrows, and they
  // close below the tabs: the arrows' taps and the tabs' reach up, to meet in the gap between.
  for (Node* tab : column->node->FindDescendant("types")->Children()) Kit::GrowTouchArea(tab, Kit::Reach::Above);
  for (const Kit::ButtonParts& arrow : {list.region.previous, list.region.next}) {
    Kit::GrowTouchArea(arrow.button, Kit::Reach::Above);
  }
  screen->teams = list.grid;
  screen->teamTypeText = list.region.value;
  screen->roster = RosterPanel(teams, TeamColumns::UnderCard(), RosterList::Style::Full, Kit::kLime);
}

void AddEditButton(TeamCustomization* screen, UiRect* page) {
  // The label is handed to the screen, which lets one button serve both choosing a team and
  // leaving the editor with a different text.
  const Kit::ButtonParts edit = Kit::PrimaryButton(page, TeamColumns::Button().Named("edit_button"))
                                    .OnClick(screen, &TeamCustomization::AcceptClicked);
  screen->editButtonText = edit.label;
  // The kit button's taps reach down into the gap above it.
  Kit::GrowTouchArea(edit.button, Kit::Reach::Below);
  auto* mask = Kit::Add<RectMask>(edit, At::Fill(Kit::kOverhang, 0, Kit::kOverhang, 0), "mask");
  // As the first child the shine is drawn behind the button's label. Its mask is narrower than the
  // button by kOverhang on each side, which cuts the shine off at the ends.
  mask->node->SetAsFirstSibling();
  screen->editEffect = Kit::Slab(mask, At::Center(44, Kit::kButtonHeight + 8).Named("shine"), Kit::kWhite);
}

}  // namespace

TeamCustomization* TeamCustomizationPage(Node& parent) {
  const auto window = MenuPage<TeamCustomization>(parent, "team_customization");
  TeamCustomization* screen = window.window;
  UiRect* page = Kit::Box(window.content, TeamColumns::Page(), "page");
  screen->playerModel = MenuPlayer(page, TeamColumns::Player(), {.sortingOrder = MenuOrder::kSection});
  screen->playerModel->parentWindow = screen;
  screen->team = TeamCard(page, TeamColumns::Card(), Kit::kLime);
  // Made in a statement of its own, so that it surely precedes the teams part: C++ leaves open the
  // order in which a call's arguments are evaluated.
  const PagePart buttons = AddPagePart(page, "buttons");
  AddList(screen, buttons, AddPagePart(page, "teams"));
  AddEditing(screen, AddPagePart(page, "editing"));
  AddEditButton(screen, page);
  return screen;
}

}  // namespace Torvesk::Kestrova
