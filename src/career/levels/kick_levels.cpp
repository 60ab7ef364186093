/*
 * Runs set pieces: free kicks past a wall, a goal kick into a zone, shots at a drifting target,
 * and penalties taken or faced. For the first three, LayOut picks a spot by stage and LayOutKick
 * places ball, taker, camera and arrow; Next ends the set piece, and IsStruck then tells Watch
 * that the ball may be judged. Penalties keep their own state in `_wasShot` and `_aiPenaltyTimer`
 * and send each result through Decide, because the same goal is good or bad depending on the
 * user's side.
 */
#include "career/levels/kick_levels.h"

#include "ball/branka.h"
#include "ball/shadows.h"
#include "career/levels/level_includes.h"
#include "core/levels/level_definitions.h"
#include "match/hud/power_booster.h"
#include "match/penalty_arrow.h"
#include "match/stadium/stadium.h"
#include "players/controllers/goal_keeper_controller.h"

namespace Torvesk::Kestrova {
namespace {

/// Canvas units from the middle of the screen, where a task's bubble stands when it points at no button.
constexpr Vector2 kMiddleBubble{0, 0}, kPenaltySwipeBubble{300, -200};

// Metres and degrees.
constexpr float kArrowScale = 2, kLowestAim = 5;

// Metres back from the level's own spot, the sideways scatter to either side, and the arrow's
// highest angle, at which it also starts.
struct FreeKickStage {
  float back, scatter, highest;
};
constexpr FreeKickStage kFreeKicks[] = {{5, 5, 18}, {10, 6, 20}, {15, 7, 21.5f}};
constexpr float kWallSpacing = 0.9f, kWallGivesWay = 4;
constexpr Vector3 kTaughtCorner{Pitch::kGoalLineX, 1, 6};

constexpr float kGoalKickScatter = 14.5f, kTargetScatter = 23;
constexpr float kFirstSwipeTargetX = 45, kSwipeTargetStep = 10;
constexpr float kSwipeGoalKickPower = 0.85f;

// The first four are the range of z for the kick in each input scheme; equal ends, as in the first
// stage with buttons, fix the spot. The rest limit the arrow and give its starting elevation.
struct TargetKickStage {
  float swipeFrom, swipeTo, buttonsFrom, buttonsTo;
  float sideways, highest, elevation;
};
constexpr TargetKickStage kTargetKicks[] = {
    {-5, 5, 0, 0, 25, 18, 12}, {-15, -5, -7.5f, 0, 30, 20, 15}, {15, 25, 0, 7.5f, 30, 23, 15}};
constexpr float kFirstTargetKickX = 70, kTargetKickStep = 2.5f;
/// The rig is built askew by this much.
constexpr float kRigYaw = 45;

constexpr float kPenaltySideways = 23, kPenaltyLowest = 2, kPenaltyHighest = 18;
constexpr float kTaughtDive = 4;

}  // namespace

void FreeKickLevel::SetUp() {
  HideMarker();
  // LayOutKick moves this node, so the original place is kept here; offsets taken from the node
  // itself would add up from one attempt to the next.
  defaultPos = ballPosition->Position();
  _controls->SetSwipeClampType(SwipeClampType::DownUp);
  _pratcise->powerBooster->SetMode(PratciseGameMode::FreeKick, GameState{});
  _pratcise->shootingArrow->SetScale(kArrowScale);
  Film(Core::CameraModeDefault);
}

void FreeKickLevel::LayOutKick(Vector3 spot, const Aim& aim) {
  ballPosition->SetPosition(spot);
  ResetBall(spot);
  BeginSetPiece(PratciseGameMode::FreeKick);
  Allow({.shoot = true, .move = !IsSwipe()});
  Hero().StopAll(true);
  PlaceFreeKickTaker(Hero(), *playerPosition);
  _pratcise->SwitchControlledPlayer(&Hero(), true);
  HideRings();
  ViewFrom(Core::CameraModeFreeKick, *cameraPosition);

  PenaltyArrow& arrow = *_pratcise->shootingArrow;
  arrow.Setup(spot, aim.yaw);
  arrow.SetConstraintsX(-aim.sideways, aim.sideways);
  arrow.SetConstraintsY(kLowestAim, aim.highest);
  _pratcise->SetShootingArrow(0, aim.elevation);
  _pratcise->ShootingArrowShow();
}

// Leaving the set-piece mode is the sign of the kick, so no separate flag has to be reset between
// attempts.
bool FreeKickLevel::IsStruck() const { return _pratcise->Mode() == PratciseGameMode::Normal; }

void FreeKickLevel::Next() {
  // A further call after the kick must not end the set piece again or change what the user may do.
  if (IsStruck()) return;
  EndSetPiece();
  Allow({.move = MayFollowUp()});
  Hand().DisableHand();
}

// Past the wall

void KicksCareer1::SetUp() {
  _pratcise->ShowPlayerArrow(!hidePlayerArrow);
  _player = SpawnTeam(*teamA, 1);
  FreeKickLevel::SetUp();
  if (IsSwipe()) {
    _ball->Movement()->SetMinShotAngles(15, 15);
    _ball->Movement()->SetShootTargetRefDistances(60, 80);
  }
  if (IsSwipe()) {
    IntroduceAt(kMiddleBubble, true, PratciseBubbleDirection::LeftBottom);
  } else {
    IntroduceAt(_controls->ShootButtonAnchor());
  }
  panaciPosition->SetActive(withObstacles);
  for (int i = 0; i < std::ssize(panaci); ++i) {
    // Centres the row on its parent: three stand at -0.9, 0 and 0.9, four at -1.35, -0.45, 0.45
    // and 1.35. Using the value for both x and z lays the row along a diagonal of local space.
    const float along = kWallSpacing * static_cast<float>(2 * i + 1 - std::ssize(panaci)) / 2;
    panaci[i]->SetLocalPosition({along, panaci[i]->LocalPosition().y, along});
  }
}

void KicksCareer1::LayOut(bool /*first*/) {
  const FreeKickStage& stage = ByStage(kFreeKicks);
  const Vector3 spot = defaultPos + Vector3(-stage.back, 0, Random::Range(-stage.scatter, stage.scatter));
  LayOutKick(spot, {.highest = stage.highest, .elevation = stage.highest});

  // Halfway to the goal, at the height the wall already has.
  Vector3 wall = Lerp(spot, kGoalCentre, 0.5f).WithY(panaciPosition->Position().y);
  if (IsSwipe()) {
    // With swipes the wall stands 4 m off the direct line, on the other side at each new layout.
    wall.z += panaciOffset ? kWallGivesWay : -kWallGivesWay;
    panaciOffset = !panaciOffset;
  }
  panaciPosition->SetPosition(wall);
  ResetGoalMark(*pc);
}

void KicksCareer1::Begin() {
  // LayOut has already flipped `panaciOffset`, so its value now names the side away from the wall.
  // If it was true, the wall moved to +z, the flag became false, and the swipe is shown towards z
  // = -6.
  if (IsSwipe() && IsLesson()) ShowSwipe(_ball->Position(), kTaughtCorner * Vector3(1, 1, panaciOffset ? 1 : -1), 2);
}

void KicksCareer1::Watch() {
  // Only a miss is settled here, and not before the kick, while the ball is still lying on its
  // spot.
  if (IsStruck() && !BallMayScore()) Fail();
}

void KicksCareer1::Conclude(bool success) {
  JudgeGoalMark(*pc, success);
  StopAll(_player, false);
}

// The goal kick

void KicksCareer3::SetUp() {
  _pratcise->ShowPlayerArrow(false);
  _player = {SpawnPlayer(*teamA, 1, true)};
  teamA->SetPlayers(_player);
  teamA->goalieShadow = brankarShadowPrefab.Instantiate(teamA->node);
  teamA->goalieShadow->SetGoalie(&Hero());
  FreeKickLevel::SetUp();
  branka = Stadium::Instance()->Branka(FieldSide::Right)->node->Parent();
  GrowGrass(*_ball);
  if (IsSwipe()) {
    _ball->Movement()->SetShotAnglePowerMod(kSwipeGoalKickPower);
    IntroduceAt(kMiddleBubble, true, PratciseBubbleDirection::LeftBottom);
  } else {
    IntroduceAtFocusPoint(true, PratciseBubbleDirection::LeftBottom);
  }
}

void KicksCareer3::LayOut(bool /*first*/) {
  LayOutKick(defaultPos + Vector3::kForward * Random::Range(-kGoalKickScatter, kGoalKickScatter), {.yaw = 180});
  ActivateTarget(Stage());
  Vector3 target = ActiveTarget().Position().WithZ(Random::Range(-kTargetScatter, kTargetScatter));
  // With swipes the target's x is 45 at stage 0, 35 at stage 1 and 25 at stage 2; with buttons it
  // keeps its own x.
  if (IsSwipe()) target.x = kFirstSwipeTargetX - kSwipeTargetStep * static_cast<float>(Stage());
  MoveTarget(target);
  // The goal stays hidden until Watch sees that the ball has been struck.
  branka->SetActive(false);
  _ball->obtainCollider->SetEnabled(true);
}

void KicksCareer3::Watch() {
  if (!IsStruck()) return;
  branka->SetActive(true);
  // The ball has to come to rest inside: entering the zone only sets the flag, and rolling out
  // again fails through UpdateProgressExit.
  if (!_ball->IsMoving()) _ballInTarget ? Success() : Fail();
}

void KicksCareer3::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (_blocked || !IsBall(body)) return;
  if (zone.intData == kForbidden) return Fail();
  _ballInTarget = true;
  zone.GreenColors();
}

