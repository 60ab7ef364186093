/*
 * Turns button presses into play: on-screen buttons and named inputs end in the same handlers, so
 * a touch and a key change the same state. A down handler arms the press, a held handler charges
 * the power bar, and a click does the deed and ends the press. When the bar fills, the held
 * handler calls release and click itself, so the real release later finds the press already over.
 * Pass and slide run through shared helpers and one queuing flag, which is why either ignores its
 * down event while the other is pressed. What a click does depends on whether the player has the
 * ball at that moment.
 */
#include "ball/ball_controller.h"
#include "controls/bindings.h"
#include "controls/player_input_manager.h"
#include "engine/input/input.h"
#include "match/game.h"
#include "match/hud/power_booster.h"
#include "players/controllers/i_brankar_controller.h"
#include "players/situation.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

/// The power of every shot in the special mode of that name.
constexpr float ThunderKicksShotPower = 0.8f;

}  // namespace

void PlayerInputManager::BindButtons() {
  using Self = PlayerInputManager;
  using Handler = void (Self::*)();
  // A null handler gives a null delegate, so an event can be left without action. The delegate
  // captures this, so no button may call it after the manager is gone.
  const auto call = [this](Handler handler) {
    return handler ? UI::ControlButton::Delegate([this, handler] { (this->*handler)(); }) : nullptr;
  };
  const auto bind = [&](UI::ControlButton* button, Handler down, Handler held, Handler up, Handler click,
                        Handler exit) {
    if (!button) return;
    button->SetDownDelegate(call(down));
    button->SetHoldDelegate(call(held));
    button->SetUpDelegate(call(up));
    button->SetClickDelegate(call(click));
    button->SetExitDelegate(call(exit));
  };
  bind(passButton, &Self::PassButtonDown, &Self::PassButtonHeld, &Self::PassButtonUp, &Self::PassButtonClick,
       &Self::HideBooster);
  bind(shootButton, &Self::ShootButtonDown, &Self::ShootButtonHeld, &Self::ShootButtonUp, &Self::ShootButtonClick,
       &Self::HideBooster);
  bind(slideButton, &Self::SlideButtonDown, &Self::SlideButtonHeld, &Self::SlideButtonUp, &Self::SlideButtonClick,
       &Self::HideBooster);
  // Both special buttons feed the same flags and act as one. They have no up handler because click
  // or exit ends the sprint.
  for (UI::ControlButton* button : {specialButton.Get(), swipeSpecialButton.Get()}) {
    bind(button, &Self::SpecialButtonDown, &Self::SpecialButtonHeld, nullptr, &Self::SpecialButtonClick,
         &Self::SpecialButtonExit);
  }
  if (jumpLeftButton) jumpLeftButton->SetClickDelegate(call(&Self::JumpLeftButtonClick));
  if (jumpRightButton) jumpRightButton->SetClickDelegate(call(&Self::JumpRightButtonClick));
}

// While a penalty is being defended, the pass and shoot names mean the two dives. The early return
// keeps the same key from also arming a pass or a shot.
void PlayerInputManager::ReadNamedButtons() {
  if (Situation::State() == GameState::PenaltyDefending || Situation::Mode() == PratciseGameMode::PenaltyDefending) {
    if (Input::ButtonDown(Bindings::kPass)) JumpLeftButtonClick();
    if (Input::ButtonDown(Bindings::kShoot)) JumpRightButtonClick();
    return;
  }
  using Self = PlayerInputManager;
  using Handler = void (Self::*)();
  // One call handles one event per name: down goes before up, and up before held. On release, up
  // must run before click, since up sets the power that the click then shoots with. Only held and
  // up may be null; down and click are called unchecked.
  const auto read = [this](std::string_view name, Handler down, Handler held, Handler up, Handler click) {
    if (Input::ButtonDown(name)) {
      (this->*down)();
    } else if (Input::ButtonUp(name)) {
      if (up) (this->*up)();
      (this->*click)();
    } else if (held && Input::ButtonHeld(name)) {
      (this->*held)();
    }
  };
  read(Bindings::kShoot, &Self::ShootButtonDown, &Self::ShootButtonHeld, &Self::ShootButtonUp, &Self::ShootButtonClick);
  read(Bindings::kPass, &Self::PassButtonDown, &Self::PassButtonHeld, &Self::PassButtonUp, &Self::PassButtonClick);
  read(Bindings::kSpecial, &Self::SpecialButtonDown, &Self::SpecialButtonHeld, nullptr, &Self::SpecialButtonClick);
  read(Bindings::kSlide, &Self::SlideButtonDown, nullptr, nullptr, &Self::SlideButtonClick);
}

