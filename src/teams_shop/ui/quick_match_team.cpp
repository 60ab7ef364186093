/*
 * Fills one team's tile with its emblem, short name and edited mark, sizing the emblem by whether
 * the team is a nation.
 */
#include "teams_shop/ui/quick_match_team.h"

#include "engine/data/text.h"
#include "players/catalogues/team_definition.h"
#include "players/catalogues/team_logo_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFlagSize = 110, kCrestSize = 75;  // canvas units

}  // namespace

void QuickMatchTeam::Setup(const TeamDefinition& teamDef, const TeamLogo* teamLogo, bool edited) {
  _def = &teamDef;
  if (teamLogo) SetLogo(teamLogo->SmallLogo());
  UpdateName();
  const float size = teamDef.Type() == TeamType::Nation ? kFlagSize : kCrestSize;
  logo->rect->SetSize({size, size});
  if (editedImg) editedImg->node->SetActive(edited);
}

// Needs `_def`, as `TeamID` does, so `Setup` has to come first.
void QuickMatchTeam::UpdateName() { nameText->SetText(ToUpper(_def->ShortName())); }

int QuickMatchTeam::TeamID() const { return _def->ID(); }

}  // namespace Torvesk::Kestrova
