#pragma once

#include <span>

#include "scenes/menus/menu_kit.h"
#include "season/ui/table_rows.h"

// What league tables and squad lists are built from.
namespace Torvesk::Kestrova::Tables {

inline constexpr float kHeadHeight = Kit::kTouchMinimum;
inline constexpr float kRowMargin = 16;

/// The columns of figures at a table's right end.
struct Columns {
  /// In a row; `index` counts from the left.
  Place Cell(int index) const;

  /// The vocabulary keys of their heads.
  std::span<const char* const> heads;
  float width;
};

struct TableParts {
  UiImage* operator->() const { return panel; }
  /// Adds a symbol to the head, to the left of the columns and of the symbols before it.
  Kit::ButtonParts AddButton(std::string_view icon, std::string name) const;

  UiImage* panel;
  /// As wide as a row.
  UiRect* head;
  UiRect* buttons;
  ScrollView* list;
};

TableParts Table(Kit::Widget parent, const Place& place, const Kit::Words& title, const Columns& columns,
                 float headHeight = kHeadHeight);

/// Its stripe, and the height at which `rowsInView` of its kind fill the list, or `leastHeight` if that is more.
void DressRow(StripedRow& row, int rowsInView, float leastHeight);

/// Of a list whose content is `parent`.
template <class Row>
Row* AddRow(Node& parent, int rowsInView, float leastHeight) {
  Row* row = Kit::Add<Row>(parent, At::Row(0, leastHeight), "row");
  DressRow(*row, rowsInView, leastHeight);
  return row;
}

/// The columns of a league table, short or in detail, and a row that fills them.
Columns LeagueColumns(bool detailed);
void DressLeagueRow(SeasonTableRow& row, bool detailed);

/// The two crests of a coming match, and the line between them.
struct VersusParts {
  UiImage *home, *away;
  UiText *title, *caption;
};
VersusParts Versus(Kit::Widget panel, Color accent);

/// A crest beside the place in which its team finished.
struct OutcomeParts {
  UiImage* crest;
  UiText *title, *prefix, *number, *affix;
};
OutcomeParts Outcome(Kit::Widget panel, const Kit::Words& title, Color accent);

/// For the panel of one of those two.
UiImage* MatchPanel(Kit::Widget parent, const Place& place);

}  // namespace Torvesk::Kestrova::Tables