// A press ends without a click when the finger slips off, the button is taken away, or the key is let go while play is
// stopped. Left standing, it would bar the other pass button and the aim of the next set piece.
void PlayerInputManager::ForgetLostPresses() {
  // A press can come from the screen or from a key, so it counts as let go when neither holds it.
  // A null button counts as not pressed.
  const auto isLetGo = [](const UI::ControlButton* button, std::string_view name) {
    return !(button && button->IsPressed()) && !Input::ButtonHeld(name);
  };
  // The queuing flag belongs to both pass buttons, but it can be cleared with either press because
  // the two are never armed together.
  if (_passPress.down && isLetGo(passButton, Bindings::kPass)) _passPress.down = _passQueuing = false;
  if (_slidePress.down && isLetGo(slideButton, Bindings::kSlide)) _slidePress.down = _passQueuing = false;
  if (_shootDown && isLetGo(shootButton, Bindings::kShoot)) _shootDown = _shotQueuing = false;
}

// The power bar

void PlayerInputManager::ResetBooster() {
  if (!powerBooster) return;
  powerBooster->SetTarget(ControlledPlayer());
  powerBooster->ResetShotPower();
}

void PlayerInputManager::HideBooster() {
  if (powerBooster && !powerBooster->IsHidden()) powerBooster->Hide();
}

// True means the bar is full. Without a bar the result is false, so the press waits for its
// release; callers may therefore use the bar unchecked after a true result. While queuing, a bar
// without a target is not reset here.
bool PlayerInputManager::ChargeBooster(bool queuing) {
  if (!powerBooster) return false;
  if (!queuing && !powerBooster->HasTarget()) ResetBooster();
  return powerBooster->UpdateShotPower();
}

// Shoot, or without the ball press the opponent

void PlayerInputManager::ShootButtonDown() {
  // Cleared ahead of the checks, so that a refused press cannot inherit the permission of an
  // earlier one.
  _canStartShot = false;
  if (!gameIsPlaying() || !_currentController) return;
  _currentController->SuspendTurnTimer(false);
  if (!canPressShootButton() || !HasOrAwaitsBall()) return;
  if (!_shotQueued && !_shotQueuing && _currentController->CanShoot()) {
    // The two special modes take their power from elsewhere, so they leave the bar alone.
    if (!_maxPowerMode && !_randomPowerMode) {
      ResetBooster();
      _shotQueuing = _currentController->IsLockedOnBall();
    }
    _canStartShot = true;
  }
  _shootDown = true;
}

// Charges the shot while the player has or awaits the ball, and otherwise makes him chase. A full
// bar fires through the same up and click handlers as a release by hand.
void PlayerInputManager::ShootButtonHeld() {
  if (!_currentController) return;
  if (canPressShootButton() && HasOrAwaitsBall() && _currentController->CanShoot()) {
    if (const std::optional<float> power = _shootDown && _canStartShot ? ChargeShot() : std::nullopt) {
      ControlledPlayer()->SetShotPower(*power);
      // Up reads the same bar value again, or in a special mode leaves the power just set. The
      // click then clears the press, so the next held call does not shoot a second time.
      ShootButtonUp();
      ShootButtonClick();
    }
    return;
  }
  if (!_maxPowerMode && !_randomPowerMode) HideBooster();
  // Losing the ball cancels the press. If the ball comes back while the button is still held, a
  // new down is needed before a shot can start.
  _canStartShot = _shootDown = _shotQueuing = false;
  const bool isGoalKick = _game && (_game->IsKickIn() || _game->WasGK_KickIn());
  if (inputEnabled && !IsMatchHalted()) Chase(!isGoalKick);
}

// The power, once the shot is to go off by itself.
std::optional<float> PlayerInputManager::ChargeShot() {
  // The special modes return a power on the first held call and so shoot at once. The fixed 0.8 is
  // not capped, while a random 0.95 under a maximum of 0.9 becomes 0.9. An empty result means the
  // bar is still filling.
  if (_maxPowerMode) return ThunderKicksShotPower;
  if (_randomPowerMode) return std::min(Random::Value(), shootMaxPower);
  if (ChargeBooster(_shotQueuing)) return std::min(powerBooster->ShotPower(), shootMaxPower);
  return {};
}

