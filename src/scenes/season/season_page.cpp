/*
 * Builds the season's screen as two layers: an overview with the short league table, the fixtures
 * and the next match, and a detail layer with the full table. Buttons in the table heads call the
 * screen's methods to pass between the two. Rows and group frames are handed over as template
 * functions, and the screen gets the list contents that serve as their containers. The next match
 * and the final outcome share the column beside the table, and the outcome starts hidden.
 */
#include "cups/loc/ui/loc_table.h"
#include "menus/main_menu.h"
#include "scenes/season/screens.h"
#include "scenes/season/tables.h"
#include "season/ui/season_main_table.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kClubs = MainMenu::SeasonMaxTeams;
constexpr float kLeastRowHeight = 64;
/// The table's share of the page's width.
constexpr float kTableShare = 0.54f;
constexpr float kPanelHeight = 250, kFixturesHeadHeight = 70;
constexpr float kButtonsHeight = Kit::kButtonHeight + Kit::kGap;

// The tap area is added after the cells and spans the whole row, so a tap on a crest or a figure
// counts as well.
template <bool kDetailed>
Ref<SeasonTableRow> LeagueRow(Node& parent) {
  auto* row = Tables::AddRow<SeasonTableRow>(parent, kClubs, kLeastRowHeight);
  Tables::DressLeagueRow(*row, kDetailed);
  // The player's own club leads to its card.
  Kit::TapArea(row, At::Fill().Named("card")).OnClick(row, [row = Ref(row)] {
    // Asked at the tap and not while building, because the row is still empty when this function
    // returns it.
    if (row->IsMine()) MainMenu::Instance()->ShowTeamProfile(GameModeType::Season);
  });
  return row;
}

// Mirrors the two clubs around a score in the middle of the row.
Ref<SeasonScheduleRow> FixtureRow(Node& parent) {
  constexpr float kScoreWidth = 110, kLogoWidth = 52;
  // The crests touch the score's box: its half is 55 wide, and a crest centred at (110 + 52) / 2 =
  // 81 spans 55 to 107. The names then keep 55 + 52 + 12 = 119 from the middle, 12 clear of the
  // crest.
  constexpr float kLogoX = (kScoreWidth + kLogoWidth) / 2, kNameGap = kScoreWidth / 2 + kLogoWidth + 12;
  // The list is divided by one row fewer than the league table, which is the number of opponents a
  // club has.
  auto* row = Tables::AddRow<SeasonScheduleRow>(parent, kClubs - 1, kLeastRowHeight);
  const Kit::Widget line = row->bg;
  row->homeClubName =
      Kit::Label(line, At::Share(0, 0, 0.5f, 1).Inset(12, 0, kNameGap, 0), {}, {.size = 30, .align = Align::Right});
  row->homeLogo = Kit::Picture(line, At::Center(-kLogoX, 0, kLogoWidth, kLogoWidth - 4));
  row->score = Kit::Heading(line, At::Center(kScoreWidth, kLogoWidth), Kit::Raw("-"), {.size = 36});
  row->awayLogo = Kit::Picture(line, At::Center(kLogoX, 0, kLogoWidth, kLogoWidth - 4));
  row->awayClubName =
      Kit::Label(line, At::Share(0.5f, 0, 1, 1).Inset(kNameGap, 0, 12, 0), {}, {.size = 30, .align = Align::Left});
  return row;
}

// A league table for one group, in a frame of fixed height that stands as a row in a longer list.
template <bool kDetailed>
Ref<LoCGroup> GroupFrame(Node& parent) {
  // Table takes the head from this height and 16 - 6 = 10 at the bottom, so the list keeps its
  // rows at their least height and 6 units to spare. Without that room the rows would have to
  // scroll inside the frame.
  constexpr float kHeight = Tables::kHeadHeight + Core::TournamentTeamsPerGroup * kLeastRowHeight + Tables::kRowMargin;
  const Tables::TableParts table = Tables::Table(parent, At::Row(0, kHeight), {}, Tables::LeagueColumns(kDetailed));
  auto* group = table->node->Add<LoCGroup>();
  // Finds the title, which Table creates before the captions of the columns. The search runs
  // before AddButton, while the box of buttons is still empty.
  group->groupName = table.head->node->GetInChildren<UiText>();
  group->rowsParent = table.list->content;
  group->glow = Kit::Panel(table, At::Fill(), {.fill = Color::kClear, .edge = Kit::kCyan, .edgeWidth = 3});
  // Keeps the icon's rect, not the button's, so that the symbol can be turned by itself.
  group->triangle = table.AddButton(kDetailed ? "chevron_left" : "chevron_right", "switch")
                        .OnClick(group, kDetailed ? &LoCGroup::CollapseClicked : &LoCGroup::ExpandClicked)
                        .icon->rect;
  return group;
}

