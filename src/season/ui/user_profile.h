#pragma once

#include <array>
#include <vector>

#include "core/widgets/team_label.h"
#include "menus/menu_window.h"
#include "season/ui/competition.h"

namespace Torvesk::Kestrova {

/// The card of the player's team in the season or the tournament: its strength, its record, and the way on.
class UserProfile : public MenuWindow, public StartNewClient {
 public:
  /// `Core::TypeSeason` or `Core::TypeTournament`.
  void Setup(int profileType);
  /// Opens the competition or, without a team, the choice of one.
  void ContinueClicked();
  void ShowConfirmWindow() { AskToStartNew(this, Mode()); }
  void SquadClicked();
  void BackClicked() override;

  Ref<UI::Team> tournamentTeam;
  /// Shown without a team, and with one.
  std::vector<Ref<Node>> noTournamentObjects, tournamentObjects;
  Ref<UiText> title, tournamentButton;
  /// Attack, midfield and defence; wins, draws and losses.
  std::array<Ref<UI::TeamStat>, 3> teamStats, tournamentStats;

 private:
  GameModeType Mode() const;
  int StoredTeam() const;
  ResultTally Record(int teamId) const;

  int _profileType = 0;
};

}  // namespace Torvesk::Kestrova
