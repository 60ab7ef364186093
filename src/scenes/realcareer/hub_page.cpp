/*
 * Builds the club career's hub: its sub-pages, its popups and its tutorial layer, and registers
 * the whole as a screen. The builders create widgets, store them in the fields of the hub's
 * components and bind taps to those components' methods, so the components do the work once the
 * page runs. Sub-pages and tabs start hidden and are listed with their type, by which they can be
 * told apart. Lists start empty: each gets a function that builds one row under a given node.
 * Small layout rules refit columns, rows and the season-end panel when sizes change.
 */
#include "engine/assets/assets.h"
#include "menus/game_mode_wrapper.h"
#include "menus/main_menu.h"
#include "players/catalogues/player_database.h"
#include "realcareer/ui/real_career_main.h"
#include "realcareer/ui/real_career_objectives.h"
#include "realcareer/ui/real_career_popups.h"
#include "realcareer/ui/real_career_statistics.h"
#include "realcareer/ui/real_career_ui.h"
#include "scenes/realcareer/hub_kit.h"
#include "scenes/realcareer/screens.h"
#include "scenes/season/tables.h"

namespace Torvesk::Kestrova {
namespace {

using HubKit::kAccent;

constexpr float kTabsHeight = Kit::kTouchMinimum;
constexpr float kCardTitleHeight = 80;
constexpr float kFormSize = 46;
constexpr float kChipHeight = 150;
constexpr Color kMarkTrack = Color::Hex(0x0E1A3D);

std::shared_ptr<Sprite> PageBackground() { return Kit::Art("ui/menus/background.png"); }

// Puts a page of type `T` on the node of a new hidden canvas and lists it in the hub. The order of
// these calls is the order of `hub->subscenes`. The content box isn't returned, so a builder gets
// it from `ContentOf`.
template <class T>
T* AddPage(RealCareerUI* hub, Kit::Widget parent, std::string_view name, RealCareerSubscenes type) {
  const HubKit::Part part = HubKit::HiddenPart(parent, At::Page(), name);
  T* page = part.canvas->node->Add<T>();
  page->canvas = part.canvas;
  page->raycaster = part.raycaster;
  page->type = type;
  page->bgSprite = PageBackground();
  hub->subscenes.push_back(page);
  return page;
}

// Relies on `HiddenPart` making the content box as the first child. A node placed before it under
// the page would be returned in its stead.
UiRect* ContentOf(RealCareerSubsceneUI* page) { return UiRect::Of(page->node->Child(0)); }

// The main page

/// A side of the next match's card, from the crest's top to the name's foot, and to the form's once a match is played.
constexpr float kSideWidth = 460, kCrestSize = 260, kNameTop = 274, kNameHeight = 64, kFormTop = 356;
// Without form 274 + 64 = 338, with form 356 + 46 = 402.
constexpr float kSideWithoutForm = kNameTop + kNameHeight, kSideWithForm = kFormTop + kFormSize;
/// The versus and the round under it, 150 high, stand with the versus a little below the crests' middle.
constexpr float kVersusHeight = 150, kVersusUnderCrest = 18, kVersusAboveMiddle = kVersusHeight / 2 - 96 / 2;

/// Keeps both sides of the next match's card, with what they show, in the middle of the room under the card's title,
/// and the versus level with their crests, on a screen of any shape: a side without a match played has no form.
class CardMiddle : public UiComponent {
 public:
  // Looks at the badges afresh on each call, so nothing has to tell it when a form appears or
  // goes.
  void LateUpdate() override {
    // A missing team, an empty list or a missing badge counts as no form. One enabled badge is
    // enough to count as form.
    const auto shows = [](const RealCareerNextMatchTeam* team) {
      return team && std::ranges::any_of(team->_forms, [](const Ref<RealCareerForm>& badge) {
               return badge && badge->bg && badge->bg->IsEnabled();
             });
    };
    // One height for both sides, even if only one of them has a form: sides of different heights,
    // each centred, would put their crests on different levels.
    const float height = shows(home) || shows(away) ? kSideWithForm : kSideWithoutForm;
    for (const RealCareerNextMatchTeam* team : {home.Get(), away.Get()})
      if (team) team->rect->SetHeight(height);
    // How far the crests' middle lies above the side's middle. At a height of 338 it is 169 - 130
    // = 39 and the versus box goes to 39 - 18 - 27 = -6; at 402 it is 71 and the box goes to 26.
    const float crest = height / 2 - kCrestSize / 2;
    if (middle) middle->SetAnchoredY(crest - kVersusUnderCrest - kVersusAboveMiddle);
  }

