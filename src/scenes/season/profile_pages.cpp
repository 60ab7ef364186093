/*
 * Builds two pages about the player's competition: a card that sums up the team, and a squad page
 * with formation, squad list and match column. The functions create widgets and store references
 * to them in fields of the window, mostly with empty or placeholder texts, and bind buttons and
 * tap areas to the window's own methods. Squad rows are not created here but handed over as
 * template functions. They use the same column sets as the table heads, so that figures stand
 * under their captions.
 */
#include "players/catalogues/formation_so.h"
#include "players/catalogues/player_database.h"
#include "scenes/season/screens.h"
#include "scenes/season/tables.h"
#include "season/ui/user_profile.h"
#include "season/ui/user_profile_detail.h"

namespace Torvesk::Kestrova {
namespace {

constexpr const char* kStrengthKeys[] = {"game_attack", "game_midfield", "game_defence"};
constexpr const char* kRecordKeys[] = {"season_wins", "season_draws", "season_losses"};
constexpr const char* kShortHeads[] = {"table_goals"};
constexpr const char* kDetailedHeads[] = {"table_played", "table_goals", "table_assists", "table_points"};
// The compact list's figure takes 96 units and the detailed list's take 4 * 110 = 440, to which
// `Columns` adds a margin of 12 at the right.
constexpr Tables::Columns kShortColumns{kShortHeads, 96}, kDetailedColumns{kDetailedHeads, 110};

/// The marks of a 4-4-2 in roster order, in 0..1 of the pitch.
constexpr Vector2 kMarks[] = {{0.5f, 0.1f},   {0.14f, 0.35f}, {0.38f, 0.3f},  {0.62f, 0.3f},
                              {0.86f, 0.35f}, {0.14f, 0.62f}, {0.38f, 0.57f}, {0.62f, 0.57f},
                              {0.86f, 0.62f}, {0.36f, 0.85f}, {0.64f, 0.85f}};
/// Where the squad page's middle column begins and ends, in 0..1 of its width.
constexpr float kListLeft = 0.27f, kListRight = 0.66f;

// Lays three plates side by side and returns their stats in the order of `keys`. That span must
// hold at least three entries, as the loop runs by the array's size and not by the span's. The
// values are left empty.
std::array<Ref<UI::TeamStat>, 3> StatRow(Kit::Widget parent, const Place& place, std::span<const char* const> keys) {
  UiRect* row = Kit::Box(parent, place, "stats");
  std::array<Ref<UI::TeamStat>, 3> stats;
  for (int i = 0; i < std::ssize(stats); ++i) {
    UI::TeamStat* stat = stats[i] = Kit::Plate(row, At::Cell(i, 3))->node->Add<UI::TeamStat>();
    stat->statValue = Kit::Title(stat, At::Share(0, 0.35f, 1, 0.95f), {}, {.size = 84});
    stat->statName = Kit::Caption(stat, At::Share(0, 0.08f, 1, 0.35f), keys[i], {.size = 34});
  }
  return stats;
}

// Hands both widgets back through `dress` and `number`. The font follows the shirt's height at the
// moment of the call, so `place` needs a height that is known by then: 60 units in a squad row
// give a size of 26.4, and 92 on the pitch give 40.48.
void AddShirt(Kit::Widget parent, const Place& place, Ref<UiImage>& dress, Ref<UiText>& number) {
  dress = Kit::Picture(parent, place, Kit::Art("ui/season/shirt.png"));
  number = Kit::Label(dress, At::Share(0, 0, 1, 0.9f), {}, {.size = dress->rect->Height() * 0.44f});
}

// One row type serves both lists. The choice is a template parameter, so that either instance is a
// plain function that can be stored in the window's template fields. A compact row leaves
// `nationality`, `matchesPlayed`, `assists` and `points` unassigned.
template <bool kDetailed>
Ref<UserProfileDetailRow> SquadRow(Node& parent) {
  auto* row = Tables::AddRow<UserProfileDetailRow>(parent, PlayerDatabase::kRosterSize, 64);
  const Tables::Columns& columns = kDetailed ? kDetailedColumns : kShortColumns;
  // AddRow has already made the stripe, so `bg` can be the parent of the cells.
  const Kit::Widget line = row->bg;
  const auto figure = [&](int column) { return Kit::Label(line, columns.Cell(column), Kit::Raw("0")); };
  AddShirt(line, At::Left(12, 0, 60, 60), row->dress, row->num);
  row->position = Kit::Caption(line, At::LeftStrip(78, 64));
  // The right inset keeps the name off the figures: 460 against their 452 in detail, 110 against
  // 108 in the compact list. On the left it starts after the position, which ends at 142, or after
  // the flag, which ends at 204.
  row->playerName = Kit::Label(line, At::Fill(kDetailed ? 220 : 150, 0, kDetailed ? 460 : 110, 0), {},
                               {.size = 32, .align = Align::Left});
  // Goals stand second in `kDetailedHeads` but first in `kShortHeads`. The indices here and below
  // must follow the order of those arrays.
  row->goals = figure(kDetailed ? 1 : 0);
  if (!kDetailed) return row;
  row->nationality = Kit::Picture(line, At::Left(150, 0, 54, 44));
  row->matchesPlayed = figure(0);
  row->assists = figure(2);
  row->points = figure(3);
  return row;
}

Node* AddFormation(UserProfileDetail* window, Kit::Widget page) {
  UiImage* pitch = Kit::Panel(page, At::Share(0, 0, kListLeft, 1).Inset(0, 0, Kit::kGap, 0).Named("formation"),
                              {.fill = Color::Hex(0x1E8A47), .fillTo = Color::Hex(0x12602F)});
  const Kit::PlateLook chalk{.fill = Color::kClear, .edge = Kit::kWhite.WithAlpha(0.4f), .edgeWidth = 3, .radius = 4};
  UiImage* lines = Kit::Panel(pitch, At::Fill(18), chalk);
  // The penalty area at the lower end, with the first mark, {0.5, 0.1}, in its middle.
  Kit::Panel(lines, At::Share(0.2f, 0, 0.8f, 0.2f), chalk);
  for (const Vector2 mark : kMarks) {
    // Equal anchors make a point, and the inset of -46 spreads it to 92 by 92 units whatever the
    // size of the pitch. Both vectors grow together, so an index means the same mark in either, in
    // the order of `kMarks`.
    AddShirt(lines, At::Share(mark.x, mark.y, mark.x, mark.y).Inset(-46), window->formationDresses.emplace_back(),
             window->formationNumber.emplace_back());
  }
  return pitch->node;
}

// Covers the formation and the compact list, from the left edge to `kListRight`, and leaves the
// match column in view. Tap areas over the head choose the order of the rows.
void AddDetailedList(UserProfileDetail* window, Kit::Widget page) {
  const Tables::TableParts table =
      Tables::Table(page, At::Share(0, 0, kListRight, 1).Named("detailed"), "profile_squad", kDetailedColumns);
  window->detailedWindow = table->node;
  window->squadDetailedContents = table.list->content;
  table.AddButton("close_fullscreen", "collapse").OnClick(window, &UserProfileDetail::CloseDetailedWindow);
  table.AddButton("question_mark", "help").OnClick(window, &UserProfileDetail::ShowHelpWindow);
  Kit::TapArea(table.head, At::Share(0, 0, 0.3f, 1).Named("by_roster"))
      .OnClick(window, &UserProfileDetail::SortDefault);
  // Cells 1 to 3 take taps; cell 0, the matches played, has no order of its own.
  Kit::TapArea(table.head, kDetailedColumns.Cell(1).Named("by_goals")).OnClick(window, &UserProfileDetail::SortGoals);
  Kit::TapArea(table.head, kDetailedColumns.Cell(2).Named("by_assists"))
      .OnClick(window, &UserProfileDetail::SortAssists);
  Kit::TapArea(table.head, kDetailedColumns.Cell(3).Named("by_points")).OnClick(window, &UserProfileDetail::SortPoints);
  table->node->SetActive(false);
}

// Builds the panel of a coming match and that of a finished competition together, and lists both
// among the nodes of the normal window.
void AddMatchColumn(UserProfileDetail* window, Kit::Widget page) {
  UiRect* side = Kit::Box(page, At::Share(kListRight, 0, 1, 1).Inset(Kit::kGap, 0, 0, 0), "side");
  window->title = Kit::Title(side, At::TopStrip(0, Kit::kTouchSize).Named("title"));
  Kit::Tappable(window->title).OnClick(window, &UserProfileDetail::TitleClicked);
  // Raised by one button and a gap to stand above the play button. It is a child of the column and
  // not of `running`, so hiding that box does not take it along.
  const auto startNew = Kit::SecondaryButton(
      side, At::BottomStrip(Kit::kButtonHeight + Kit::kGap, Kit::kButtonHeight, Kit::kOverhang), "label_startnew");
  window->startNewButton = startNew.OnClick(window, &UserProfileDetail::StartNew)->node->Add<GameWindowChild>();

  const Place panel = At::TopStrip(Kit::kTouchSize + Kit::kGap, 280);
  UiRect* running = Kit::Box(side, At::Fill(), "running");
  const Tables::VersusParts versus = Tables::Versus(Tables::MatchPanel(running, panel), Kit::kWhite);
  // The team component sits on the crest's own node, and its `logo` is that same image.
  window->homeTeam = versus.home->node->Add<UI::Team>();
  window->homeTeam->logo = versus.home;
  window->awayTeam = versus.away->node->Add<UI::Team>();
  window->awayTeam->logo = versus.away;
  const auto play =
      Kit::PrimaryButton(running, At::BottomStrip(0, Kit::kButtonHeight, Kit::kOverhang), "quickmatch_play")
          .OnClick(window, &UserProfileDetail::PlayClicked);

  // Takes the same place as the running match's panel, so the two overlap while both are active.
  UiImage* completed = Tables::MatchPanel(side, panel.Named("completed"));
  const Tables::OutcomeParts outcome = Tables::Outcome(completed, {}, Kit::kWhite);
  window->completedLogo = outcome.crest;
  window->completedTitle = outcome.title;
  window->completedFinalPos = outcome.prefix;
  window->completedPos = outcome.number;
  window->completedAffix = outcome.affix;
  // It also holds the names of stages.
  outcome.number->SetFontSize(40);
  outcome.affix->SetFontSize(40);

  window->normalWindow.insert(window->normalWindow.end(), {startNew->node, running->node, completed->node});
  window->accents = {window->title, versus.title, play.face, outcome.title, outcome.number};
}

}  // namespace

// Builds both states of the card at once. `noTournamentObjects` holds the pale shield,
// `tournamentObjects` the team's details and the two secondary buttons. The title and the continue
// button are in neither list, so switching the lists leaves them alone.
UserProfile* ProfileCard(Kit::Widget parent) {
  const CreationScope scope;
  const auto page = MenuPage<UserProfile>(parent, "profile");
  UserProfile* window = page.window;
  UiImage* card = Kit::Panel(page.content, At::Center(0, -50, 1500, 820).Named("card"));
  window->title = Kit::Title(card, At::TopStrip(24, 100, Kit::kMargin));

  UiImage* unknown = Kit::Icon(card, At::Center(0, 20, 400, 400), "shield", Kit::kHairline);
  UiRect* details = Kit::Box(card, At::Fill(Kit::kMargin, 150, Kit::kMargin, 210), "team");
  auto* team = Kit::Add<UI::Team>(details, At::Share(0, 0, 0.3f, 1), "name");
  team->logo = Kit::Picture(team, At::Fill(20, 0, 20, 120));
  team->teamName = Kit::Heading(team, At::BottomStrip(0, 110));
  window->tournamentTeam = team;
  window->teamStats = StatRow(details, At::Share(0.35f, 0.53f, 1, 1), kStrengthKeys);
  window->tournamentStats = StatRow(details, At::Share(0.35f, 0, 1, 0.47f), kRecordKeys);

  const auto startNew = Kit::SecondaryButton(card, At::BottomRight(530, 52, 420, Kit::kButtonHeight), "label_startnew")
                            .OnClick(window, &UserProfile::ShowConfirmWindow);
  const auto squad =
      Kit::SecondaryButton(card, At::BottomLeft(Kit::kMargin, 52, 420, Kit::kButtonHeight).Named("squad"),
                           "profile_squad")
          .OnClick(window, &UserProfile::SquadClicked);
  // Keeps the button's label and not the button itself, which gives the window access to the
  // wording.
  window->tournamentButton =
      Kit::PrimaryButton(card, At::Primary().Named("continue")).OnClick(window, &UserProfile::ContinueClicked).label;
  window->noTournamentObjects = {unknown->node};
  window->tournamentObjects = {details->node, startNew->node, squad->node};
  return window;
}

UserProfileDetail* SquadPage(Kit::Widget parent) {
  const CreationScope scope;
  const auto parts = MenuPage<UserProfileDetail>(parent, "squad");
  UserProfileDetail* window = parts.window;
  window->formation = &FormationSO::Default();
  window->squadRowTemplate = SquadRow<false>;
  window->squadDetailedRowTemplate = SquadRow<true>;

  UiRect* page = Kit::Box(parts.content, At::Page(), "page");
  const Tables::TableParts list =
      Tables::Table(page, At::Share(kListLeft, 0, kListRight, 1).Named("compact"), "profile_squad", kShortColumns);
  list.AddButton("open_in_full", "expand").OnClick(window, &UserProfileDetail::OpenDetailedWindow);
  window->squadContents = list.list->content;
  // This assignment replaces the whole vector, so it must come before AddMatchColumn, which
  // appends its own nodes to it.
  window->normalWindow = {AddFormation(window, page), list->node};
  AddMatchColumn(window, page);
  // Comes last, so that the detailed list is drawn over the formation and the compact list that it
  // covers.
  AddDetailedList(window, page);
  return window;
}

}  // namespace Torvesk::Kestrova
