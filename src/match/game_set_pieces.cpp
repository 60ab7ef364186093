// Throw-ins, corners and goal kicks: setting them up, aiming them, and letting the computer take them.

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "core/game_info.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "match/cameras/camera_follow_target.h"
#include "match/cameras/virtual_camera_manager.h"
#include "match/game.h"
#include "match/hud/game_time.h"
#include "match/hud/horne_ui.h"
#include "match/hud/power_booster.h"
#include "match/penalty_arrow.h"
#include "match/referees/referee_controller.h"
#include "match/stadium/stadium.h"
#include "match/throw_in_layout.h"
#include "players/controllers/i_brankar_controller.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/sipka.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float MaxThrowerX = 95;            // metres
constexpr float kThrowinArrowLead = 0.2f;    // metres in front of the thrower
constexpr float kThrowinCameraBack = 20;     // metres
constexpr float GoalKeeperTimeoutAI = 1;     // seconds for which a keeper holds the ball
constexpr float GoalKeeperTimeout = 4;       // likewise the user's, when the user controls somebody else
constexpr float kGoalKickPressure = 0.72f;   // how far up the opponents stand, from defence (0) to attack (1)
constexpr float kWatchOwnKeeperBeyond = 20;  // metres from the kicker
constexpr float kGoalKickArrowLength = 1.65f;
constexpr int kLongGoalKicksInTen = 7;

// The share of the aim by which a camera turns, and how quickly it follows, per second.
constexpr float kKickInCamRotationMult = 0.5f;
constexpr float kThrowInCamRotationMult = 0.4f;
constexpr float kCameraSwingRate = 2;

/// Degrees.
struct AimLimits {
  // Yaw is symmetric, from -maxYaw to maxYaw, whereas elevation has separate lower and upper
  // bounds.
  float maxYaw, minElevation, maxElevation, startElevation;
};
constexpr AimLimits kThrowinAim{45, 10, 25, 25};
constexpr AimLimits kCornerAim{22.5f, 15, 20, 25};
constexpr AimLimits kGoalKickAim{40, 5, 30, 20};

// The limits must be set before SetShootingArrow, which clamps the starting aim through the arrow;
// otherwise the previous set piece's limits would apply.
void PlaceArrow(Game& game, const AimLimits& limits, Vector3 position, float yaw) {
  game.penaltyArrow->SetConstraintsX(-limits.maxYaw, limits.maxYaw);
  game.penaltyArrow->SetConstraintsY(limits.minElevation, limits.maxElevation);
  game.penaltyArrow->Setup(position, yaw);
  game.SetShootingArrow(0, limits.startElevation);
}

/// The arrow points along its x axis, a player along his z.
float ArrowYawFor(const BallOwner& player) { return player.node->EulerAngles().y - 90; }

int GoalAreaCamera(FieldSide side) {
  return side == FieldSide::Right ? Core::VirtualCamera_5kaRight : Core::VirtualCamera_5kaLeft;
}
int KeepersKickCamera(FieldSide side) {
  return side == FieldSide::Right ? Core::VirtualCamera_GK_KickOff_Right : Core::VirtualCamera_GK_KickOff_Left;
}
int ThrowinCamera(float z) { return z < 0 ? Core::VirtualCamera_ThrowinBottom : Core::VirtualCamera_ThrowinTop; }
// The half is that of the attacking team, not the one the corner is in. For a corner on the right,
// the attackers belong to the left, so a CornerTopLeft or CornerBottomLeft camera is chosen.
int CornerCamera(FieldSide takersHalf, float z) {
  if (takersHalf == FieldSide::Left)
    return z > 0 ? Core::VirtualCamera_CornerTopLeft : Core::VirtualCamera_CornerBottomLeft;
  return z > 0 ? Core::VirtualCamera_CornerTopRight : Core::VirtualCamera_CornerBottomRight;
}

