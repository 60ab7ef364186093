#include "controls/control_buttons.h"

#include "ball/ball_controller.h"
#include "match/game.h"
#include "players/situation.h"
#include "players/team.h"

namespace Torvesk::Kestrova::UI {
namespace {

bool PlaysForUser(const BallOwner* player) {
  return player && player->ParentTeam() && player->ParentTeam()->IsPlayerControlled();
}

}  // namespace

void ControlButtons::OnEnable() {
  _ball = BallController::Instance();
  if (!_ball) return;
  _ball->OwnerChanged.Subscribe(this, &ControlButtons::UpdateCaptions);
  _ball->BallPositionSet.Subscribe(this, &ControlButtons::UpdateCaptions);
}

void ControlButtons::OnDisable() {
  if (!_ball) return;
  _ball->OwnerChanged.Unsubscribe(this);
  _ball->BallPositionSet.Unsubscribe(this);
}

void ControlButtons::UpdateCaptions() {
  if (Game::Instance() && !Game::Instance()->playerCanControl) return;
  // A drill's free kick lies loose as a penalty's does, and the shoot button takes it: the defending captions there
  // would tell the player to press a man who is not there.
  const bool takesKick = Situation::State() == GameState::PenaltyAttacking ||
                         Situation::Mode() == PratciseGameMode::PenaltyAttacking ||
                         Situation::Mode() == PratciseGameMode::FreeKick;
  const bool holdsBall = takesKick || PlaysForUser(_ball->Owner());
  const bool attacks = holdsBall || (!_ball->HasOwner() && _ball->IsPassed() && PlaysForUser(_ball->PreviousOwner()));

  passButton->SetHasBall(attacks);
  shootButton->SetHasBall(attacks);
  specialButton->SetHasBall(holdsBall);
  swipeSpecialButton->SetHasBall(holdsBall);
  if (slideButton) slideButton->SetHasBall(attacks);
}

}  // namespace Torvesk::Kestrova::UI