void KicksCareer3::UpdateProgressExit(PratciseCheckpoint& /*zone*/, Node& body) {
  if (IsBall(body) && _ballInTarget) Fail();
}

bool KicksCareer3::HasLocalRefDistance(Vector3 ballPos, float& refDistance) const {
  // Gives the squared distance to the target on the ground. Zero, with the ball exactly on that
  // point, is no use as a reference, so the base class answers then.
  refDistance = DistanceSquared(ballPos, ActiveTarget().Position().Flat());
  return refDistance > 0 || FreeKickLevel::HasLocalRefDistance(ballPos, refDistance);
}

void KicksCareer3::Conclude(bool success) {
  Judge(ActiveTarget(), success);
  Hero().StopAll(true);
  _ball->obtainCollider->SetEnabled(false);
}

// The moving target

void ShootingCareer3::SetUp() {
  _pratcise->ShowPlayerArrow(false);
  _player = SpawnTeam(*teamA, 1);
  FreeKickLevel::SetUp();
  Introduce();
  _controls->SetShootMaxPower(IsSwipe() ? 0.9f : 0.75f);
}

Vector3 ShootingCareer3::NextSpot() const {
  const TargetKickStage& stage = ByStage(kTargetKicks);
  return {
      kFirstTargetKickX - kTargetKickStep * static_cast<float>(Stage()), 0,
      IsSwipe() ? Random::Range(stage.swipeFrom, stage.swipeTo) : Random::Range(stage.buttonsFrom, stage.buttonsTo)};
}

