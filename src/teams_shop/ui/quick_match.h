#pragma once

#include "menus/menu_window.h"
#include "teams_shop/ui/team_select_menu.h"

namespace Torvesk::Kestrova {

class TwoValueTextToggle;

/// A plainer quick match than `QuickMatchNew`: two name choosers, with no kits and no options.
class QuickMatch : public MenuWindow {
 public:
  void OnFirstFrame() override;
  void SetupTeams(TeamType type);
  void TeamTypeToggled();
  void Randomize();
  void SwitchSide(TeamSelectType side);
  void TeamSelected(TeamSelectType side, int id);
  void PlayClicked();

  Ref<TeamSelectMenu> homeSelect, awaySelect;
  /// Nations first, clubs second.
  Ref<TwoValueTextToggle> teamTypeToggle;

 private:
  TeamType ToggledType() const;
  void Choose(TeamType type, int homeId, int awayId);

  int _homeTeamId = 0, _awayTeamId = 0;
};

}  // namespace Torvesk::Kestrova
