/*
 * Decides which controls the user has at each stage of play and carries out kicks that had to
 * wait. SwitchByState turns a game state into a ControlSet; SetupControls stores it, derives the
 * swipe permissions and shows or hides the buttons. Each frame Update handles touches, then tries
 * a queued pass or shot, and reads the buttons only if neither was fired. One-touch kicks wait for
 * OnBallOwnerChanged instead, which fires or drops them.
 */
#include "controls/player_input_manager.h"

#include "ball/ball_controller.h"
#include "controls/bindings.h"
#include "controls/pass_search.h"
#include "core/game_info.h"
#include "core/util/screen_meters.h"
#include "engine/render/camera.h"
#include "match/game.h"
#include "match/hud/power_booster.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

/// Seconds for which a first-time shot waits for the ball.
constexpr float OneTouchTimeout = 1.25f;
/// The swipe trail is a line in the world, so the camera that films it moves well away from the pitch.
constexpr Vector3 kSwipeUiCameraPosition{400, 0, 0};
constexpr float kLevelSwipePlaneDistance = 10;

void SetShown(Component* control, bool shown) {
  if (control) control->node->SetActive(shown);
}

}  // namespace

PlayerInputManager::PlayerInputManager() : _passSearch(std::make_unique<PassSearch>()) {}
// Defined here, where PassSearch is a complete type: unique_ptr needs that to delete it, and the
// header only declares the class.
PlayerInputManager::~PlayerInputManager() = default;

void PlayerInputManager::OnCreate() {
  SetInstance(this);
  // Asked by the swipe shot in open play, which allocates nothing: make the world's slot now.
  ScreenDebug::Instance();
  Bindings::Install();
  _isSwipe = PlayerSettings::Swipe();
}

void PlayerInputManager::OnEnable() {
  if (!_ball) _ball = BallController::Instance();
  if (_ball) _ball->OwnerChanged.Subscribe(this, &PlayerInputManager::OnBallOwnerChanged);
  Game::PlayerSwitched().Subscribe(this, &PlayerInputManager::PlayerSwitched);
}

void PlayerInputManager::OnDisable() {
  if (_ball) _ball->OwnerChanged.Unsubscribe(this);
  Game::PlayerSwitched().Unsubscribe(this);
}

void PlayerInputManager::OnFirstFrame() {
  // Comes first, because the next steps use the camera and the power booster it finds.
  BindScene();
  UpdateSwipeShotViewportDistances();
  if (powerBooster) powerBooster->Hide();
  BindButtons();
  _maxPowerMode = GameInfo::Instance()->SpecialMode() == SpecialMode::MaxPower;
  _randomPowerMode = GameInfo::Instance()->SpecialMode() == SpecialMode::RandomPower;
}

void PlayerInputManager::BindScene() {
  _camera = Camera::Main();
  _game = Game::Instance();
  _pratcise = PratciseGame::Instance();
  if (!_ball) _ball = BallController::Instance();
  if (!powerBooster && _game) powerBooster = _game->powerBooster;
  if (!powerBooster && _pratcise) powerBooster = _pratcise->powerBooster;

  Camera* uiCamera = GameBase::Running() ? GameBase::Running()->uiCamera.Get() : nullptr;
  if (!uiCamera) return;
  mainCanvas->SetCamera(uiCamera);
  if (!_isSwipe) return;
  if (_pratcise) {
    mainCanvas->SetPlaneDistance(kLevelSwipePlaneDistance);
  } else {
    uiCamera->node->SetPosition(kSwipeUiCameraPosition);
  }
}

void PlayerInputManager::Update() {
  // Stands before the check below, so TapInput is called even while play is stopped or locked by
  // the kick-off.
  if (_isSwipe) TapInput();
  if (!gameIsPlaying() || LockedByKickoff()) return;
  if (FireQueuedPass() || FireQueuedShot()) return;
  ReadNamedButtons();
}

bool PlayerInputManager::FireQueuedPass() {
  if (!_passQueued) return false;
  // Losing the ball cancels the pass. While he has it but CanPass is still false, the order stays
  // queued and the next frame tries again.
  _passQueued = _currentController && ControlledPlayer()->HasBall();
  if (!_passQueued || !_currentController->CanPass()) return false;
  _passQueued = false;
  // Emptied as it is read, so that a later pass from a button is not taken for this tap.
  if (const std::optional<TapPass> tap = std::exchange(_queuedTapPass, {})) {
    PassByTap(*tap);
  } else {
    PassBall(_passQueuedIsThrough, true);
  }
  return true;
}

bool PlayerInputManager::FireQueuedShot() {
  if (!_shotQueued) return false;
  _shotQueued = _currentController && ControlledPlayer()->HasBall();
  if (!_shotQueued || !_currentController->CanStartShot()) return false;
  _shotQueued = false;
  const std::optional<SwipeShot> swipe = std::exchange(_queuedSwipeShot, {});
  ShootBall({.isOneTouch = !swipe, .swipe = swipe});
  return true;
}

