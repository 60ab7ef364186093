/*
 * Derives the current shot from the time since `Play`; the stage holds one timeline, so the latest
 * player to start takes over.
 */
#include "engine/cameras/timeline_player.h"

#include "engine/cameras/camera_stage.h"
#include "engine/scene/time.h"

namespace Engine {

void TimelinePlayer::Play(const Timeline& timeline) {
  _timeline = timeline;
  _startTime = Time::PreciseNow();
  PerWorld<CameraStage>().timeline = this;
}

VirtualCamera* TimelinePlayer::CurrentCamera() const {
  if (!IsPlaying()) return nullptr;
  double time = Time::PreciseNow() - _startTime;
  for (const Timeline::Shot& shot : _timeline.shots) {
    // With shots of 2 and 3 seconds, 2.5 leaves 0.5 after the first and -2.5 after the second,
    // which is shown.
    time -= shot.seconds;
    if (time < 0) return shot.camera;
  }
  return _timeline.shots.back().camera;
}

}  // namespace Engine