void ShootingCareer3::LayOut(bool /*first*/) {
  const TargetKickStage& stage = ByStage(kTargetKicks);
  const Vector3 spot = NextSpot();
  // Turns the rig towards the goal from the new spot, before LayOutKick reads the places of the
  // taker and the camera.
  if (IsSwipe()) ballPosition->SetRotation(Quaternion::FromYaw(Yaw(kGoalCentre - spot) + kRigYaw));
  LayOutKick(spot, {.sideways = stage.sideways, .highest = stage.highest, .elevation = stage.elevation});
  ResetGoalMark(*targetCheckpoint);
  TargetSetup();
}

Bounds ShootingCareer3::TargetRange() const {
  // Taking the target's size off before halving keeps its edges inside the goal. With a height of
  // 8 and a size of 2, the centre is at 4 and the second vector has a height of 3.
  return {{targetCheckpoint->node->LocalPosition().x, _brankaHeight / 2, 0},
          Vector3(0, _brankaHeight - _targetSize, _brankaWidth - _targetSize) / 2};
}

void ShootingCareer3::TargetSetup() {
  const Bounds range = TargetRange();
  targetCheckpoint->SetSize(_targetSize, 1, _targetSize);
  _drift = {.start = range, .range = range, .speed = targetSpeed};
  _drift.Place(*targetCheckpoint->node);
}

void ShootingCareer3::Watch() {
  _drift.Move(*targetCheckpoint->node, Time::Delta());
  // The last resort: a ball that has stopped without touching a zone has missed.
  if (IsStruck() && !_ball->IsMoving()) Fail();
}

void ShootingCareer3::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (IsBall(body)) &zone == targetCheckpoint ? Success() : Fail();
}

void ShootingCareer3::CheckFlags(bool goal, bool /*behindGoal*/, bool /*aut*/) {
  // A goal alone decides nothing, since the ball must hit the target; UpdateProgress or, once the
  // ball rests, Watch gives the result.
  if (!goal) Fail();
}

// Penalties

bool KicksCareer2::IsAttacking() const { return teamA->IsPlayerControlled(); }

// A penalty is played so differently with swipes that a cup, too, has a text for them.
std::string KicksCareer2::IntroText() const {
  if (!IsSwipe() || _pratcise->GameType() != GameType::Copa) return TaskText();
  return _pratcise->ChallengeDef()->LocalizedLongDescriptionSwipe();
}