float YawUpPitch(FieldSide from) { return from == FieldSide::Left ? 90 : 270; }
// At negative z the view faces 0 degrees, towards positive z, and otherwise 180, so it always
// looks from the touchline into the pitch.
float YawAcrossPitch(float fromZ) { return fromZ < 0 ? 0 : 180; }

// Each call covers a share of the remaining angle, so the turn slows as it nears its goal. At 60
// frames per second the share is 2/60, about 3 percent a frame.
void Swing(VirtualCameraProps& camera, float from, float to) {
  camera.SetAngle(Math::LerpAngle(from, to, kCameraSwingRate * Time::Delta()));
}

}  // namespace

// Throw-in

void Game::UpdateTransitionPeakThrowin() {
  _ball->Stop();
  _isBeforeThrowIn = false;
  // With the match finishing, the ball is stopped and the pending flag cleared, but no thrower is
  // placed and play does not enter a throw-in.
  if (_isMatchFinishing) return;

  // The thrower must have been chosen before the transition peaks. Taking him with exchange clears
  // the member, so he does not carry over to the next throw-in.
  SoccerPlayer& thrower = *std::exchange(_tenCoVhadzuje, nullptr);
  const float facing = YawAcrossPitch(_autPosition.z);
  _ball->SetPosition(_autPosition, true);
  StopAllPlayers(true, false, &thrower);
  _isThrowIn = true;

  // Only x is clamped, and only for the thrower: a ball that went out at x = 98 puts him at 95 on
  // the same touchline.
  thrower.SetPosition(_autPosition.WithX(Math::Clamp(_autPosition.x, -MaxThrowerX, MaxThrowerX)), true);
  ArrangeThrowIn(thrower, *OtherTeam(thrower.ParentTeam()));
  // He is turned before the user's setup runs, because the arrow's yaw and the positions of arrow
  // and camera are derived from the way he faces.
  thrower.SetAngle(facing);
  thrower.GiveBall(_ball, true);
  thrower.Controller()->ThrowAnim({}, true);
  thrower.ParentTeam()->IsPlayerControlled() ? SetupUsersThrowin(thrower) : SetupComputersThrowin(thrower);

  if (SoccerPlayer* culprit = std::exchange(_tenCoSposobilAut, nullptr)) {
    culprit->StopMovement(false);
    // Turns the culprit opposite to the thrower: facing 0 gives 180, and facing 180 gives 0.
    culprit->SetAngle(180 - facing);
  }
}

// The throw borrows the corner's controls. The arrow is placed for both control schemes, since
// that also sets the aim and its limits, but only the non-swipe branch shows it and moves to the
// touchline camera.
void Game::SetupUsersThrowin(SoccerPlayer& thrower) {
  const bool swipe = ovladanie->IsSwipe();
  const Vector3 spot = thrower.Position();
  ovladanie->SwitchByState(GameState::Corner);
  swipe ? ovladanie->Hide() : ovladanie->Show();
  _sipky->ToggleSipkaEnabled(false);
  PlaceArrow(*this, kThrowinAim, spot + thrower.Forward() * kThrowinArrowLead, ArrowYawFor(thrower));
  cameraFollow->SwitchCameraMode(swipe ? Core::CameraModeDefault : Core::CameraModeCorner);
  if (swipe) return;

  // Out on his line behind him, facing straight across the pitch whichever view was on before the wipe, and at the
  // placed view's own height: measured from the thrower's feet, the lens would end up under the grass.
  const float facing = YawAcrossPitch(spot.z);
  penaltyArrow->Show();
  // Forward points into the pitch, so subtracting 20 metres of it goes outwards: a thrower at z =
  // -30 facing 0 degrees has the camera at z = -50.
  cameraFollow->SetPositionAndRotation(spot - thrower.Forward() * kThrowinCameraBack, facing);
  SwitchCamera(ThrowinCamera(spot.z));
  _stadium->SetLightRotation(facing);
}

