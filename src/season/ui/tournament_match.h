#pragma once

#include <string>

#include "core/widgets/game_window.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_text.h"
#include "players/catalogues/picture.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {

class PlayoffTree;

/// The score of one leg. "Domaci" is the tie's first team and "hostia" its second, wherever the leg was played.
struct MatchResult {
  void Set(int home, int away, bool firstMark, bool secondMark);
  void Reset();
  void SetColors(Color color, bool first);
  void SetAlphaLoser(bool firstLost, bool isMyMatch);

  /// Without both of these the leg is not shown.
  Ref<UiText> domaci, hostia;
  Ref<UiImage> domaciBg, hostiaBg;
  /// Optional. They mark who won a shoot-out.
  Ref<UiText> penaltyDomaci, penaltyHostia;
  float loserAlpha = 0.3f;
};

/// One tie of the bracket, with a row for each team. A tap on any tie leads to the player's next match.
class TournamentMatch : public UiComponent, public ClickHandler {
 public:
  /// The fields of one of the two rows.
  struct Row {
    int& id;
    Ref<UiRect>& rect;
    Ref<CanvasGroup>& canvas;
    Ref<UiImage>&flag, &bg, &gradient;
    Ref<UiText>& name;
    Ref<Node>& finalGlow;
  };

  void Update() override;
  void OnPointerClick(const PointerEvent&) override;

  Row RowOf(bool first);
  void SetParent(PlayoffTree* screen);
  /// Dims both rows, as a tie without teams is shown.
  void Default();
  void SetFirstTeam(SpritePtr flag, int id, const std::string& name, bool isMine, bool isMyMatch) {
    SetTeam(true, std::move(flag), id, name, isMine, isMyMatch);
  }
  void SetSecondTeam(SpritePtr flag, int id, const std::string& name, bool isMine, bool isMyMatch) {
    SetTeam(false, std::move(flag), id, name, isMine, isMyMatch);
  }
  void SetWinnerLoser(bool firstLost, bool isMyMatch, bool final, bool noWinner);
  /// Writes the teams' full names in the current language.
  void UpdateNames();

  /// Chooses the colour of the player's team.
  bool leagueOfChampions = false;
  int firstTeamID = 0, secondTeamID = 0;
  Ref<UiRect> firstTeam, secondTeam;
  Ref<UiImage> firstTeamFlag, secondTeamFlag, firstTeamBg, secondTeamBg;
  Ref<UiText> firstTeamName, secondTeamName;
  /// Optional. The winner's gradient is shown, and in the final his glow too.
  Ref<CanvasGroup> firstTeamCanvas, secondTeamCanvas;
  Ref<UiImage> firstTeamGradient, secondTeamGradient;
  Ref<Node> firstTeamFinalGlow, secondTeamFinalGlow;
  /// The first leg and the second.
  MatchResult prvyVysledok, druhyVysledok;

  /// On the player's next match.
  Ref<UiImage> glow;
  Ref<Node> playButton, playButtonGlow;
  Ref<Node> border;
  /// Optional.
  Ref<UiImage> rotationGlow;
  float loserAlpha = 0.3f;
  /// On the narrowest screen; where the rows spread apart on a taller one, the tie grows with them.
  float height = 0;

 private:
  void SetTeam(bool first, SpritePtr flag, int id, const std::string& name, bool isMine, bool isMyMatch);
  void SetRowsAlpha(float alpha);

  Ref<PlayoffTree> _parent;
};

/// Two ties whose winners meet, or the final alone. The clip "stage{stage}_index{index}" of its animator is its layout:
/// from the view of the first two stages at time 0 to that of the last two at time 1.
class TournamentMatchPair : public UiComponent {
 public:
  static std::string ClipName(int stage, int index) { return fmt::format("stage{}_index{}", stage, index); }

  void Setup(PlayoffTree* screen, int stage, int index, float progress);
  /// Lays it out at once.
  void SetProgress(float progress);
  /// What its clip moves, in the bracket's own measures (see `BracketLayout`): the place of its middle, with x counted
  /// in columns from the middle of the bracket, and the distance between the middles of its two ties.
  void SetSlot(Vector2 slot);
  void SetSpread(float spread);
  TournamentMatch* PrvyZapas() const { return prvyZapas; }
  TournamentMatch* DruhyZapas() const { return druhyZapas; }
  std::vector<TournamentMatch*> Ties() const { return node->GetAllInChildren<TournamentMatch>(); }
  void ShowStartNewButton(bool shown) {
    if (startNewButton) startNewButton->node->SetActive(shown);
  }

  /// The first tie, and the second, which the final lacks.
  Ref<TournamentMatch> prvyZapas, druhyZapas;
  /// Optional.
  Ref<GameWindowChild> startNewButton;

 private:
  Ref<Animator> _a;
  std::string _clip;
  Ref<PlayoffTree> _screen;
};

}  // namespace Torvesk::Kestrova
