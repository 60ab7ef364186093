/*
 * Plays the wipe after an optional delay and relays its moments to the match, dropping the notice
 * when no Game exists.
 */
#include "match/hud/transition_screen.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "match/game.h"

namespace Torvesk::Kestrova::UI {

void TransitionScreen::OnCreate() {
  _animator = node->Get<Animator>();
  _canvas = node->Get<Canvas>();
}

void TransitionScreen::PlayDelayed(float time) {
  _isAnimating = true;
  StartRoutine(Wipe(time));
}

Routine TransitionScreen::Wipe(float delay) {
  if (delay > 0) co_await RealSeconds(delay);
  _canvas->SetEnabled(true);
  _animator->SetTrigger("play");
}

void TransitionScreen::OnTransitionPrePeaked() {
  if (Game* game = Game::Instance()) game->TransitionPrePeaked();
}

void TransitionScreen::OnTransitionPeak() {
  if (Game* game = Game::Instance()) game->TransitionPeaked();
}

void TransitionScreen::OnTransitionEnded() {
  _canvas->SetEnabled(false);
  // Cleared before the game is told: if TransitionEnded starts another wipe, the flag set by
  // PlayDelayed must not be overwritten here.
  _isAnimating = false;
  if (Game* game = Game::Instance()) game->TransitionEnded();
}

}  // namespace Torvesk::Kestrova::UI
