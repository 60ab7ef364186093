/*
 * Keeps the rhythm of a level: wait for a tap, play, show a banner, wait again. Update looks for
 * the tap, or for the level's emotion to time out, and EndWait picks the next step from the state
 * flags. Restart prepares both the first attempt and the later ones, so it must leave those flags
 * right for the next Update.
 */
#include "practice/pratcise_game.h"

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/audio/sound_type.h"
#include "core/widgets/not_enough_money.h"
#include "engine/input/input.h"
#include "match/cameras/camera_follow_target.h"
#include "practice/hud/pratcise_feedback.h"
#include "practice/level_dresser.h"
#include "practice/pratcise_data.h"
#include "practice/ui/practice_result_ui.h"

namespace Torvesk::Kestrova {

PratciseGame::PratciseGame() = default;
PratciseGame::~PratciseGame() = default;

void PratciseGame::OnCreate() {
  if (Instance()) return;
  GameBase::OnCreate();
  SetInstance(this);
}

void PratciseGame::OnEnable() {
  GameBase::OnEnable();
  ball->OwnerChanged.Subscribe(this, &PratciseGame::OnBallOwnerChanged);
  CameraFollowTarget::CameraChanged().Subscribe(this, [this](const CameraMode&, int mode) { OnCameraChanged(mode); });
}

void PratciseGame::OnDisable() {
  if (ball) ball->OwnerChanged.Unsubscribe(this);
  CameraFollowTarget::CameraChanged().Unsubscribe(this);
  _achievements.Save();
  GameBase::OnDisable();
}

bool PratciseGame::IsResultUIHidden() const { return resultUi->IsHidden(); }

bool PratciseGame::IsWon() const {
  // A ranked level goes by its own flag; another is won only when it is over with nothing left, as
  // with 3 objectives of 3.
  return IsChallenge(_gameType) ? _challengeSuccess : _pratciseIsOver && ObjectivesLeft() == 0;
}

void PratciseGame::Update() {
  if (Input::BackPressed()) {
    NotEnoughMoney& popup = *resultUi->notEnoughMoneyWindow;
    // While the money window is open, the back button answers it with a no instead of leaving the
    // level.
    return popup.IsHidden() ? DeviceBackClicked() : popup.ButtonClicked(false);
  }
  if (!data) return;

  if (_waitForTap && IsResultUIHidden()) {
    // The level waits for its first tap while it is still dressed behind the loading screen; a tap there is not one.
    const bool tapped = Input::PointerDown() && !Pointers::IsOverUi() && !bgCanvas->IsEnabled();
    // A timeout ends the wait with `tapped` false, so EndWait then skips its early lifting of the
    // input block.
    if (tapped || data->EmocieTimedOut()) EndWait(tapped);
  } else if (_pratciseIsOver && data->EmocieTimedOut()) {
    data->StopEmocie(false);
  }
  if (Input::AnyDown() && !hintBubble->IsHidden()) HintClicked();
  data->Tick(Time::Delta(), _isPlaying);
}

void PratciseGame::EndWait(bool tapped) {
  // The controls run first and have let this tap pass. If they were switched off, their block would eat the next one.
  if (tapped && gameControls->IsSwipe()) gameControls->SetBlockInput(false);
  if (_pratciseIsOver) {
    PratciseFinished();
  } else if (_isSuccessOrFail) {
    TapSuccessOrFail();
    gameControls->ResetBlockInput();
  } else if (!_isPlaying && data->Prepare()) {
    // If Prepare refuses, _waitForTap stays set and a later tap asks again.
    StartPlay();
  }
}

void PratciseGame::StartPlay() {
  _waitForTap = false;
  _isPlaying = true;
  if (gameControls->IsHidden()) gameControls->Show();
  gameControls->Joystick()->inputEnabled = true;
  gameControls->inputEnabled = true;
  data->Play();
  tapToContinue->CanvasActive(false);
  PlaySound(SoundType::WhistleShort);
}

void PratciseGame::TapSuccessOrFail() {
  // Both flags fall before Restart: it may open the hint through HideBlocks, and HintClicked does
  // nothing while a tap is awaited.
  _isSuccessOrFail = _waitForTap = false;
  Restart(false);
  PlaySound(SoundType::WhistleShort);
}

void PratciseGame::Restart(bool first) {
  _pratciseIsOver = false;
  _restartFrame = Time::FrameCount();
  if (first) {
    _waitForTap = true;
    _isPlaying = _challengeSuccess = false;
    gameControls->SetBlockInput(true);
  } else {
    // Only a retry counts up; the first attempt is already 1 from ResetAttempts.
    ++_actualAttempts;
    UpdateAttempts();
  }
  UpdateChallengeStars();
  HideBlocks();
  data->StopEmocie(true);
  data->Restart(first);
  data->ResetSprint();
  gameControls->SipkyForceUpdate();
}

void PratciseGame::AwaitTap() {
  _waitForTap = true;
  gameControls->SetBlockInput(true);
  tapToContinue->CanvasActive(true);
}

}  // namespace Torvesk::Kestrova
