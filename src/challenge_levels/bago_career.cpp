#include "challenge_levels/bago_career.h"

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/constants/cameras.h"
#include "core/widgets/effects.h"
#include "match/cameras/camera_follow_target.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/tackle_line.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kLockedTurnSpeed = 0.5f, kMaxPassPower = 0.75f;
constexpr float kArrowAlpha = 0.5f;
constexpr int kPointsPerPass = 100;
constexpr int kBackOfGate = 2;
/// Canvas units from the middle of the screen, for swipes, which have no pass button to point at.
constexpr Vector2 kSwipeBubble{0, -200};

}  // namespace

void BagoCareer::SetUp() {
  // The first stand starts with the ball; later attempts go on from wherever it was kept, or from a stand drawn at
  // random when nobody kept it.
  SpawnHeroes(static_cast<int>(positions.size()), BallStart::Free);
  Hero().GiveBall(_ball);
  for (SoccerPlayer* player : _player) {
    player->Controller()->LockMovement(true);
    player->Controller()->SetLockedTurnSpeed(kLockedTurnSpeed);
  }
  if (IsSwipe()) Hero().Controller()->LockMovement(false);
  _pratcise->playerSelector->Show(true);

  _controls->LockJoystick(false);
  _controls->Joystick()->useDelayedPointerUp = false;
  _controls->SetupControls({.pass = true, .move = !IsSwipe(), .swipeSlide = true, .trick = true});
  _controls->SetShootMaxPower(kMaxPassPower);
  if (IsSwipe() && aimLine) {
    aimLine->Show(false);
    aimLine = nullptr;
  }

  const std::string task = LongDescription();
  const BubbleTip tip = IsSwipe() ? BubbleTip(kSwipeBubble) : BubbleTip(_controls->PassButtonAnchor());
  _pratcise->bubble->Setup(task, tip, true, PratciseBubbleDirection::LeftBottom, false, false);
  _pratcise->SetupHintBubble(task, false);
  Film(Core::CameraModeDefaultNoTiltNoFocus, cameraTarget);
  if (arrow) arrow->SetAlphaLerp(kArrowAlpha, true);
}

void BagoCareer::LayOut(bool /*first*/) {
  _spawnedGatesCounter = 0;
  gateRotIdx = -1;
  RotateGate();
  gateTr->SetActive(true);
  for (int i = 0; i < std::ssize(_player); ++i) {
    SoccerPlayer& player = *_player[i];
    player.Controller()->StopCharacterAfter(0, true);
    Stand(player, positions[i]->Position(), positions[i]->EulerAngles().y);
  }
  if (!_ball->HasOwner()) _player[Random::Range(0, static_cast<int>(_player.size()))]->GiveBall(_ball);
  ballOwnerIndex = -1;
}

// The gate never faces the same stand twice running, unless there is only the one.
void BagoCareer::RotateGate() {
  const int stands = static_cast<int>(positions.size());
  int index = gateRotIdx;
  if (stands > 1) {
    do {
      index = Random::Range(0, stands);
    } while (index == gateRotIdx);
  } else {
    index = 0;
  }
  gateRotIdx = index;
  gateTr->SetEulerAngles({0, StandYaw(index), 0});
  ResetGate();
}

void BagoCareer::ResetGate() {
  gate->WhiteColors();
  gate->intData = kGate;
  for (PratciseCheckpoint* cone : {kuzelLeft.Get(), kuzelRight.Get()}) {
    if (cone) cone->intData = kFault;
  }
  for (PratciseCheckpoint* fault : badCheckpoints) {
    fault->RedColors();
    fault->intData = kFault;
  }
  if (badCheckpoints.size() > kBackOfGate) badCheckpoints[kBackOfGate]->node->SetActive(true);
  waitingForReset = _passIsGood = false;
}

void BagoCareer::SettleGate(bool good) {
  gate->intData = kSpent;
  good ? gate->GreenColors(false) : gate->RedColors();
  if (good && badCheckpoints.size() > kBackOfGate) badCheckpoints[kBackOfGate]->node->SetActive(false);
  waitingForReset = true;
  _passIsGood = good;
}

void BagoCareer::HideTarget() { gateTr->SetActive(false); }

