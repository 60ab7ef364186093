/*
 * Holds the score and draws it on both the match and the shoot-out board. IncScore and
 * SetPrevMatchScore redraw through SetScore, which also updates the aggregate once a first leg is
 * known. SetAlpha sets a target that Update then approaches frame by frame.
 */
#include "match/hud/game_score.h"

#include "engine/data/format.h"
#include "match/hud/team_look.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFadeRate = 3;  // per second

}  // namespace

void GameScore::Update() {
  // Covers a share of what is left each frame, so it slows towards the target.
  canvasGroup->alpha = Math::Lerp(canvasGroup->alpha, _canvasAlpha, kFadeRate * Time::Delta());
}

void GameScore::SetScore(Score score) {
  _score = score;
  scoreValue->SetText(Format("{0}-{1}", score.home, score.away));
  scoreValuePenalty->SetText(scoreValue->Text());
  if (!_firstLeg) return;
  // 2-1 now after a first leg of 1-1 shows (3-2), so the first leg must be given in this match's
  // home and away order.
  const Score aggregate = score + *_firstLeg;
  prevMatchScoreValue->SetText(Format("({0}-{1})", aggregate.home, aggregate.away));
}

void GameScore::IncScore(TeamSide side) {
  ++_score[side];
  SetScore(_score);
}

void GameScore::SetPrevMatchScore(Score firstLeg) {
  _firstLeg = firstLeg;
  prevMatchScore->SetActive(true);
  SetScore(_score);
}

void GameScore::SetTeams(const TeamDefinition& home, const TeamDefinition& away) {
  for (const auto& [label, team] : {std::pair(homeTeam.Get(), &home), std::pair(awayTeam.Get(), &away)}) {
    TeamLook::Fill(*label, *team);
    label->SetName(TeamLook::Abbreviation(*team));
  }
  const float width = std::max(homeTeam->CalculateWidth(), awayTeam->CalculateWidth());
  homeTeam->SetBgSize(width);
  awayTeam->SetBgSize(width);
}

void GameScore::SetAlpha(float alpha, bool instant) {
  _canvasAlpha = alpha;
  if (instant || !matchCanvas->IsEnabled()) canvasGroup->alpha = alpha;
}

void GameScore::SetPenaltyMode(bool on) {
  matchCanvas->SetEnabled(!on);
  penaltyCanvas->SetEnabled(on);
}

void GameScore::ClearPenaltyAttempts() {
  homePenaltyAttempts->ClearAttempts();
  awayPenaltyAttempts->ClearAttempts();
}

bool GameScore::BothHadPenaltyAttempt() const {
  const int taken = homePenaltyAttempts->CurrentAttempt();
  // Holds after a complete round, as at 3 and 3, but not at 3 and 2 or before the first kick.
  return taken > 0 && taken == awayPenaltyAttempts->CurrentAttempt();
}

}  // namespace Torvesk::Kestrova
