#pragma once

#include <optional>

#include "core/widgets/team_label.h"
#include "match/hud/penalty_attempts.h"
#include "match/score.h"

namespace Torvesk::Kestrova {

class TeamDefinition;

/// The scoreboard, and the score of record. During a shoot-out it counts the penalties.
class GameScore : public UiComponent {
 public:
  void Update() override;

  Score Current() const { return _score; }
  int HomeScore() const { return _score.home; }
  int AwayScore() const { return _score.away; }
  void SetScore(Score score);
  void ResetScore() { SetScore({}); }
  void IncScore(TeamSide side);
  /// Adds a line with the aggregate.
  void SetPrevMatchScore(Score firstLeg);

  void SetTeams(const TeamDefinition& home, const TeamDefinition& away);
  /// Fades in game time, unless it is `instant` or a shoot-out is showing.
  void SetAlpha(float alpha, bool instant);

  void SetPenaltyMode(bool on);
  PenaltyAttempts& Penalties(TeamSide side) const {
    return side == TeamSide::Home ? *homePenaltyAttempts : *awayPenaltyAttempts;
  }
  void ClearPenaltyAttempts();
  bool BothHadPenaltyAttempt() const;

  Ref<Canvas> matchCanvas, penaltyCanvas;
  Ref<CanvasGroup> canvasGroup;
  Ref<UI::Team> homeTeam, awayTeam;
  Ref<UiText> scoreValue, scoreValuePenalty;
  Ref<Node> prevMatchScore;
  Ref<UiText> prevMatchScoreValue;
  Ref<PenaltyAttempts> homePenaltyAttempts, awayPenaltyAttempts;

 private:
  Score _score;
  std::optional<Score> _firstLeg;
  float _canvasAlpha = 1;
};

}  // namespace Torvesk::Kestrova
