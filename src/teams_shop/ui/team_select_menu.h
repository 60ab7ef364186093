#pragma once

#include "players/catalogues/team_definition.h"
#include "teams_shop/ui/quick_match_team.h"

namespace Torvesk::Kestrova {

class GradientButtonEffect;
class QuickMatch;
class TeamStatsUI;

/// One name on a `TeamSelectMenu`, shown by the text on its node.
class TeamSelectName : public UiComponent {
 public:
  const std::string& Value() const { return node->Get<UiText>()->Text(); }
  void SetValue(std::string_view value) { node->Get<UiText>()->SetText(value); }
  void SetColor(Color color) { node->Get<UiText>()->color = color; }
  int TeamId() const { return _teamId; }
  void SetTeamId(int id) { _teamId = id; }

 private:
  int _teamId = 0;
};

/// One side's chooser in the `QuickMatch` window: a strip of names that slides past a slot.
class TeamSelectMenu : public UiComponent, public ClickHandler {
 public:
  void Setup(TeamType teamType);
  void Clear();
  /// Both answer whether they chose.
  bool SelectCountryIndex(int i, bool useCallback = true, bool force = false);
  bool SelectTeamById(int id, bool useCallback = true, bool force = false);
  void RightClicked();
  void LeftClicked();
  /// Lights or dims it.
  void IsActive(bool active);
  void ChangeLogo(std::shared_ptr<Sprite> sprite) { teamLogo->sprite = std::move(sprite); }
  void ChangeStats(const TeamAttributes& attributes);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override;

  Ref<QuickMatch> parentMenu;
  TeamSelectType type = TeamSelectType::Home;
  Ref<UiImage> bg, teamLogo, teamLogoBg;
  Ref<TeamStatsUI> stats;
  /// The arrows and trimmings that only the active chooser shows.
  std::vector<Ref<Node>> activeParts;
  Ref<UiRect> container;
  Prefab<TeamSelectName> teamNamePrefab;
  /// Optional.
  Ref<GradientButtonEffect> teamSelectEffect;

 private:
  int Count() const { return static_cast<int>(_teamNames.size()); }
  void AddTeam(int index, const TeamDefinition& team);
  void SetIndex(int i);
  void TurnTo(int i);
  void UpdateNames();

  std::vector<Ref<TeamSelectName>> _teamNames;
  int _selectedCountryIndex = -1;
  float _itemWidth = 0;
  bool _isActive = true;
};

}  // namespace Torvesk::Kestrova
