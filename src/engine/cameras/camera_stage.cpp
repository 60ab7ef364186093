/*
 * Adds a system to the cameras phase that hands each brain the winner: the timeline's shot if
 * there is one, else the camera switched on last.
 */
#include "engine/cameras/camera_stage.h"

namespace Engine {

CameraStage::CameraStage() {
  World::Current().AddSystem(Phase::Cameras, [this] {
    for (CameraBrain* brain : brains) brain->Drive(Winner());
  });
}

VirtualCamera* CameraStage::Winner() const {
  if (VirtualCamera* shot = timeline ? timeline->CurrentCamera() : nullptr) return shot;
  return switchedOn.empty() ? nullptr : switchedOn.back();
}

}  // namespace Engine