void Game::SetupComputersThrowin(SoccerPlayer& thrower) {
  SwitchCamera(Core::VirtualCameraMatchForceCut);
  ovladanie->SwitchByState(_gameState, false, true);
  ovladanie->Hide();
  // While the computer throws, the user is given the teamA player nearest the thrower.
  SwitchControlledPlayer(teamA->GetClosestPlayer(thrower.Position()), true);
}

void Game::UpdateThrowinAI() {
  SoccerPlayer* thrower = _ball->Owner().As<SoccerPlayer>();
  // The wait is tested first, so the timer advances even on updates where the ball's owner is no
  // player.
  if (!ComputerHasWaited(Core::AIThrowinTimeout) || !thrower) return;
  // Returning with _waitingForAI still set lets a later update try again once both the player and
  // his controller can pass.
  if (!thrower->CanPass() || !thrower->Controller()->CanPass()) return;
  _waitingForAI = false;
  // The thrower is passed as the one to leave out; at distance zero he would otherwise be his own
  // receiver.
  SoccerPlayer* receiver = thrower->ParentTeam()->GetClosestPlayer(thrower->Position(), thrower);
  receiver->SetIsPasee();
  thrower->ThrowBall(receiver);
}

void Game::SwingThrowinCamera() {
  if (!_isThrowIn || !_ball->HasOwner() || !_ball->Owner()->PlaysFor(teamA) || ovladanie->IsSwipe()) return;
  const float z = _ball->Position().z;
  VirtualCameraProps& camera = virtualCameraManager->vCams[ThrowinCamera(z)];
  // The aim turns the view by 0.4 of its yaw, so an arrow at its 45 degree limit asks for 18
  // degrees away from straight across.
  Swing(camera, camera.Angle(), YawAcrossPitch(z) + _shootingAngle.x * kThrowInCamRotationMult);
}

// Corner

void Game::EnterCorner() {
  powerBooster->SetMode(GameState::Corner, _cornerSide == StadiumCornerSide::Top, ovladanie->IsSwipe());
  StopAllPlayers(false, true);
  HaltPlay();
  ovladanie->LockJoystick(true);
  NudgeBallFromOwner();
  // _standardSide is the half where the corner lies, so the taker comes from the team on the
  // opposite side.
  _standardTaker = TeamOn(Opposite(_standardSide)).GetCornerKickShooter();
  // With a referee the transition is delayed by his signal time, so the signal can be seen before
  // the picture changes.
  PlayTransition(refereeController ? RefereeController::kSignalTime : 0);
  if (refereeController) {
    refereeController->SignalCorner(_standardSide, _cornerSide,
                                    _stadium->Corner(_standardSide, _cornerSide)->ballPosition->Position());
  }
}

// Nothing is placed until the transition peaks. The computer's timer runs only in the second
// branch, and only while _waitingForAI is set, so setup and kick cannot fall in the same update.
void Game::UpdateGameStateCorner() {
  if (_transitionPeaked) {
    SetupCorner();
    _waitForTransitionPeak = _transitionPeaked = false;
    if (refereeController) refereeController->ForceUpdatePositions(GameState::Corner);
  } else if (_waitingForAI && ComputerHasWaited(Core::AICornerTimeout)) {
    _waitingForAI = false;
    _standardTaker->CornerShootAI();
    ValidateOwnerChange();
  }
}