void PlayerInputManager::ShootButtonUp() {
  if (!_currentController) return;
  _currentController->SuspendTurnTimer(false);
  if (!canPressShootButton()) return;
  if (_currentController->CanShoot() && !_maxPowerMode && !_randomPowerMode) {
    // Without a bar there is nothing to measure, so the shot gets the maximum power.
    ControlledPlayer()->SetShotPower(powerBooster ? std::min(powerBooster->ShotPower(), shootMaxPower) : shootMaxPower);
  }
  HideBooster();
}

void PlayerInputManager::ShootButtonClick() {
  if (gameIsPlaying() && canPressShootButton() && _currentController) {
    if (!hasBall()) {
      if (CanQueueOneTouchShot()) {
        // The ball is not here yet, so the shot is stored with its time and the stick direction of
        // this moment.
        _oneTouchShotQueued = true;
        _oneTouchTimer = Time::Now();
        _oneTouchShotDirection = _lastJoystickInput;
      }
    } else if (_shootDown && _canStartShot) {
      if (Situation::State() != GameState::BrankarKickIn) {
        ShootBall({.isThrow = _game && _game->IsThrowIn()});
      } else if (_currentController->CanShoot()) {
        ControlledPlayer()->BrankarKickinShootBall();
      }
    }
  }
  // Runs for refused clicks too, so that the press ends whatever came of it.
  _shootDown = _shotQueuing = _focusStarted = false;
  _focusSwitchTimer = 0;
}

// What the pass button and the slide button share

void PlayerInputManager::BeginPass(PassPress& press) {
  if (HasOrAwaitsBall() && !_passQueued && !_passQueuing && _currentController->CanPass()) {
    press.canStart = true;
    ResetBooster();
    _passQueuing = _currentController->IsLockedOnBall();
  }
  press.down = true;
}

// True once the bar is full and the pass is to go off by itself.
bool PlayerInputManager::ChargePass(PassPress& press, bool mayPress) {
  if (!gameIsPlaying() || !_currentController) return false;
  _currentController->SuspendTurnTimer(false);
  // When the pass is no longer possible the press stays down but loses its right to pass. Its
  // click can then still act as a press without the ball.
  if (!mayPress || !HasOrAwaitsBall() || !_currentController->CanPass()) {
    HideBooster();
    _passQueuing = press.canStart = false;
    return false;
  }
  if (!press.down || !press.canStart || !ChargeBooster(_passQueuing)) return false;
  ControlledPlayer()->SetShotPower(powerBooster->ShotPower());
  // Release repeats the power and hides the bar. The kick is left to the caller's click, which
  // knows whether it is a plain or a through pass.
  ReleasePass(mayPress);
  return true;
}

void PlayerInputManager::ReleasePass(bool mayPress) {
  if (!MayAct() || !mayPress || !_currentController) return;
  _currentController->SuspendTurnTimer(false);
  if (_currentController->CanPass()) ControlledPlayer()->SetShotPower(powerBooster ? powerBooster->ShotPower() : 1);
  HideBooster();
}

// False means nothing was queued, either because a pass is already waiting or because the ball
// does not allow it. The callers then fall back on a player switch or a slide.
bool PlayerInputManager::QueueOneTouchPass(bool throughPass) {
  if (_oneTouchPassQueued || !_ball->Movement()->CanBeOneTouch()) return false;
  _oneTouchPassQueued = true;
  // A target left by an earlier tap must go, since this pass is stored with the stick direction
  // instead.
  _oneTouchTapPass.reset();
  _queuedLookDirection = _lastJoystickInput;
  _passQueuedIsThrough = throughPass;
  return true;
}

// Pass, or without the ball switch players

void PlayerInputManager::PassButtonDown() {
  if (_slidePress.down) return;
  _passPress.canStart = false;
  if (!MayAct() || !canPressPassButton() || !_currentController) return;
  _currentController->SuspendTurnTimer(false);
  BeginPass(_passPress);
}

void PlayerInputManager::PassButtonHeld() {
  if (ChargePass(_passPress, canPressPassButton())) PassButtonClick();
}

void PlayerInputManager::PassButtonClick() {
  // Tests and clears the press in one step. After a full bar has already passed the ball, the
  // release of the button ends here and does not also switch players.
  if (!std::exchange(_passPress.down, false)) return;
  if (MayAct() && canPressPassButton() && _currentController) {
    if (ControlledPlayer()->HasBall()) {
      if (_passPress.canStart) PassBall(false, false);
    } else if (_currentController->IsLockedOnBall()) {
      // Once the ball has come down he is about to take it himself: the press changes nothing.
      if (!_ball->CanBeFocused() && !QueueOneTouchPass(false)) ChangePlayer(true);
    } else if (!_passPress.canStart) {
      ChangePlayer(true);
    }
  }
  _passQueuing = false;
}

