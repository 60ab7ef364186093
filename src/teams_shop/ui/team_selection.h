#pragma once

#include "menus/screens.h"
#include "players/catalogues/team_definition.h"
#include "season/ui/competition.h"
#include "teams_shop/ui/gated_button.h"
#include "teams_shop/ui/quick_match_team.h"
#include "teams_shop/ui/window_part.h"

namespace Torvesk::Kestrova {

namespace UI {
class TeamStat;
}
class MenuPlayerModel;
class QuickMatchPlayerModel;
class QuickMatchSelectedTeam;
class RosterList;
class TeamGrid;

/// Where every mode's team is chosen. For a season or tournament under way it shows how that team stands instead.
class TeamSelection : public TeamSelectionScreen, public StartNewClient {
 public:
  /// One of these two goes before each `Show`. The second takes `Core::TypeSeason` or `Core::TypeTournament`.
  void SetupTeamSelect(GameModeType gameMode, SelectTeamContext context, TeamTypeFlag flag, TeamType type) override;
  void SetupModeInfo(int type) override;

  void Show() override;
  void Hide() override;
  void BackClicked() override;
  void KitChanged() override;
  void GoToShop() override;

  void TeamClicked(QuickMatchTeam& tile);
  void SwitchGroup(bool increase);
  void AcceptClicked();

  void ContinueClicked();
  /// Asks whether to give the season or tournament up.
  void ShowConfirmWindow();

  WindowPart infoCanvas, teamSelectCanvas;
  Ref<QuickMatchSelectedTeam> team;
  Ref<MenuPlayerModel> playerModel;
  Ref<UiText> roundText;
  Ref<UiImage> trophyImage;
  /// Wins, draws and losses.
  std::array<Ref<UI::TeamStat>, 3> modeStats;
  Ref<RosterList> roster;
  Ref<TeamGrid> teams;
  Ref<UiText> teamTypeText;
  Ref<Node> leftArrow, rightArrow;
  GatedButton acceptButton;
  Ref<UiText> acceptButtonCoinsText;
  Ref<Node> acceptButtonCoinsObj;

 private:
  QuickMatchPlayerModel& Model() const;
  void SetCanvases(bool teamSelect);
  void SetFilter(TeamTypeFlag flag);
  void SetupTeamList(int teamID);
  void SetupTeamID(const TeamDefinition& teamDef, bool showCaptain);
  /// Hands a team and the model's kit to the basics career or a cup; false in any other context.
  bool ReturnToCareer(bool back);
  bool IsSeasonProfile() const;
  int ProfileTeamId() const;

  bool _teamSelection = false;
  int _teamId = 0;
  TeamType _teamType = TeamType::Nation;
  TeamTypeFlag _filterFlag = TeamTypeFlag::Europe;
  SelectTeamContext _callbackContext = SelectTeamContext::None;
  bool _hasEntryFee = false;
  int _profileType = 0;
  bool _playActive = true;
};

}  // namespace Torvesk::Kestrova
