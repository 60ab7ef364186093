/*
 * Builds sample screens out of the Kit widgets, filled with fixed texts and numbers, so that their
 * look can be judged from pictures. A table pairs page names with builder functions, and the
 * gallery's main program takes it through `Pages` and calls a builder with a fresh root node. The
 * builders start from a shared screen with a backdrop and, given a title, a header; the dialog
 * page gets its screen by building the table page first. They keep nothing between calls: what
 * they make hangs under the root.
 */
#include "tools/gallery/pages.h"

#include "core/widgets/game_window.h"
#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova::Gallery {
namespace {

using Kit::Raw;

// Without a title the header and its two counters are left out, and the caller gets the same bare
// content area to fill from the top.
UiRect* NewScreen(Node& root, const char* title = nullptr) {
  const auto screen = Kit::Window<GameWindow>(root, "screen");
  Kit::Backdrop(screen);
  if (!title) return screen.content;
  const auto header = Kit::Header(screen.content, Raw(title));
  Kit::Counter(header, At::Right(310, 0, 240, 68), Kit::CoinSprite()).label->SetText("3,500");
  Kit::Counter(header, At::Right(48, 0, 240, 68), Kit::IconSprite("bolt"), Kit::kCyan).label->SetText("30/30");
  return screen.content;
}

void Tiles(Node& root) {
  UiRect* screen = NewScreen(root);
  Kit::Title(screen, At::TopLeft(Kit::kMargin, 40, 1200, 110), Raw("Kestrova <color=#D0FF00>Football</color>"),
             {.size = 92, .align = Align::Left});
  Kit::IconButton(screen, At::TopRight(Kit::kMargin, 46, 100, 100), "settings");

  // The 200 in the bottom inset is the height of the strip of small tiles below, so the two must
  // change together or the rows overlap.
  UiRect* large = Kit::Box(screen, At::Page().Inset(0, 28, 0, 200 + Kit::kGap));
  const auto quick = Kit::Tile(large, At::Cell(0, 2), {.title = Raw("Quick match"), .wash = Kit::kGreenWash});
  Kit::Picture(quick, At::Center(0, 50, 460, 460), Kit::RaysSprite(), Kit::kWhite.WithAlpha(0.5f));
  Kit::Icon(quick, At::Center(0, 50, 220, 220), "shield");
  // The quick match tile takes the left of two columns at full height. Cells 1 and 3 of a grid of
  // two by two are its right column, upper and lower, so the three tiles do not meet.
  Kit::Tile(large, At::Cell(1, 2, 2), {Raw("Career"), Raw("League 7 · round 4 of 18"), "checkroom"});
  Kit::Badge(Kit::Tile(large, At::Cell(3, 2, 2),
                       {Raw("Events"), Raw("Cups, season and daily challenges"), "emoji_events", Kit::kPurpleWash}));

  UiRect* small = Kit::Box(screen, At::BottomStrip(52, 200, Kit::kMargin));
  // A long word, accents and Cyrillic sit in cells of one size, which shows how the tile's text
  // copes with them. The 6 in the loop's `At::Cell` must follow the number of entries.
  constexpr std::pair<const char*, const char*> kEntries[] = {
      {"Basics", "directions_run"}, {"Quests", "event_available"}, {"Errungenschaften", "stars"},
      {"Трофеи", "emoji_events"},   {"Équipes", "people"},         {"Shop", "shopping_cart"}};
  for (int i = 0; const auto& [word, icon] : kEntries) Kit::SmallTile(small, At::Cell(i++, 6), Raw(word), icon);
}

void Table(Node& root) {
  UiRect* screen = NewScreen(root, "Season");
  constexpr float kRowHeight = 84;
  constexpr const char* kClubs[] = {"Norhaven United", "Averra",      "Port Moline",
                                    "Castel Dorne",    "Real Sabena", "Ostwick Town"};
  // The right inset of 640 makes room for the side column, 600 wide, and leaves 40 between them.
  UiImage* table = Kit::Panel(screen, At::Page().Inset(0, 0, 640, 0));
  // The caption belongs to the panel and not to the list, so it stays put when the rows scroll.
  // Its 36 from the right is the list's inset of 20 plus the 16 of the points strip within a row,
  // and both are 110 wide, which lines the caption up with the points.
  Kit::Caption(table, At::TopRight(36, 16, 110, 56), Raw("PTS"));
  ScrollView* list = Kit::List(table, At::Fill(20, 80, 20, 20));
  for (int i = 0; i < 18; ++i) {
    UiImage* row = Kit::Plate(list->content, At::Row(i, kRowHeight), i == 1 ? Kit::kCyan : Kit::kRow);
    // The ink is taken from the row's own colour, so that the text and icon suit the highlighted
    // second row as well as the plain ones.
    const Color ink = Kit::InkOn(row->color);
    Kit::Heading(row, At::LeftStrip(12, 72), Raw(std::to_string(i + 1)), {.size = 36, .color = ink});
    Kit::Icon(row, At::Left(96, 0, 60, 60), "shield", ink);
    Kit::Label(row, At::Fill(176, 0, 140, 0), Raw(kClubs[i % 6]), {.size = 38, .color = ink, .align = Align::Left});
    Kit::Heading(row, At::RightStrip(16, 110), Raw(std::to_string(40 - 2 * i)), {.color = ink});
  }
  // The content does not get its height from the loop: 18 rows of 84 and 8 more apiece make 1656.
  // A change to the number of rows has to be made here too, or the scrolling ends at the wrong
  // place.
  list->content->SetHeight(18 * (kRowHeight + 8));
  Kit::EdgeFade(list, Align::Bottom);

  UiRect* side = Kit::Box(Kit::Box(screen, At::Page()), At::RightStrip(0, 600));
  UiImage* next = Kit::Panel(side, At::TopStrip(0, 470));
  Kit::Heading(next, At::TopStrip(28, 60, 24), Raw("Next match"), {.color = Kit::kCyan});
  Kit::Glow(next, At::Center(340, 340), Kit::kCyan.WithAlpha(0.4f));
  Kit::Picture(next, At::Center(180, 180), Kit::CoinSprite());
  Kit::Caption(next, At::BottomStrip(32, 48), Raw("Round 7 of 9"));
  Kit::SecondaryButton(side, At::BottomStrip(132, Kit::kButtonHeight, 12), Raw("Fixtures")).WithIcon("calendar_today");
  Kit::PrimaryButton(side, At::BottomStrip(0, Kit::kButtonHeight, 12), Raw("Play"), Kit::kCyan);
}

void Controls(Node& root) {
  UiRect* screen = NewScreen(root, "Controls");
  UiRect* page = Kit::Box(screen, At::Page());
  UiRect* tabs = Kit::Box(page, At::TopStrip(0, Kit::kTouchSize, 12));
  for (int i = 0; const char* word : {"Standings", "Fixtures", "Top players", "My team"}) {
    Kit::Tab(tabs, At::Cell(i, 4, 1, 12), Raw(word), i == 0);
    ++i;
  }

  UiImage* panel = Kit::Panel(page, At::Fill(0, 124, 0, 132));
  UiRect* grid = Kit::Box(panel, At::Fill(40));
  // Three columns by four rows give indices 0 to 11, counted along the rows: `cell(7)` is the
  // middle of the third row.
  const auto cell = [&](int index) { return Kit::Box(grid, At::Cell(index, 3, 4, 40)); };
  // The area starts as a line of no height across the cell's middle, and negative insets grow it
  // both ways: a height of 96 gives -48 above and below.
  const auto line = [](float height) { return At::Share(0, 0.5f, 1, 0.5f).Inset(0, -height / 2, 0, -height / 2); };
  Kit::Stepper(cell(0), line(96)).value->SetText("English");
  Kit::Toggle(cell(1), line(96), Raw("Nations"), Raw("Clubs"));
  Kit::SecondaryButton(cell(2), line(96), Raw("Not now"))->SetInteractable(false);
  Kit::Field(cell(3), line(96), Raw("Your name"));
  TextField* field = Kit::Field(cell(4), line(96));
  field->SetText("Žofia Müller");
  // Editing begins only once the world is stepping, after the page is whole. The lambda copies the
  // pointer, since this function has returned by the time it runs.
  field->RunAfter(0.1f, [field] { field->BeginEditing(); });
  Kit::Choice(cell(5), line(96))->SetOptions({"Averra", "Port Moline"});
  Kit::Bar(cell(6), line(28))->SetValue(0.7f);
  Kit::KnobSlider(cell(7), line(96), Kit::kCyan)->SetValue(0.4f);
  UiRect* marks = cell(8);
  Kit::Ribbon(marks, At::Left(8, 0, 140, 52), Raw("New"));
  Kit::Ribbon(marks, At::Center(160, 52), Raw("Locked"), Kit::kDanger);
  UiImage* dial = Kit::Picture(marks, At::Right(30, 0, 96, 96), Kit::DiscSprite(Color::kClear, Kit::kMint, 0.25f));
  dial->fill = UiImage::Fill::Clockwise;
  dial->fillAmount = 0.7f;
  Kit::Body(cell(9), At::Fill(),
            Raw("Score <b>three goals</b> to win <color=#FFC83D><size=44>250</size> coins</color>."));
  Kit::Body(cell(10), At::Fill(),
            Raw("A sentence that is far too long for its place shrinks, and is never cut off or left to run over its "
                "neighbours."));
  Kit::Caption(cell(11), At::Fill(), Raw("Забейте три гола, чтобы победить"));
  Kit::PrimaryButton(screen, At::Primary(), Raw("Continue"));
}

// The table page is built first under the same root, so the dialog is shown over a full screen and
// not over an empty one.
void Dialog(Node& root) {
  Table(root);
  const auto dialog = Kit::Dialog<GameWindow>(root, "dialog", {1000, 560});
  Kit::Title(dialog.top, At::Fill(), Raw("Leave the season?"));
  Kit::Body(dialog.body, At::Fill(),
            Raw("Your results so far will be lost, and you will start again from the first round."));
  Kit::SecondaryButton(dialog.footer, At::Cell(0, 2), Raw("No"));
  Kit::PrimaryButton(dialog.footer, At::Cell(1, 2), Raw("Yes"));
  // The dialog opens through an animation, so the pictures show it fully open only if that ends
  // within the frames that `Save` lets pass first.
  Kit::Animate(dialog, {dialog.Show().Enable(dialog.canvas)}, "show");
}

// The name becomes part of the picture's file name, so two pages of one name would overwrite each
// other's pictures.
constexpr Page kPages[] = {{"tiles", Tiles}, {"table", Table}, {"controls", Controls}, {"dialog", Dialog}};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const Page> Pages() { return kPages; }

}  // namespace Torvesk::Kestrova::Gallery
