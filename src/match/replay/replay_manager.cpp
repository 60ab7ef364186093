#include "match/replay/replay_manager.h"

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "engine/cameras/camera_brain.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "match/cameras/camera_follow_target.h"
#include "match/cameras/virtual_camera_manager.h"
#include "match/game.h"
#include "match/hud/game_time.h"
#include "match/replay/replay_object.h"
#include "match/stats/game_stats.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova {

void ReplayManager::Init(Game& game) {
  SetInstance(this);
  _game = game;
  for (const SoccerPlayer* player : game.AllPlayers())
    _replayObjects.push_back(player->node->Add<ReplayObject>(kMaxFrames));
  _replayObjects.push_back(BallController::Instance()->node->Add<ReplayObject>(kMaxFrames));
  replayCanvas->SetEnabled(false);
}

void ReplayManager::LateUpdate() {
  if (!_game) return;
  if (!_replayActive) {
    if (_game->IsPaused()) return;
    for (ReplayObject* object : _replayObjects) object->UpdateData();
    _replayableFrames = std::min(_replayableFrames + 1, kMaxFrames);
    return;
  }
  if (Input::BackPressed()) return ReplayMode(false);
  if (_autoPlay) {
    // Past the newest frame it starts again from the oldest, after one frame of nothing new.
    if (_replayFrame < static_cast<float>(_replayableFrames)) {
      ChangeReplayFrame(_replayFrame + _autoPlaySpeed);
    } else {
      _replayFrame = 0;
      replayKeySlider->SetValueSilently(_replayFrame);
    }
  }
  if (_replayFrame >= 1) ShowFrame();
  _game->cameraFollow->ForceUpdate();
}

void ReplayManager::ReplayMode(bool active) {
  // There is nothing to show before the first frame. Frozen in the middle of a wipe, the restart being set up under
  // it would be undone by the poses handed back afterwards.
  if (active == _replayActive || _replayableFrames == 0) return;
  if (active && (_game->HasTransition() || _game->IsPaused())) return;
  _replayActive = active;

  // Both ways it shows the newest frame, which is the live one.
  SetAutoPlay(false);
  ChangeAutoPlaySpeed(1);
  replayKeySlider->SetRange(1, static_cast<float>(_replayableFrames));
  ChangeReplayFrame(static_cast<float>(_replayableFrames));
  ShowFrame();
  for (ReplayObject* object : _replayObjects) object->ToggleReplayMode(active);

  active ? Enter() : Leave();
  HideLiveParts(active);
  replayCanvas->SetEnabled(active);
  ToggleCanvas(!active);
}

void ReplayManager::Enter() {
  CameraFollowTarget& follow = *_game->cameraFollow;
  _live = {Time::Scale(),
           _game->UIGameTime()->IsRunning(),
           _game->virtualCameraManager->camBrain->IsEnabled(),
           !_game->ovladanie->IsHidden(),
           follow.SelectedModeIndex(),
           follow.CurrentTarget(),
           follow.Position(),
           follow.node->Rotation(),
           _game->Camera()->fieldOfView};
  Time::SetScale(0);
  _game->UIGameTime()->PausePlaying();
  // Watching it back is no time on the ball: the running spell is credited now and taken up again on leaving.
  if (GameStats* stats = GameStats::Instance()) stats->AddPossessionOnPause();
  _game->ovladanie->Hide();
  _game->virtualCameraManager->ToggleBrain(false);

  // Borrowed rather than chosen: a change of preset is announced, and the players' markers would answer it.
  follow.selectedModeIndex = Core::CameraModeDefault;
  follow.target = BallController::Instance()->node;
  follow.node->SetEulerAngles(follow.CurrentMode().rotationOffset);
  _game->Camera()->fieldOfView = follow.CurrentMode().fieldOfView;
}

void ReplayManager::Leave() {
  CameraFollowTarget& follow = *_game->cameraFollow;
  Time::SetScale(_live.timeScale);
  if (_live.clockRan) _game->UIGameTime()->StartPlaying();
  if (GameStats* stats = GameStats::Instance()) stats->StartLogging();
  if (_live.controlsShown) _game->ovladanie->Show();
  _game->virtualCameraManager->ToggleBrain(_live.brainWasOn);
  follow.selectedModeIndex = _live.cameraMode;
  follow.target = _live.cameraTarget;
  follow.node->SetPositionAndRotation(_live.cameraPosition, _live.cameraRotation);
  _game->Camera()->fieldOfView = _live.fieldOfView;
}

void ReplayManager::HideLiveParts(bool hidden) {
  if (!hidden) {
    for (Canvas* canvas : _hiddenCanvases) canvas->SetEnabled(true);
    _hiddenCanvases.clear();
    return;
  }
  for (const Node* part : liveOnly) {
    for (Canvas* canvas : part->GetAllInChildren<Canvas>(Inactive::Include)) {
      if (!canvas->IsEnabled()) continue;
      canvas->SetEnabled(false);
      _hiddenCanvases.push_back(canvas);
    }
  }
}

void ReplayManager::ShowFrame() {
  for (ReplayObject* object : _replayObjects) object->SetFrame(static_cast<int>(_replayFrame) - 1);
}

void ReplayManager::SetAutoPlay(bool on) {
  _autoPlay = on;
  autoPlayImg->sprite = on ? pauseSprite : playSprite;
}

void ReplayManager::ChangeReplayFrame(float frame) {
  _replayFrame = Math::Clamp(frame, 1.0f, static_cast<float>(_replayableFrames));
  replayKeySlider->SetValueSilently(_replayFrame);
}

void ReplayManager::ChangeAutoPlaySpeed(float speed) {
  _autoPlaySpeed = speed;
  replaySpeedSlider->SetValueSilently(speed);
}

void ReplayManager::ToggleCanvas(bool shown) { mainCanvas->SetEnabled(shown); }

}  // namespace Torvesk::Kestrova