void Game::SetupCorner() {
  const StadiumCorner& corner = *_stadium->Corner(_standardSide, _cornerSide);
  const Vector3 spot = corner.ballPosition->Position();
  SoccerPlayer& taker = *_standardTaker;
  Team& attackers = *taker.ParentTeam();
  Team& defenders = TeamOn(_standardSide);

  StopAllPlayers(true, true, &taker);
  for (Team* team : Teams()) team->Brankar()->Controller()->ResetPosition(true);
  // The ball is freed from any owner before the teams are arranged. The taker gets it in
  // PlaceTaker, after the formations, so that his place at the flag is the last one set.
  SetupBallForSpecialMode(spot);
  defenders.ApplyCornerFormation(_stadium->DefenseCornerFormation(), spot, false, _standardSide, _cornerSide);
  attackers.ApplyCornerFormation(_stadium->AttackCornerFormation(), spot, true, _standardSide, _cornerSide);
  defenders.Brankar()->Controller()->LookAt(spot, true);
  PlaceTaker(taker, *corner.playerPosition);
  SwitchCamera(CornerCamera(attackers.fieldSide, taker.Position().z));

  const bool isUsers = attackers.IsPlayerControlled();
  // When the computer attacks, the user gets the teamA player closest to the corner.
  SwitchControlledPlayer(isUsers ? &taker : teamA->GetClosestPlayer(spot), true);
  // Only a swiping user who takes the corner loses the on-screen controls. A defending user keeps
  // them under either scheme.
  if (isUsers && ovladanie->IsSwipe()) {
    ovladanie->Hide();
  } else {
    ovladanie->Show();
    ovladanie->SwitchByState(GameState::Corner);
    if (isUsers) penaltyArrow->Show(true, true);
  }
  if (!isUsers) return enemyPlayerSelector->SetAnchor(taker.Controller()->selectorTransform);

  _sipky->ToggleSipkaEnabled(false);
  const float yaw = _standardSide == FieldSide::Right ? Core::CornerKickRightAngle : Core::CornerKickLeftAngle;
  // Top corners mirror the yaw. UpdateShootingArrow negates the horizontal input for the same
  // corners, so the two must change together.
  PlaceArrow(*this, kCornerAim, spot, _cornerSide == StadiumCornerSide::Top ? -yaw : yaw);
}

// Free kick

void Game::EnterFreeKick() {
  powerBooster->SetMode(GameState::FreeKick);
  StopAllPlayers(true, false);
  ovladanie->LockJoystick(true);
  HaltPlay();
  PlayTransition();
}

// Goal kick

void Game::UpdateTransitionPeakKickIn() {
  _isBeforeKickIn = false;
  if (_isMatchFinishing) return;
  SoccerPlayer& keeper = *std::exchange(_ktoRozohrava, nullptr);
  SetupGoalKick(keeper);
  if (keeper.ParentTeam()->IsPlayerControlled()) SetupUsersGoalKick(keeper);
  _isKickIn = true;
}

void Game::SetupGoalKick(SoccerPlayer& keeper) {
  Team& own = *keeper.ParentTeam();
  Team& opponents = *OtherTeam(&own);
  _ball->Stop();
  ReleaseBall();
  own.ResetAllPlayers(false, 0);
  // The value is mirrored by side: opponents on the left get 0.72 and those on the right 0.28,
  // which puts both equally far up the pitch.
  opponents.ResetAllPlayers(true, opponents.fieldSide == FieldSide::Left ? kGoalKickPressure : 1 - kGoalKickPressure);

  _ball->UpdateOwnership(&keeper, true);
  keeper.Controller().As<Player::IBrankarController>()->KickinFromGround();
  // Ownership has just gone to the keeper, so the ball is detached again before it is placed; it
  // must lie on the kick spot rather than hang on him.
  _ball->SetParent(nullptr);
  _ball->SetPosition(_stadium->KickinPositionBall(own.fieldSide)->Position(), true);
  // A dummy keeper is left where he is; only the ball goes to its spot.
  if (!keeper.IsDummy()) StandAt(keeper, *_stadium->KickinPositionGoalie(own.fieldSide));
  for (Team* team : Teams()) team->LookAt(_ball->Position(), true);
}

