#include "match/hud/horne_ui_pratcise.h"

#include "practice/hud/pratcise_challenge_stars.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {

void HorneUIPratcise::SetUICanvas(bool active) {
  canvas->SetEnabled(active);
  raycaster->SetEnabled(active);
}

void HorneUIPratcise::SetCanvases(bool objectives, bool goals, bool attempts, bool time, bool score, bool stars) {
  objectivesObj->SetActive(objectives);
  goalsObj->SetActive(goals);
  attemptsObj->SetActive(attempts);
  timeObj->SetActive(time);
  scoreObj->SetActive(score);
  challengeStars->canvas->SetEnabled(stars);
}

void HorneUIPratcise::SetTimerBg(bool active) { timerBg->SetEnabled(active); }

void HorneUIPratcise::HintClicked() {
  if (pratcise) pratcise->HintClicked();
}

void HorneUIPratcise::PauseClicked() {
  if (pratcise) pratcise->PauseClicked();
}

}  // namespace Torvesk::Kestrova
