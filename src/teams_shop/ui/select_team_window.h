/*
 * Holds a team picker's state: the type and filter its list was built from, the chosen id, and the
 * context that decides where the two buttons lead.
 */
#pragma once

#include "menus/menu_context.h"
#include "players/catalogues/team_definition.h"
#include "teams_shop/ui/select_team_scroll_rect.h"

namespace Torvesk::Kestrova {

class TeamStatsUI;

/// A plainer team picker than `TeamSelection`: a carousel of flags.
class SelectTeamWindow : public BaseScrollRectWindow {
 public:
  void Setup(TeamType type, TeamTypeFlag filterFlags);
  // Without a context, accepting goes through the menu's general team selection and Back through
  // the base window.
  void Show() override { Show(SelectTeamContext::None); }
  void Show(SelectTeamContext context);
  void Hide() override;
  void SelectItemById(int id, bool force) override;
  void AcceptClicked();
  void BackClicked() override;

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<SelectTeamScrollRect> scrollRect;
  Ref<UiText> selectedTeamName, titleText;
  Ref<TeamStatsUI> stats;

 private:
  void LanguageChanged();
  void UpdateTitle();

  TeamType _teamType = TeamType::Nation;
  TeamTypeFlag _filterFlag = TeamTypeFlag::None;
  SelectTeamContext _callbackContext = SelectTeamContext::None;
  // Starts at -1 so that the first team reported is not mistaken for a repeat.
  int _selectedTeamId = -1;
  bool _setup = false, _localizationChanged = false;
};

}  // namespace Torvesk::Kestrova
