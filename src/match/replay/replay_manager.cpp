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
#include "players/indicators/player_selector.h"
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
    // Paused too, so that a pause takes its place in what is shown again, standing still.
    for (ReplayObject* object : _replayObjects) object->UpdateData();
    _replayableFrames = std::min(_replayableFrames + 1, kMaxFrames);
    return;
  }
  // The back key closes the replay rather than pausing under it: the match's own answer, a pause, would on resuming
  // set the clock and the possession count going while the replay still held the match.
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
  replayCanvas->SetEnabled(active);
}

void ReplayManager::Enter() {
  CameraFollowTarget& follow = *_game->cameraFollow;
  _live = {Time::Scale(),
           _game->UIGameTime()->IsRunning(),
           _game->virtualCameraManager->camBrain->IsEnabled(),
           !_game->ovladanie->IsHidden(),
           _game->playerSelector->IsShown(),
           _game->enemyPlayerSelector->IsShown()};
  Time::SetScale(0);
  _game->UIGameTime()->PausePlaying();
  // Watching it back is no time on the ball: the running spell is credited now and taken up again on leaving.
  if (GameStats* stats = GameStats::Instance()) stats->AddPossessionOnPause();
  // Left up, they would give the live players orders under the replay.
  _game->ovladanie->Hide();

  // The follow camera's usual view, on the ball. The rig's brain would win over it, and with time stopped would not
  // move at all, so it rests until the replay is over.
  _cameraModeIndex = follow.SelectedModeIndex();
  _cameraTarget = follow.CurrentTarget();
  _game->virtualCameraManager->ToggleBrain(false);
  follow.SetTarget(nullptr);
  follow.Setup(Core::CameraModeDefault);
}

void ReplayManager::Leave() {
  CameraFollowTarget& follow = *_game->cameraFollow;
  Time::SetScale(_live.timeScale);
  if (_live.clockRan) _game->UIGameTime()->StartPlaying();
  if (GameStats* stats = GameStats::Instance()) stats->StartLogging();
  if (_live.controlsShown) _game->ovladanie->Show();

  follow.Setup(_cameraModeIndex);
  follow.SetTarget(_cameraTarget);
  _cameraModeIndex = 1;
  _cameraTarget = nullptr;
  _game->virtualCameraManager->ToggleBrain(_live.brainWasOn);
  // The preset set up again answers for the markers, and in open play would take them off the pitch.
  _game->playerSelector->Show(_live.selectorShown);
  _game->enemyPlayerSelector->Show(_live.enemySelectorShown);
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
