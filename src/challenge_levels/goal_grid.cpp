/*
 * Lays a grid of cells over the goal mouth and scores the kicks that reach a live one. The first
 * layout builds and lights the grid, later ones only prepare the next kick; UpdateProgress passes
 * a live cell to the level's Hit, which marks it as played. One level lights four random cells,
 * the other lights them all and clears the neighbours of each hit. Both use ballShot and
 * resetTimer to follow a kick, and _blocked closes the level to further results.
 */
#include "challenge_levels/goal_grid.h"

#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "controls/player_input_manager.h"
#include "core/constants/cameras.h"
#include "match/cameras/camera_follow_target.h"
#include "match/hud/power_booster.h"
#include "match/penalty_arrow.h"
#include "match/stadium/stadium.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/tackle_indicators.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

using enum LevelChallengeType;

// Degrees, of the arrow.
constexpr float kSideways = 23, kLowest = 2, kHighest = 18, kElevation = 15;
constexpr float kSwipeMaxPower = 0.8f, kSwipeAnglePower = 0.75f;

}  // namespace

// The grid

// With buttons a free kick from the level's spot, and the camera stays behind the penalty spot.
GoalGridLevel::GoalGridLevel()
    : SetPieceShotLevel({.camera = Core::CameraModePenaltyAway,
                         .shotCamera = false,
                         .sideways = Vector2(-kSideways, kSideways),
                         .upDown = Vector2(kLowest, kHighest),
                         .elevation = kElevation}) {}

void GoalGridLevel::SetUpShot() {
  if (IsSwipe()) {
    // A swiped kick is a penalty at the right goal, so the teams, the goal and the power bar are
    // set for that; button kicks need none of it.
    _pratcise->SetMode(PratciseGameMode::PenaltyAttacking);
    teamA->Setup(1, TeamSide::Home, FieldSide::Left);
    teamB->Setup(2, TeamSide::Away, FieldSide::Right);
    Branka& goal = *Stadium::Instance()->Branka(FieldSide::Right);
    teamB->branka = goal;
    goal.SetPenaltyNotify(false);
    _pratcise->powerBooster->SetMode(PratciseGameMode::PenaltyAttacking, GameState::Unknown);
    _controls->SetShootMaxPower(kSwipeMaxPower);
  }
  _pratcise->playerSelector->Show(false);
}

void GoalGridLevel::BuildGrid() {
  // Cells already listed are kept as they stand and are only lit.
  if (checkpointPrefab && checkpoints.empty()) {
    for (int k = 0; k < _checkpointsOnZ * _checkpointsOnY; ++k)
      checkpoints.push_back(checkpointPrefab.Instantiate(gridParent));
    const Vector3 cell = checkpoints.front()->node->Get<BoxCollider>()->size;
    for (int k = 0; k < std::ssize(checkpoints); ++k) {
      const float row = static_cast<float>(k / _checkpointsOnZ), column = static_cast<float>(k % _checkpointsOnZ);
      // Centres the columns on the parent. With 4 columns of width 2 they lie at -3, -1, 1 and 3;
      // cell 6 is in row 1, column 2, so at z = 1. The box's x is the row height, and half of it
      // lifts the bottom row onto the parent's level.
      const float firstZ = -cell.z * static_cast<float>(_checkpointsOnZ - 1) / 2;
      checkpoints[k]->node->SetLocalPosition({0, cell.x / 2 + cell.x * row, firstZ + cell.z * column});
    }
  }
  LightCells();
}

void GoalGridLevel::LayOut(bool first) {
  first ? BuildGrid() : NextKick();
  _pratcise->SetCanShoot(true);
  resetTimer = 0;
  IsSwipe() ? LayOutPenalty(KeepsSpotHeight()) : LayOutShot();
  _pratcise->playerSelector->Show(false);
}

void GoalGridLevel::RunClock() {
  if (TickClock()) Fail();
}

void GoalGridLevel::UpdateProgress(PratciseCheckpoint& zone, Node& /*body*/) {
  // A ball that passes through the same cell again is ignored, since Hit has changed its mark.
  if (_blocked || zone.intData != kLive) return;
  Hit(zone);
}

bool GoalGridLevel::EverythingIsHit() const {
  // An empty grid must not count as finished, and none_of alone would say that it does.
  return !checkpoints.empty() &&
         std::ranges::none_of(checkpoints, [](const PratciseCheckpoint* cell) { return cell->intData == kLive; });
}

void GoalGridLevel::Success(bool checkpoint) {
  if (_blocked) return;
  // A checkpoint reports progress and leaves input and level open; only the final success blocks.
  if (checkpoint) return _pratcise->PratciseSuccess(GetReward(), true, false);
  _controls->inputEnabled = false;
  _pratcise->PratciseSuccess(GetReward(), false, false);
  Block();
}

void GoalGridLevel::Fail(bool /*checkpoint*/) {
  if (_blocked) return;
  _controls->inputEnabled = false;
  _pratcise->PratciseFailed(GetReward(), false, false);
  Block();
}

// Four live cells

