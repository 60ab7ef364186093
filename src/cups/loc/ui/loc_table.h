#pragma once

#include "season/ui/table_rows.h"

namespace Torvesk::Kestrova {

class SeasonMainTable;

/// The frame around one group of a table in groups.
class LoCGroup : public UiComponent {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void SetGroupNum(int number);
  void SetParent(SeasonMainTable* p);
  void SetGlow(bool active) { glow->SetEnabled(active); }
  void ExpandClicked();
  void CollapseClicked();
  void LanguageChanged();
  UiRect* RowsParent() const { return rowsParent; }
  UiRect* Triangle() const { return triangle; }

  Ref<UiRect> rowsParent;
  Ref<UiImage> glow;
  Ref<UiText> groupName;
  /// The arrow that expands or collapses the table.
  Ref<UiRect> triangle;

 private:
  /// From 1.
  int groupNum = 0;
  Ref<SeasonMainTable> parent;
};

/// A club's line in a group: with its crest, and on black when it is the player's.
class LoCTableRow : public SeasonTableRow {
 public:
  void Setup(int iNum, const SeasonProgressTeam& team, const TeamDefinition& teamData, bool myTeam);
};

}  // namespace Torvesk::Kestrova
