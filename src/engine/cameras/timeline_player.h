#pragma once

#include <vector>

#include "engine/cameras/virtual_camera.h"

namespace Engine {

/// A cut-scene: cameras shown one after another, whether or not they are switched on. The last shot holds.
struct Timeline {
  struct Shot {
    Ref<VirtualCamera> camera;
    float seconds = 0;
  };

  std::vector<Shot> shots;
};

/// Plays a timeline in scaled time until it is stopped or switched off.
class TimelinePlayer : public Component {
 public:
  void Play(const Timeline& timeline);
  void Stop() { _timeline.shots.clear(); }
  bool IsPlaying() const { return !_timeline.shots.empty(); }
  /// Null when stopped.
  VirtualCamera* CurrentCamera() const;

  void OnDisable() override { Stop(); }

 private:
  Timeline _timeline;
  double _startTime = 0;
};

}  // namespace Engine
