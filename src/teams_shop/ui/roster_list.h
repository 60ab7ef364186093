#pragma once

#include "core/prelude.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

/// "GK", "DL" and so on by place in a roster; empty beyond it.
std::string GetPlayerFormationPosition(int idx);
/// Anchors a row to its eleventh of the parent, so that a roster fills its panel on any screen.
void ShareRosterHeight(UiRect& row, int index);

/// One line of a roster. Each text is optional.
class QuickMatchRosterPlayer : public UiComponent {
 public:
  void Setup(std::string_view pos, std::string_view name, std::string_view num);

  Ref<UiText> posText, numText, nameText;
};

/// A team's eleven, with the user's edits, as rows from the top of its rectangle.
class RosterList : public UiComponent {
 public:
  enum class Style {
    /// Position, name and number.
    Full,
    /// Number and name. On the away side the captain's mark comes first.
    Home,
    Away,
  };

  void SetRoster(int teamID, bool isRealCareer = false);

  Prefab<QuickMatchRosterPlayer> rosterPlayerPrefab;
  Style style = Style::Full;

 private:
  QuickMatchRosterPlayer& Row(int index);

  std::vector<Ref<QuickMatchRosterPlayer>> _rows;
};

}  // namespace Torvesk::Kestrova