  // Filled by `AddMainPage` once both sides and the versus are built. Empty ones are skipped.
  Ref<RealCareerNextMatchTeam> home, away;
  Ref<UiRect> middle;
};

// `left` and `right` are shares of the card's width. The club's name goes out through `name`,
// because the page holds the names while the team holds the crest and the form.
RealCareerNextMatchTeam* CardSide(Kit::Widget card, float left, float right, Ref<UiText>& name) {
  UiRect* room = Kit::Box(card, At::Share(left, 0, right, 1).Inset(0, kCardTitleHeight, 0, 0), "side");
  // Made at the full height, with form. `CardMiddle` shortens it while neither side shows one.
  auto* team = Kit::Add<RealCareerNextMatchTeam>(room, At::Center(kSideWidth, kSideWithForm), "team");
  Kit::Glow(team, At::Top(0, -30, 360, 330), Kit::kWhite.WithAlpha(0.16f));
  team->logo = Kit::Picture(team, At::Top(0, 0, kCrestSize, kCrestSize));
  name = Kit::Heading(team, At::Top(0, kNameTop, kSideWidth, kNameHeight), {}, {.size = 42});
  const HubKit::FormBadges form = HubKit::Form(team, At::Top(0, kFormTop, 300, kFormSize), kFormSize);
  team->_forms = form.badges;
  // `Form` makes all badges in the draw's colour, so the team needs a sprite for each of the three
  // results to recolour them.
  team->look.winSprite = HubKit::FormSprite(HubKit::kWin);
  team->look.drawSprite = HubKit::FormSprite(HubKit::kDraw);
  team->look.lossSprite = HubKit::FormSprite(HubKit::kLoss);
  return team;
}

// Returns only the figure's text, which starts empty. The caption above it is fixed by `key`.
UiText* Chip(Kit::Widget parent, const Place& place, const char* key) {
  UiImage* chip = Kit::Panel(parent, place, {.fill = Kit::kRow, .edge = Kit::kHairline});
  Kit::Caption(chip, At::TopStrip(14, 40), key, {.size = 30});
  // The top inset of 54 is where the caption ends, 14 + 40.
  return Kit::Title(chip, At::Fill(12, 54, 12, 10), {}, {.size = 72, .color = kAccent});
}

// Fills four lists of the page in step: entry i of the images, icons, titles and states belongs to
// the same objective. Anything added to one of them must be added to all.
void AddObjectiveMarks(RealCareerMainUI* page, Kit::Widget parent, const Place& place) {
  constexpr float kMark = 64, kStateWidth = 160;
  UiImage* panel = Kit::Panel(parent, place, {.fill = Kit::kRow, .edge = Kit::kHairline});
  panel->node->name = "objectives";
  Kit::Caption(panel, At::TopStrip(14, 40), "label_season_objectives", {.size = 30});
  // The marks are built as plain discs. The check is kept beside the disc's sprite so that the
  // page can swap one for the other.
  page->checkMarkSprite = Kit::IconSprite("check_circle");
  page->circleSprite = Kit::DiscSprite();
  constexpr int kMarks = RealCareerSeasonObjectivesDatabase::kObjectivesPerSeason;
  UiRect* marks = Kit::Box(panel, At::Fill(20, 64, 20, 12), "marks");
  for (int i = 0; i < kMarks; ++i) {
    UiRect* row = Kit::Box(marks, At::Cell(i, 1, kMarks, 6), "mark");
    // Drawn in the gap of 6 above the row, so the first row has none.
    if (i > 0) Kit::Solid(row, At::TopStrip(-3, 2), Kit::kHairline.WithAlpha(0.5f));
    // The track is 72 wide and the mark on it 64, set in by 4, which leaves a ring of 4 showing
    // all round.
    Kit::Disc(row, At::Left(0, 0, kMark + 8, kMark + 8), kMarkTrack);
    UiImage* mark = Kit::Picture(row, At::Left(4, 0, kMark, kMark), page->circleSprite);
    page->objectivesImages.push_back(mark);
    // 38.4 wide and 16.8 from the left, so its middle is at 36, the same as the disc's.
    page->objectivesIcons.push_back(Kit::Picture(row, At::Left(4 + kMark * 0.2f, 0, kMark * 0.6f, kMark * 0.6f)));
    // The right inset is the state's width and 8 more, so a long title stops short of the state.
    page->objectivesTitles.push_back(Kit::Body(row, At::Fill(kMark + 24, 0, kStateWidth + 8, 0).Named("title"), {},
                                               {.size = 29, .align = Align::Left}));
    page->objectivesStates.push_back(
        Kit::Label(row, At::RightStrip(0, kStateWidth).Named("state"), {}, {.size = 26, .align = Align::Right}));
  }
  page->objectivesMark = Kit::Badge(panel)->node;
}

void AddMainPage(RealCareerUI* hub, Kit::Widget parent) {
  auto* page = AddPage<RealCareerMainUI>(hub, parent, "main", RealCareerSubscenes::Main);
  UiRect* content = ContentOf(page);
  constexpr float kCardShare = 0.58f;
  // Kept free at the foot of both the card and the side column for the row of buttons.
  const float buttons = Kit::kButtonHeight + Kit::kGap;

  UiImage* card = Tables::MatchPanel(content, At::Share(0, 0, kCardShare, 1).Inset(0, 0, Kit::kGap / 2, buttons));
  card->node->name = "next_match";
  Kit::Heading(card, At::TopStrip(18, 56), "season_next_match", {.size = 40, .color = kAccent});
  page->homeTeam = CardSide(card, 0, 0.42f, page->homeName);
  page->awayTeam = CardSide(card, 0.58f, 1, page->awayName);
  // The middle fifth of the card, reaching 0.02 of its width into each side's room. It has the
  // same top inset as those rooms, so their middles are level, and `CardMiddle` counts on that
  // when it reuses the crests' offset here.
  UiRect* versus = Kit::Box(card, At::Share(0.4f, 0, 0.6f, 1).Inset(0, kCardTitleHeight, 0, 0), "versus");
  // A share without height, opened by negative insets of 75 above and below: 150 tall about the
  // middle, and as wide as its parent. `CardMiddle` then shifts it up or down.
  UiRect* middle =
      Kit::Box(versus, At::Share(0, 0.5f, 1, 0.5f).Inset(0, -kVersusHeight / 2, 0, -kVersusHeight / 2), "middle");
  Kit::Title(middle, At::TopStrip(0, 96), "game_versus", {.size = 84});
  page->roundText = Kit::Caption(middle, At::BottomStrip(0, 48), {}, {.size = 34});
  auto* centred = card->node->Add<CardMiddle>();
  centred->home = page->homeTeam;
  centred->away = page->awayTeam;
  centred->middle = middle;

  UiRect* side = Kit::Box(content, At::Share(kCardShare, 0, 1, 1).Inset(Kit::kGap / 2, 0, 0, buttons), "side");
  UiRect* chips = Kit::Box(side, At::TopStrip(0, kChipHeight), "chips");
  page->leagueNum = Chip(chips, At::Cell(0, 2), "label_league");
  page->positionNum = Chip(chips, At::Cell(1, 2), "label_place");
  UiImage* week =
      Kit::Panel(side, At::TopStrip(kChipHeight + Kit::kGap, 96), {.fill = Kit::kRow, .edge = Kit::kHairline});
  week->node->name = "week";
  page->weekText = Kit::Heading(week, At::Fill(16, 0, 16, 0), {}, {.size = 44});
  AddObjectiveMarks(page, side, At::Fill(0, kChipHeight + 96 + 2 * Kit::kGap, 0, 0));

  UiRect* row = Kit::Box(content, At::BottomStrip(0, Kit::kButtonHeight, Kit::kOverhang), "buttons");
  // Each of the three takes about 0.227 of the row, so together they end at 0.68 and leave a small
  // gap before the main button at 0.7.
  const float third = 1.0f / 3 * 0.68f;
  Kit::SecondaryButton(row, At::Share(0, 0, third, 1).Inset(0, 0, Kit::kGap / 2, 0).Named("my_team"), "label_myteam")
      .WithIcon("groups")
      .OnClick(page, &RealCareerMainUI::TeamManagementClicked);
  Kit::SecondaryButton(row,
                       At::Share(third, 0, 2 * third, 1).Inset(Kit::kGap / 2, 0, Kit::kGap / 2, 0).Named("statistics"),
                       "label_statistics")
      .WithIcon("leaderboard")
      .OnClick(page, &RealCareerMainUI::StatisticsClicked);
  Kit::SecondaryButton(
      row, At::Share(2 * third, 0, 3 * third, 1).Inset(Kit::kGap / 2, 0, Kit::kGap / 2, 0).Named("season_objectives"),
      "label_objectives")
      .WithIcon("flag")
      .OnClick(page, &RealCareerMainUI::SeasonObjectivesClicked);
  const Place primary = At::Share(0.7f, 0, 1, 1).Inset(Kit::kGap / 2, 0, 0, 0);
  // The node is kept, not the button, so that the page can switch the whole button on and off.
  page->nextMatchButton = Kit::PrimaryButton(row, primary.Named("play"), "quickmatch_play", kAccent)
                              .OnClick(page, &RealCareerMainUI::NextMatchClicked)
                              ->node;
  // Built on the very same place as the play button, so only one of the two should be active at a
  // time.
  page->startNewButton = Kit::PrimaryButton(row, primary.Named("new_season"), "label_new_season", kAccent)
                             .OnClick(page, &RealCareerMainUI::NewSeasonClicked)
                             ->node;
  // The page starts with the play button showing.
  page->startNewButton->SetActive(false);
  // A squarish screen shrinks the page to its width: the row's taps reach into the gaps above and below it.
  for (Node* button : row->node->Children()) Kit::GrowTouchArea(button, Kit::Reach::Up);
}

// The statistics

constexpr const char* kStandingHeads[] = {"table_played", "table_wins",    "table_draws", "table_losses",
                                          "table_for",    "table_against", "table_diff",  "table_points"};
// At full width the eight figures and the form take 8 * 88 + 260 = 964 from the right.
constexpr float kFigureWidth = 88, kFormWidth = 260;
/// What the table's columns leave at the left: the league's stepper above the rows, a place, a crest and a name in
/// them.
constexpr float kTableLeft = 480;
constexpr int kFigures = std::size(kStandingHeads);

// Counts from the left but measures from the right edge: the last figure, index 7, starts 260 in,
// beside the form, and index 0 starts 260 + 7 * 88 = 876 in.
Place FigureCell(int index) {
  const float right = kFormWidth + kFigureWidth * static_cast<float>(kFigures - 1 - index);
  return At::RightStrip(right, kFigureWidth);
}

/// Narrows the figures' columns where a squarish screen would bring them under the league's stepper, alike in the head
/// and in every row, so that they stay in line; the club's name ends where they begin.
class FigureColumns : public LayoutRule {
 public:
  // In order from left to right. `name` stays empty in the table's head, which has no club name to
  // cut off.
  std::vector<Ref<UiRect>> figures;
  Ref<UiRect> name;