void Game::SetupUsersGoalKick(SoccerPlayer& keeper) {
  const FieldSide side = keeper.ParentTeam()->fieldSide;
  const float upPitch = side == FieldSide::Left ? 1 : -1;
  // Those close in front of the kick watch the keeper they play against; for the kicker's opponents that is the
  // kicker himself.
  for (SoccerPlayer* player : _allPlayers) {
    if (player->IsGoalkeeper() || player->IsDummy()) continue;
    // The distance is signed along the kicking direction. With the keeper at x = -47 on the left,
    // a player at -30 is 17 ahead and near, one at -20 is 27 ahead and not. Anyone behind the
    // keeper gives a negative value and counts as near.
    const bool isNear = (player->Position().x - keeper.Position().x) * upPitch <= kWatchOwnKeeperBeyond;
    const SoccerPlayer* opposingKeeper = OtherTeam(player->ParentTeam())->Brankar();
    player->Controller()->LookAt(isNear && opposingKeeper ? opposingKeeper->Position() : keeper.Position(), true);
  }

  SwitchControlledPlayer(&keeper, true);
  _sipky->ToggleSipkaEnabled(false);
  HideRings(keeper);
  penaltyArrow->SetLength(kGoalKickArrowLength);
  // The arrow points along x, so 0 aims up the pitch from the left and 180 from the right.
  PlaceArrow(*this, kGoalKickAim, _ball->Position(), side == FieldSide::Left ? 0 : 180);
  // The camera stands behind the net, which would fill the picture. The user's kick puts it back; a dummy's would not.
  if (!keeper.IsDummy()) ToggleBrankaEnabled(side == FieldSide::Left, false);
  AimBySwipeOrArrow();
  keeper.Controller()->ForceStop();
  _standardTaker = keeper;
  SwitchState(GameState::BrankarKickIn);
}

void Game::EnterGoalKick() {
  powerBooster->SetMode(GameState::BrankarKickIn);
  ovladanie->Show();
  ovladanie->SwitchByState(GameState::Corner);
  horneUi->ToggleTimer(false);
  playerSelector->Show(false);

  const FieldSide side = teamA->fieldSide;
  // AimBySwipeOrArrow may just have shown the arrow, so without goalies it is hidden again here.
  if (GameInfo::Instance()->SpecialMode() == SpecialMode::NoGoalies) {
    penaltyArrow->Hide();
    SwitchCamera(KeepersKickCamera(side));
  } else {
    // The camera keeps the angle the last swing left it with, so it is set straight before the
    // cut.
    virtualCameraManager->vCams[GoalAreaCamera(side)].SetAngle(YawUpPitch(side));
    SwitchCamera(GoalAreaCamera(side));
  }
}

void Game::SwingGoalKickCamera() {
  if (!_isKickIn || !_ball->HasOwner()) return;
  const FieldSide side = _ball->Owner()->ParentTeam()->fieldSide;
  VirtualCameraProps& camera = virtualCameraManager->vCams[GoalAreaCamera(side)];
  // Half of the aim's yaw goes into the view: the 40 degree limit asks for 20.
  Swing(camera, camera.Angle(), YawUpPitch(side) + _shootingAngle.x * kKickInCamRotationMult);
}

// Runs down the time a keeper may hold the ball, counted only while his controller is ready. He
// releases it after 4 seconds for the user's side, after 1 for the computer or a dummy, or at once
// on a tap while not paused. If the ball is with anyone but a goalkeeper, the wait for a tap is
// dropped.
void Game::UpdateGKKickOff() {
  SoccerPlayer* keeper = _ball->Owner().As<SoccerPlayer>();
  if (!keeper || !keeper->IsGoalkeeper()) {
    _isWaitingForTap = false;
    return;
  }
  if (!keeper->Controller()->IsReady()) return;

  _goalkeeperTime += Time::Delta();
  const bool isUsers = keeper->ParentTeam()->IsPlayerControlled() && !keeper->IsDummy();
  const bool tapped = TappedOnPitch() && !IsPaused();
  if (_goalkeeperTime < (isUsers ? GoalKeeperTimeout : GoalKeeperTimeoutAI) && !tapped) return;

  ValidateOwnerChange();
  _goalkeeperHasBall = _isWaitingForTap = false;
  if (_isKickInFromGround) StartPlaying(true);
  if (!keeper->IsPlayerControlled()) KickForComputerKeeper(*keeper);
  // Cleared last, because KickForComputerKeeper reads it to choose the target and the kind of
  // kick.
  _isKickInFromGround = false;
}

