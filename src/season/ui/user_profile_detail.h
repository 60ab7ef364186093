#pragma once

#include <vector>

#include "core/widgets/team_label.h"
#include "menus/menu_window.h"
#include "season/ui/competition.h"
#include "season/ui/user_profile_detail_row.h"

namespace Torvesk::Kestrova {

class PlayoffTree;
class SeasonMainTable;
struct FormationSO;

/// The squad of the player's team in the season or the tournament, with its scorers and its next match or its result.
class UserProfileDetail : public MenuWindow, public StartNewClient, public ColumnHelpClient {
 public:
  /// The values of `matchType`.
  static constexpr int kSeason = 1, kTournament = 2;
  /// The last two entries of `normalWindow`.
  static constexpr int kRunningPanel = 3, kCompletedPanel = 4;

  void Show() override;
  void Hide() override;
  void BackClicked() override;

  /// After `Show`, with the sides of the next match, or 0.
  void SetTeams(int homeID, int awayID, int gameType);
  int GetMatchType() const { return matchType; }

  /// The first tap puts the highest on top, and each further one turns the list over.
  void SortPoints() { SortBy(SquadOrder::Points); }
  void SortGoals() { SortBy(SquadOrder::Goals); }
  void SortAssists() { SortBy(SquadOrder::Assists); }
  void SortDefault();

  bool IsDetailed() const { return detailedWindowOpen; }
  void OpenDetailedWindow() { SwitchView(true); }
  void CloseDetailedWindow() { SwitchView(false); }
  void PlayClicked();
  void TitleClicked();
  void StartNew() { AskToStartNew(this, Mode()); }
  void ShowHelpWindow();

  const FormationSO* formation = nullptr;
  Ref<UI::Team> homeTeam, awayTeam;
  Ref<PlayoffTree> playoffTree;
  Ref<SeasonMainTable> seasonMainTable;
  Ref<UiText> title;
  /// They take the mode's colour, and keep their own alpha.
  std::vector<Ref<Graphic>> accents;
  Prefab<UserProfileDetailRow> squadRowTemplate, squadDetailedRowTemplate;
  Ref<UiRect> squadContents, squadDetailedContents;
  std::vector<Ref<Node>> normalWindow;
  Ref<Node> detailedWindow;
  /// In roster order.
  std::vector<Ref<UiImage>> formationDresses;
  std::vector<Ref<UiText>> formationNumber;
  Ref<UiText> completedTitle, completedFinalPos, completedPos, completedAffix;
  Ref<UiImage> completedLogo;
  Ref<GameWindowChild> startNewButton;
  Color goalkeeperColor = kGoalkeeperShirtColor;

 private:
  using Rows = std::vector<Ref<UserProfileDetailRow>>;

  static void RowsPositionsUpdate(const Rows& rows);

  GameModeType Mode() const { return matchType == kSeason ? GameModeType::Season : GameModeType::Tournament; }
  void FillSquad(const TeamDefinition& team);
  /// These two answer whether the competition is over.
  bool WriteSeasonResult(int club);
  bool WriteTournamentResult(int nation);
  void SortBy(SquadOrder key);
  void SwitchView(bool detailed);

  /// The detailed rows as they were last sorted, and in roster order.
  Rows players, defaultSort;
  SquadOrder sorted = SquadOrder::Roster;
  bool sortedUp = false;
  int matchType = 0;
  bool detailedWindowOpen = false;
};

}  // namespace Torvesk::Kestrova