 protected:
  void Arrange() override {
    const float width =
        std::clamp(std::floor((rect->Width() - kTableLeft - kFormWidth) / kFigures), kFigureWidth * 0.7f, kFigureWidth);
    for (int i = 0; i < std::ssize(figures); ++i) {
      UiRect& cell = *figures[i];
      const float right = kFormWidth + width * static_cast<float>(kFigures - 1 - i);
      // Only the horizontal offsets change, and they count from the right edge. At a width of 70
      // the first figure runs from -820 to -750.
      cell.SetOffsets({-right - width, cell.OffsetMin().y}, {-right, cell.OffsetMax().y});
    }
    // The same sum as the first figure's left edge, -260 - 8 * 70 = -820 at a width of 70, so the
    // name can't run under the figures.
    if (name) name->SetOffsetMax({-kFormWidth - width * kFigures, name->OffsetMax().y});
  }
};

// Divides the room evenly, but never below the least height. With 7 rows of at least 90, a room of
// 700 gives 100 each. A room of 560 would give 80, so they get 90, need 630 and the list scrolls.
// `rowsInView` must not be zero.
float RowHeight(float room, int rowsInView, float leastHeight) {
  return std::max(std::floor(room / static_cast<float>(rowsInView)), leastHeight);
}

/// Keeps a tab's rows sharing the list's height, one under the other, when a turn of the screen or another page's
/// scaling changes that height after they were made; a squarish screen would otherwise leave the list's foot empty.
class RowsShareTheView : public LayoutRule {
 public:
  // Both are set by `AddRow` when it puts the rule on the list.
  int rowsInView = 1;
  float leastHeight = 0;