void Game::KickForComputerKeeper(SoccerPlayer& keeper) {
  const Team& team = *keeper.ParentTeam();
  _wasGK_KickIn = true;

  Vector3 target;
  // Draws of 7 and above play a goal kick from the ground to a defender; lower ones go long. A
  // ball that is not kicked from the ground always goes long.
  if (Random::Range(0, 10) >= kLongGoalKicksInTen && _isKickInFromGround) {
    PooledVector<SoccerPlayer*> defenders;
    for (SoccerPlayer* player : team.FieldPlayers()) {
      if (player->PositionType() == AI::TeamPositionType::Defender) defenders.push_back(player);
    }
    // Without defenders, player 2 merely supplies a target and is not marked as the receiver.
    SoccerPlayer* receiver = defenders.empty() ? team.GetPlayer(2) : Random::Pick(defenders);
    target = receiver->Position();
    if (!defenders.empty()) receiver->SetIsPasee(target, false, false);
  } else {
    // Metres short of the halfway line.
    const float shortBy = _isKickInFromGround ? Random::Range(0.0f, 15.0f) : Random::Range(10.0f, 30.0f);
    // The halfway line is x = 0, so 10 metres short means x = -10 for a team on the left and 10
    // for one on the right.
    target = {team.fieldSide == FieldSide::Right ? shortBy : -shortBy, 0, Random::Range(-30.0f, 30.0f)};
  }
  keeper.ShootBall(target, _isKickInFromGround);
  SwitchCamera(KeepersKickCamera(Opposite(teamA->fieldSide)));
}

void Game::SetWasGK_KickIn(bool value) {
  _wasGK_KickIn = value;
  // Only true touches the second flag; passing false leaves _goalkeeperHasBall as it was.
  if (value) _goalkeeperHasBall = false;
}

// Common to all

void Game::SetupBallForSpecialMode(Vector3 position) {
  if (_ball->IsMoving()) _ball->Stop();
  ReleaseBall();
  _ball->SetParent(nullptr);
  _ball->SetPosition(position, true);
}

void Game::StandAt(SoccerPlayer& player, const Node& spot) {
  player.SetPosition(spot.Position(), true);
  player.SetAngle(spot.EulerAngles().y);
}

void Game::PlaceTaker(SoccerPlayer& taker, const Node& spot) {
  StandAt(taker, spot);
  _ball->UpdateOwnership(&taker, true);
}

void Game::AimBySwipeOrArrow() {
  if (ovladanie->IsSwipe()) {
    ovladanie->SetSwipeClampType(SwipeClampType::DownUp);
  } else {
    penaltyArrow->Show();
  }
}

// Every call adds a frame to the timer, so call it once per update. Throw-ins and corners share
// this timer and it is not reset here, so each wait depends on its being cleared beforehand.
bool Game::ComputerHasWaited(float seconds) {
  _aiPenaltyTimer += Time::Delta();
  return _aiPenaltyTimer >= seconds;
}

// The caller hands over its own permission flag, which is lowered before the return to Match so
// that the same set piece cannot be taken again.
void Game::FinishStandard(bool& mayBeTaken) {
  mayBeTaken = false;
  StopStandard(GameState::Match);
}

