#pragma once

#include "menus/screens.h"
#include "players/catalogues/team_definition.h"
#include "teams_shop/ui/gated_button.h"
#include "teams_shop/ui/quick_match_team.h"
#include "teams_shop/ui/team_type_tabs.h"

namespace Torvesk::Kestrova {

class MenuPlayerModel;
class QuickMatchCustomization;
class QuickMatchPlayerModel;
class QuickMatchSelectedTeam;
class RosterList;
class TeamGrid;

/// Where a quick match is set up, and where every mode previews the match that it has ordered. It shows the rosters,
/// the team lists or the match options.
class QuickMatchNew : public QuickMatchScreen {
 public:
  /// The values of the menu's remembered `modeLayer`.
  enum Layer { kNoLayer, kRosterLayer, kCustomizationLayer, kTeamsLayer };

  /// One team's half of the screen.
  struct Side {
    QuickMatchPlayerModel& Model() const;

    Ref<QuickMatchSelectedTeam> team;
    Ref<MenuPlayerModel> playerModel;
    Ref<RosterList> roster;
    Ref<TeamGrid> list;
    /// Whose team it is, and the list's region.
    Ref<UiText> teamText, typeText;
    /// A decoration that sweeps now and then.
    Ref<Animator> v;

    int teamId = 0;
    TeamTypeFlag filterFlag = TeamTypeFlag::Europe;
    /// The list is laid out for the present type and filter.
    bool setup = false;
    float vTimer = 0;
  };

  /// One of these two goes before each `Show`.
  void SetupQuickMatch() override;
  void SetupMatchPreview(GameType gameType, int homeID, KitType homeKitType, int homeKitId, int awayID,
                         const std::string& titleText, int stadiumID, int playCost) override;
  bool IsPreview() const override { return _isPreview; }

  void SetupMode() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;
  void KitChanged() override { CheckPlay(); }
  void GoToShop() override;
  void UpdateTexts() override;
  void Update() override;

  void ShowRosterClicked() { ShowRoster(false, true); }
  /// Without `force` these two are refused while a model wears the locked kit.
  void ShowRoster(bool force, bool audio);
  void ShowCustomization(bool force) override;
  void CheckPlay();
  void PlayClicked();

  void SetupType(TeamType type, bool stayOnRoster, bool audio, bool random);
  void SwitchGroupHome(bool increase) { SwitchGroup(home, increase); }
  void SwitchGroupAway(bool increase) { SwitchGroup(away, increase); }
  void Randomize();

  Side home, away;
  Ref<QuickMatchCustomization> qmCustomization;
  Ref<Animator> mainAnimator;
  /// The preview's title, and the buttons whose place it takes.
  Ref<Node> mpParent, buttonsParent;
  Ref<UiText> mpTitle;
  TeamTypeTabs tabs;
  Ref<Animator> randomButton;
  GatedButton teamSelectButton, rosterButton;

 private:
  struct TeamChoice {
    int teamId;
    KitType kitType;
    int kitId = 0;
  };

  std::array<Side*, 2> Sides() { return {&home, &away}; }
  bool IsRealCareer() const { return _gameType == GameType::RealCareer; }
  int& ModeLayer() const;
  void Init();
  void MatchScreen();
  void SetDefaultTeams(KitType awayKit);
  void FinishSetup(int playCost);
  void ShowLayer(Layer layer);
  void ShowHeader(std::optional<std::string> title);
  void ShowOwnHeader();
  void ShowCaptions();
  void ShowModel(Side& side);
  void LocksAnim();
  Routine Play();
  void OrderMatch();

  void SetTeamsByID(TeamChoice homeChoice, TeamChoice awayChoice, TeamType teamType, bool onInit, bool isPlayerHome);
  void DressSides(TeamChoice player, bool isPlayerHome, const TeamDefinition& own, const TeamDefinition& opponent);
  TeamJerseyType GetTeamJerseyType(const TeamDefinition& team, KitType kitType, int kitId) const;
  KitType OwnKitOf(const Side& side) const { return &side == &home ? KitType::Home : KitType::Away; }
  void SetupTeamList(Side& side, int teamID, bool random);
  void SetupTeamID(Side& side, const TeamDefinition& team);
  /// `SetupTeamID` in the side's own kit.
  void ChooseTeam(Side& side, const TeamDefinition& team);
  void SetFilter(Side& side, TeamTypeFlag flag);
  void SwitchGroup(Side& side, bool increase);
  void RandomTeamFromGroup(Side& side);
  void TeamClicked(Side& side, QuickMatchTeam& tile);
  void SetRosters();

  GameType _gameType = GameType::Unknown;
  TeamType _teamType = TeamType::Nation;
  Layer _layer = kNoLayer;
  bool _init = false;
  bool _isPreview = false, _isDailyChallenge = false;
  std::string _previewTitle;
  /// The language has changed since the tiles were written.
  bool _refreshTeams = false;
  int _playCost = 0;
  bool _playClicked = false;
  bool _playActive = true, _continueActive = true;
};

}  // namespace Torvesk::Kestrova
