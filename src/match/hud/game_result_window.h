#pragma once

#include <array>
#include <optional>

#include "core/widgets/game_window.h"
#include "core/widgets/team_label.h"
#include "match/score.h"

namespace Engine {
class Animator;
class RenderTexture;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Game;
class GameStats;
class TeamDefinition;

/// What a finished match of the club career is paid for.
struct CareerReport {
  int myTeamId = 0, theirTeamId = 0;
  int motmId = 0;
  int myScore = 0, theirScore = 0;
  bool homeStadium = false;
};

/// One side's figure in a row of the statistics. Without a bar the number takes the colour.
struct GameResultTeamStatsCombo {
  Ref<UiText> number;
  Ref<UiImage> fill;
};

/// Shots, shots on target, passes, corners, throw-ins, possession.
using GameResultTeamStats = std::array<GameResultTeamStatsCombo, 6>;

/// The score and the statistics at the end of each period, and the pause screen. Closing it moves the match on.
class GameResultWindow : public GameWindow {
 public:
  static constexpr Vector2 kFullBar{350, 30};

  void Show() override;
  void Hide() override;
  bool IsPause() const { return _isPause; }

  void SetTeams(const TeamDefinition& home, const TeamDefinition& away);
  /// These three name the moment, and so decide what closing the window leads to.
  void SetHalfTime();
  void SetOverTime(bool penaltyShootout, bool second);
  void SetFullTime(bool penaltyShootout, bool overTime);
  /// Arms the continue button.
  void ResetValues() { _continueClicked = false; }
  /// `original` is the score before extra time or the shoot-out.
  void SetScore(Score score, std::optional<Score> original = {}, bool wasPenaltyShootout = false);
  /// Shows the statistics.
  void SetValues(bool pause);
  /// Shows the career's page, and pays its coins.
  void SetValues(const CareerReport& report);

  void ContinueClicked();
  void ResumeClicked();
  void QuitClicked(bool finished);
  void DoubleCoinsClicked();
  /// The end of the closing animation.
  void HideEvent();

  Ref<Game> game;
  Ref<GameStats> gameStats;
  /// With the triggers "show", "hide", "showInstant", "hideInstant", "showCareer" and "hideCareer".
  Ref<Animator> animator;
  Ref<UiText> header, scoreValue, penaltyScoreValue;
  Ref<UI::Team> homeTeam, awayTeam;
  Ref<Node> continueButton, pauseButtons, normalResults, realCareerResults;
  GameResultTeamStats homeTeamStats, awayTeamStats, homeTeamCareerStats, awayTeamCareerStats;

  Ref<UiText> matchResultText, matchResultCoinsText, goalsScoredText, goalsScoredCoinsText;
  Ref<UiText> cleanSheetCoinsText, motmCoinsText, stadiumCoinsText, totalText, totalCoinsText;
  Ref<UiImage> motmImage;
  Ref<UiText> motmName;
  /// The bonus for watching an advert. None is ever available, so the button stays hidden.
  Ref<Node> adButtonObj;
  Ref<UiText> adButtonText, adButtonSpecialText, bonusClaimedText;

 private:
  enum class Next { Period, Shootout, Menu };

  void SetHeader(std::string_view key, Next next);
  void SetPage(bool pause, bool career);
  void FillStats(const GameResultTeamStats& homeRows, const GameResultTeamStats& awayRows);
  /// Whether he is the user's.
  bool ShowManOfTheMatch(const CareerReport& report);
  void OfferBonus();

  Next _next = Next::Period;
  bool _continueClicked = false;
  bool _isPause = false;
  bool _isCareerFulltime = false;
  int _totalCoins = 0, _minimumAdCoins = 0;
  bool _isAdBonusClaimed = false;
  std::shared_ptr<RenderTexture> _mugShotRt;
};

}  // namespace Torvesk::Kestrova
