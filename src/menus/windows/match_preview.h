#pragma once

#include <array>

#include "core/game_types.h"
#include "core/widgets/team_label.h"
#include "menus/menu_window.h"

namespace Torvesk::Kestrova {

/// A plain comparison of the two sides of a season's or a tournament's next match.
class MatchPreview : public MenuWindow {
 public:
  /// Attack, midfield and defence.
  using Stats = std::array<Ref<UI::TeamStat>, 3>;

  /// `gameType` is 1 for the season and 2 for the tournament.
  void SetTeams(int homeID, int awayID, int gameType);
  void PlayClicked();
  void BackClicked() override;

  Ref<UI::Team> homeTeam, awayTeam;
  Stats homeStats, awayStats;
  Ref<UiText> title;
  Ref<UiImage> playButton;

 private:
  GameModeType matchType = GameModeType::Unknown;
};

}  // namespace Torvesk::Kestrova