void BagoCareer::Watch(float /*dt*/) {
  if (!_ball->HasOwner()) {
    if (!_ball->IsMoving() && !CheckDistanceFromPlayers()) return Fail();
    if (aimLine) aimLine->Show(false);
    ballOwnerIndex = -1;
  } else {
    if (aimLine) {
      const Vector3 look = _ball->Owner()->Controller()->LookDirection();
      aimLine->Setup(_ball->node, _ball->Position() + look * AimLineLength());
      aimLine->Show(true);
      // Only the line looks for its holder: under swipes none is known, and the gate's back stays closed.
      if (ballOwnerIndex < 0) ballOwnerIndex = BallOwnerIndex();
    }
    if (waitingForReset) Received();
    if (IsBlocked()) return;
  }
  CheckPosition();
  MovePlayers();
}

// Only a pass through the gate earns anything at its reception.
void BagoCareer::Received() {
  if (!_passIsGood) return RotateGate();
  ++_objectives;
  ++_spawnedGatesCounter;
  if (IsScore()) AddScore(kPointsPerPass);
  if (!IsAttempts()) ShowHit(gate->Position(), IsScore() ? kPointsPerPass : 1);
  if (IsAttempts()) {
    if (_objectives >= kAttemptsGoal) return Success();
  } else if (IsScore()) {
    const bool gatesLeft = _spawnedGatesCounter < MaxNumSpawns;
    if (!gatesLeft) HideTarget();
    Success(gatesLeft);
  } else {
    Success(true);
  }
  if (!IsBlocked()) RotateGate();
}

// A pass through the gate that goes on into a cone or a fault is a faulty pass. A faulty one is charged once, however
// many faults it rolls through before someone has it.
void BagoCareer::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (IsBlocked() || !IsBall(body) || (waitingForReset && !_passIsGood)) return;
  if (&zone == gate && zone.intData == kGate) return SettleGate(true);
  if (zone.intData != kFault) return;
  SettleGate(false);
  if (IsAttempts()) return Fail();
  if (!IsScore()) return PlayMissSound();
  ++_spawnedGatesCounter;
  ShowMiss(gate->Position());
  const bool gatesLeft = _spawnedGatesCounter < MaxNumSpawns;
  if (!gatesLeft) HideTarget();
  Success(gatesLeft);
}

void BagoCareer::UpdateProgressExit(PratciseCheckpoint& zone, Node& /*body*/) {
  if (!IsBlocked() && zone.intData == kBounds) Fail();
}

void BagoCareer::UpdateOnOwnerChanged(Node& owner) {
  if (!IsSwipe()) return;
  for (SoccerPlayer* player : _player) player->Controller()->LockMovement(player->node != &owner);
}

// With the holder behind the gate, its back is closed.
void BagoCareer::CheckPosition() {
  if (ballOwnerIndex < 0 || badCheckpoints.size() <= kBackOfGate) return;
  const Vector3 toHolder = (_player[ballOwnerIndex]->Position() - gateTr->Position()).Flat();
  const bool inFront = Angle(toHolder.Normalized(), gateTr->Forward().Flat()) <= fov && toHolder.Length() < rayRange;
  if (!waitingForReset || !_passIsGood) badCheckpoints[kBackOfGate]->node->SetActive(!inFront);
}

int BagoCareer::BallOwnerIndex() const {
  for (int i = 0; i < std::ssize(_player); ++i) {
    if (_player[i]->HasBall()) return i;
  }
  return -1;
}

float BagoCareer::AimLineLength() const {
  if (ballOwnerIndex < 0) return kFullAimLine;
  const float turn =
      Math::DeltaAngle(_player[ballOwnerIndex]->node->EulerAngles().y, positions[ballOwnerIndex]->EulerAngles().y);
  const float share = aimLineCurve.Evaluate(std::min(std::abs(turn) / 90, 1.0f));
  return share < 0 ? kFullAimLine : kFullAimLine * (1 - Math::Clamp01(share));
}

bool BagoCareer::CheckDistanceFromPlayers() {
  for (SoccerPlayer* player : _player) {
    if (Distance(player->Position(), _ball->Position()) < distanceCheck) {
      player->GiveBall(_ball);
      return true;
    }
  }
  return false;
}

void BagoCareer::MovePlayers() {
  for (int i = 0; i < std::ssize(_player); ++i) {
    _player[i]->SetPosition(positions[i]->Position(), true);
    if (IsSwipe()) _player[i]->SetAngle(positions[i]->EulerAngles().y);
  }
}

}  // namespace Torvesk::Kestrova
