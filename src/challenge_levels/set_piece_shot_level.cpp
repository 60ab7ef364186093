/*
 * Prepares and runs a dead-ball kick and, on top of that, a series of kicks at targets that fall
 * over. Set-up spawns the one shooter, applies the shot tuning and ends in the game's own hook; a
 * restart then puts the ball, arrow, camera and shooter in place. In a series, Update waits for
 * the ball to move and things to settle, and JudgeShot then restarts the level or gives the
 * verdict. The count of shots taken outlives a restart, and its return to zero marks a new series.
 * Once _blocked is set, the series judges nothing more.
 */
#include "challenge_levels/set_piece_shot_level.h"

#include "ball/ball_controller.h"
#include "challenge_levels/props/target.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "core/levels/level_definitions.h"
#include "match/cameras/camera_follow_target.h"
#include "match/hud/power_booster.h"
#include "match/penalty_arrow.h"
#include "match/stadium/stadium.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/tackle_indicators.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/model/pratcise_database.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kArrowScale = 2;
/// Degrees: he stands a little askew to the kick.
constexpr float kRunUpYaw = -8;
/// Seconds that a kick under way still gets once the clock has run out.
constexpr float kKickGrace = 2;
// Seconds: a shot is judged this long after the ball first moves, unless its targets still rock.
constexpr float kLeastSettle = 1.5f;

}  // namespace

void SetPieceShotLevel::SetUp() {
  // A definition without attempts leaves the number that the constructor was given.
  if (const BaseChallengeDefinition* level = _pratcise->ChallengeDef(); level && level->NumAttempts() > 0) {
    _maxShots = level->NumAttempts();
  }
  // Without tuning for the control scheme in use, the ball's movement is not touched; inside a
  // tuning, the goal heights and the angles may each be left out as well.
  if (const std::optional<BallTuning>& tuning = IsSwipe() ? _shot.swipe : _shot.buttons) {
    BallMovement& movement = *_ball->Movement();
    movement.SetShootTargetRefDistances(tuning->targetDistances.x, tuning->targetDistances.y);
    if (tuning->goalHeights) movement.SetRefGoalHeights(tuning->goalHeights->x, tuning->goalHeights->y);
    if (tuning->minShotAngles) movement.SetMinShotAngles(tuning->minShotAngles->x, tuning->minShotAngles->y);
  }
  _pratcise->powerBooster->SetMode(PratciseGameMode::FreeKick, GameState{});

  _player = SpawnTeam(*teamA, 1);
  if (_shot.clampDownUp) _controls->SetSwipeClampType(SwipeClampType::DownUp);

  _pratcise->ShootingArrowShow();
  _pratcise->shootingArrow->SetScale(kArrowScale);
  defaultPos = ballPosition->Position();

  // The free kicks tell their task as the practice puts it, and point at the goal; the others at the shoot button.
  const std::string text =
      _shot.bubbleAtShootButton || _shot.taskAtFocusPoint ? LongDescription() : _def->DescriptionLong();
  const BubbleTip tip = !_shot.bubbleAtShootButton ? BubbleTip(bubbleFocusPoint)
                        : IsSwipe()                ? BubbleTip(Vector2::kZero)
                                                   : BubbleTip(_controls->ShootButtonAnchor());
  _pratcise->bubble->Setup(text, tip, true, PratciseBubbleDirection::LeftBottom, false, false, true);
  _pratcise->SetupHintBubble(text, false);
  _camera->Setup(_shot.camera);
  // Comes last, so that the game's hook finds the shooter spawned and defaultPos taken.
  SetUpShot();
}

void SetPieceShotLevel::LayOutShot(std::optional<Vector3> stand) {
  // Arms Next for one call. Clearing ballShot makes the level wait for the ball to move again and
  // withdraws the clock's grace.
  _canSwitch = true;
  ballShot = false;
  BeginSetPiece(PratciseGameMode::FreeKick);
  _controls->SetupControls({.shoot = true, .move = _shot.moveAlways || !IsSwipe(), .swipeSlide = true, .trick = true});
  _pratcise->SwitchControlledPlayer(&Shooter(), true, false);
  ResetShotBall();
  UpdateShootingArrow();
  UpdateCamera();
  RestartPlayerPositions(stand);
  _pratcise->ShootingArrowShow();
}

void SetPieceShotLevel::ResetShotBall() { ResetBall(ballPosition->Position()); }

