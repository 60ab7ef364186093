#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/pointer.h"
#include "menus/windows/confirm_window.h"
#include "realcareer/ui/real_career_ui.h"
#include "teams_shop/model/team_customization_save.h"
#include "teams_shop/ui/editable_player_row.h"

namespace Torvesk::Kestrova {

class MenuPlayerModel;
class QuickMatchPlayerModel;
class QuickMatchSelectedTeam;
class RealCareerMyTeamUI;
class RealCareerTeamManagementPlayer;
class RealCareerTeamManagementTeam;
class RealCareerTeamManagementUI;
class TeamDefinition;
class TeamPlayerDefinition;

/// A field of the squad editor, which asks its page whether it may be edited now.
class RealCareerTeamManagementInputField : public InputFieldCustom {
 public:
  void OnPointerClick(const PointerEvent& pointer) override;
  char32_t ValidateInput(const std::string& text, int index, char32_t added) override;

  bool IsTeamAbbrevation() const { return _isTeamAbbrevation; }
  void SetIsTeamAbbrevation(bool value) { _isTeamAbbrevation = value; }
  void SetTeam(RealCareerTeamManagementTeam* row) { _realCareerParentTeam = row; }
  /// Lets the abbreviation's filter work without the name filter.
  void SetAbbreviationFilter();

 private:
  bool _isTeamAbbrevation = false;
  Ref<RealCareerTeamManagementTeam> _realCareerParentTeam;
};

/// One player of the squad: his names and number.
class RealCareerTeamManagementPlayer : public EditablePlayerRow {
 public:
  /// `shown` is the entry with the user's edits.
  void Setup(int index, RealCareerTeamManagementUI* parent, const TeamPlayerDefinition& entry,
             const TeamCustomizationPlayer& shown);
  void UpdatePlayerModel() override;
  bool CanEdit() const override;

  Ref<Node> restoreButton;

 private:
  int CurrentCaptainId() const override;
  void Save() override;

  Ref<RealCareerTeamManagementUI> _parent;
};

/// The club's name and its three letters.
class RealCareerTeamManagementTeam : public UiComponent {
 public:
  void Setup(int teamId, RealCareerTeamManagementUI* parent, const TeamDefinition* teamDef, const std::string& teamName,
             const std::string& abbreviation);
  void State(bool active);
  void Restore();
  void RestoreDefault();
  bool AnyChange() const;
  bool IsDefault() const;
  bool CanEditTeamName() const;
  bool CanEditTeamAbbreviation() const;
  void TeamNameCheck();
  void AbbreviationCheck();

  int TeamId() const { return _teamId; }
  const std::string& TeamName() const { return editedTeamName; }
  const std::string& Abbreviation() const { return editedAbbreviation; }
  /// What the store keeps: only what differs from the catalogue, so that a club whose letters alone were edited keeps
  /// its short name in the tables.
  std::optional<std::string> StoredTeamName() const;
  std::optional<std::string> StoredAbbreviation() const;

  Ref<RealCareerTeamManagementInputField> teamNameField, abbreviationField;
  std::string teamNameDefault, abbreviationDefault;
  std::string editedTeamName, editedAbbreviation;

 private:
  Ref<RealCareerTeamManagementUI> _parent;
  const TeamDefinition* _teamDef = nullptr;
  int _teamId = 0;
};

/// The armband, dragged along the squad; whoever it is dropped on becomes captain.
class RealCareerTeamManagementCaptain : public UiComponent, public PressHandler, public DragHandler {
 public:
  void Setup(RealCareerTeamManagementUI* parent, float minY, float maxY);
  void Default();
  void SetCurrentCaptain(int currentPlayer);
  /// The upper row wins a tie.
  int FindClosestPlayer() const;
  void Show() { _hidden = false; }
  void Hide() { _hidden = true; }
  bool IsDragging() const { return _dragging; }
  bool IsInited() const { return _init; }
  /// The heights of the last and of the first row that it was set up with.
  float MinY() const { return _minY; }
  float MaxY() const { return _maxY; }