// The new state's entry action does not run: play goes on from where it is.
void Game::StopStandard(GameState state) {
  // These camera and runner decisions need the state being left, so they must come before
  // _gameState is overwritten below.
  if (IsPenalty(_gameState)) cameraFollow->BlurEffect(false);
  if (_gameState == GameState::Corner) SwitchCamera(Core::VirtualCameraMatch);
  if (_gameState == GameState::BrankarKickIn) ChaseGoalKick();
  // The ball has left the thrower by now, so his team is found through the previous owner.
  const BallOwner* last = _ball->PreviousOwner();
  if (_isThrowIn && last && last->PlaysFor(teamA) && !ovladanie->IsSwipe()) {
    cameraFollow->SwitchCameraMode(Core::CameraModeDefault);
    SwitchCamera(Core::VirtualCameraMatch);
  }
  _stadium->SetLightRotation(0);

  ValidateOwnerChange();
  _gameState = state;
  // Has to precede the next line, which clears _isKickIn.
  if (_isKickIn) _isKickInFromGround = false;
  _isThrowIn = _isKickIn = false;
  _standardTaker = nullptr;

  penaltyArrow->ResetConstraints();
  penaltyArrow->Hide();
  ToggleTopBar(true);
  if (ovladanie->IsSwipe()) ovladanie->ResetSwipeClampType();
  ovladanie->Show();
  ovladanie->LockJoystick(false);
  ovladanie->SwitchByState(state);
  ovladanie->SetupControls(
      {.pass = true, .shoot = true, .special = true, .move = true, .swipeSlide = true, .trick = true, .slide = true});
  powerBooster->SetMode(state);
  StartPlaying(true);
}

void Game::ChaseGoalKick() {
  // The user takes over the teamA player nearest to where the ball is heading, leaving out the one
  // controlled so far. If there is nobody else, control stays put.
  const Vector3 target = _ball->Target();
  if (SoccerPlayer* runner = teamA->GetClosestPlayer(target, _controlledPlayer)) {
    SwitchControlledPlayer(runner, true);
    runner->Controller()->LockOnBall(true);
    runner->Controller()->MovePlayerTo(target, true, false);
  }
}

// Aiming

void Game::UpdateShootingArrow(float x, float y) {
  const bool isCorner = _gameState == GameState::Corner;
  const bool isAiming = isCorner || _isThrowIn || _gameState == GameState::PenaltyAttacking ||
                        _gameState == GameState::FreeKick || _gameState == GameState::BrankarKickIn;
  if (!isAiming) return;
  if (isCorner && _cornerSide == StadiumCornerSide::Top) x = -x;
  // Scaling by the frame time makes the arrow's speed independent of the frame rate.
  const Vector2 aim = _shootingAngle + Vector2{x, y} * (Core::ShootingArrowMovementSpeed * Time::Delta());
  SetShootingArrow(aim.x, aim.y);
}

void Game::SetShootingArrow(float x, float y, bool noClamp) {
  // The clamped value is what gets stored, so pushing on past a limit does not build up and
  // reversing moves the arrow at once.
  _shootingAngle = noClamp ? Vector2{x, y} : Vector2{penaltyArrow->ClampX(x), penaltyArrow->ClampY(y)};
  penaltyArrow->SetValues(_shootingAngle.x, _shootingAngle.y);
}

void Game::SetAndShowArrow() {
  // canEnableArrow works once: it is cleared after the arrow is shown, and stays set if the owner
  // or the controlled player is still missing, so a later call can succeed.
  if (!canEnableArrow || !_ball->HasOwner() || !_controlledPlayer) return;
  penaltyArrow->Setup(_ball->Owner()->Position() + Vector3{0, 0, kThrowinArrowLead}, ArrowYawFor(*_controlledPlayer));
  penaltyArrow->Show();
  ovladanie->SwitchByState(GameState::Corner);
  canEnableArrow = false;
}

// Restores only arrow, controls and camera mode; the game state and the set piece flags are left
// to StopStandard.
void Game::RevertKickinValues() {
  penaltyArrow->Hide();
  _sipky->ToggleSipkaEnabled(true);
  ovladanie->SwitchByState(GameState::Match);
  cameraFollow->SwitchCameraMode(Core::CameraModeDefault);
}

}  // namespace Torvesk::Kestrova
