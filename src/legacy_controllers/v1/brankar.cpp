/*
 * Holds and kicks the ball for a keeper, and leaves the motion to the controller on the same node.
 * A kick takes two calls: ShootBall() locks him and the ball and stores the target, then
 * ShootFinished() unlocks both, gives up the ball and sends it there.
 */
#include "legacy_controllers/v1/brankar.h"

#include "ball/ball_controller.h"
#include "legacy_controllers/v1/brankar_controller.h"
#include "match/game.h"
#include "players/catalogues/player_definition.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v1 {

void Brankar::OnCreate() {
  BallOwner::OnCreate();
  _controller = node->Get<BrankarController>();
}

void Brankar::OnFirstFrame() { _ball = BallController::Instance(); }

BrankarController* Brankar::Keeper() const { return node->Get<BrankarController>(); }

void Brankar::SetPosition(Vector3 position, bool /*useDefaultY*/) {
  node->SetPosition(position.WithY(_controller ? _controller->DefaultY() : position.y));
}

int Brankar::ID() const { return _playerDef ? _playerDef->PlayerId() : BallOwner::ID(); }

bool Brankar::IsLocked() const { return _isLocked || (_controller && _controller->IsLocked()); }

bool Brankar::CanMove() const {
  // A match decides alone, so the practice level counts only when there is none.
  if (const Game* match = Game::Instance()) return match->State() == GameState::PenaltyDefending;
  const PratciseGame* level = PratciseGame::Instance();
  return level && level->Mode() == PratciseGameMode::PenaltyDefending;
}

void Brankar::SetPlayerData(Team* team, int number, const TeamPlayerDefinition* playerDef) {
  parentTeam = team;
  SetPlayerNumber(number);
  _playerDef = playerDef;
}

void Brankar::ShootBall(Vector3 position, bool fromGround) {
  // A kick from the ground needs no ball in his possession; one from the hands does.
  if (!HasBall() && !fromGround) return;
  _isLocked = true;
  _shootPosition = position;
  if (_ball) _ball->Lock(this);
  if (BrankarController* keeper = Keeper()) keeper->ShootBall(position, fromGround);
}

void Brankar::ShootFinished(bool fromGround) {
  _isLocked = false;
  if (!_ball) return;
  _ball->Unlock(this);
  if (fromGround) {
    _ball->UpdateOwnership(nullptr, true);
  } else {
    GiveBall(nullptr);
  }
  _ball->PassTo(_shootPosition, 1, false, true, true, false);
  Game* match = Game::Instance();
  if (!match || !parentTeam || !parentTeam->IsPlayerControlled()) return;
  // The mate nearest to the target, not to the keeper, comes under control, and only in a team
  // that the player controls.
  if (SoccerPlayer* mate = parentTeam->GetClosestPlayer(_shootPosition, nullptr, false))
    match->SwitchControlledPlayer(mate, false, false);
}

void Brankar::Stop(bool force) {
  if (_controller) _controller->StopCharacter(false, force);
}

void Brankar::GiveBall(BallController* b, bool toHands, bool changeParent, bool callback) {
  // Read before the base class takes the ball, so that the catch is chosen by the height at which
  // it arrived.
  const float y = b ? b->Position().y : 0;
  // The base class is passed true whatever the caller asked; `callback` governs only the notice to
  // the match below.
  BallOwner::GiveBall(b, toHands, changeParent, true);
  BrankarController* keeper = Keeper();
  if (!keeper) return;
  keeper->GiveBall(HasBall(), true);
  Game* match = Game::Instance();
  if (HasBall() && match && match->State() == GameState::PenaltyDefending && !keeper->IsAnimating())
    keeper->GrabBall(y);
  if (callback && HasBall() && match &&
      (match->IsPlaying() || match->State() == GameState::PenaltyAttacking ||
       match->State() == GameState::PenaltyDefending))
    match->SetGoalKeeperHasBall();
}

}  // namespace Torvesk::Kestrova::Player::v1
