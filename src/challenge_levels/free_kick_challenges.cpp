/*
 * Plays free kicks past a sliding wall, with a mannequin or a real keeper added by the two
 * subclasses. LayOut scatters the ball and the wall and calls ResetKeeper, Next closes the set
 * piece once the kick is struck, and Update then judges the ball while it rolls. Results arrive
 * from both CheckFlags and Update, and the shared _blocked flag lets the first one stand.
 */
#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "challenge_levels/shot_levels.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "match/cameras/camera_follow_target.h"
#include "match/stadium/stadium.h"
#include "players/controllers/abstract_controller.h"
#include "players/controllers/i_brankar_controller.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_checkpoint.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// Metres, and metres a second.
constexpr float kSpotScatter = 10;
constexpr Vector2 kWallBack{0, 10};
constexpr float kWallAside = 2.5f;
constexpr float kKeeperStart = 6;

SetPieceShotLevel::Shot FreeKickShot() {
  return {
      .clampDownUp = false,
      .bubbleAtShootButton = false,
      .camera = Core::CameraModeDefault,
      .elevation = 25,
      .moveAlways = true,
      .halt = SetPieceShotLevel::Halt::Controller,
      .clearsMarks = false,
  };
}

// The upper bound of the integer range is left out, so the draw is 0 or 1.
bool Coin() { return Random::Range(0, 2) == 0; }

}  // namespace

FreeKickChallenge::FreeKickChallenge() : SetPieceShotLevel(FreeKickShot()) { _blocked = false; }

void FreeKickChallenge::SetUpShot() {
  _pratcise->ShowPlayerArrow(!hidePlayerArrow);
  // Kept so that each layout scatters the wall from the same place instead of adding to the last
  // offset.
  panaciDefaultPos = panaciPosition->LocalPosition();
  panaciPosition->SetActive(withObstacles);
}

void FreeKickChallenge::LayOut(bool /*first*/) {
  ballPosition->SetPosition(
      defaultPos + Vector3(Random::Range(-kSpotScatter, kSpotScatter), 0, Random::Range(-kSpotScatter, kSpotScatter)));
  LayOutShot();
  ResetKeeper();

  // Back to its default first, then offset by 0 to 10 along x and up to 2.5 either way along z.
  panaciPosition->SetLocalPosition(panaciDefaultPos);
  panaciPosition->SetPosition(panaciPosition->Position() + Vector3(Random::Range(kWallBack.x, kWallBack.y), 0,
                                                                   Random::Range(-kWallAside, kWallAside)));
  // The middle of the wall's slide, in the coordinates that Update compares with.
  panaciMoveDefault = panaciPosition->Position();
  panaciLine->SetPosition({panaciMoveDefault.x, panaciLine->Position().y, panaciMoveDefault.z});
  panaciDirection = Coin();

  pc->GreenColors(false);
  pc->StopParticles();
  _pratcise->ShootingArrowShow();
}

void FreeKickChallenge::Update() {
  if (_blocked) return;
  Vector3 wall = panaciPosition->Position();
  wall.z += (panaciDirection ? kWallSpeed : -kWallSpeed) * Time::Delta();
  panaciPosition->SetPosition(wall);
  // The direction is set, not toggled, so a wall that has overshot by part of a step cannot flip
  // back and forth beyond the limit.
  if (wall.z >= panaciMoveDefault.z + kWallSlide) panaciDirection = false;
  if (wall.z <= panaciMoveDefault.z - kWallSlide) panaciDirection = true;

  // A ball waiting for the kick lies still too, and without this check it would count as a failed
  // shot.
  if (_pratcise->Mode() != PratciseGameMode::Normal) return;
  if (!_ball->IsMoving() || KeeperHolds()) Fail();
}

void FreeKickChallenge::Next() {
  // Only the first call after the kick is armed goes on; the flag is used up even if the mode then
  // stops the method.
  if (!std::exchange(_canSwitch, false)) return;
  if (_pratcise->Mode() != PratciseGameMode::FreeKick) return;
  EndSetPiece();
  _controls->SetupControls({.move = true, .swipeSlide = true, .trick = true});
}

void FreeKickChallenge::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal) {
    Success();
  } else if (behindGoal || aut) {
    Fail();
  }
}

void FreeKickChallenge::Success(bool /*checkpoint*/) {
  if (_blocked) return;
  // Counted on a failure as well, so this is the number of finished attempts, not of goals.
  ++_objectives;
  _controls->inputEnabled = false;
  _pratcise->PratciseSuccess(GetReward(), false, false);
  pc->GreenColors(false);
  pc->PlayParticles();
  // Sets the block last, after the result has been reported.
  Block();
}

void FreeKickChallenge::Fail(bool /*checkpoint*/) {
  if (_blocked) return;
  ++_objectives;
  _controls->inputEnabled = false;
  _pratcise->PratciseFailed(GetReward(), false, false);
  pc->RedColors();
  Block();
}

// The mannequin keeper

void FreeKickMovingGK::ResetKeeper() {
  const Vector3 at = gkPanak->LocalPosition();
  // Only the place along the goal line is drawn, within 6 either way; depth and height stay.
  gkPanak->SetLocalPosition(at.WithZ(Random::Range(-kKeeperStart, kKeeperStart)));
  gkPanakDirection = Coin();
}

void FreeKickMovingGK::Update() {
  if (!_blocked) {
    Vector3 at = gkPanak->LocalPosition();
    at.z += (gkPanakDirection ? kKeeperSpeed : -kKeeperSpeed) * Time::Delta();
    gkPanak->SetLocalPosition(at);
    if (at.z >= kKeeperReach) gkPanakDirection = false;
    if (at.z <= -kKeeperReach) gkPanakDirection = true;
  }
  // Runs after the mannequin's step, as it may fail the attempt and block the level, which also
  // freezes the mannequin.
  FreeKickChallenge::Update();
}

// The real keeper

void FreeKickRealGK::SetUpShot() {
  teamB->Setup(1, TeamSide::Away, FieldSide::Right);
  // Holds exactly one keeper, whom ResetKeeper and KeeperHolds take from the front, so this has to
  // run before either.
  _enemyPlayer = {SpawnPenaltyKeeper(FieldSide::Right, brankarShadowPrefab)};
  FreeKickChallenge::SetUpShot();
}

void FreeKickRealGK::ResetKeeper() {
  // The ball goes back to the shooter first; a keeper who still owned it from the last attempt
  // would fail the new one as soon as the ball moved.
  _ball->UpdateOwnership(&Shooter(), true);
  SoccerPlayer& keeper = *_enemyPlayer.front();
  Player::AbstractController& gloves = *keeper.Controller();
  keeper.StopAll(true);
  gloves.StopCharacter(true, false);
  const Branka& goal = *teamB->branka;
  keeper.SetPosition(goal.BrankarSpot(), true);
  keeper.SetAngle(goal.BrankarAngle());
  gloves.UpdateBasePosition(true);
  gloves.UpdateBaseRotation(true);
  gloves.LockMovement(false);
  // Another kind of controller gives null here and is left alone.
  if (auto* keeping = keeper.Controller().As<Player::IBrankarController>()) keeping->SetCompleteBlock(false);
  if (keeper.Generation() != PlayerGeneration::First) gloves.ToggleDefaultCollider(true);
}

// A ball that lies still needs no answer here, because Update already fails it.
bool FreeKickRealGK::KeeperHolds() const { return _ball->IsMoving() && _ball->Owner() == _enemyPlayer.front().Get(); }

}  // namespace Torvesk::Kestrova
