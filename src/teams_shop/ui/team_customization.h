#pragma once

#include "menus/screens.h"
#include "menus/windows/confirm_window.h"
#include "players/catalogues/team_definition.h"
#include "teams_shop/ui/quick_match_team.h"
#include "teams_shop/ui/team_type_tabs.h"
#include "teams_shop/ui/window_part.h"

namespace Torvesk::Kestrova {

class MenuPlayerModel;
class QuickMatchPlayerModel;
class QuickMatchSelectedTeam;
class RosterList;
class TeamCustomizationCaptain;
class TeamCustomizationCustomPlayer;
class TeamGrid;
class TeamPlayerDefinition;

/// The team editor: a list of teams, and for the chosen one its names, numbers and captain. Every finished edit is
/// saved at once.
class TeamCustomization : public TeamCustomizationScreen, public IConfirmWindowClient {
 public:
  /// Goes before each `Show`.
  void Setup() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;
  void GoToShop() override;
  void OnCreate() override;
  void Update() override;

  void TeamClicked(QuickMatchTeam& tile);
  void SwitchType(bool nations);
  void SwitchGroup(bool increase);
  /// Opens the editing view, or leaves it.
  void AcceptClicked();
  /// Brings the chosen tile's edited mark up to date.
  void RefreshTeam() override;
  /// Nothing about edits is reported.
  void SendAnalytics() override {}

  void SaveCustomizedPlayer(TeamCustomizationCustomPlayer& row, bool dontSave);
  void SaveCustomizedCaptain(int position);
  /// Stores every row at once.
  void SaveCustomizedTeam();
  void CaptainSetState(bool active, int position);
  int GetCurrentCaptainId() const { return _currentCaptainId; }
  void UpdatePlayerName(TeamCustomizationCustomPlayer& row);
  void UpdatePlayerMesh(const TeamPlayerDefinition& entry, bool isGoalkeeper);

  /// Asks whether to undo all of the team's edits.
  void ShowConfirmWindow();
  void DialogConfirm(ConfirmWindowContext) override { RestoreAll(); }
  void DialogCancel(ConfirmWindowContext) override {}
  void DialogHideCallback(ConfirmWindowContext context) override;

  WindowPart buttonsCanvas, teamSelectCanvas, customizationCanvas;
  Ref<QuickMatchSelectedTeam> team;
  Ref<MenuPlayerModel> playerModel;
  Ref<RosterList> roster;
  Ref<TeamGrid> teams;
  Ref<UiText> teamTypeText;
  TeamTypeTabs tabs;
  /// The editing rows hang from the top of it.
  Ref<Node> customPlayerParent;
  Prefab<TeamCustomizationCustomPlayer> customPlayerPrefab;
  Ref<TeamCustomizationCaptain> captain;
  Ref<Button> restoreButton;
  Ref<UiText> editButtonText;
  Ref<UiImage> editEffect;

 private:
  QuickMatchPlayerModel& Model() const;
  void MatchScreen();
  void ShowView(bool editing);
  void SetupTeamList(int teamID);
  void SetupTeamID(const TeamDefinition& teamDef);
  void SetRoster();
  void ResetShine();
  void Shine();

  void SetTeamCustomization();
  void LeaveTeamCustomization();
  /// -1 when the captain is not in the roster.
  int CurrentCaptainPos() const;
  void StoreCaptain();
  void NoteTeamEdited();
  /// Also drops the record of a team that is as the catalogue has it.
  bool IsCurrentTeamEdited();
  void FinishEdit();
  void RestoreAll();

  /// The editing view is open.
  bool _teamCustomization = false;
  int _teamId = 0;
  TeamType _teamType = TeamType::Club;
  TeamTypeFlag _filterFlag = TeamTypeFlag::Europe;
  std::vector<Ref<TeamCustomizationCustomPlayer>> _customizationRoster;
  int _currentCaptainId = 0, _defaultCaptainId = 0;
  int _lastEditedTeamId = -1;
  Ref<TeamCustomizationCustomPlayer> _lastEditedPlayer;
  float _editEffectPause = 0;
};

}  // namespace Torvesk::Kestrova
