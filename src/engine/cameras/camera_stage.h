#pragma once

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/timeline_player.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"

namespace Engine {

/// The world's list of who competes for the picture, and of the brains that show the winner.
struct CameraStage {
  CameraStage();

  /// Null when nothing is on.
  VirtualCamera* Winner() const;

  /// Oldest first.
  PooledVector<VirtualCamera*> switchedOn;
  /// While it plays, its shot beats them all.
  Ref<TimelinePlayer> timeline;
  PooledVector<CameraBrain*> brains;
};

}  // namespace Engine