// Through pass, or without the ball slide

void PlayerInputManager::SlideButtonDown() {
  if (_passPress.down) return;
  _slidePress.canStart = false;
  if (slideButton && _currentController && inputEnabled && canPressSlideButton() && !IsMatchHalted()) {
    BeginPass(_slidePress);
  }
}

void PlayerInputManager::SlideButtonHeld() {
  if (ChargePass(_slidePress, canPressSlideButton())) SlideButtonClick();
}

void PlayerInputManager::SlideButtonClick() {
  if (!std::exchange(_slidePress.down, false)) return;
  if (MayAct() && canPressSlideButton() && _currentController) {
    if (ControlledPlayer()->HasBall()) {
      if (_slidePress.canStart) PassBall(true, false);
    } else {
      // Just after his own pass the ball has no owner and he is its previous one. A second press
      // then is taken as a late pass press and must not send him sliding.
      const bool ownPassUnderWay = !_ball->HasOwner() && _ball->PreviousOwner() == ControlledPlayer();
      // When he is locked on the ball, the queue decides alone: if it refuses, the press becomes a
      // slide unless he is sprinting.
      const bool meantAsPass =
          _currentController->IsLockedOnBall() ? QueueOneTouchPass(true) : ownPassUnderWay || _slidePress.canStart;
      if (!meantAsPass && !_currentController->IsSprinting()) {
        _currentController->UpdateSprint(false, false);
        SlideByButton();
      }
    }
  }
  _passQueuing = false;
}

void PlayerInputManager::SlideByButton() {
  if ((!_isSwipe || _controls.forceButtons) && canSlide()) ControlledPlayer()->TacklePlayer(true, 0);
}

// Sprint while held; a short press is a trick

void PlayerInputManager::SpecialButtonDown() {
  _specialDown |= inputEnabled && canPressSpecialButton() && !IsMatchHalted();
}

void PlayerInputManager::SpecialButtonHeld() {
  if (!_specialDown || !inputEnabled || !canPressSpecialButton() || IsMatchHalted()) return;
  if (!_currentController || ControlsKeeper()) return;
  _currentController->UpdateSprint(true, true);
  // Remembers a sprint at any time during the press. Even if it has stopped before the release,
  // the press is then not taken for a trick.
  _wasSprint |= _currentController->IsSprinting();
}

void PlayerInputManager::SpecialButtonClick() {
  // Reset before the checks, so that a refused click leaves no sprint behind for the next press.
  const bool wasSprint = std::exchange(_wasSprint, false);
  if (!MayAct() || !canPressSpecialButton() || !_specialDown || !_currentController) return;
  _specialDown = false;
  if (_currentController->IsSprinting()) return SpecialButtonExit();

  _currentController->UpdateSprint(false, false);
  if (!ControlledPlayer()->HasBall()) {
    // With no slide button on the screen, this button takes over the slide.
    if (!slideButton) SlideByButton();
  } else if (!wasSprint && allowsTrick() && _currentController->CanSpecialMove()) {
    ControlledPlayer()->SpecialMove();
  }
}

void PlayerInputManager::SpecialButtonExit() {
  if (_currentController && !ControlsKeeper() && _currentController->IsSprinting()) {
    _currentController->UpdateSprint(false, false);
  }
}

// The keeper's dives at a penalty

Player::IBrankarController* PlayerInputManager::DivingKeeper() const {
  // A match or practice that is absent does not forbid the dive, but one that is present must be
  // in penalty defending. Callers have to test the result for null.
  const bool isOtherPlay = (_game && _game->State() != GameState::PenaltyDefending) ||
                           (_pratcise && _pratcise->Mode() != PratciseGameMode::PenaltyDefending);
  return inputEnabled && ControlsKeeper() && !isOtherPlay ? _currentController.As<Player::IBrankarController>()
                                                          : nullptr;
}

void PlayerInputManager::JumpLeftButtonClick() {
  if (Player::IBrankarController* keeper = DivingKeeper(); keeper && _controls.jumpLeft) keeper->JumpLeft();
}

void PlayerInputManager::JumpRightButtonClick() {
  if (Player::IBrankarController* keeper = DivingKeeper(); keeper && _controls.jumpRight) keeper->JumpRight();
}

}  // namespace Torvesk::Kestrova