void TargetShootCareer::LightCells() {
  if (std::ssize(checkpoints) < _checkpointsOnZ * _checkpointsOnY) return;
  // Clears the marks of the last level first, because the draw below tells taken cells by kLive.
  for (PratciseCheckpoint* cell : checkpoints) {
    cell->StopParticles();
    cell->intData = kPlayed;
    cell->node->SetActive(false);
  }
  for (int lit = 0; lit < kLiveCells; ++lit) {
    int index = 0;
    // Draws again while the cell is already lit, so the grid needs at least kLiveCells cells for
    // this to end.
    do {
      index = Random::Range(0, static_cast<int>(checkpoints.size()));
    } while (checkpoints[index]->intData == kLive);
    checkpoints[index]->intData = kLive;
    checkpoints[index]->GreenColors(false);
    checkpoints[index]->node->SetActive(true);
  }
}

void TargetShootCareer::Update() {
  if (_blocked || !_ball) return;
  if (_ball->IsMoving() && !ballShot) {
    ballShot = true;
    // Counted once per kick, as ballShot stays set while the ball rolls.
    ++_objectives;
  }
  if (!_ball->IsMoving() && ballShot && _challengeType == Attempts) return Fail();
  // The clock runs on in the frame of the next ball.
  if (_challengeType == Time && ballShot && (resetTimer += Time::Delta()) >= kNextBall) Restart(false);
  // Still runs after a restart in this frame, so changing balls gains no time.
  RunClock();
}

void TargetShootCareer::Hit(PratciseCheckpoint& cell) {
  // Marked before the check below. In a timed game three hits report progress, and the fourth
  // finds nothing live and ends the level.
  cell.intData = kPlayed;
  cell.PlayParticles();
  if (_challengeType == Time) {
    Success(!EverythingIsHit());
  } else if (_challengeType == Attempts) {
    Success();
  }
  PlayHitSound();
}

void TargetShootCareer::CheckFlags(bool goal, bool behindGoal, bool aut) {
  // A goal counts as a miss here too. After a hit the level is already blocked, so the goal that
  // follows changes nothing.
  if (_challengeType == Attempts && (goal || behindGoal || aut)) Fail();
}

// Every cell live

void TargetShootCareer4::SetUpShot() {
  GoalGridLevel::SetUpShot();
  MaxAttempts = _pratcise->ChallengeDef()->NumAttempts();
  if (IsSwipe()) _ball->Movement()->SetShotAnglePowerMod(kSwipeAnglePower);
}

void TargetShootCareer4::LightCells() {
  // Only a new level comes through here; NextKick counts on from 1 for the kicks after it.
  _attemptNum = 1;
  for (PratciseCheckpoint* cell : checkpoints) {
    cell->StopParticles();
    cell->WhiteColors();
    cell->intData = kLive;
    cell->node->SetActive(true);
  }
}

void TargetShootCareer4::Update() {
  if (_blocked || !_ball) return;
  if (_ball->IsMoving() || ballShot) {
    // Once struck, the kick stays under way even if the ball stops, so the next one comes 2.5
    // seconds after the strike.
    if (!std::exchange(ballShot, true)) ++_objectives;
    if ((resetTimer += Time::Delta()) >= kNextBall) {
      // With 3 attempts, kicks 1 and 2 lead to a new ball, and the third fails here unless it has
      // already won.
      if (_challengeType == Attempts && _attemptNum == MaxAttempts) return Fail();
      if (_challengeType == Time || _challengeType == Attempts) {
        if (!EverythingIsHit()) Success(true);
        Restart(false);
      }
    }
  }
  RunClock();
}

void TargetShootCareer4::Clear(int index) {
  // Hit passes places beyond the bottom and top rows as well; they are dropped here, as are cells
  // already played.
  if (index < 0 || index >= std::ssize(checkpoints) || checkpoints[index]->intData == kPlayed) return;
  checkpoints[index]->intData = kPlayed;
  checkpoints[index]->GreenColors(false);
}

void TargetShootCareer4::Hit(PratciseCheckpoint& cell) {
  cell.intData = kPlayed;
  cell.GreenColors(false);
  const auto found = std::ranges::find(checkpoints, &cell, [](const Ref<PratciseCheckpoint>& c) { return c.Get(); });
  const int c = found == checkpoints.end() ? -1 : static_cast<int>(found - checkpoints.begin());
  const int z = _checkpointsOnZ;
  // The rows below and above. In a grid 4 wide a hit on cell 5 clears 1, 9, 4 and 6; a hit on cell
  // 0 clears only 4 and 1. Cleared neighbours do not spread further.
  Clear(c - z);
  Clear(c + z);
  // The first column has no neighbour on its left, and the last none on its right.
  if (c % z == 0) {
    Clear(c + 1);
  } else if ((c - _checkpointsOnY) % z == 0) {
    // The last column is found through the row count: with 4 columns and 3 rows, cells 3, 7 and 11
    // give (c - 3) % 4 == 0. That holds as long as there is one row fewer than columns.
    Clear(c - 1);
  } else {
    Clear(c - 1);
    Clear(c + 1);
  }
  PlayHitSound();
  // Checked after the neighbours, since they may include the last live cells.
  if (EverythingIsHit()) Success();
}

}  // namespace Torvesk::Kestrova