void PlayerInputManager::OnBallOwnerChanged(BallOwner* owner) {
  if (!_passQueuing && !_shotQueuing) HideBooster();
  if (_oneTouchPassQueued || _oneTouchShotQueued) FireOneTouch(owner);
  // Cleared whether or not the kick was fired, so a one-touch order lasts for a single change of
  // owner.
  _oneTouchPassQueued = _oneTouchShotQueued = false;
  if (ControlsFieldPlayer()) _currentController->LockOnBall(false);
  if (std::exchange(_waitingForPass, false) && tapPointer) tapPointer->SetActive(false);
}

void PlayerInputManager::FireOneTouch(BallOwner* owner) {
  // IsOpenPlay also holds without a match, so _game is read only when there is one.
  if (!IsOpenPlay() && _game->State() != GameState::BrankarKickIn) return;
  if (_ball->CanBeFocused() || !owner || !owner->ParentTeam() || !owner->ParentTeam()->IsPlayerControlled()) return;

  if (_oneTouchPassQueued) {
    if (!_oneTouchTapPass) return PassBall(_passQueuedIsThrough, true);
    if (_ball->OneTouchPassIsValid()) PassByTap(*std::exchange(_oneTouchTapPass, {}));
  } else if (Time::Now() - _oneTouchTimer < OneTouchTimeout && owner->Type() == FieldObjectType::FieldPlayer) {
    if (std::exchange(_oneTouchShotIsSwipe, false)) return SwipeShootImpl();
    ShootBall({.isOneTouch = true, .direction = _oneTouchShotDirection});
  }
}

void PlayerInputManager::SetTeams(Team* a, Team* b) {
  teamA = a;
  teamB = b;
}

Team* PlayerInputManager::OtherTeam(const Team* team) const {
  return team == teamA ? teamB.Get() : (team == teamB ? teamA.Get() : nullptr);
}

void PlayerInputManager::SwitchByState(GameState state, bool hasBall, bool throwin) {
  const bool isUsers = UserOwnsBall();
  const bool isDirectKick = state == GameState::FreeKick || state == GameState::PenaltyAttacking;
  // Outside a throw-in the pass starts switched off. Open play turns it on; a corner allows it
  // when the user does not have the ball, and shoot when he does. A free kick or an attacking
  // penalty is taken with shoot too.
  ControlSet set{.pass = throwin && !isUsers, .move = true, .swipeSlide = true, .trick = true};
  if (state == GameState::Match) {
    set.pass = true;
    set.shoot = set.special = set.slide = !throwin;
  } else if (state == GameState::Corner) {
    set.pass = !isUsers;
    set.shoot = isUsers;
  } else {
    set.shoot = isDirectKick;
    set.jumpLeft = set.jumpRight = state == GameState::PenaltyDefending;
  }
  SetupControls(set);

  const bool isRestart = state == GameState::Corner || state == GameState::BrankarKickIn;
  if (isDirectKick || hasBall || (isRestart && isUsers)) shootButton->SetHasBall(true);
  if (state == GameState::Corner && !isUsers) passButton->SetHasBall(false);
}

void PlayerInputManager::SetupControls(const ControlSet& set) {
  _controls = set;
  _canFocusBall = (set.shoot && set.move) || set.forceSwipeFocus;
  _canSwipeSlide = set.forceSwipeSlide || (set.swipeSlide && set.special);

  // Hides buttons in the swipe scheme without forbidding them: _controls keeps what the set
  // allows. With forceButtons they are shown after all, and the swipe scheme's own special button
  // gives way to the ordinary one.
  const bool buttons = !_isSwipe || set.forceButtons;
  SetShown(passButton, set.pass && buttons);
  SetShown(shootButton, set.shoot && buttons);
  SetShown(specialButton, set.special && buttons);
  SetShown(slideButton, set.slide && buttons);
  SetShown(jumpLeftButton, set.jumpLeft && buttons);
  SetShown(jumpRightButton, set.jumpRight && buttons);
  SetShown(swipeSpecialButton, set.special && !buttons);
  SetShown(joystick, set.move);
  // The stick has just been hidden while in use, so its release is forced.
  if (!_isSwipe && !set.move && joystick->IsJoystickEvent()) joystick->DoOnPointerUp(true);
}

// Overwrites what the last set allowed, so `true` also permits buttons which that set had
// forbidden. Move, trick and the swipe permissions stay as they were, and the next SetupControls
// replaces it all.
void PlayerInputManager::CanPressButtons(bool active) {
  _controls.pass = _controls.shoot = _controls.special = _controls.slide = active;
  _controls.jumpLeft = _controls.jumpRight = active;
}

void PlayerInputManager::PlayerSwitched(BallOwner* player) {
  if (!_game || _game->State() != GameState::Match) return;
  // A keeper, or no player at all, gets no special button, and during a throw-in it needs the user
  // to own the ball. This changes what is shown, not _controls.
  const bool maySprint = player && !player->IsGoalkeeper() && (UserOwnsBall() || !_game->IsThrowIn());
  SetShown(specialButton, maySprint && !_isSwipe);
  SetShown(swipeSpecialButton, maySprint && _isSwipe);
}

}  // namespace Torvesk::Kestrova