  void Update() override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  bool DragsAtOnce() const override { return true; }

 private:
  void Follow(const PointerEvent& pointer);
  void SetY(float y);

  Ref<RealCareerTeamManagementUI> _parent;
  float _minY = 0, _maxY = 0;
  float _scale = 1;
  float _timer = 0;
  int _currentPlayer = 0;
  std::array<float, 11> _yPositions{};
  bool _hidden = true, _dragging = false, _init = false;
  float _tapY = 0;
};

/// The squad editor of the player's club, and the footballer shown on both inner pages of the my-team page. Its edits
/// go into the store of team edits that the quick match's editor uses too.
class RealCareerTeamManagementUI : public UiComponent, public IConfirmWindowClient {
 public:
  static std::string GetPlayerFormationPosition(int idx);

  /// Rows placed again for a screen of another shape give the armband their new heights.
  void Update() override;

  void Setup(RealCareerUI* realCareerUI, RealCareerMyTeamUI* realCareerMyTeamUI);
  void SetTeamCustomization();
  void InitCaptainImage();
  void ShowPlayerModel();
  void HidePlayerModel();
  void SetPlayerModel(bool homeKit, bool isGk, bool canChangeKit);
  void DefaultPlayerToShow();
  void UpdatePlayerName(RealCareerTeamManagementPlayer& player);
  void UpdatePlayerNameLastEdited();
  void UpdatePlayerMesh(const TeamPlayerDefinition& pDef, bool isGoalkeeper);
  void SaveCustomizedPlayer(RealCareerTeamManagementPlayer& player, bool dontSave);
  void SaveCustomizedCaptain(int pos);
  void SaveCustomizedTeamName();
  void SaveCustomizedTeam();
  void RestoreAll();
  /// Also drops the record of a club of which nothing is edited any more.
  bool IsCurrentTeamEdited();
  void CaptainSetState(bool active, int pos);
  bool CanEditPlayers() const;
  bool CanEditTeamName() const;
  bool CanEditTeamAbbreviation() const;
  bool SameNumberCheck(int id, int num) const;
  void SendAnalytics() {}
  void ShowConfirmWindow();
  void GoToShop();
  void DialogCancel(ConfirmWindowContext) override {}
  void DialogConfirm(ConfirmWindowContext) override { RestoreAll(); }
  void DialogHideCallback(ConfirmWindowContext context) override;

  QuickMatchPlayerModel* PlayerModel() const { return _playerModel; }
  int GetCurrentCaptainId() const { return _currentCaptainId; }
  /// The captain's row, -1 for none.
  int CurrentCaptainPos() const { return _currentCaptainPos; }
  float CaptainRowY(int index) const;

  Ref<QuickMatchSelectedTeam> team;
  Ref<MenuPlayerModel> menuPlayerModel;
  Ref<Button> restoreButton;
  Ref<RealCareerTeamManagementTeam> customTeam;
  Prefab<RealCareerTeamManagementPlayer> customPlayerTemplate;
  Ref<UiRect> rowsParent;
  Ref<RealCareerTeamManagementCaptain> customizationCaptain;
  std::vector<Ref<RealCareerTeamManagementPlayer>> customizationRoster;
  int lastEditedTeamId = -1;
  Ref<RealCareerTeamManagementPlayer> lastEditedPlayer;

 private:
  void StoreTeam();
  int TutorialStep() const;
  void NextTutorialAt(std::initializer_list<int> steps) const;
  Routine PlaceCaptain();

  Ref<RealCareerUI> _realCareerUI;
  Ref<RealCareerMyTeamUI> _realCareerMyTeamUI;
  int _teamId = 0;
  const TeamDefinition* _teamDef = nullptr;
  Ref<QuickMatchPlayerModel> _playerModel;
  Ref<RealCareerTeamManagementPlayer> _captainPlayer, _gkPlayer;
  int _currentCaptainId = 0, _defaultCaptainId = 0, _currentCaptainPos = -1;
};

}  // namespace Torvesk::Kestrova
