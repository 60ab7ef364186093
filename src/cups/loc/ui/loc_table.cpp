/*
 * Shows a group's heading, passes its expand and collapse clicks to the parent table, and fills a
 * club's row. The heading depends on the stored group number and the current language, so a change
 * of either runs LanguageChanged.
 */
#include "cups/loc/ui/loc_table.h"

#include "core/text/loc.h"
#include "players/catalogues/team_definition.h"
#include "season/model/season_progress_groups.h"
#include "season/ui/season_main_table.h"

namespace Torvesk::Kestrova {

void LoCGroup::OnEnable() { Loc::LanguageChanged().Subscribe(this, &LoCGroup::LanguageChanged); }

void LoCGroup::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void LoCGroup::LanguageChanged() { groupName->SetText(SeasonProgressGroup::GroupNumToFullName(groupNum)); }

void LoCGroup::SetGroupNum(int number) {
  groupNum = number;
  LanguageChanged();
}

void LoCGroup::SetParent(SeasonMainTable* p) { parent = p; }

void LoCGroup::ExpandClicked() {
  if (parent) parent->ExpandTableClicked();
}

void LoCGroup::CollapseClicked() {
  if (parent) parent->ExpandTableCloseClicked();
}

void LoCTableRow::Setup(int iNum, const SeasonProgressTeam& team, const TeamDefinition& teamData, bool myTeam) {
  SeasonTableRow::Setup(iNum, team, teamData, teamData.Flag(), myTeam, false);
  // Set after the base Setup, so that black has the last word on the player's row.
  if (myTeam) bg->color = Color::kBlack;
}

}  // namespace Torvesk::Kestrova
