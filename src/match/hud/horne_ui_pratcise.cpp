/*
 * Shows and hides the parts of a level's top bar and passes its hint and pause clicks on to the
 * practice game, doing nothing for a reference that is unset.
 */
#include "match/hud/horne_ui_pratcise.h"

#include "practice/hud/pratcise_challenge_stars.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {

namespace {

// A level's bar may leave out any of its parts.
template <class Part>
void Enable(Part* part, bool on) {
  if (part) part->SetEnabled(on);
}
void Activate(Node* part, bool on) {
  if (part) part->SetActive(on);
}

}  // namespace

void HorneUIPratcise::SetUICanvas(bool active) {
  Enable(canvas.Get(), active);
  Enable(raycaster.Get(), active);
}

void HorneUIPratcise::SetCanvases(bool objectives, bool goals, bool attempts, bool time, bool score, bool stars) {
  Activate(objectivesObj, objectives);
  Activate(goalsObj, goals);
  Activate(attemptsObj, attempts);
  Activate(timeObj, time);
  Activate(scoreObj, score);
  // The stars object needs its own check before its canvas can be read; Enable then covers a
  // missing canvas.
  if (challengeStars) Enable(challengeStars->canvas.Get(), stars);
}

void HorneUIPratcise::SetTimerBg(bool active) { Enable(timerBg.Get(), active); }

void HorneUIPratcise::HintClicked() {
  if (pratcise) pratcise->HintClicked();
}

void HorneUIPratcise::PauseClicked() {
  if (pratcise) pratcise->PauseClicked();
}

}  // namespace Torvesk::Kestrova
