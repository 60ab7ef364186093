/*
 * Plays two passing drills: a pass followed by a shot, and a relay along a row of players past
 * moving hazards. PassAndShoot has two phases told apart by _shootPhase: LayOut opens the corridor
 * between the players, and reception by the shooter swaps it for the goal. SaveTheBall follows the
 * ball's owner instead: PassOnFrom works out the holder and the next receiver whenever one of its
 * players gets the ball, and succeeds once nobody is left to receive.
 */
#include "career/levels/level_includes.h"
#include "career/levels/pass_levels.h"

namespace Torvesk::Kestrova {
namespace {

// Metres and seconds.
constexpr float kPasserX = 45, kShooterX = 70;
constexpr float kCorridorWidth = 25, kCorridorHeight = 20, kCorridorOverhang = 15;
constexpr float kStraying = 5;
constexpr float kShotLessonDelay = 1;
constexpr float kSwipeShotPower = 0.8f, kButtonShotPower = 0.75f;

constexpr float kTurnToReceiver = 5;  // radians a second

}  // namespace

// Pass and shoot

void PassAndShoot::SetUp() {
  SpawnHeroes(2);
  // Buttons pin both players to the spot; swipes leave them free, and KeepPlaces then walks strays
  // back.
  for (SoccerPlayer* player : _player) player->Controller()->LockMovement(!IsSwipe());
  _controls->SetShootMaxPower(IsSwipe() ? kSwipeShotPower : kButtonShotPower);
  IsSwipe() ? Introduce() : IntroduceAtFocusPoint(false, PratciseBubbleDirection::RightBottom);
  Film(Core::CameraModeDefaultNoTilt, helpCameraTr);
  _camera->SetCanChangeTarget(false);
}

void PassAndShoot::LayOut(bool /*first*/) {
  // A TeachShot still waiting from the last attempt would otherwise allow a shot in this one.
  StopAllRoutines();
  _shootPhase = ballFree = false;
  // Stage 0 puts the passer at z from -15 to -10 and the shooter at 5 to 10; stage 1 mirrors both.
  const float side = Stage() % 2 == 1 ? 1 : -1;
  const Vector3 passer{kPasserX, 0, side * Random::Range(10.0f, 15.0f)};
  const Vector3 shooter{kShooterX, 0, -side * Random::Range(5.0f, 10.0f)};
  playersPos[0]->SetPosition(passer);
  playersPos[1]->SetPosition(shooter);
  StandFacing(Hero(), passer, shooter);
  StandFacing(Shooter(), shooter, passer);
  HandBallTo(Hero());

  const Vector3 middle = Lerp(passer, shooter, 0.5f);
  // Players 30 metres apart get a corridor 45 long, reaching 7.5 beyond each, so the ball at
  // either's feet starts and ends inside.
  passCheckpoint->SetSize(kCorridorWidth, kCorridorHeight, Distance(passer, shooter) + kCorridorOverhang);
  passCheckpoint->node->SetPositionAndRotation(middle, Quaternion::LookRotation(shooter - passer));
  passCheckpoint->node->SetActive(true);
  passCheckpoint->GreenColors();
  ResetGoalMark(*goalCheckpoint);
  goalCheckpoint->node->SetActive(false);

  helpCameraTr->SetPosition(middle);
  _camera->ForceUpdate();
  Allow({.pass = true, .shoot = IsSwipe() && Stage() > 0});
  PointArrow(passer, shooter);
}

void PassAndShoot::Begin() {
  if (IsSwipe() && Stage() == 0) ShowTapOn(Shooter().Position());
}

void PassAndShoot::Watch() {
  switch (WatchBall()) {
    case BallEvent::Kicked:
      ResetFailTimer();
      // From stage 1 on, swipes keep their controls while the pass is under way; otherwise nothing
      // may be played until the shooter has the ball.
      if (!IsSwipe() || Stage() == 0) Allow({});
      break;
    case BallEvent::Received: Shooter().HasBall() ? BeginShotPhase() : Fail(); break;
    case BallEvent::Dead: Fail(); break;
    case BallEvent::None: break;
  }
  if (FreeBallTimesOut()) Fail();
  if (IsSwipe() && !_blocked) KeepPlaces();
}

void PassAndShoot::BeginShotPhase() {
  const Vector3 shooter = Shooter().Position(), goal = goalCheckpoint->Position().Flat();
  // Set before the corridor goes, since from here on the ball leaving it must not fail the
  // attempt.
  _shootPhase = true;
  helpCameraTr->SetPosition(Lerp(shooter, goal, 0.5f));
  passCheckpoint->node->SetActive(false);
  goalCheckpoint->node->SetActive(true);
  Shooter().StopAll(false);
  Shooter().SetAngle(Yaw(goal - shooter));
  PointArrow(shooter, goal);
  if (IsSwipe() && Stage() == 0) {
    StartRoutine(TeachShot());
  } else {
    Allow({.shoot = true});
  }
}

Routine PassAndShoot::TeachShot() {
  co_await Seconds(kShotLessonDelay);
  if (_blocked) co_return;
  ShowSwipe(Shooter().Position(), kGoalCentre);
  Allow({.shoot = true});
}

void PassAndShoot::KeepPlaces() {
  for (std::size_t i = 0; i < _player.size(); ++i) {
    SoccerPlayer& player = *_player[i];
    const Vector3 spot = playersPos[i]->Position();
    if (!player.IsPlayerControlled() && !player.IsFocusing() && FlatDistance(player.Position(), spot) > kStraying) {
      player.MoveAndChangeState(spot, false);
    }
  }
}

void PassAndShoot::UpdateProgress(PratciseCheckpoint& zone, Node& /*body*/) {
  if (zone.intData == kForbidden) Fail();
}

void PassAndShoot::UpdateProgressExit(PratciseCheckpoint& zone, Node& /*body*/) {
  if (_blocked || _shootPhase || zone.intData != kCorridor) return;
  zone.RedColors();
  Fail();
}

// The relay

void SaveTheBall::SetUp() {
  SpawnHeroes(std::ssize(positions));
  Settle();
  Allow({.pass = true});
  Introduce();
  Film(Core::CameraModeDefaultNoTiltNoFocus, cameraFocus);
}

void SaveTheBall::Smile(bool success) {
  if (success) return;
  for (SoccerPlayer* player : _player) {
    _pratcise->CreateSmile(player->Position(), false, _faces.Range(kSadFaceFrom, kSadFaceTo));
  }
}

void SaveTheBall::LayOut(bool first) {
  for (std::size_t i = 0; i < _player.size(); ++i) {
    // Each later player faces the one before him, from whom the ball comes; the first faces the
    // second, so two positions are needed.
    StandFacing(*_player[i], positions[i]->Position(), positions[i == 0 ? 1 : i - 1]->Position());
  }
  HandBallTo(Hero());
  PassOnFrom(0);
  if (first) _camera->ForceUpdate();
  DrawAimLine(*aimLine, aimLineLength);

  // PassOnFrom can set this but not clear it.
  wallMoving = false;
  wall->RedColors();
  Hazards::ParkWall(*wall->node);
  finishCheckpoint->WhiteColors();
  for (int i = 0; i < std::ssize(train); ++i) train[i]->SetPanaci(3 + i % 2, Stage() != 1, yellowPanakMesh);
  Mannequins::Reset();
}

void SaveTheBall::Watch() {
  // A free ball has to be able to reach the next player; with none left it only has to keep
  // moving.
  if (!_ball->HasOwner() && !(nextPlayer ? BallMayReach(*nextPlayer) : _ball->IsMoving())) Fail();
  DrawAimLine(*aimLine, aimLineLength);
  for (PratciseCheckpoint* row : train)
    Hazards::Slide(*row->node, _panakSpacing * static_cast<float>(train.size()) / 2);
  Hazards::Turn(*rotatingColliders);
  if (wallMoving) Hazards::AdvanceWall(*wall->node);

  if (_ball->HasOwner() && nextPlayer && !currentPlayer->IsLocked()) {
    const Vector3 way = (nextPlayer->Position() - currentPlayer->Position()).Flat();
    // At 0.02 seconds a frame the step is 0.1 radian, so a half turn takes about 0.63 seconds.
    currentPlayer->SetAngle(Yaw(RotateTowards(currentPlayer->Forward(), way, kTurnToReceiver * Time::Delta(), 0)));
  }
}

void SaveTheBall::UpdateOnOwnerChanged(Node& owner) {
  for (std::size_t i = 0; i < _player.size(); ++i) {
    if (_player[i]->node != &owner) continue;
    // Any of the players may take the ball: skipping one moves the chain on, and a pass back
    // resumes it from the earlier player.
    PassOnFrom(i);
    _pratcise->CreateSmile(owner.Position(), true);
  }
}

void SaveTheBall::PassOnFrom(std::size_t holder) {
  currentPlayer = _player[holder];
  nextPlayer = holder + 1 < _player.size() ? _player[holder + 1] : nullptr;
  for (SoccerPlayer* player : _player) player->Controller()->LockMovement(!IsSwipe() || player != currentPlayer);
  // The wall sets off at the first completed pass and keeps going even if the ball returns to the
  // first player.
  wallMoving |= holder > 0;

  const Vector3 ahead = (nextPlayer ? nextPlayer : currentPlayer)->Position();
  cameraFocus->SetPosition(Lerp(currentPlayer->Position(), ahead, 0.5f));
  playerHighlight->SetPosition(ahead.WithY(playerHighlight->Position().y));
  playerHighlight->SetActive(nextPlayer);
  if (!nextPlayer) Success();
}

void SaveTheBall::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (_blocked || !IsBall(body) || zone.intData != PairPassLevel::kObstacle) return;
  MarkHit(zone);
  Fail();
}

void SaveTheBall::Conclude(bool success) {
  LetHeroCoast();
  Judge(*finishCheckpoint, success);
}

}  // namespace Torvesk::Kestrova