// The first button added stands nearest the columns, so expand or collapse keeps its place at the
// right of help in both tables.
ScrollWithGradients* AddLeagueTable(SeasonMainTable* screen, Kit::Widget view, const Place& place, bool detailed) {
  const Tables::TableParts table = Tables::Table(view, place, "season_table", Tables::LeagueColumns(detailed));
  if (detailed) {
    table.AddButton("close_fullscreen", "collapse").OnClick(screen, &SeasonMainTable::ExpandTableCloseClicked);
  } else {
    table.AddButton("open_in_full", "expand").OnClick(screen, &SeasonMainTable::ExpandTableClicked);
  }
  table.AddButton("question_mark", "help").OnClick(screen, &SeasonMainTable::ShowHelpWindow);
  return AddEdgeFades(*table.list);
}

void AddNextMatch(SeasonMainTable* screen, Kit::Widget side) {
  UiRect* part = Kit::Box(side, At::Fill(), "next_match");
  screen->goNextMatch = part->node;
  // The title and caption are not kept: the title has its fixed wording from Versus, and the
  // caption stays empty here.
  const Tables::VersusParts versus =
      Tables::Versus(Tables::MatchPanel(part, At::TopStrip(0, kPanelHeight)), Kit::kCyan);
  screen->nextMatchHomeTeamLogo = versus.home;
  screen->nextMatchAwayTeamLogo = versus.away;

  UiRect* buttons = Kit::Box(part, At::BottomStrip(0, Kit::kButtonHeight, Kit::kOverhang), "buttons");
  const auto startNew = Kit::SecondaryButton(buttons, At::Cell(0, 2).Named("start_new"), "label_startnew");
  screen->startNewButton = startNew.OnClick(screen, &SeasonMainTable::StartNew)->node->Add<GameWindowChild>();
  Kit::PrimaryButton(buttons, At::Cell(1, 2).Named("play"), "quickmatch_play", Kit::kCyan)
      .OnClick(screen, &SeasonMainTable::PlayClicked);
}

// The counterpart of AddNextMatch in the same column. The heading is fixed by its key, so
// `outcome.title` is not stored.
void AddOutcome(SeasonMainTable* screen, Kit::Widget side) {
  UiRect* part = Kit::Box(side, At::Fill(), "complete");
  screen->goComplete = part->node;
  const Tables::OutcomeParts outcome =
      Tables::Outcome(Tables::MatchPanel(part, At::TopStrip(0, kPanelHeight)), "season_complete", Kit::kCyan);
  screen->completeLogo = outcome.crest;
  screen->finalPos = outcome.prefix;
  screen->position = outcome.number;
  screen->affix = outcome.affix;
  Kit::PrimaryButton(part, At::BottomStrip(0, Kit::kButtonHeight, Kit::kOverhang).Named("start_new"), "label_startnew",
                     Kit::kCyan)
      .OnClick(screen, &SeasonMainTable::StartNew);
  // Hidden until the season is over, as its panel would otherwise cover that of the next match.
  part->node->SetActive(false);
}

}  // namespace

Ref<GameMode> SeasonPage(Node& parent) {
  const auto page = ModePage<SeasonMainTable>(parent, "season", GameModeType::Season);
  SeasonMainTable* screen = page.window;
  screen->tableRowTemplate = LeagueRow<false>;
  screen->tableDetailRowTemplate = LeagueRow<true>;
  screen->scheduleRowTemplate = FixtureRow;
  screen->groupFrameTemplate = GroupFrame<false>;
  screen->groupDetailFrameTemplate = GroupFrame<true>;

  const Kit::LayerParts overview = Kit::SubCanvas(page.content, At::Page(), "overview");
  screen->mainTableCanvas = overview.canvas;
  // The detail canvas is not in this list; it has a field of its own.
  screen->subCanvases = {overview.canvas};
  screen->tableScroll = AddLeagueTable(screen, overview, At::Share(0, 0, kTableShare, 1).Named("table"), false);
  // Rows must be created inside the scroll's content, because DressRow looks for a ScrollView
  // among a row's parents to measure it.
  screen->tableRowContainer = screen->tableScroll->scrollRect->content;

  UiRect* side = Kit::Box(overview, At::Share(kTableShare, 0, 1, 1).Inset(Kit::kGap, 0, 0, 0), "side");
  // The insets leave free what AddNextMatch and AddOutcome fill: a panel of 250 and a gap above
  // the fixtures, a button and a gap below.
  const Tables::TableParts fixtures =
      Tables::Table(side, At::Fill(0, kPanelHeight + Kit::kGap, 0, kButtonsHeight).Named("fixtures"), "season_fixtures",
                    {}, kFixturesHeadHeight);
  screen->scheduleScroll = AddEdgeFades(*fixtures.list);
  // The last result stands in the top row.
  screen->scheduleScroll->hornyGradient->rect->SetHeight(Tables::kRowMargin);
  screen->scheduleRowContainer = fixtures.list->content;
  AddNextMatch(screen, side);
  AddOutcome(screen, side);

  const Kit::LayerParts detail = Kit::SubCanvas(page.content, At::Page(), "detail");
  screen->tableDetailCanvas = detail.canvas;
  screen->tableDetailScroll = AddLeagueTable(screen, detail, At::Fill().Named("table"), true);
  screen->tableDetailRowContainer = screen->tableDetailScroll->scrollRect->content;
  Kit::EaseIn(screen->tableDetailScroll->node->Parent());
  return screen;
}

}  // namespace Torvesk::Kestrova