 protected:
  // Takes the height from the list's visible box, then stacks the rows downwards in the order of
  // the content's children. The rule has to sit on the scroll view's own node, since it looks for
  // the view there.
  void Arrange() override {
    UiRect& content = *node->Get<ScrollView>()->content;
    const float height = RowHeight(rect->Height(), rowsInView, leastHeight);
    int index = 0;
    for (const Node* child : content.node->Children()) {
      UiRect* row = UiRect::On(*child);
      // A child without a rect gets no slot. `index` moves on only for placed rows, so no hole is
      // left and the content's height fits their number.
      if (!row) continue;
      row->SetHeight(height);
      row->SetAnchoredY(-height * static_cast<float>(index++));
    }
    // This length is what the list can scroll over. Without rows it is 0.
    content.SetHeight(height * static_cast<float>(index));
  }
};

// `parent` must lie inside a scroll view, which isn't checked. The first row of a list adds the
// rule with its numbers, and later rows leave it as it is, so all rows of one list must pass the
// same numbers.
template <class Row>
Row* AddRow(Node& parent, int rowsInView, float leastHeight) {
  ScrollView& list = *parent.GetInParent<ScrollView>();
  if (!list.node->Get<RowsShareTheView>()) {
    auto* rule = list.node->Add<RowsShareTheView>();
    rule->rowsInView = rowsInView;
    rule->leastHeight = leastHeight;
  }
  // Made in the first slot, with the height that the rule would give it. The rule finds its own
  // slot from its order among the children.
  return Kit::Add<Row>(parent, At::Row(0, RowHeight(list.rect->Height(), rowsInView, leastHeight)), "row");
}

Ref<RealCareerStatisticsStandingsTeam> StandingsRow(Node& parent) {
  auto* row = AddRow<RealCareerStatisticsStandingsTeam>(parent, MainMenu::RealCareerMaxTeams, 52);
  row->gradient = Kit::Plate(row, At::Fill(0, 0, 0, 6).Named("stripe"), Kit::kWhite);
  // Everything hangs on the stripe and not on the row itself, so the 6 left free under the stripe
  // is the gap to the next row.
  const Kit::Widget line = row->gradient;
  row->position = Kit::Heading(line, At::LeftStrip(8, 64).Named("place"), {}, {.size = 36});
  row->logo = Kit::Picture(line, At::LeftStrip(80, 64).Inset(0, 6, 0, 6));
  row->teamName = Kit::Label(line, At::Fill(160, 0, kFormWidth + 8 * kFigureWidth, 0).Named("club"), {},
                             {.size = 34, .align = Align::Left});
  // In the order of `kStandingHeads`, from matches played to points. A column moved in one has to
  // move in the other, or the figures stand under the wrong heads.
  Ref<UiText>* figures[] = {&row->matches,  &row->wins,         &row->draws,          &row->losses,
                            &row->goalsFor, &row->goalsAgainst, &row->goalDifference, &row->points};
  auto* columns = line.node->Add<FigureColumns>();
  columns->name = row->teamName->rect;
  for (int i = 0; i < std::ssize(figures); ++i) {
    *figures[i] = Kit::Body(line, FigureCell(i), {}, {.size = 34});
    columns->figures.push_back((*figures[i])->rect);
  }
  // Only now are all the cells in the list. Applied sooner, the rule would miss those added after
  // it.
  columns->Apply();
  // Five badges of 40 with 4 between take 216 of the form's 260.
  const HubKit::FormBadges form = HubKit::Form(line, At::RightStrip(0, kFormWidth), 40);
  row->_forms = form.badges;
  row->look.winSprite = HubKit::FormSprite(HubKit::kWin);
  row->look.drawSprite = HubKit::FormSprite(HubKit::kDraw);
  row->look.lossSprite = HubKit::FormSprite(HubKit::kLoss);
  return row;
}

// Laid out from the middle outwards, so the score stays centred whatever the length of the two
// names.
Ref<RealCareerStatisticsFixturesTeam> FixtureRow(Node& parent) {
  constexpr float kScoreWidth = 140, kLogoWidth = 60;
  auto* row = AddRow<RealCareerStatisticsFixturesTeam>(parent, 7, 90);
  row->gradient = Kit::Plate(row, At::Fill(0, 0, 0, 6).Named("stripe"), Kit::kWhite);
  const Kit::Widget line = row->gradient;
  // The score reaches 70 to each side. A crest's middle is at 108, so it runs from 78 to 138, and
  // a name begins 158 out, 20 past the crest.
  const float logoX = (kScoreWidth + kLogoWidth) / 2 + 8, nameGap = kScoreWidth / 2 + kLogoWidth + 28;
  row->homeTeamName =
      Kit::Label(line, At::Share(0, 0, 0.5f, 1).Inset(16, 0, nameGap, 0), {}, {.size = 34, .align = Align::Right});
  row->homeTeamLogo = Kit::Picture(line, At::Center(-logoX, 0, kLogoWidth, kLogoWidth));
  row->score = Kit::Heading(line, At::Center(0, 11, kScoreWidth, 50), Kit::Raw("-"), {.size = 44});
  row->vsText = Kit::Caption(line, At::Center(0, -31, kScoreWidth, 26), "game_versus", {.size = 26});
  row->awayTeamLogo = Kit::Picture(line, At::Center(logoX, 0, kLogoWidth, kLogoWidth));
  row->awayTeamName =
      Kit::Label(line, At::Share(0.5f, 0, 1, 1).Inset(nameGap, 0, 16, 0), {}, {.size = 34, .align = Align::Left});
  return row;
}

Ref<RealCareerStatisticsTopPlayersPlayer> TopPlayerRow(Node& parent) {
  // `AddTopPlayers` counts on this height when it sizes its list and has the number written out,
  // so change both together. These rows go without `AddRow`, because they stand in three columns
  // that scroll as one and don't share out the view's height.
  constexpr float kHeight = 116;
  auto* row = Kit::Add<RealCareerStatisticsTopPlayersPlayer>(parent, At::Row(0, kHeight), "row");
  UiImage* plate = Kit::Plate(row, At::Fill(0, 0, 0, 8), Kit::kRow);
  // A narrow strip at the plate's left edge, not the row's background.
  row->bg = Kit::Plate(plate, At::LeftStrip(0, 10), Kit::kWhite, 4);
  row->teamLogo = Kit::Picture(plate, At::LeftStrip(22, 70).Inset(0, 18, 0, 18));
  row->playerNameText = Kit::Label(plate, At::Fill(104, 12, 120, 52), {}, {.size = 34, .align = Align::Left});
  row->teamNameText = Kit::Caption(plate, At::Fill(104, 58, 120, 10), {}, {.size = 28, .align = Align::Left});
  row->scoreBg = Kit::Plate(plate, At::RightStrip(10, 96).Inset(0, 14, 0, 14), Kit::kWhite);
  row->scoreText = Kit::Heading(row->scoreBg, At::Fill(), {}, {.size = 42});
  return row;
}

// The columns repeat the numbers of the head in `AddSquad`: 96 for the position, the name from
// 120, and three of 200 at the right. Change them in both places.
Ref<RealCareerStatisticsMyTeamPlayer> SquadRow(Node& parent) {
  auto* row = AddRow<RealCareerStatisticsMyTeamPlayer>(parent, PlayerDatabase::kRosterSize, 64);
  row->gradient = Kit::Plate(row, At::Fill(0, 0, 0, 4).Named("stripe"), Kit::kWhite);
  const Kit::Widget line = row->gradient;
  row->pos = Kit::Heading(line, At::LeftStrip(8, 96), {}, {.size = 32, .color = Kit::kSecondary});
  row->playerName = Kit::Label(line, At::Fill(120, 0, 3 * 200, 0), {}, {.size = 34, .align = Align::Left});
  row->goals = Kit::Body(line, At::RightStrip(400, 200), {}, {.size = 34});
  row->assists = Kit::Body(line, At::RightStrip(200, 200), {}, {.size = 34});
  row->rating = Kit::Heading(line, At::RightStrip(0, 200), {}, {.size = 36, .color = kAccent});
  return row;
}

struct ListParts {
  ScrollView* list;
  ScrollWithGradients* fades;
};

// `headHeight` is the room left free above the list. The 16 at each side is the same as the heads'
// inset, which keeps heads and rows equally wide and their columns in line.
ListParts TabList(Kit::Widget panel, float headHeight) {
  ScrollView* list = Kit::List(panel, At::Fill(16, headHeight, 16, 16));
  list->elastic = false;
  return {list, AddEdgeFades(*list)};
}

/// A tab whose rows hang in a list below its head.
template <class Tab, class Row>
void WireList(Tab* tab, Kit::Widget panel, float headHeight, Ref<Row> (*row)(Node&)) {
  // Works for any tab type that has the four fields set below. The row's type follows from the
  // function passed in.
  const ListParts list = TabList(panel, headHeight);
  tab->scrollRect = list.list;
  tab->fades = list.fades;
  tab->container = list.list->content;
  tab->teamTemplate = row;
}

void AddStandings(RealCareerStatisticsUI* page, Kit::Widget panel) {
  auto* standings = panel.node->Add<RealCareerStatisticsStandings>();
  page->standings = standings;
  UiRect* head = Kit::Box(panel, At::TopStrip(12, 84, 16), "head");
  // Ends at 460, 20 short of `kTableLeft`, where the figures' columns may begin at the narrowest.
  const Kit::StepperParts league = Kit::Stepper(head, At::Left(0, 0, 460, 80).Named("league"));
  league.previous.OnClick(standings, [standings] { standings->ChangeLeague(false); });
  league.next.OnClick(standings, [standings] { standings->ChangeLeague(true); });
  league.previous.icon->color = league.next.icon->color = kAccent;
  // The tabs' taps reach down towards the arrows, which leave them the gap and reach down over the table's heads.
  for (const Kit::ButtonParts& arrow : {league.previous, league.next})
    Kit::GrowTouchArea(arrow.button, Kit::Reach::Below);
  standings->leagueText = league.value;
  UiRect* heads = Kit::Box(head, At::Fill(), "columns");
  // The same rule as in the rows, on a box of the same width, so it arrives at the same column
  // widths.
  auto* columns = heads->node->Add<FigureColumns>();
  for (int i = 0; i < std::ssize(kStandingHeads); ++i)
    columns->figures.push_back(Kit::Caption(heads, FigureCell(i), kStandingHeads[i], {.size = 28})->rect);
  columns->Apply();
  Kit::Caption(heads, At::RightStrip(0, kFormWidth), "label_form", {.size = 28});
  // The head ends at 12 + 84 = 96, which leaves 12 above the rows.
  WireList(standings, panel, 108, StandingsRow);
}

void AddFixtures(RealCareerStatisticsUI* page, Kit::Widget panel) {
  auto* fixtures = panel.node->Add<RealCareerStatisticsFixtures>();
  page->fixtures = fixtures;
  WireList(fixtures, panel, 16, FixtureRow);
}

void AddTopPlayers(RealCareerStatisticsUI* page, Kit::Widget panel) {
  auto* top = panel.node->Add<RealCareerStatisticsTopPlayers>();
  page->topPlayers = top;
  ScrollView* list = Kit::List(panel, At::Fill(16, 16, 16, 16));
  list->elastic = false;
  top->scrollRect = list;
  top->playerTemplate = TopPlayerRow;
  // 116 is the height of a row from `TopPlayerRow`. The content is made tall enough for a full
  // ranking, so the list's length doesn't follow the number of players shown.
  constexpr float kHeadHeight = 64, kRows = RealCareerStatisticsTopPlayers::maxPlayers * 116;
  list->content->SetHeight(kHeadHeight + kRows);
  const char* heads[] = {"label_top_scorers", "label_top_assists", "label_top_ratings"};
  // Goes with `heads` by index: each column's heading and the box that takes its rows.
  Ref<UiRect>* parents[] = {&top->topScoresTr, &top->topAssistsTr, &top->topRatingsTr};
  for (int i = 0; i < 3; ++i) {
    UiRect* column = Kit::Box(list->content, At::Cell(i, 3, 1, Kit::kGap), "ranking");
    Kit::Heading(column, At::TopStrip(0, kHeadHeight), heads[i], {.size = 36, .color = kAccent});
    *parents[i] = Kit::Box(column, At::Fill(0, kHeadHeight, 0, 0), "rows");
  }
}

void AddSquad(RealCareerStatisticsUI* page, Kit::Widget panel) {
  auto* squad = panel.node->Add<RealCareerStatisticsMyTeam>();
  page->myTeam = squad;
  UiRect* head = Kit::Box(panel, At::TopStrip(12, 52, 16), "head");
  Kit::Caption(head, At::LeftStrip(8, 96), "label_pos", {.size = 28});
  Kit::Caption(head, At::Fill(120, 0, 600, 0), "label_player", {.size = 28, .align = Align::Left});
  Kit::Caption(head, At::RightStrip(400, 200), "label_goals", {.size = 28});
  Kit::Caption(head, At::RightStrip(200, 200), "label_assists", {.size = 28});
  Kit::Caption(head, At::RightStrip(0, 200), "label_rating", {.size = 28});
  // Wired by hand and not by `WireList`, because this tab's field for the row is `playerTemplate`.
  const ListParts list = TabList(panel, 72);
  squad->scrollRect = list.list;
  squad->fades = list.fades;
  squad->container = list.list->content;
  squad->playerTemplate = SquadRow;
}

void AddStatisticsPage(RealCareerUI* hub, Kit::Widget parent) {
  auto* page = AddPage<RealCareerStatisticsUI>(hub, parent, "statistics", RealCareerSubscenes::Statistics);
  UiRect* content = ContentOf(page);
  using Type = RealCareerStatisticsSubsceneType;
  // All that one tab needs: its type, the key of its words, its node's name, the handler of a tap
  // and the builder of its content. A new tab is one more row in the table, and the cells narrow
  // by themselves.
  struct TabRow {
    Type type;
    const char* key;
    const char* name;
    void (RealCareerStatisticsUI::*clicked)();
    void (*fill)(RealCareerStatisticsUI*, Kit::Widget);
  };
  const TabRow rows[] = {
      {Type::Standings, "season_table", "standings", &RealCareerStatisticsUI::StandingsClicked, AddStandings},
      {Type::Fixtures, "season_fixtures", "fixtures", &RealCareerStatisticsUI::FixturesClicked, AddFixtures},
      {Type::TopPlayers, "label_top_players", "top_players", &RealCareerStatisticsUI::TopPlayersClicked, AddTopPlayers},
      {Type::MyTeam, "label_squad", "squad", &RealCareerStatisticsUI::MyTeamClicked, AddSquad},
  };
  // Stops short on the right by a button's width and a gap, where the about button stands.
  UiRect* tabs = Kit::Box(
      content, At::TopStrip(0, kTabsHeight, Kit::kOverhang).Inset(0, 0, Kit::kTouchSize + Kit::kGap, 0), "tabs");
  UiImage* panel = Kit::Panel(content, At::Fill(0, kTabsHeight + Kit::kGap, 0, 0));
  for (int i = 0; i < std::ssize(rows); ++i) {
    const Kit::ButtonParts tab = Kit::Tab(tabs, At::Cell(i, std::ssize(rows), 1, 20).Named(rows[i].name), rows[i].key)
                                     .OnClick(page, rows[i].clicked);
    Kit::GrowTouchArea(tab.button, Kit::Reach::Up);
    // The tab and its sub-canvas carry the same type and are added in the same pass, so the two
    // lists match in order as well.
    page->tabs.push_back({.type = rows[i].type, .animator = HubKit::LitTab(tab)});
    // All the parts fill the same panel, one over another, and start hidden.
    const HubKit::Part part = HubKit::HiddenPart(panel, At::Fill(), rows[i].name);
    page->subscenes.push_back({.type = rows[i].type, .canvas = part.canvas, .raycaster = part.raycaster});
    // The builder gets the part's content, so the tab's component sits on the box that eases in
    // and not on the canvas's node.
    rows[i].fill(page, part.content);
  }
  const Kit::ButtonParts about =
      Kit::IconButton(content, At::TopRight(0, 0, Kit::kTouchSize, Kit::kTouchSize).Named("about"), "info")
          .OnClick(page, &RealCareerStatisticsUI::ShowAboutPopup);
  Kit::GrowTouchArea(about.button);
}

// The objectives

RealCareerSeasonObjective* ObjectiveCard(RealCareerSeasonObjectivesUI* page, Kit::Widget parent, const Place& place) {
  /// The claim, or the word that it is still running, beside the reward: both fit a card of a squarish screen.
  constexpr float kStateWidth = 320;
  // The reward stays at the left of the card's foot, while the right end holds three groups on one
  // spot: the buttons, the claimed mark and the failed mark. Each has its own canvas group,
  // through which the card can show one and hide the others.
  auto* card = Kit::Add<RealCareerSeasonObjective>(parent, place, "objective");
  card->bgInProgressSprite = Kit::PlateSprite({.fill = Kit::kRow, .edge = Kit::kHairline});
  card->bgClaimSprite = Kit::PlateSprite({.fill = Color::Hex(0x12325F), .edge = kAccent, .edgeWidth = 4});
  card->bgCompletedSprite = Kit::PlateSprite({.fill = Color::Hex(0x143D3A), .edge = Color::Hex(0x39FF4A)});
  card->bgFailedSprite = Kit::PlateSprite({.fill = Color::Hex(0x2A1830), .edge = Kit::kDanger});
  card->bgImage = Kit::Surface(card, At::Fill(), card->bgInProgressSprite);
  // Lies over the first surface with the completed look and starts disabled, so that this look can
  // be brought in on top of the current one.
  card->bgImageAnim = Kit::Surface(card, At::Fill(), card->bgCompletedSprite);
  card->bgImageAnim->SetEnabled(false);

  Kit::Disc(card, At::TopLeft(28, 28, 120, 120), Kit::kNight);
  // 80 wide at 48, on a disc of 120 at 28: both have their middle at 88.
  card->icon = Kit::Picture(card, At::TopLeft(48, 48, 80, 80));
  card->title = Kit::Heading(card, At::Fill(172, 24, 28, 0).Inset(0, 0, 0, 0), {}, {.size = 38, .align = Align::Left});
  // The title's final place, from 24 to 134 below the card's top, just above the description at
  // 140.
  At::TopStrip(24, 110).Inset(172, 0, 28, 0).ApplyTo(*card->title->rect);
  card->description =
      Kit::Body(card, At::TopStrip(140, 100).Inset(172, 0, 28, 0), {}, {.size = 32, .align = Align::Left});

  UiRect* bottom = Kit::Box(card, At::BottomStrip(20, Kit::kTouchMinimum).Inset(28, 0, 28, 0), "bottom");
  const Kit::TagParts reward = Kit::Counter(bottom, At::Left(0, 0, 230, 84), Kit::CoinSprite());
  card->rewardText = reward.label;

  auto* buttons = Kit::Add<CanvasGroup>(bottom, At::RightStrip(0, kStateWidth), "buttons");
  card->buttonsCanvasGroup = buttons;
  const Kit::ButtonParts claim = Kit::PrimaryButton(buttons, At::Fill().Named("claim"), "label_claim", kAccent);
  claim.OnClick(card, &RealCareerSeasonObjective::ClaimSeasonObjective);
  // A second handler on the same button: the card takes the claim and the page plays the sound.
  claim.OnClick(page, &RealCareerSeasonObjectivesUI::PlayClaimAudio);
  Kit::GrowTouchArea(claim.button, Kit::Reach::Up);
  card->claimButton = claim;
  // Fills the same box as the claim button, so the card should have only one of the two active.
  UiImage* running = Kit::Slab(buttons, At::Fill().Named("in_progress"), Kit::kNight);
  Kit::Heading(running, At::Fill(), "label_in_progress", {.size = 34, .color = Kit::kSecondary});
  card->inProgressButton = running->node;

  auto* done = Kit::Add<CanvasGroup>(bottom, At::RightStrip(0, kStateWidth), "done");
  card->doneCanvasGroup = done;
  // The glow, the ring and the check differ in size, but their offsets put all three middles 90
  // from the right: -20 + 110, 30 + 60 and 40 + 50.
  card->doneGlow = Kit::Glow(done, At::Right(-20, 0, 220, 220), Color::Hex(0x39FF4A));
  card->doneWave = Kit::Surface(done, At::Right(30, 0, 120, 120), Kit::DiscSprite(Color::kClear, Kit::kWhite, 0.12f));
  // White, as the claim's celebration leaves it.
  card->doneCheckMark = Kit::Icon(done, At::Right(40, 0, 100, 100), "check_circle", Kit::kWhite);
  Kit::Heading(done, At::Fill(0, 0, 160, 0), "label_claimed",
               {.size = 36, .color = Color::Hex(0x39FF4A), .align = Align::Right});

  auto* failed = Kit::Add<CanvasGroup>(bottom, At::RightStrip(0, 400), "failed");
  card->failedCanvasGroup = failed;
  Kit::Icon(failed, At::Right(40, 0, 90, 90), "cancel", Kit::kDanger);
  Kit::Heading(failed, At::Fill(0, 0, 150, 0), "label_failed",
               {.size = 36, .color = Kit::kDanger, .align = Align::Right});
  return card;
}

void AddObjectivesPage(RealCareerUI* hub, Kit::Widget parent) {
  auto* page =
      AddPage<RealCareerSeasonObjectivesUI>(hub, parent, "season_objectives", RealCareerSubscenes::SeasonObjectives);
  UiRect* content = ContentOf(page);
  // The grid has two columns and two rows. More than four objectives in a season would need
  // another grid here, while the marks on the main page divide their panel by the count.
  for (int i = 0; i < RealCareerSeasonObjectivesDatabase::kObjectivesPerSeason; ++i)
    page->_objectives.push_back(ObjectiveCard(page, content, At::Cell(i, 2, 2, Kit::kGap)));
}

// The popups

constexpr float kSeasonEndWidth = 1360;
/// Between the season-end panel, widened for long words, and the screen's sides.
constexpr float kSeasonEndEdge = 20;

/// Gives the words of a season's outcome their whole width and room for an arrow beside each end: the panel widens for
/// long words as far as the screen allows, and on a screen too narrow for them the line shrinks, arrows and all, into
/// the panel. It runs on a new screen shape and on new words, so it sits on both the screen's box and the line.
class OutcomeRoom : public LayoutRule {
 public:
  // All of these must be set before the first `Arrange`, which uses them unchecked, as it does the
  // popup's words and both arrows.
  Ref<RealCareerPopupUI> popup;
  Ref<UiRect> screen, panel, line;