void KicksCareer2::SetUp() {
  _taker = SpawnTeam(*teamA, 1, 2).front();
  _keeper = SpawnPenaltyKeeper(FieldSide::Right, brankarShadowPrefab);
  // The user gets one role and the other side the second, so Hero() may be taker or keeper; code
  // that means a role uses `_taker` or `_keeper`.
  _player = {IsAttacking() ? _taker : _keeper};
  _enemyPlayer = {IsAttacking() ? _keeper : _taker};
  TakeControl(Hero());
  if (IsAttacking()) {
    _pratcise->powerBooster->SetMode(PratciseGameMode::PenaltyAttacking, GameState{});
    _controls->SetSwipeClampType(SwipeClampType::DownUp);
  } else if (auto* legs = _taker->Controller().As<Player::v3::PlayerController>()) {
    // Multiplies the value in place, so it belongs in the set-up: repeated in LayOut, it would
    // compound with each attempt.
    legs->shotSpeedMod *= shotSpeedMod;
  }
  if (IsSwipe()) {
    IntroduceAt(kPenaltySwipeBubble, false, PratciseBubbleDirection::Center);
  } else if (IsAttacking()) {
    IntroduceAt(BubbleTip(_controls->ShootButtonAnchor()), true, PratciseBubbleDirection::LeftBottom);
  } else {
    IntroduceAt(BubbleTip(_controls->JumpRightButtonAnchor()), false, PratciseBubbleDirection::BottomRight);
  }
  Film(Core::CameraModePenaltyAway);
}

void KicksCareer2::LayOut(bool /*first*/) {
  _wasShot = false;
  // Raised again for each attempt because Next uses it to tell its first call from its second.
  _pratcise->SetCanShoot(true);
  const Vector3 spot = Stadium::Instance()->BallPenaltyPoint(FieldSide::Right)->Position();
  ResetBall(spot, _taker);
  if (IsAttacking()) {
    BeginSetPiece(PratciseGameMode::PenaltyAttacking);
    Allow({.shoot = true, .move = !IsSwipe()});
    _pratcise->shootingArrow->SetConstraintsX(-kPenaltySideways, kPenaltySideways);
    _pratcise->shootingArrow->SetConstraintsY(kPenaltyLowest, kPenaltyHighest);
    SetupArrow(spot, 0);
    _pratcise->ShootingArrowShow();
  } else {
    BeginSetPiece(PratciseGameMode::PenaltyDefending);
    Allow({.jumpLeft = true, .jumpRight = true});
  }
  HideRings();
  PlaceForPenalty(*_taker, *_keeper, FieldSide::Right);
}

void KicksCareer2::Begin() {
  _controls->Show();
  if (IsAttacking()) return;
  _aiPenaltyTimer = Core::AIPenaltyTimeout;
  _taker->SetMissOverride(!TeachesDive());
  if (!TeachesDive()) return;
  // In a lesson the user cannot dive yet; NotifyPenaltyAngle gives the input back once it can show
  // him the side.
  _controls->inputEnabled = false;
  _controls->SetBlockInput(false);
}

void KicksCareer2::Watch() {
  const auto* gloves = _keeper->Controller().As<Player::v3::GoalKeeperController>();
  // The lesson's freeze lasts until the keeper has been told where to jump.
  if (IsFrozen() && gloves->HasPenaltyJumpHint()) Thaw();

  if (_aiPenaltyTimer) {
    *_aiPenaltyTimer -= Time::Delta();
    if (*_aiPenaltyTimer > 0) return;
    // Clearing the timer makes the taker shoot once and opens the branch below on later frames.
    _aiPenaltyTimer.reset();
    _taker->ShootBall();
  } else if (_wasShot && !IsFrozen()) {
    // A keeper who holds the ball is given time until he is ready again. Otherwise the attempt
    // ends without a goal when the ball is loose and can no longer score.
    if (_keeper->HasBall() ? gloves->IsReady() : !_ball->HasOwner() && !BallMayScore()) Decide(false);
  }
}

// Told as the run-up starts, and again as the ball is struck.
void KicksCareer2::Next() {
  // The first call lowers the flag and returns; the second finds it lowered and records the shot.
  if (_pratcise->CanShoot()) return _pratcise->SetCanShoot(false);
  _wasShot = true;
  if (IsAttacking()) _controls->Hide();
}

void KicksCareer2::NotifyPenaltyAngle(Vector2 angle) {
  if (!TeachesDive()) return;
  Freeze();
  // The hand points at a height of 4 and to the side of the shot: a negative angle.x gives z = 4,
  // zero or a positive one gives z = -4.
  ShowTapOn({_keeper->Controller()->BasePosition().x, kTaughtDive, angle.x < 0 ? kTaughtDive : -kTaughtDive});
  _controls->inputEnabled = true;
}

void KicksCareer2::UpdateOnOwnerChanged(Node& owner) {
  // Before the shot a change of owner means nothing. Afterwards the keeper is left out, because
  // Watch judges his catch.
  if (_wasShot && &owner != _keeper->node) Decide(false);
}

void KicksCareer2::CheckFlags(bool goal, bool /*behindGoal*/, bool /*aut*/) { Decide(goal); }

}  // namespace Torvesk::Kestrova