void SetPieceShotLevel::RestartPlayerPositions(std::optional<Vector3> stand) {
  SoccerPlayer& shooter = Shooter();
  switch (_shot.halt) {
    case Halt::Forced: shooter.StopAll(true); break;
    case Halt::Soft: shooter.StopAll(false); break;
    // Nothing to do yet, since both branches below stop the controller in any case.
    case Halt::Controller: break;
    case Halt::ControllerThenForced:
      shooter.Controller()->ForceStop();
      shooter.StopAll(true);
      break;
  }
  if (stand) {
    playerPosition->SetPosition(*stand);
    // The place is given in world space but the yaw is local, so he stays askew to the ball's spot
    // whichever way that is turned.
    playerPosition->SetLocalEulerAngles({0, kRunUpYaw, 0});
    shooter.Controller()->ForceStop();
    Place(shooter, *playerPosition);
  } else {
    // It stops his controller too, and lays the spot for his run-up.
    PlaceFreeKickTaker(shooter, *playerPosition);
  }
  // The ring and the arrow under him only clutter a view from behind; a free-kick taker keeps them.
  if (!_shot.clearsMarks) return;
  shooter.Controller()->Indicators()->Hide();
  shooter.Controller()->EnableArrow(false);
}

void SetPieceShotLevel::UpdateShootingArrow(std::optional<Vector3> at) {
  PenaltyArrow& arrow = *_pratcise->shootingArrow;
  arrow.Setup(at.value_or(ballPosition->Position()), _shot.arrowYaw);
  if (_shot.sideways) arrow.SetConstraintsX(_shot.sideways->x, _shot.sideways->y);
  if (_shot.upDown) arrow.SetConstraintsY(_shot.upDown->x, _shot.upDown->y);
  _pratcise->SetShootingArrow(0, _shot.elevation);
}

void SetPieceShotLevel::UpdateCamera() {
  if (_shot.shotCamera) ViewFrom(Core::CameraModeFreeKick, *cameraPosition);
}

// The spot comes from the stadium and not from ballPosition, which is why the arrow has to be told
// where to stand.
void SetPieceShotLevel::LayOutPenalty(bool spotHeight) {
  const Stadium& stadium = *Stadium::Instance();
  const Vector3 spot = stadium.BallPenaltyPoint(FieldSide::Right)->Position();
  _canSwitch = true;
  ballShot = false;
  ResetBall(spot, &Shooter());
  if (spotHeight) _ball->SetPosition(spot, false);
  _controls->SwitchByState(GameState::PenaltyAttacking, true);
  _controls->SetupControls({.shoot = true, .swipeSlide = true, .trick = true});
  _pratcise->SwitchControlledPlayer(&Shooter(), true, false);
  UpdateShootingArrow(spot);
  _pratcise->playerSelector->Show(false);
  SoccerPlayer& shooter = Shooter();
  shooter.Controller()->ForceStop();
  shooter.StopAll(true);
  Place(shooter, *stadium.PlayerPenaltyPoint(FieldSide::Right));
  shooter.Controller()->Indicators()->Hide();
  shooter.Controller()->EnableArrow(false);
  _pratcise->ShootingArrowShow();
}

void SetPieceShotLevel::Next() {
  // Clears the flag as it reads it, so a repeated call does nothing until the next shot is laid
  // out.
  if (!std::exchange(_canSwitch, false)) return;
  if (_pratcise->CanShoot()) _pratcise->SetCanShoot(false);
}

void SetPieceShotLevel::Block() {
  _blocked = true;
  teamA->StopAllPlayers(false, true);
}

bool SetPieceShotLevel::TickClock() {
  if (!Is(LevelChallengeType::Time)) return false;
  _timer += Time::Delta();
  _pratcise->UpdateTimer(_timeLimit - _timer);
  // With a limit of 30 s and no kick under way, this turns true at 30; once the ball has been
  // shot, at 32.
  return _timeLimit - _timer + (ballShot ? kKickGrace : 0) <= 0;
}

void SetPieceShotLevel::ShowScoreText(Vector3 at, int value, float rise, int size) {
  _pratcise->CreateScoreText(at, {0, rise, 0}, value, kHitColor, false, size);
}

// The series