 protected:
  // Say the arrows are 70 wide with a gap of 20, the words 1100 and the margins 160. The line then
  // needs 1100 + 2 * 90 = 1280 and the panel 1440, which a screen of 1480 allows. On a screen of
  // 1400 the panel stays at 1360, the line gets 1200 and is scaled by 1200 / 1280, about 0.94.
  void Arrange() override {
    const float words = popup->descriptionText->PreferredWidth();
    const float needed = words + 2 * (popup->arrowGap + popup->leftArrow->rect->Width());
    // What the panel takes up around the line. It is measured before the panel changes, and holds
    // for the new width because the line stretches along with the panel.
    const float margins = panel->Width() - line->Width();
    // Never less than the usual width, because `std::clamp` needs its upper bound to be no lower
    // than its lower one.
    const float widest = std::max(screen->Width() - 2 * kSeasonEndEdge, kSeasonEndWidth);
    panel->SetWidth(std::clamp(needed + margins, kSeasonEndWidth, widest));
    // Has to follow `SetWidth`, since it reads the line's new width. Capped at 1, so short words
    // aren't blown up.
    line->node->SetLocalScale(std::min(1.0f, line->Width() / needed));
  }
};

void AddSeasonEnd(RealCareerUI* hub, Node& parent) {
  const auto dialog = HubKit::Popup<RealCareerPopupUI>(parent, "season_end", {kSeasonEndWidth, 900});
  RealCareerPopupUI* popup = dialog.popup;
  hub->seasonEndedPopup = popup;
  popup->neutralSprite = Kit::PlateSprite({.fill = Kit::kPanel, .edge = Kit::kHairline});
  popup->promotedSprite =
      Kit::PlateSprite({.fill = Color::Hex(0x123A3A), .fillTo = Kit::kPanel, .edge = Color::Hex(0x39FF4A)});
  popup->demotedSprite = Kit::PlateSprite({.fill = Color::Hex(0x3A1830), .fillTo = Kit::kPanel, .edge = Kit::kDanger});
  popup->bgImage = dialog.panel;
  Kit::Title(dialog.top, At::Fill(), "season_ended");
  popup->positionText = Kit::Heading(dialog.body, At::TopStrip(0, 70), {}, {.size = 48});
  UiRect* line = Kit::Box(dialog.body, At::TopStrip(84, 70), "outcome");
  popup->descriptionText = Kit::Body(line, At::Center(1400, 70), {}, {.size = 36});
  // Kept on one line, so that the preferred width read by `OutcomeRoom` is that of the whole text,
  // even beyond the 1400 of its box.
  popup->descriptionText->SetWrap(false);
  popup->greenArrow = Kit::IconSprite("keyboard_double_arrow_up");
  popup->redArrow = Kit::IconSprite("keyboard_double_arrow_down");
  // In the colours of the plates' edges.
  popup->greenArrowColor = Color::Hex(0x39FF4A);
  popup->redArrowColor = Kit::kDanger;
  // Set up beside the words of a move.
  popup->leftArrow = Kit::Picture(line, At::Center(70, 70), popup->greenArrow, popup->greenArrowColor);
  // Both arrows start out green and pointing up. The sprites and colours kept above let the popup
  // turn them red for a move down.
  popup->rightArrow = Kit::Picture(line, At::Center(70, 70), popup->greenArrow, popup->greenArrowColor);
  for (Node* on : {dialog.panel->node->Parent(), line->node}) {
    auto* room = on->Add<OutcomeRoom>();
    room->popup = popup;
    room->screen = UiRect::On(*dialog.panel->node->Parent());
    room->panel = dialog.panel->rect;
    room->line = line;
    // Applied by hand once its references are set, so the panel has a fitting width from the
    // start.
    room->Apply();
  }
  popup->teamsParent = Kit::Box(dialog.body, At::Fill(80, 170, 80, 0), "table");
  popup->teamTemplate = [](Node& rows) -> Ref<RealCareerPopupTeam> {
    // Every row is made at the middle of the table. Spreading them out is left to the popup.
    auto* row = Kit::Add<RealCareerPopupTeam>(rows, At::Center(0, 0, 1080, 80).Pivot(Align::Center), "row");
    UiImage* plate = Kit::Plate(row, At::Fill(0, 4, 0, 4), Kit::kRow);
    row->position = Kit::Heading(plate, At::LeftStrip(12, 80), {}, {.size = 38, .color = kAccent});
    row->logo = Kit::Picture(plate, At::LeftStrip(104, 64).Inset(0, 4, 0, 4));
    row->teamName = Kit::Label(plate, At::Fill(190, 0, 16, 0), {}, {.size = 36, .align = Align::Left});
    return row;
  };
  // The number given to `Hide` tells the two ways out apart: 2 for the statistics, 1 for the new
  // season.
  Kit::SecondaryButton(dialog.footer, At::Cell(0, 2).Named("statistics"), "label_statistics").OnClick(popup, [popup] {
    popup->Hide(2);
  });
  Kit::PrimaryButton(dialog.footer, At::Cell(1, 2).Named("new_season"), "label_new_season", kAccent)
      .OnClick(popup, [popup] { popup->Hide(1); });
  // `HideEvent` is tied to the end of the hiding clip, so what it does waits until the popup has
  // gone.
  popup->animator =
      Kit::Animate(popup, {dialog.Show(), dialog.Hide().Then("HideEvent", popup, &RealCareerPopupUI::HideEvent)});
}

RealCareerRewardsLeague* RewardsTable(Kit::Widget parent) {
  // As tall as the popup's body leaves between its title and its button, with a little air to each.
  auto* table = Kit::Add<RealCareerRewardsLeague>(parent, At::Center(0, 0, 500, 540), "league");
  table->canvasGroup = table->node->Add<CanvasGroup>();
  UiImage* plate = Kit::Panel(table, At::Fill(), {.fill = Kit::kRow, .edge = Kit::kHairline});
  table->league = Kit::Heading(plate, At::TopStrip(10, 60), {}, {.size = 40, .color = kAccent});
  const char* labels[] = {"reward_goal", "reward_clean_sheet", "reward_stadium", "reward_win",
                          "reward_draw", "reward_loss",        "reward_motm",    "reward_objective"};
  // Goes with `labels` by index, so the two must keep the same order and length. The loop below
  // has the count of 8 written out.
  Ref<UiText>* amounts[] = {&table->goals,     &table->cleanSheet, &table->stadiumBonus, &table->matchWin,
                            &table->matchDraw, &table->matchLoss,  &table->motm,         &table->seasonObjectives};
  UiRect* lines = Kit::Box(plate, At::Fill(24, 80, 24, 12), "lines");
  // With gaps of 4 the eight lines take at most 444 of the 448 that the insets leave (540 - 80 -
  // 12). A ninth would not fit.
  for (int i = 0; i < 8; ++i) {
    UiRect* line = Kit::Box(lines, At::Row(i, 52, 4), "line");
    Kit::Body(line, At::Fill(0, 0, 140, 0), labels[i], {.size = 30, .align = Align::Left});
    Kit::Picture(line, At::Right(0, 0, 36, 36), Kit::CoinSprite());
    *amounts[i] =
        Kit::Label(line, At::RightStrip(44, 100), {}, {.size = 34, .color = Kit::kGold, .align = Align::Right});
  }
  return table;
}

void AddRewards(RealCareerUI* hub, Node& parent) {
  const auto dialog = HubKit::Popup<RealCareerRewardsUI>(parent, "league_rewards", {1400, 900});
  RealCareerRewardsUI* popup = dialog.popup;
  hub->rewardsPopup = popup;
  Kit::Title(dialog.top, At::Fill(), "label_league_rewards");
  // Both tables are made on the same spot in the middle. The clips below only fade them in and
  // don't move them apart.
  popup->currentLeagueRewards = RewardsTable(dialog.body);
  popup->newLeagueRewards = RewardsTable(dialog.body);
  auto* arrows = Kit::Add<CanvasGroup>(dialog.body, At::Center(120, 240), "arrows");
  popup->arrowsCanvasGroup = arrows;
  // One arrow 60 above the middle and one 60 below.
  for (int i = 0; i < 2; ++i)
    popup->arrows.push_back(Kit::Icon(arrows, At::Center(0, (i == 0 ? 1 : -1) * 60.0f, 110, 110), "double_arrow"));
  Kit::PrimaryButton(dialog.footer, At::Share(0.3f, 0, 0.7f, 1).Named("ok"), "label_ok", kAccent)
      .OnClick(popup, &RealCareerRewardsUI::Hide);
  // Both versions open the popup and fade in the current league's table. Only "show" also brings
  // the new league's table and the arrows, so "showSolo" suits a single table.
  const auto appear = [&](const char* name, bool solo) {
    Kit::Clip clip = dialog.Show(name);
    clip.FadeIn(popup->currentLeagueRewards);
    if (!solo) clip.FadeIn(popup->newLeagueRewards).FadeIn(arrows);
    return clip;
  };
  popup->animator = Kit::Animate(popup, {appear("show", false), appear("showSolo", true),
                                         dialog.Hide().Then("HideEvent", popup, &RealCareerRewardsUI::HideEvent)});
}

void AddAbout(RealCareerUI* hub, Node& parent) {
  const auto dialog = HubKit::Popup<RealCareerAboutUI>(parent, "about", {1400, 860});
  RealCareerAboutUI* popup = dialog.popup;
  hub->aboutPopup = popup;
  Kit::Title(dialog.top, At::Fill(), "career_about_title");
  const char* lines[] = {"career_about_leagues", "career_about_season", "career_about_moves", "career_about_rewards"};
  // The rewards are coins, shown as everywhere.
  const char* icons[] = {"stairs", "sports_soccer", "swap_vert", nullptr};
  for (int i = 0; i < 4; ++i) {
    UiImage* row = Kit::Plate(dialog.body, At::Cell(i, 1, 4, 14));
    // The empty entry stands for the coin, which is a sprite of its own and not one of the icons
    // named here.
    if (icons[i]) {
      Kit::Icon(row, At::Left(20, 0, 64, 64), icons[i], kAccent);
    } else {
      Kit::Picture(row, At::Left(20, 0, 64, 64), Kit::CoinSprite());
    }
    Kit::Body(row, At::Fill(110, 4, 20, 4), lines[i], {.size = 34, .align = Align::Left});
  }
  Kit::PrimaryButton(dialog.footer, At::Share(0.3f, 0, 0.7f, 1).Named("ok"), "label_ok", kAccent)
      .OnClick(popup, &RealCareerAboutUI::Hide);
  // A tap beside the panel closes this popup too. The season's end and the rewards close only by
  // their buttons.
  dialog.shade.OnClick(popup, &RealCareerAboutUI::Hide);
  popup->animator =
      Kit::Animate(popup, {dialog.Show(), dialog.Hide().Then("HideEvent", popup, &RealCareerAboutUI::HideEvent)});
}

void AddTutorial(RealCareerUI* hub, Node& parent) {
  const Kit::LayerParts layer = Kit::Layer(parent, "career_tutorial", MenuOrder::kTutorial);
  layer.canvas->SetEnabled(false);
  auto* guide = layer->node->Add<RealCareerTutorialManager>();
  guide->canvas = layer.canvas;
  guide->raycaster = layer.raycaster;
  guide->mask = Kit::Solid(layer, At::Fill(), Kit::kShade);
  // The mask covers the whole screen and takes the taps, so nothing beneath can be pressed while
  // the tutorial is up.
  guide->mask->catchesPointers = true;
  // Added after the mask, so the copies of buttons placed in it are drawn above the shade and can
  // be reached.
  guide->buttonCopyParent = Kit::Box(layer, At::Fill(), "copies")->node;
  hub->tutorialManager = guide;
}

}  // namespace

// The sub-pages go into the window's content, while the popups and the tutorial get layers of
// their own under `parent`. Each builder needs `hub`, because it stores what it makes there.
Ref<GameMode> RealCareerPage(Node& parent) {
  const auto page = ModePage<RealCareerUI>(parent, "real_career", GameModeType::RealCareer);
  RealCareerUI* hub = page.window;
  hub->mainRaycaster = page.raycaster;
  hub->scaler = page.scaler;
  AddMainPage(hub, page.content);
  AddMyTeamPage(hub, page.content);
  AddStatisticsPage(hub, page.content);
  AddObjectivesPage(hub, page.content);
  AddSeasonEnd(hub, parent);
  AddRewards(hub, parent);
  AddAbout(hub, parent);
  AddTutorial(hub, parent);
  return hub;
}

// Only registers the builder under the mode's path. It has to run before that path is asked for.
void ProvideRealCareerScreen() {
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::RealCareer), RealCareerPage);
}

}  // namespace Torvesk::Kestrova
