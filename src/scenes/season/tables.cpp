/*
 * Supplies the shared pieces of league tables, squad lists and match panels. One `Columns` value
 * places both the captions in a table's head and the figures in its rows, measured from the right
 * edge, so the two line up as long as head and row are equally wide. A row is first sized and
 * striped by DressRow, and DressLeagueRow then adds its cells to that stripe. Versus and Outcome
 * fill a panel made by MatchPanel and return the widgets whose content changes.
 */
#include "scenes/season/tables.h"

#include "engine/ui/layout.h"

namespace Torvesk::Kestrova::Tables {
namespace {

constexpr Color kStripe = Color::Hex(0x4F74D0);
// Left free below the stripe of a row. Table takes it off the list's bottom margin, so that the
// last stripe still ends 16 units above the panel's edge: 10 from the list and 6 from the row.
constexpr float kRowGap = 6;
constexpr float kColumnsMargin = 12;
constexpr float kPanelTitleHeight = 72;
/// The player's own row is framed; a name of two lines keeps clear of the frame's width and a little more.
constexpr float kOutlineWidth = 3;
constexpr float kInsideOutline = 2 * kOutlineWidth;

constexpr const char* kShortHeads[] = {"table_played", "table_diff", "table_points"};
// DressLeagueRow fills its cells in this order, so a change here needs the same change there.
constexpr const char* kDetailedHeads[] = {"table_played", "table_wins",    "table_draws", "table_losses",
                                          "table_for",    "table_against", "table_diff",  "table_points"};

// The short league table takes 12 + 3 * 80 = 252 units, the detailed one 12 + 8 * 104 = 844. With
// no columns the margin alone remains.
float WidthOf(const Columns& columns) {
  return kColumnsMargin + columns.width * static_cast<float>(columns.heads.size());
}

// The width of 100 is a start that the fitter replaces by that of the text. Wrapping is off, so a
// long text widens its box instead of breaking.
UiText* FittedText(Kit::Widget line, float size, Color color) {
  UiText* text = Kit::Heading(line, At::Left(0, 0, 100, size * 1.25f), {}, {.size = size, .color = color});
  text->SetWrap(false);
  text->node->Add<SizeFitter>();
  return text;
}

}  // namespace

// Turns an index from the left into a distance from the right edge. In the short league table,
// cell 0 starts 252 - 80 = 172 units from it and cell 2 ends at the margin of 12. An index outside
// `heads` lands beside the columns.
Place Columns::Cell(int index) const {
  return At::RightStrip(WidthOf(*this) - width * static_cast<float>(index + 1), width);
}

// The position comes from the number of children, so the box of buttons must hold nothing but
// these buttons.
Kit::ButtonParts TableParts::AddButton(std::string_view icon, std::string name) const {
  const float x = Kit::kTouchSize * static_cast<float>(buttons->node->ChildCount());
  const Kit::ButtonParts button =
      Kit::BareButton(buttons, At::Right(x, 0, Kit::kTouchSize, Kit::kTouchSize).Named(std::move(name)), icon);
  // Created after the icon, so it is moved to the front of the children to be drawn behind it.
  Kit::Picture(button, At::Fill(12), Kit::DiscSprite(Kit::kRow, Kit::kHairline, 0.06f))->node->SetAsFirstSibling();
  At::Fill(28).ApplyTo(*button.icon->rect);
  return button;
}

TableParts Table(Kit::Widget parent, const Place& place, const Kit::Words& title, const Columns& columns,
                 float headHeight) {
  UiImage* panel = Kit::Panel(parent, place);
  // Inset by the same margin as the list below, which makes a cell in the head line up with that
  // in a row.
  UiRect* head = Kit::Box(panel, At::TopStrip(0, headHeight, kRowMargin), "head");
  UiRect* buttons = Kit::Box(head, At::Fill(0, 0, WidthOf(columns) + kColumnsMargin, 0), "buttons");
  // The right inset leaves room for two buttons; a third would reach into the title.
  Kit::Heading(head, At::Fill(20, 8, WidthOf(columns) + 2 * Kit::kTouchSize + 24, 8), title,
               {.size = headHeight < kHeadHeight ? 34 : 42, .align = Align::Left});
  for (int i = 0; i < std::ssize(columns.heads); ++i) Kit::Caption(head, columns.Cell(i), columns.heads[i]);
  ScrollView* list = Kit::List(panel, At::Fill(kRowMargin, headHeight, kRowMargin, kRowMargin - kRowGap));
  list->elastic = false;
  return {panel, head, buttons, list};
}

// The row must already be inside a ScrollView, and `rowsInView` must be above zero. In a list 800
// high, 10 rows get 80 each; 20 would get 40, so a least height of 64 holds and the list scrolls.
void DressRow(StripedRow& row, int rowsInView, float leastHeight) {
  const float room = row.node->GetInParent<ScrollView>()->rect->Height();
  // Unrounded, so that the rows fill the list to its lower edge, where the last one's taps end.
  row.rect->SetHeight(std::max(room / static_cast<float>(rowsInView), leastHeight));
  row.bg = Kit::Plate(&row, At::Fill(0, 0, 0, kRowGap).Named("stripe"), kStripe);
}

// The returned value refers to the constant arrays above, so it can be copied and kept freely.
Columns LeagueColumns(bool detailed) { return detailed ? Columns{kDetailedHeads, 104} : Columns{kShortHeads, 80}; }

// Needs the stripe from DressRow. A short row leaves wins, draws, losses and both goal counts
// unassigned.
void DressLeagueRow(SeasonTableRow& row, bool detailed) {
  const Columns columns = LeagueColumns(detailed);
  const Kit::Widget line = row.bg;
  row.outline =
      Kit::Panel(line, At::Fill(),
                 {.fill = Kit::kCyan.WithAlpha(0.14f), .edge = Kit::kCyan, .edgeWidth = kOutlineWidth, .radius = 12});
  row.num = Kit::Heading(line, At::LeftStrip(8, 68).Named("place"), {}, {.size = 36});
  row.logo = Kit::Picture(line, At::LeftStrip(84, 76).Inset(0, 6, 0, 6));
  // Starts 16 units after the crest, which ends at 84 + 76 = 160.
  row.clubName = Kit::Label(line, At::Fill(176, kInsideOutline, WidthOf(columns), kInsideOutline).Named("club"), {},
                            {.align = Align::Left});

  std::vector<Ref<UiText>*> figures{&row.matchesPlayed};
  if (detailed)
    figures.insert(figures.end(), {&row.wins, &row.draws, &row.loses, &row.goalsForward, &row.goalsAgainst});
  figures.push_back(&row.goalDiff);
  int column = 0;
  // The order of `figures` decides the cell: the goal difference gets cell 1 in a short row and
  // cell 6 in a detailed one, and the points take the next.
  for (Ref<UiText>* figure : figures) *figure = Kit::Body(line, columns.Cell(column++), {}, {.size = 36});
  row.points = Kit::Heading(line, columns.Cell(column).Named("points"));
}

UiImage* MatchPanel(Kit::Widget parent, const Place& place) {
  return Kit::Panel(parent, place, {.fill = Color::Hex(0x1A3F96), .fillTo = Kit::kPanel, .edge = Kit::kHairline});
}

VersusParts Versus(Kit::Widget panel, Color accent) {
  const auto crest = [&](float left, float right) {
    const Place place = At::Share(left, 0, right, 1).Inset(0, 34, 0, 34);
    // Drawn before the crest, to lie behind it, and 30 units larger on each side.
    Kit::Glow(panel, place.Inset(-30), Kit::kWhite.WithAlpha(0.18f));
    return Kit::Picture(panel, place);
  };
  // Fixed at 220 units around the panel's middle: 72 for the title, 56 for the caption and 92 for
  // the word between them.
  UiRect* middle = Kit::Box(panel, At::Share(0.31f, 0.5f, 0.69f, 0.5f).Inset(0, -110, 0, -110), "middle");
  Kit::Title(middle, At::Fill(0, kPanelTitleHeight, 0, 56), "game_versus", {.size = 76});
  return {crest(0.05f, 0.3f), crest(0.7f, 0.95f),
          Kit::Heading(middle, At::TopStrip(0, kPanelTitleHeight), "season_next_match", {.size = 36, .color = accent}),
          Kit::Caption(middle, At::BottomStrip(8, 48), {}, {.size = 34})};
}

OutcomeParts Outcome(Kit::Widget panel, const Kit::Words& title, Color accent) {
  const Place crest = At::Share(0.05f, 0, 0.3f, 1).Inset(0, 34, 0, 34);
  Kit::Glow(panel, crest.Inset(-30), Kit::kGold.WithAlpha(0.3f));
  UiRect* words = Kit::Box(panel, At::Share(0.33f, 0.5f, 0.97f, 0.5f).Inset(0, -115, 0, -115), "words");
  auto* line = Kit::Add<HorizontalLayout>(words, At::BottomStrip(8, 96), "line");
  line->spacing = 14;
  line->alignment = Align::Center;
  // Braces evaluate their elements from left to right, so the number joins the layout before the
  // affix and stands to its left.
  return {Kit::Picture(panel, crest),
          Kit::Heading(words, At::TopStrip(0, kPanelTitleHeight), title, {.size = 40, .color = accent}),
          Kit::Body(words, At::TopStrip(kPanelTitleHeight, 52), {}, {.size = 34}), FittedText(line, 76, Kit::kGold),
          FittedText(line, 48, Kit::kWhite)};
}

}  // namespace Torvesk::Kestrova::Tables
