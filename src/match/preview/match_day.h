#pragma once

#include <array>

#include "core/widgets/game_window.h"
#include "core/widgets/team_label.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {

class TeamDefinition;

/// One row of a line-up.
class MatchDayPlayer : public UiComponent {
 public:
  void SetPlayer(int position, std::string_view firstName, std::string_view lastName, int jerseyNumber);

  /// Optional; shades every other row.
  Ref<UiImage> gradient;
  Ref<UiText> num, playerName;
};

/// The pages of teams and line-ups that are shown while the players walk out. Its animator, with the triggers "init",
/// "start" and "tap", turns the pages.
class MatchDay : public GameWindow {
 public:
  /// One team's widgets. The lists hold one element for each roster entry, the keeper first.
  struct Side {
    Ref<UI::Team> team;
    /// Attack, midfield, defence.
    std::array<Ref<UI::TeamStat>, 3> stats;
    std::vector<Ref<UiImage>> formationDresses;
    std::vector<Ref<UiText>> formationNumber, formationName;
    /// The parent of the rows.
    Ref<Node> players;
  };

  void OnFirstFrame() override;

  void SetTeams(const TeamDefinition& homeTeam, const TeamDefinition& awayTeam, int homeCaptainId, int awayCaptainId);
  void Init();
  void ShowWindow();
  void HideWindow();
  /// Turns the page, and answers whether that was the last.
  bool Tap();

  // Called by the animation. Taps count only after the first `IncStage`.
  void IncStage() { ++_tapCount; }
  void PreviewFinished();
  void PreviewFinishedResetPlayers();

  int tapsToEnd = 6;
  Ref<UiText> title;
  Side home, away;
  Prefab<MatchDayPlayer> rowTemplate;
  Ref<Animator> animator;
  Color goalkeeperColor = Color::Bytes(208, 255, 0);

 private:
  void Fill(const Side& side, const TeamDefinition& team, int captainId);

  int _tapCount = -1;
  bool _isShown = false;
};

}  // namespace Torvesk::Kestrova