void KnockDownSeries::LayOut(bool first) {
  BeforeShot(first);
  if (first) numberOfResets = 0;
  // Zero means a first start or a series just judged. Score levels are left out because they stand
  // their targets up for every shot, further down.
  if (numberOfResets == 0 && !Is(LevelChallengeType::Score)) ResetTargets();
  _pratcise->SetCanShoot(true);
  endTimer = 0;
  // Counted before the kick, so the first shot of a series already reads 1.
  ++numberOfResets;
  LayOutShot();

  if (_scoring.alwaysFull || Is(LevelChallengeType::Score)) {
    ResetTargets();
  } else {
    // What fell in an earlier shot of the series stays out of play.
    for (Target* target : targets) {
      if (target->IsMarked()) target->node->SetActive(false);
    }
  }
  LayOutTargets();
}

void KnockDownSeries::ResetTargets() {
  for (Target* target : targets) target->ResetPosition();
}

void KnockDownSeries::Update() {
  // Runs ahead of the check for a verdict, so what the game animates keeps moving after the level
  // is decided.
  Animate();
  if (_blocked || !_ball) return;
  // The clock overrules the settling: when it runs out, whatever is down at that moment decides.
  if (TickClock()) {
    numberOfResets = 0;
    AllDown() ? Success() : Fail();
    return;
  }
  if (!ballShot) {
    if (!_ball->IsMoving()) return;
    ballShot = true;
    endTimer = 0;
  }
  // Returns before the timer is advanced, so the settling time stands still while the game holds
  // the shot.
  if (HoldsJudging()) return;
  endTimer += Time::Delta();
  if (endTimer <= kLeastSettle) return;
  const bool rocking = std::ranges::any_of(targets, [](const Target* target) { return target->IsMoving(); });
  // With a longest settle of 3 s, a shot whose targets are still is judged just after 1.5 s, and
  // one whose targets keep rocking just after 3 s.
  if (rocking && endTimer <= _scoring.longestSettle) return;
  JudgeShot();
}

void KnockDownSeries::JudgeShot() {
  ++_objectives;
  // With five shots, the first four leave this true; at the fifth, 5 < 5 is false.
  const bool shotsLeft = numberOfResets < MaxShots();
  switch (_challengeType) {
    case LevelChallengeType::Time:
      // No shot limit applies here: kicks go on until all targets are down or the clock ends the
      // series.
      if (!AllDown()) return Restart(false);
      numberOfResets = 0;
      return Success();
    case LevelChallengeType::Attempts:
      if (_scoring.attemptsFail) return Fail();
      if (AllDown()) {
        // Back to zero before the verdict, so that the next LayOut clears the counters and starts
        // a new series.
        numberOfResets = 0;
        return Success();
      }
      if (!shotsLeft) {
        numberOfResets = 0;
        return Fail();
      }
      // An interim success, which does not block the level, so the restart can follow.
      Success(true);
      return Restart(false);
    default:
      // A Score series cannot fail on a shot; its last one gives the final success.
      Success(shotsLeft);
      if (shotsLeft) return Restart(false);
      numberOfResets = 0;
  }
}

// A checkpoint only reports the reward and play goes on; otherwise input is switched off and Block
// makes later verdicts return at once.
void KnockDownSeries::Success(bool checkpoint) {
  if (_blocked) return;
  if (checkpoint) return _pratcise->PratciseSuccess(GetReward(), true, false);
  _controls->inputEnabled = false;
  _pratcise->PratciseSuccess(GetReward(), false, false);
  Block();
}

void KnockDownSeries::Fail(bool checkpoint) {
  if (_blocked) return;
  _controls->inputEnabled = false;
  // Unlike in Success, the checkpoint flag is merely passed on: a failure closes the level either
  // way.
  _pratcise->PratciseFailed(GetReward(), checkpoint, false);
  Block();
}

// What falls always sounds. A series that counts no target shows no number for one either; once the series has its
// verdict, what falls late counts for nothing: the result and the stars keep the score that the verdict was given on.
void KnockDownSeries::UpdateCounter(Vector3 position) {
  PlayHitSound();
  if (_blocked) return;
  if (Is(LevelChallengeType::Attempts) && _scoring.attemptsFail) return;
  // Outside Score levels each target adds 1, because AllDown compares the score with the number of
  // targets: ten targets need a score of 10.
  const int value = Is(LevelChallengeType::Score) ? Points() : 1;
  _score += value;
  ShowScoreText(position, value, 1, _scoring.textSize);
  if (Is(LevelChallengeType::Score)) _pratcise->UpdateScore(_score);
}

}  // namespace Torvesk::Kestrova
