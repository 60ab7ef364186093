/*
 * Records what the scene does in each frame of play and shows it again by writing it back into the
 * live players and ball. LateUpdate adds a frame while the test plays; in a replay with autoplay
 * on it steps through them instead, and every shown frame goes through ChangeReplayFrame. An
 * intent is tied to its player only by his place in AllPlayers, so that order must not change
 * between recording and replay.
 */
#include "devtools/ai_test/replay_manager_ai_test.h"

#include "ai/v2/ai_test_player.h"
#include "devtools/ai_test/ai_test.h"
#include "engine/ui/slider.h"
#include "match/cameras/camera_follow_target.h"
#include "match/replay/replay_manager.h"
#include "match/replay/replay_object.h"

namespace Torvesk::Kestrova {

using AI::v2::AiTestPlayer;

// Call it when the players and the ball exist, since only those present now get a pose recorder.
void ReplayManagerAiTest::Init(AI::v2::AiTest& test) {
  _test = test;
  for (const SoccerPlayer* player : test.AllPlayers())
    _replayObjects.emplace_back(player->node->Add<ReplayObject>(ReplayManager::kMaxFrames));
  _replayObjects.emplace_back(BallController::Instance()->node->Add<ReplayObject>(ReplayManager::kMaxFrames));
}

void ReplayManagerAiTest::LateUpdate() {
  if (_test && _test->IsPlaying()) return Record();
  // Slow motion skips every second frame, which halves the speed.
  if (!_replayActive || !_autoPlay || (_slowMo && Time::FrameCount() % 2 == 0)) return;
  ChangeReplayFrame(_replayFrame < std::ssize(_intents) ? static_cast<float>(_replayFrame + 1) : 1);
}

void ReplayManagerAiTest::Record() {
  for (ReplayObject* object : _replayObjects) object->UpdateData();
  // The cap equals that of the replay objects, because one index picks both the pose and the
  // intent.
  if (std::ssize(_intents) == ReplayManager::kMaxFrames) _intents.pop_front();
  std::vector<Intent>& frame = _intents.emplace_back();
  for (const Ref<SoccerPlayer>& player : _test->AllPlayers()) {
    frame.push_back({player.As<AiTestPlayer>()->ballHandling, player.As<AiTestPlayer>()->targetPosition});
  }
}

void ReplayManagerAiTest::ToggleReplay() {
  if (!_test) return;
  // Play goes on from where it stopped.
  ChangeReplayFrame(static_cast<float>(_intents.size()));
  // ChangeReplayFrame does nothing outside a replay, so the call above acts on leaving and the one
  // below on entering.
  _replayActive = !_replayActive;
  _autoPlay = false;
  Freeze(_replayActive);
  ChangeReplayFrame(static_cast<float>(_intents.size()));

  CameraFollowTarget& camera = *_test->cameraFollowTarget;
  // Kept before the ball becomes the target, so that leaving can give it back.
  if (_replayActive) _cameraTarget = camera.CurrentTarget();
  camera.SetTarget(_replayActive ? BallController::Instance()->node : _cameraTarget.Get());
  _test->ChangeIsPlaying(_replayActive);
}

void ReplayManagerAiTest::Freeze(bool frozen) {
  for (ReplayObject* object : _replayObjects) object->ToggleReplayMode(frozen);
  for (SoccerPlayer* player : _test->AllPlayers()) player->Controller()->SetEnabled(!frozen);
  BallController::Instance()->SetEnabled(!frozen);
  BallController::Instance()->Movement()->SetEnabled(!frozen);
}

void ReplayManagerAiTest::ChangeReplayFrame(float frame) {
  if (!_replayActive || _intents.empty()) return;
  // Frames count from 1 but are stored from 0: frame 1 is _intents[0]. Stepping back from 1 stays
  // at 1.
  _replayFrame = Math::Clamp(Math::ToInt(frame), 1, static_cast<int>(_intents.size()));
  if (replayKeySlider) {
    replayKeySlider->SetRange(1, static_cast<float>(_intents.size()));
    replayKeySlider->SetValueSilently(static_cast<float>(_replayFrame));
  }

  for (ReplayObject* object : _replayObjects) object->SetFrame(_replayFrame - 1);
  auto intent = _intents[_replayFrame - 1].begin();
  for (const Ref<SoccerPlayer>& player : _test->AllPlayers()) {
    player.As<AiTestPlayer>()->ballHandling = intent->ballHandling;
    player.As<AiTestPlayer>()->targetPosition = intent++->targetPosition;
  }
  _test->DoWeights();
  _test->ReplayHighlightBestRegions();
}

}  // namespace Torvesk::Kestrova
